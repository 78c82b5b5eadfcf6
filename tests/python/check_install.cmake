# Installs the Python package as a user would, offline, into a fresh virtual environment that
# sees Debian's packages (setuptools, wheel), and runs the audit example with the installed
# package rather than the source folder.
#   cmake -DPYTHON=/usr/bin/python3 -DSOURCE_DIR=... -DWORK_DIR=... -DLIBRARY=... -P this-file
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# pip builds in the folder it is given; a copy keeps the source tree clean.
file(COPY "${SOURCE_DIR}/python/" DESTINATION "${WORK_DIR}/src"
     PATTERN "__pycache__" EXCLUDE PATTERN "*.egg-info" EXCLUDE PATTERN "build" EXCLUDE)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${result}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run("${PYTHON}" -m venv --system-site-packages "${WORK_DIR}/venv")
run("${WORK_DIR}/venv/bin/pip" install --no-build-isolation --no-index --no-cache-dir
    "${WORK_DIR}/src")
file(REMOVE_RECURSE "${WORK_DIR}/src")
set(ENV{ZELCFG_LIBRARY} "${LIBRARY}")
set(ENV{LC_ALL} "C")
run("${WORK_DIR}/venv/bin/python" -c
    "import zelcfg, sys; sys.exit(0 if '/venv/' in zelcfg.__file__ else 1)")
execute_process(COMMAND "${WORK_DIR}/venv/bin/python" "${SOURCE_DIR}/examples/audit_plant.py"
                        "${SOURCE_DIR}/examples/target_plant.cfg"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE out)
if(NOT result EQUAL 1 OR NOT out MATCHES "project PLANT1, 11 stations")
  message(FATAL_ERROR "the audit example gave ${result}:\n${out}")
endif()
