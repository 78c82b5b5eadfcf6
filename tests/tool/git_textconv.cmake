# Runs `git diff` between two commits of a target station file and a station list through the
# textconv recipe of docs/git-diff.md, with real git in a repository of its own. The user's
# and the system's git configuration are shut out (HOME and GIT_CONFIG_GLOBAL point into
# the work folder, GIT_CONFIG_NOSYSTEM is set). The diff must show the changed fields as
# changed lines of `zelcfg show` and nothing of the temporary files git hands the driver.
# Then commits of a version with a fault, of another tool's .cfg file and of a change of
# comments only: `git diff` and `git log -p` must succeed and show each change.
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
git(config diff.zelcfg.textconv "\"${TOOL}\" show --textconv")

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

# Appends to `failures` each line of ARGN that the text `what` (named `name`) lacks.
function(expect_lines name what)
  foreach(line IN LISTS ARGN)
    string(FIND "${what}" "\n${line}\n" at)
    if(at EQUAL -1)
      string(APPEND failures "${name} lacks the line \"${line}\"\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A version with a fault: the station number 3 becomes 99 (out of range), then mended.
string(REPLACE "STNI,103,1,3," "STNI,103,1,99," faulty "${target}")
file(WRITE "${repo}/plant.cfg" "${faulty}")
git(commit -q -a -m "faulty")
git(diff HEAD~1 HEAD)
file(WRITE "${WORK}/diff-faulty.txt" "${git_out}")
expect_lines("the diff to a faulty version" "${git_out}"
  "+(target station file with 1 fault: its own lines follow)"
  "+STNI,103,1,99,FCS0103,FCSB03,ETH0193,10.0.9.3,CTL0103,10.1.1.3"
  "-  Ethernet host name: ETH0193")
file(WRITE "${repo}/plant.cfg" "${target}")
git(commit -q -a -m "mended")

# Another tool's file of the same extension, added and changed.
file(WRITE "${repo}/editor.cfg" "[window]\nwidth=80\n")
git(add editor.cfg)
git(commit -q -m "foreign")
file(WRITE "${repo}/editor.cfg" "[window]\nwidth=120\n")
git(commit -q -a -m "foreign changed")
git(diff HEAD~1 HEAD)
file(WRITE "${WORK}/diff-foreign.txt" "${git_out}")
expect_lines("the diff of another tool's file" "${git_out}" "-width=80" "+width=120"
  " (not a configuration file of a known kind (use --kind to name it): its own lines follow)")

# A change of a comment only.
string(REPLACE "are comments; Save does not keep them." "are comments, which Save does not keep."
  commented "${stations}")
if(commented STREQUAL stations)
  message(FATAL_ERROR "the station list example has no comment line to change")
endif()
file(WRITE "${repo}/stations.cfg" "${commented}")
git(commit -q -a -m "comment")
git(diff HEAD~1 HEAD)
file(WRITE "${WORK}/diff-comment.txt" "${git_out}")
expect_lines("the diff of a comment change" "${git_out}"
  "+  # Lines starting with \"#\" are comments, which Save does not keep.")
if(NOT git_out MATCHES "\n-  # Lines starting with \"#\" are comments. Save does not keep them.\n")
  string(APPEND failures "the diff of a comment change lacks the old comment line\n")
endif()

# The whole history at once: every version goes through the driver, none stops git.
git(log -p)
file(WRITE "${WORK}/log.txt" "${git_out}")
expect_lines("git log -p" "${git_out}" "+width=120"
  "+(target station file with 1 fault: its own lines follow)")

# The examples of docs/git-diff.md marked as parts of git's output are runs of lines of these
# diffs.
# A ";" would split the lines as list items: it stands as "<sc>" in both.
file(GLOB diffs "${WORK}/diff*.txt")
set(all "")
foreach(d IN LISTS diffs)
  file(READ "${d}" text)
  string(APPEND all "\n${text}")
endforeach()
string(REPLACE ";" "<sc>" all "${all}")
file(READ "${SOURCE_DIR}/docs/git-diff.md" doc)
string(REPLACE ";" "<sc>" doc "${doc}")
string(REPLACE "\n" ";" doc "${doc}")
set(block "")
set(inBlock FALSE)
foreach(line IN LISTS doc ITEMS "<end>")
  if(inBlock AND block STREQUAL "" AND line STREQUAL "")
    continue()
  endif()
  if(inBlock AND line MATCHES "^    (.*)$")
    string(APPEND block "${CMAKE_MATCH_1}\n")
    continue()
  endif()
  if(inBlock)
    string(FIND "${all}" "\n${block}" at)
    if(at EQUAL -1)
      string(APPEND failures "docs/git-diff.md: an example is no part of the diffs:\n${block}")
    endif()
    set(inBlock FALSE)
  endif()
  if(line MATCHES "^<!-- part of the output of: git ")
    set(inBlock TRUE)
    set(block "")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}see the diff files in ${WORK}")
endif()
