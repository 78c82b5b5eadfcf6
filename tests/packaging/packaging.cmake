# Tests of what the packages carry beside the library: one release number everywhere, the
# shell completions, the problem matcher of the gnu output and the pre-commit hooks. Native
# builds with the tool; the Debian packages and the Windows archive themselves are tested by
# `make test-packages` (a new Debian root) and `make test-dist-win32` (a new Wine prefix).
if(NOT TARGET zelcfg_tool OR CMAKE_CROSSCOMPILING OR WIN32)
  return()
endif()
set(dir ${PROJECT_SOURCE_DIR}/tests/packaging)
set(work ${PROJECT_BINARY_DIR}/tests/work)

if(ZELCFG_INSTALL)
  add_test(NAME release_version COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DWORK_DIR=${work}/release_version -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DPYTHON=${ZELCFG_PYTHON} -DVERSION=${PROJECT_VERSION} -DTOOL=$<TARGET_FILE:zelcfg_tool>
    -DLIBRARY=$<TARGET_FILE:zelcfg> -P ${dir}/check_versions.cmake)
  set_tests_properties(release_version PROPERTIES LABELS packaging TIMEOUT 300)
endif()

if(TARGET zelcfg_help_files)
  find_program(ZELCFG_ZSH zsh)
  find_program(ZELCFG_FISH fish)
  add_test(NAME completions COMMAND ${dir}/check_completions.sh ${PROJECT_BINARY_DIR}/help-files
    ${ZELCFG_ZSH} ${ZELCFG_FISH})
  set_tests_properties(completions PROPERTIES LABELS packaging)
endif()

add_test(NAME problem_matcher COMMAND ${ZELCFG_PYTHON} ${dir}/check_problem_matcher.py
  $<TARGET_FILE:zelcfg_tool> ${PROJECT_SOURCE_DIR}/ci/zelcfg-gnu-problem-matcher.json
  --kind target examples/target_with_faults.cfg tests/tool/fixtures/fmt_losses.cfg
  tests/tool/fixtures/comments_only.cfg
  tests/tool/fixtures/target_japanese_faults.cfg
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(problem_matcher PROPERTIES LABELS packaging)

find_program(ZELCFG_PRE_COMMIT pre-commit)
if(ZELCFG_PRE_COMMIT)
  add_test(NAME pre_commit_hooks COMMAND ${dir}/check_pre_commit.sh ${PROJECT_SOURCE_DIR}
    $<TARGET_FILE_DIR:zelcfg_tool> ${work}/pre_commit_hooks ${ZELCFG_PRE_COMMIT})
  set_tests_properties(pre_commit_hooks PROPERTIES LABELS packaging TIMEOUT 300)
endif()
