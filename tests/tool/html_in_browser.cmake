# Renders the comparison page of a known pair of files in headless Chromium and checks the
# rendered document (Chromium's --dump-dom) for the differences of that pair: the summary,
# the stations that differ first and side by side, elements only on one side marked, the
# identical station folded, nothing fetched from outside the page, the user's language.
#   cmake -DTOOL=zelcfg -DCHROMIUM=path -DSOURCE_DIR=tree -DWORK=folder -DLANG=en|ja
#         -P html_in_browser.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT CHROMIUM)
  message(FATAL_ERROR "Chromium was not found: install the Debian package chromium (make "
    "deps) or set ZELCFG_CHROMIUM to the program")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/profile" "${WORK}/home")
set(page "${WORK}/compare.html")
set(fx tests/tool/fixtures)
execute_process(COMMAND ${TOOL} compare --html "${page}" ${fx}/compare_local.cfg
  ${fx}/compare_remote.cfg WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc)
if(NOT rc STREQUAL "1" OR NOT EXISTS "${page}")
  message(FATAL_ERROR "zelcfg compare --html gave ${rc} and no page")
endif()

# The sandbox cannot run as root (CI does); a user keeps it.
set(flags --headless --disable-gpu --disable-quic --no-first-run
  --disable-background-networking --disable-component-update --disable-sync
  "--user-data-dir=${WORK}/profile")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  list(APPEND flags --no-sandbox)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "HOME=${WORK}/home"
  ${CHROMIUM} ${flags} --dump-dom "file://${page}"
  OUTPUT_VARIABLE dom ERROR_VARIABLE chromium_log RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc STREQUAL "0" OR dom STREQUAL "")
  message(FATAL_ERROR "Chromium did not render the page (${rc}):\n${chromium_log}")
endif()
file(WRITE "${WORK}/rendered.html" "${dom}")

set(failures "")
function(expect what regex)
  if(NOT dom MATCHES "${regex}")
    set(failures "${failures}rendered page lacks ${what} (${regex})\n" PARENT_SCOPE)
  endif()
endfunction()
function(expect_not what regex)
  if(dom MATCHES "${regex}")
    set(failures "${failures}rendered page has ${what} (${regex})\n" PARENT_SCOPE)
  endif()
endfunction()

# The part of the page about one station, from its element to the next station's.
function(station_part id out)
  string(FIND "${dom}" "id=\"${id}\"" start)
  if(start EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${dom}" ${start} -1 rest)
  string(FIND "${rest}" "class=\"station" next)
  string(SUBSTRING "${rest}" 0 ${next} part)
  set(${out} "${part}" PARENT_SCOPE)
endfunction()

if(LANG STREQUAL "ja")
  expect("the Japanese page" "<html lang=\"ja\">")
  expect("the Japanese verdict" "id=\"verdict\"><th>判定</th><td>相違あり</td>")
  expect("the Japanese words for one side" "ローカルのみ")
else()
  expect("the English page" "<html lang=\"en\">")
  expect("the verdict" "id=\"verdict\"><th>verdict</th><td>different</td>")
endif()
expect("the count of stations that differ" "id=\"differing\"><th>[^<]*</th><td>4</td>")
expect("the file header difference" "data-item=\"remote\"><th>[^<]*</th><td><span class=\"absent\">[^<]*</span></td><td>control room</td>")
# A text with a backslash and quotes, and a name in Shift-JIS (its byte that is no UTF-8
# becomes U+FFFD): the page stays well-formed and shows them.
expect("the log paths side by side" "data-item=\"logPath\"><th>[^<]*</th><td>D:\\\\LOGS</td><td>D:\\\\LOGS\\\\\"NEW\"</td>")
expect("the Shift-JIS name" "id=\"station-2-1\" data-presence=\"remote\"><h3>[^<]* 2/1 FCS�v ")
# Stations that differ come before the identical ones, which are folded.
string(FIND "${dom}" "<section id=\"differing\">" differing_at)
string(FIND "${dom}" "<section id=\"identical\">" identical_at)
if(differing_at EQUAL -1 OR identical_at EQUAL -1 OR NOT differing_at LESS identical_at)
  string(APPEND failures "the stations that differ do not come first\n")
endif()
expect("the identical station folded" "<details class=\"station same\" id=\"station-1-1\"><summary>")
expect_not("the identical station open" "<details[^>]* open")

station_part(station-1-2 moved)
if(NOT moved MATCHES "data-unit=\"RIO1_1\"><th>[^<]*</th><td class=\"elements\">FAN_D1 <del class=\"removed\">AIRIN</del></td><td class=\"elements\">FAN_D1</td>")
  string(APPEND failures "station 1/2: AIRIN is not shown as removed from RIO1_1\n")
endif()
if(NOT moved MATCHES "data-unit=\"RIO1_2\"><th>[^<]*</th><td class=\"elements\"></td><td class=\"elements\"><ins class=\"added\">FAN_D2</ins> <ins class=\"added\">AIRIN</ins></td>")
  string(APPEND failures "station 1/2: FAN_D2 and AIRIN are not shown as added on RIO1_2\n")
endif()
station_part(station-1-3 retyped)
foreach(item stationType etherIpAddress group kind redundancy)
  if(NOT retyped MATCHES "<tr class=\"item changed\" data-item=\"${item}\">")
    string(APPEND failures "station 1/3: ${item} is not marked as changed\n")
  endif()
endforeach()
if(NOT retyped MATCHES "<td>FCSB03</td><td>BCVE03</td>")
  string(APPEND failures "station 1/3: the two station types are not side by side\n")
endif()
expect("the station only on the local side" "id=\"station-1-4\" data-presence=\"local\"")
expect("the station only on the remote side" "id=\"station-2-1\" data-presence=\"remote\"")
# One self-contained page: nothing to load.
expect_not("a script or a reference to another resource" "<script|<link|src=|href=|@import|url\\(")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}see ${WORK}/rendered.html")
endif()
