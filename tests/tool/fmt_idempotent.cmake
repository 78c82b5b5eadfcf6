# Formats every configuration file of the tree (the examples, test fixtures and golden
# files) and formats the result again: the second run must change nothing, byte for byte,
# and `fmt --check` must find the result canonical. Files fmt refuses (faulty files, station
# type files, files of other kinds) are left out, but the files named in kMustFormat must be
# formatted, so that a formatter refusing everything cannot pass.
#   cmake -DTOOL=zelcfg -DEMULATOR=... -DSOURCE_DIR=tree -DWORK=folder -P fmt_idempotent.cmake
cmake_minimum_required(VERSION 3.25)

set(kMustFormat
  examples/target_one_station.cfg examples/target_plant.cfg
  examples/station_list_one_station.cfg examples/station_list_plant.cfg
  tests/tool/fixtures/fmt_comments_target.cfg tests/tool/fixtures/fmt_comments_stations.cfg)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB_RECURSE candidates RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/examples/*.cfg" "${SOURCE_DIR}/tests/*.cfg" "${SOURCE_DIR}/tests/*/golden/*")

function(run_fmt rc_var out_var)
  set(command ${TOOL} fmt ${ARGN})
  if(EMULATOR)
    set(command ${EMULATOR} ${command})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

set(failures "")
set(index 0)
foreach(file IN LISTS candidates)
  # Only files with a record line of a configuration file are run (reports and messages
  # are not configuration files; each run costs a start of Wine in the cross build).
  file(STRINGS "${SOURCE_DIR}/${file}" records REGEX "^(INFO|STN|PROJECT),")
  if(NOT records)
    continue()
  endif()
  math(EXPR index "${index} + 1")
  run_fmt(rc first -o "${WORK}/${index}-1.cfg" "${file}")
  if(NOT rc STREQUAL "0")
    if("${file}" IN_LIST kMustFormat)
      string(APPEND failures "${file}: fmt refused it (${rc})\n")
    endif()
    continue()
  endif()
  run_fmt(rc second -o "${WORK}/${index}-2.cfg" "${WORK}/${index}-1.cfg")
  file(SHA256 "${WORK}/${index}-1.cfg" once)
  file(SHA256 "${WORK}/${index}-2.cfg" twice)
  if(NOT rc STREQUAL "0" OR NOT once STREQUAL twice)
    string(APPEND failures "${file}: formatting its formatted form changes it again\n")
  endif()
  run_fmt(rc listed --check "${WORK}/${index}-1.cfg")
  if(NOT rc STREQUAL "0")
    string(APPEND failures "${file}: fmt --check finds its formatted form not canonical\n")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
