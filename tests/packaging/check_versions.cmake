# Installs the build into a scratch prefix and compares the release number of everything a
# user of this build meets there (packaging/check_versions.py) with the project's.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DPYTHON=... -DVERSION=...
#         -DTOOL=... -DLIBRARY=... -P this-file
cmake_minimum_required(VERSION 3.25)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
foreach(component runtime dev)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                          --component ${component} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE pc ${prefix}/*/zelcfg.pc)
get_filename_component(pc_dir "${pc}" DIRECTORY)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/packaging/check_versions.py --expect ${VERSION}
    --tool ${TOOL} --library ${LIBRARY} --header ${prefix}/include/zelcfg_version.h
    --pkg-config ${pc_dir} --cmake-package ${prefix} --python ${SOURCE_DIR}/python
    --vscode ${SOURCE_DIR}/editors/vscode/package.json
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the release numbers differ")
endif()
