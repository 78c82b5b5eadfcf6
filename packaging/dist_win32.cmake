# Makes the Windows release archive from a Release build of the Windows DLL and tool:
#   zelcfg-VERSION-win32.zip with one folder zelcfg-VERSION-win32/ that holds
#     bin/      zelcfg.dll, zelcfg.exe
#     lib/      libzelcfg.dll.a (MinGW), zelcfg.lib (Microsoft format), zelcfg.def, the CMake
#               package and the pkg-config file
#     include/  the headers, zelcfg_version.h among them
#     doc/html/ the API reference
#     doc/rules/ the rules' pages (with doc/checking-a-plant.md, which they link to)
#     editors/  the Vim files (editors/vim) and the Neovim set-up (editors/neovim/zelcfg.lua)
#     LICENSE, README.md, CHANGELOG.md
#   and zelcfg-VERSION-win32.zip.sha256 beside it (the line `sha256sum -c` reads).
#   cmake -DBUILD_DIR=build/win32-release -DDOCS_DIR=build/docs/html -DSOURCE_DIR=.
#         -DOUT_DIR=build/packages -P this-file
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR DOCS_DIR SOURCE_DIR OUT_DIR)
  get_filename_component(${var} "${${var}}" ABSOLUTE)
endforeach()

# The release number is the one the build's version header was made with.
file(STRINGS ${BUILD_DIR}/include/zelcfg_version.h line REGEX "define ZELCFG_VERSION_STRING")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" version "${line}")
set(name zelcfg-${version}-win32)
set(work ${OUT_DIR}/${name}.work)
set(stage ${work}/${name})
file(REMOVE_RECURSE ${work})

foreach(component runtime dev tool)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}
                          --component ${component} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(file bin/zelcfg.dll bin/zelcfg.exe lib/libzelcfg.dll.a lib/zelcfg.lib lib/zelcfg.def
             include/zelcfg.h include/zelcfg_c.h include/zelcfg_version.h
             doc/rules/README.md editors/vim/ftdetect/zelcfg.vim editors/neovim/zelcfg.lua)
  if(NOT EXISTS ${stage}/${file})
    message(FATAL_ERROR "the install of ${BUILD_DIR} has no ${file}")
  endif()
endforeach()
if(NOT EXISTS ${DOCS_DIR}/index.html)
  message(FATAL_ERROR "no API reference in ${DOCS_DIR} (make docs)")
endif()
file(COPY ${DOCS_DIR}/ DESTINATION ${stage}/doc/html)
file(COPY ${SOURCE_DIR}/LICENSE ${SOURCE_DIR}/README.md ${SOURCE_DIR}/CHANGELOG.md
     DESTINATION ${stage})

file(MAKE_DIRECTORY ${OUT_DIR})
set(archive ${OUT_DIR}/${name}.zip)
file(REMOVE ${archive})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip ${name}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${archive} hash)
file(WRITE ${archive}.sha256 "${hash}  ${name}.zip\n")
file(REMOVE_RECURSE ${work})
message(STATUS "${archive}")
