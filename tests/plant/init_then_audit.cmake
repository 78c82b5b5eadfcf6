# zelcfg init writes a target station file and a station list from a project's system
# revision file and type file; both must then be clean for check and for audit against the
# files they were made from.
#   -DTOOL, -DEMULATOR, -DSOURCE_DIR, -DWORK as for run_case.cmake
cmake_minimum_required(VERSION 3.25)

set(sysrev tests/plant/plant_init/SystemRevisionInf.txt)
set(types tests/plant/plant_a/types.cfg)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expect)
  set(command ${TOOL} ${ARGN})
  if(EMULATOR)
    set(command ${EMULATOR} ${command})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${expect}")
    message(FATAL_ERROR "zelcfg ${ARGN}: exit status ${rc}, not ${expect}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(0 init --sysrev ${sysrev} --types ${types} -o ${WORK}/target.cfg)
run(0 init --list --sysrev ${sysrev} --types ${types} -o ${WORK}/stations.cfg)
run(0 check -q ${WORK}/target.cfg ${WORK}/stations.cfg)
if(NOT out STREQUAL "")
  message(FATAL_ERROR "check of what init wrote:\n${out}")
endif()
run(0 audit --target ${WORK}/target.cfg --list ${WORK}/stations.cfg --sysrev ${sysrev}
  --types ${types})
if(NOT out STREQUAL "")
  message(FATAL_ERROR "audit of what init wrote:\n${out}")
endif()
