# Installs the library, its header, a CMake package (find_package(ZelCfg) gives
# ZelCfg::zelcfg) and a pkg-config file (zelcfg.pc).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZELCFG_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelCfg)

install(TARGETS zelcfg EXPORT ZelCfgTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
# The export list and the import library of the C interface for other Windows compilers.
if(WIN32 AND ZELCFG_PLAIN_DEF)
  install(FILES ${ZELCFG_PLAIN_DEF} ${ZELCFG_MSVC_IMPORT_LIBRARY} OPTIONAL
          DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
install(EXPORT ZelCfgTargets NAMESPACE ZelCfg:: DESTINATION ${ZELCFG_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelCfgConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelCfgConfig.cmake INSTALL_DESTINATION ${ZELCFG_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelCfgConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelCfgConfig.cmake ${PROJECT_BINARY_DIR}/ZelCfgConfigVersion.cmake
  DESTINATION ${ZELCFG_CMAKE_DIR})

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
install(FILES ${PROJECT_BINARY_DIR}/zelcfg.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
