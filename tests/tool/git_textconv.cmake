# Runs `git diff` between two commits of a target station file and a station list through the
# textconv recipe of docs/git-diff.md, with real git in a repository of its own. The user's
# and the system's git configuration are shut out (HOME and GIT_CONFIG_GLOBAL point into
# the work folder, GIT_CONFIG_NOSYSTEM is set). The diff must show the changed fields as
# changed lines of `zelcfg show` and nothing of the temporary files git hands the driver.
#   cmake -DTOOL=zelcfg -DSOURCE_DIR=tree -DWORK=folder -P git_textconv.cmake
cmake_minimum_required(VERSION 3.25)

find_program(GIT git)
if(NOT GIT)
  message(FATAL_ERROR "git was not found: install the Debian package git (make deps)")
endif()
file(REMOVE_RECURSE "${WORK}")
set(repo "${WORK}/repo")
file(MAKE_DIRECTORY "${repo}" "${WORK}/home")
file(WRITE "${WORK}/home/gitconfig" "")
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_CONFIG_HOME} "${WORK}/home")
set(ENV{GIT_CONFIG_GLOBAL} "${WORK}/home/gitconfig")
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_AUTHOR_NAME} "ZelCfg test")
set(ENV{GIT_AUTHOR_EMAIL} "test@example.invalid")
set(ENV{GIT_COMMITTER_NAME} "ZelCfg test")
set(ENV{GIT_COMMITTER_EMAIL} "test@example.invalid")
set(ENV{GIT_PAGER} cat)

function(git)
  execute_process(COMMAND ${GIT} ${ARGN} WORKING_DIRECTORY "${repo}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "git ${ARGN}: ${rc}\n${err}")
  endif()
  set(git_out "${out}" PARENT_SCOPE)
endfunction()

# The recipe.
git(init -q)
file(WRITE "${repo}/.gitattributes" "*.cfg diff=zelcfg\n")
git(config diff.zelcfg.textconv "\"${TOOL}\" show")

file(READ "${SOURCE_DIR}/examples/target_plant.cfg" target)
file(READ "${SOURCE_DIR}/examples/station_list_plant.cfg" stations)
file(WRITE "${repo}/plant.cfg" "${target}")
file(WRITE "${repo}/stations.cfg" "${stations}")
git(add .gitattributes plant.cfg stations.cfg)
git(commit -q -m "first")

# The second commit: a host name and an IP text of a target station, the state of a station
# of the list and its computer name.
string(REPLACE "STNI,103,1,3,FCS0103,FCSB03,ETH0103,10.0.1.3,"
  "STNI,103,1,3,FCS0103,FCSB03,ETH0193,10.0.9.3," target "${target}")
string(REGEX REPLACE "(STN,FCS0103,)PC0103,([^,]*),ENABLE," "\\1PC0193,\\2,DISABLE,"
  stations "${stations}")
file(WRITE "${repo}/plant.cfg" "${target}")
file(WRITE "${repo}/stations.cfg" "${stations}")
git(commit -q -a -m "second")

git(diff HEAD~1 HEAD)
set(diff "${git_out}")
file(WRITE "${WORK}/diff.txt" "${diff}")
git(diff HEAD~1 HEAD)
set(again "${git_out}")

set(failures "")
foreach(line
    "-  Ethernet host name: ETH0103" "+  Ethernet host name: ETH0193"
    "-  Ethernet IP address: 10.0.1.3" "+  Ethernet IP address: 10.0.9.3"
    "-  enabled: yes (ENABLE)" "+  enabled: no (DISABLE)"
    "-  computer name: PC0103" "+  computer name: PC0193")
  string(FIND "${diff}" "\n${line}\n" at)
  if(at EQUAL -1)
    string(APPEND failures "the diff lacks the line \"${line}\"\n")
  endif()
endforeach()
# Only the changed fields change: two lines out and two in for each file.
string(REGEX MATCHALL "\n[-+]  " changed "${diff}")
list(LENGTH changed changedCount)
if(NOT changedCount EQUAL 8)
  string(APPEND failures "the diff changes ${changedCount} field lines instead of 8\n")
endif()
if(diff MATCHES "STNI,|\n[-+]STN,")
  string(APPEND failures "the diff shows raw lines: the textconv driver was not used\n")
endif()
if(diff MATCHES "zelcfg-|/tmp/|\\.cfg: ")
  string(APPEND failures "the diff names a temporary file\n")
endif()
if(NOT diff STREQUAL again)
  string(APPEND failures "two runs of git diff differ\n")
endif()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}see ${WORK}/diff.txt")
endif()
