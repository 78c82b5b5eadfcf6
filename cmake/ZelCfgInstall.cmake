# Installs the library, its header, a CMake package (find_package(ZelCfg) gives
# ZelCfg::zelcfg) and a pkg-config file (zelcfg.pc). Two components, as the packages split
# them: `runtime`, the shared library that programs load (libzelcfg.so.MAJOR, zelcfg.dll), and
# `dev`, what building against it needs (headers, the unversioned link name, import
# libraries, the CMake package and the pkg-config file).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZELCFG_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelCfg)

install(TARGETS zelcfg EXPORT ZelCfgTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT dev FILES_MATCHING PATTERN "*.h")
install(FILES ${ZELCFG_GENERATED_INCLUDE_DIR}/zelcfg_version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
# The export list and the import library of the C interface for other Windows compilers.
if(WIN32 AND ZELCFG_PLAIN_DEF)
  install(FILES ${ZELCFG_PLAIN_DEF} ${ZELCFG_MSVC_IMPORT_LIBRARY} OPTIONAL
          DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
endif()
install(EXPORT ZelCfgTargets NAMESPACE ZelCfg:: DESTINATION ${ZELCFG_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelCfgConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelCfgConfig.cmake INSTALL_DESTINATION ${ZELCFG_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelCfgConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelCfgConfig.cmake ${PROJECT_BINARY_DIR}/ZelCfgConfigVersion.cmake
  DESTINATION ${ZELCFG_CMAKE_DIR} COMPONENT dev)

# The pkg-config file finds the prefix from its own place, so that the installed tree can be
# moved (or installed with --prefix elsewhere); absolute folders are kept as they are.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ZELCFG_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH up /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  string(REGEX REPLACE "/$" "" up "${up}")
  set(ZELCFG_PC_PREFIX "\${pcfiledir}/${up}")
endif()
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(ZELCFG_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(ZELCFG_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/zelcfg.pc.in ${PROJECT_BINARY_DIR}/zelcfg.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelcfg.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
