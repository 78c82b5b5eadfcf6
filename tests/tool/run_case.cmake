# Runs zelcfg once and checks what it did: its exit status, its standard output and standard
# error against golden files (or a regular expression), and a file it was asked to write.
#
#   -DTOOL=path             the zelcfg program
#   -DEMULATOR=path         runs TOOL (Wine for the cross build); may be empty
#   -DSOURCE_DIR=path       the working directory: inputs are named relative to it
#   -DWORK=path             a folder of this case for files the tool writes ("@WORK@" in ARGS)
#   -DARGS=a|b|c            the arguments, separated by "|"
#   -DEXPECT_RC=n           the exit status
#   -DSTDOUT=file           golden standard output; without it standard output must be empty
#   -DSTDOUT_MATCH=regex    instead of STDOUT: standard output must match
#   -DSTDERR=file           golden standard error; without it standard error must be empty
#   -DSTDERR_MATCH=regex    instead of STDERR: standard error must match
#   -DSTDOUT_TO=path        standard output goes to this file (/dev/full: a full disk) and is
#                           not checked
#   -DSTDIN=file            the file read as standard input (else none)
#   -DOUT_FILE=path         a file the tool writes ("@WORK@" allowed)
#   -DOUT_GOLDEN=file       its golden content
#   -DOUT_ABSENT=1          OUT_FILE must not exist afterwards
#   -DOUT_RECHECK=1         "zelcfg check OUT_FILE" must then find no fault
#   -DMASK_SAVE_TIME=1      the output is a saved file: mask the time of saving (below)
#   -DCOPY=a|b              files (relative to SOURCE_DIR) copied into WORK before the run
#   -DRUN_IN=dir            the tool's working folder (relative to SOURCE_DIR; "@WORK@"
#                           allowed) instead of SOURCE_DIR
#   -DCRLF=1                every line of standard output and of OUT_FILE ends with CR LF
#   -DLF=1                  every line of standard output and of OUT_FILE ends with LF alone
#
# Before comparing, line ends become "\n", WORK becomes "@WORK@", and the parts that depend
# on the moment of the run are masked: the date line of a comparison report and, with
# MASK_SAVE_TIME, the time of saving that the writers put in the INFO line (only then: a
# fault report echoes INFO lines of its input, which must stay as they are). With ZELCFG_UPDATE_GOLDEN=1 in the
# environment the golden files are written instead of compared.

cmake_minimum_required(VERSION 3.25)

function(normalise text out)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "${WORK}" "@WORK@" text "${text}")
  # The tool's version in the JSON and SARIF documents.
  string(REGEX REPLACE "(\"name\": \"zelcfg\",[ \n]*\"version\": \")[0-9]+\\.[0-9]+\\.[0-9]+\""
    "\\1@VERSION@\"" text "${text}")
  # "                 2026/12/22 Tue 01:46:05": the time the report was written.
  string(REGEX REPLACE "\n( +)[0-9][0-9][0-9][0-9]/[0-9][0-9]/[0-9][0-9] ... [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\n"
    "\n\\1<date of the report>\n" text "${text}")
  # The INFO line of a saved file holds the time of saving: all eight time numbers of a
  # target station file's line, the last eight of a station list's.
  if(NOT MASK_SAVE_TIME)
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  set(n "[0-9]+")
  set(time8 ",${n},${n},${n},${n},${n},${n},${n},${n}")
  set(text "\n${text}")
  string(REGEX REPLACE "\nINFO,5${time8}\n" "\nINFO,5,<time of saving>\n" text "${text}")
  string(REGEX REPLACE "\n(INFO,5,${n},[^\n]*)${time8}\n" "\n\\1,<time of saving>\n" text "${text}")
  string(SUBSTRING "${text}" 1 -1 text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect_text what actual golden)
  normalise("${actual}" actual)
  if(DEFINED ENV{ZELCFG_UPDATE_GOLDEN} AND "$ENV{ZELCFG_UPDATE_GOLDEN}" STREQUAL "1")
    file(WRITE "${golden}" "${actual}")
    return()
  endif()
  if(NOT EXISTS "${golden}")
    set(failures "${failures}${what}: golden file ${golden} is missing\n" PARENT_SCOPE)
    return()
  endif()
  file(READ "${golden}" expected)
  if(NOT actual STREQUAL expected)
    file(WRITE "${WORK}/actual-${what}.txt" "${actual}")
    execute_process(COMMAND diff -u "${golden}" "${WORK}/actual-${what}.txt"
      OUTPUT_VARIABLE delta)
    set(failures "${failures}${what} differs from ${golden}:\n${delta}\n" PARENT_SCOPE)
  endif()
