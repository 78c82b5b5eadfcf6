# Debian packages with CPack's DEB generator (`make package`):
#   libzelcfg<SOVERSION>  the shared library (component runtime)
#   libzelcfg-dev         headers, link name, CMake package, pkg-config file (component dev)
#   zelcfg                the tool with its manual pages, completions, the rules' pages and
#                         the Vim and Neovim files (component tool)
# Each carries /usr/share/doc/<package>/copyright (from LICENSE) and changelog.gz (from the
# release's entry of CHANGELOG.md). CPack builds the packages from the install rules that
# the build has anyway, so the packages hold exactly what `cmake --install` installs.
include(GNUInstallDirs)

if(TARGET zelcfg_tool)
  # The tool's own install rule has no component; this one puts it in the tool package.
  install(TARGETS zelcfg_tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)
  # Installed into the system's folders (as the packages are), the library is found without
  # a search path of the program's own, which Debian's policy forbids.
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set_target_properties(zelcfg_tool PROPERTIES INSTALL_RPATH "")
  endif()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/ToolHelpFiles.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/EditorFiles.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/RuleDocs.cmake)
# The rest is for the Debian packages; the Windows release archive is made by
# packaging/dist_win32.cmake from the install tree of the Windows build.
if(WIN32)
  return()
endif()

set(ZELCFG_PACKAGE_MAINTAINER "The ZelCfg developers <zelcfg@example.org>" CACHE STRING
  "Maintainer of the Debian packages: NAME <ADDRESS>")
set(ZELCFG_RUNTIME_PACKAGE libzelcfg${PROJECT_VERSION_MAJOR})

# The copyright file in Debian's machine-readable form, with the licence text of LICENSE.
set(ZELCFG_PACKAGE_DOC_DIR ${PROJECT_BINARY_DIR}/package-doc)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "^MIT License\n\n" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${ZELCFG_PACKAGE_DOC_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: zelcfg\n\nFiles: *\nCopyright: 2026-2027 The ZelCfg developers\nLicense: Expat\n"
  " ${licence}\n")
set(changelog ${ZELCFG_PACKAGE_DOC_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${ZELCFG_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.py
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION} ${ZELCFG_PACKAGE_MAINTAINER}
          ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.py
  VERBATIM)
add_custom_target(zelcfg_package_doc ALL DEPENDS ${changelog})
foreach(pair runtime:${ZELCFG_RUNTIME_PACKAGE} dev:libzelcfg-dev tool:zelcfg)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${ZELCFG_PACKAGE_DOC_DIR}/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelcfg)
set(CPACK_PACKAGE_VENDOR "The ZelCfg developers")
set(CPACK_PACKAGE_CONTACT "${ZELCFG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev tool)
if(NOT TARGET zelcfg_tool)
  list(REMOVE_ITEM CPACK_COMPONENTS_ALL tool)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the packages of the libraries each program and library loads; the
# runtime package gets a shlibs file and the ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool's own library is found in the build tree; its package is named below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The loader's cache is refreshed by libc's ldconfig trigger, instead of the ldconfig calls
# of the maintainer scripts that CPack writes (taken out after packaging).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian/drop_ldconfig_calls.cmake)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(same_release "${ZELCFG_RUNTIME_PACKAGE} (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${ZELCFG_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
string(CONCAT CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "configuration library of the Zelmont manager\n"
  "ZelCfg loads, checks, edits, saves and compares the configuration files of the\n"
  "Zelmont manager: target station files, station lists, station type definition\n"
  "files and system revision files, with fault reports in English or Japanese.\n"
  ".\n"
  "This package holds the shared library.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libzelcfg-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${same_release}")
string(CONCAT CPACK_COMPONENT_DEV_DESCRIPTION
  "configuration library of the Zelmont manager (development files)\n"
  "ZelCfg loads, checks, edits, saves and compares the configuration files of the\n"
  "Zelmont manager.\n"
  ".\n"
  "This package holds the C++ and C headers, the CMake package\n"
  "(find_package(ZelCfg)) and the pkg-config file.")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME zelcfg)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "${same_release}")
# The toolkit's C library comes with the tool, in the tool's own folder (lib/zelcfg/), out of
# the loader's cache: no ldconfig trigger, and no maintainer scripts (the post-build script
# takes out any ldconfig call CPack writes, whose postrm left the package in dpkg's "rc"
# state after a remove).
string(CONCAT CPACK_COMPONENT_TOOL_DESCRIPTION
  "check, show, format and compare Zelmont manager configuration files\n"
  "The zelcfg command checks configuration files of the Zelmont manager and\n"
  "prints their fault reports, compares two target station files, shows and\n"
  "formats files, lists the designation rules and serves the language server\n"
  "protocol to editors. Manual pages, bash, zsh and fish completions, a page\n"
  "per rule of the checks, and the Vim and Neovim files (file type,\n"
  "highlighting, :make, the language server) are included.")

include(CPack)
