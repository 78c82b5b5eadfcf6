"""The release of the zelcfg package: the release number of the ZelCfg project
(CMakeLists.txt), which the build's version test compares with this one."""
__version__ = "0.1.0"