endfunction()

function(expect_empty what actual)
  if(NOT actual STREQUAL "")
    set(failures "${failures}${what} should be empty, but is:\n${actual}\n" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED COPY)
  string(REPLACE "|" ";" copies "${COPY}")
  foreach(copy IN LISTS copies)
    file(COPY "${SOURCE_DIR}/${copy}" DESTINATION "${WORK}")
  endforeach()
endif()
string(REPLACE "@WORK@" "${WORK}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
if(DEFINED OUT_FILE)
  string(REPLACE "@WORK@" "${WORK}" OUT_FILE "${OUT_FILE}")
endif()
if(DEFINED RUN_IN)
  string(REPLACE "@WORK@" "${WORK}" RUN_IN "${RUN_IN}")
  get_filename_component(RUN_IN "${RUN_IN}" ABSOLUTE BASE_DIR "${SOURCE_DIR}")
else()
  set(RUN_IN "${SOURCE_DIR}")
endif()

# Runs the tool (under the emulator of the cross build) with the arguments that follow.
function(run_tool rc_var out_var err_var)
  set(command ${TOOL} ${ARGN})
  if(EMULATOR)
    set(command ${EMULATOR} ${command})
  endif()
  set(input "")
  if(DEFINED STDIN)
    set(input INPUT_FILE "${STDIN}")
  endif()
  if(DEFINED STDOUT_TO)
    execute_process(COMMAND ${command} WORKING_DIRECTORY "${RUN_IN}" ${input}
      RESULT_VARIABLE rc OUTPUT_FILE "${STDOUT_TO}" ERROR_VARIABLE err)
    set(out "")
  else()
    execute_process(COMMAND ${command} WORKING_DIRECTORY "${RUN_IN}" ${input}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

run_tool(rc out err ${args})

# Line ends are checked on the bytes, read as hexadecimal pairs: execute_process and
# file(READ) as text drop the CRs. Standard output is taken again into a file for that.
function(expect_file_crlf path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
  string(REGEX MATCHALL "0a " lf "${pairs}")
  string(REGEX MATCHALL "0d 0a " crlf "${pairs}")
  list(LENGTH lf lfCount)
  list(LENGTH crlf crlfCount)
  if(NOT lfCount EQUAL crlfCount)
    set(failures "${failures}${path} has a line that ends with LF alone\n" PARENT_SCOPE)
  endif()
endfunction()
function(expect_file_lf path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
  if(pairs MATCHES "0d ")
    set(failures "${failures}${path} has a CR\n" PARENT_SCOPE)
  endif()
endfunction()
if(CRLF OR LF)
  set(command ${TOOL} ${args})
  if(EMULATOR)
    set(command ${EMULATOR} ${command})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${RUN_IN}"
    OUTPUT_FILE "${WORK}/stdout.bytes" ERROR_QUIET)
  set(check expect_file_crlf)
  if(LF)
    set(check expect_file_lf)
  endif()
  cmake_language(CALL ${check} "${WORK}/stdout.bytes")
  if(DEFINED OUT_FILE AND EXISTS "${OUT_FILE}")
    cmake_language(CALL ${check} "${OUT_FILE}")
  endif()
endif()

if(DEFINED STDOUT)
  expect_text(stdout "${out}" "${STDOUT}")
elseif(DEFINED STDOUT_MATCH)
  if(NOT out MATCHES "${STDOUT_MATCH}")
    string(APPEND failures "stdout does not match \"${STDOUT_MATCH}\":\n${out}\n")
  endif()
else()
  expect_empty(stdout "${out}")
endif()
if(DEFINED STDERR)
  expect_text(stderr "${err}" "${STDERR}")
elseif(DEFINED STDERR_MATCH)
  if(NOT err MATCHES "${STDERR_MATCH}")
    string(APPEND failures "stderr does not match \"${STDERR_MATCH}\":\n${err}\n")
  endif()
else()
  expect_empty(stderr "${err}")
endif()
if(DEFINED OUT_GOLDEN)
  if(EXISTS "${OUT_FILE}")
    file(READ "${OUT_FILE}" written)
    expect_text(file "${written}" "${OUT_GOLDEN}")
  else()
    string(APPEND failures "${OUT_FILE} was not written\n")
  endif()
endif()
if(OUT_ABSENT AND EXISTS "${OUT_FILE}")
  string(APPEND failures "${OUT_FILE} should not have been written\n")
endif()
if(OUT_RECHECK)
  run_tool(rc2 out2 err2 check "${OUT_FILE}")
  if(NOT rc2 STREQUAL "0")
    string(APPEND failures "the written file does not check clean (${rc2}):\n${out2}${err2}\n")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
