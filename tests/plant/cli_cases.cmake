# The plant commands of zelcfg (audit, init) and what the project file, the suppression
# comments and folder walks do to check and fmt, run as the tool's other cases are (natively
# and under Wine), with golden files in tests/plant/golden/. Included after tests/tool.
set(pl tests/plant)
set(pa tests/plant/plant_a)
set(plant_golden ../../plant/golden)  # relative to the tool cases' golden folder
set(plant_a_all --target ${pa}/target.cfg --list ${pa}/stations.cfg
  --sysrev ${pa}/SystemRevisionInf.txt --types ${pa}/types.cfg)

# --- audit: every disagreement of the hand-made plant, in each format of check ---
zelcfg_tool_case(audit_plant_gnu 1 ARGS audit ${plant_a_all} --format gnu --encoding utf-8
  STDOUT ${plant_golden}/audit_plant_gnu.out)
zelcfg_tool_case(audit_plant_text 1 ARGS audit --target ${pa}/target.cfg
  --sysrev ${pa}/SystemRevisionInf.txt --encoding utf-8 STDOUT ${plant_golden}/audit_plant_text.out)
zelcfg_tool_case(audit_plant_msvc 1 ARGS audit --target ${pa}/target.cfg --list ${pa}/stations.cfg
  --format msvc --encoding utf-8 STDOUT ${plant_golden}/audit_plant_msvc.out)
zelcfg_tool_case(audit_plant_json 1 ARGS audit --target ${pa}/target.cfg
  --sysrev ${pa}/SystemRevisionInf.txt --format json STDOUT ${plant_golden}/audit_plant_json.out)
zelcfg_tool_case(audit_plant_sarif 1 ARGS audit --target ${pa}/target.cfg
  --sysrev ${pa}/SystemRevisionInf.txt --format sarif STDOUT ${plant_golden}/audit_plant_sarif.out)
# A Japanese user: the findings stay English (they have no Japanese text), the Shift-JIS
# station name is shown in the user's character set.
zelcfg_tool_case(audit_plant_japanese 1 ARGS --encoding sjis audit --target ${pa}/target.cfg
  --sysrev ${pa}/SystemRevisionInf.txt JAPANESE STDOUT ${plant_golden}/audit_plant_japanese.out)
zelcfg_tool_case(audit_one_file 2 ARGS audit --target ${pa}/target.cfg
  STDERR ${plant_golden}/audit_one_file.err)
zelcfg_tool_case(audit_unusable 2 ARGS audit --target tests/tool/fixtures/no_such_file.cfg
  --types ${pa}/types.cfg STDERR ${plant_golden}/audit_unusable.err)
zelcfg_tool_case(audit_faulty_file 2 ARGS audit --target examples/target_with_faults.cfg
  --types ${pa}/types.cfg STDERR ${plant_golden}/audit_faulty_file.err)

# --- init: the file of a project, printed or written; a station of an unknown type left out ---
zelcfg_tool_case(init_dry_run 0 ARGS init --sysrev ${pl}/plant_init/SystemRevisionInf.txt
  --types ${pa}/types.cfg --dry-run MASK_SAVE_TIME STDOUT ${plant_golden}/init_dry_run.out)
zelcfg_tool_case(init_station_list 0 ARGS init --list --sysrev ${pl}/plant_init/SystemRevisionInf.txt
  --types ${pa}/types.cfg -o @WORK@/stations.cfg OUT_FILE @WORK@/stations.cfg OUT_RECHECK CRLF)
zelcfg_tool_case(init_unknown_type 1 ARGS init --sysrev ${pa}/SystemRevisionInf.txt
  --types ${pa}/types.cfg -o @WORK@/target.cfg OUT_FILE @WORK@/target.cfg OUT_RECHECK
  STDERR ${plant_golden}/init_unknown_type.err)

# --- check and fmt of a folder tree with a project file (severities, kinds, include and
# exclude patterns) and suppression comments, in a copy of its own. The faulty file of old/
# is excluded: fmt would refuse it on standard error. ---
zelcfg_tool_case(check_project_tree 1 ARGS check --format gnu @WORK@/project_tree
  COPY ${pl}/project_tree STDOUT ${plant_golden}/check_project_tree.out)
zelcfg_tool_case(check_project_options 1 ARGS check --warnings-as-errors --disable ZC120
  --enable ZC130 @WORK@/project_tree/plant.cfg COPY ${pl}/project_tree
  STDOUT ${plant_golden}/check_project_options.out)
zelcfg_tool_case(check_folder_plain 0 ARGS check ${pa} STDOUT ${plant_golden}/check_folder_plain.out)
# fmt takes the kinds of the project file as check does: forced/target.cfg is a station type
# file there, which fmt does not format (exit 2, the others still checked).
zelcfg_tool_case(fmt_check_folder 2 ARGS fmt --check @WORK@/project_tree COPY ${pl}/project_tree
  STDOUT ${plant_golden}/fmt_check_folder.out
  STDERR_MATCH "forced[/\\\\]target.cfg: is a station type file, which the library only reads\n$")
zelcfg_tool_case(bad_project_file 2 ARGS check @WORK@/bad_project COPY ${pl}/bad_project
  STDERR_MATCH "bad_project[/\\\\].zelcfg.toml:2:9: rules.ZC123: a rule is \"off\", \"warning\" or \"error\"\n$")

# --- the project file's output settings (project_output/: CR LF for fmt, UTF-8 reports, the
# plant's files): each applied, the command line's option going before it, a bad value an
# error of its file, line and key ---
set(bad_output_error
  "bad_output[/\\\\].zelcfg.toml:2:13: output.line-ends: expected \"crlf\" or \"lf\"\n$")
set(po ${pl}/project_output)
zelcfg_tool_case(fmt_project_line_ends 0 ARGS fmt ${po}/names.cfg CRLF
  STDOUT ${plant_golden}/fmt_project_line_ends.out)
zelcfg_tool_case(fmt_line_ends_option_first 0 ARGS fmt --line-ends lf ${po}/names.cfg LF
  STDOUT ${plant_golden}/fmt_project_line_ends.out)
zelcfg_tool_case(check_project_encoding 0 ARGS check --format gnu ${po}/names.cfg
  STDOUT ${plant_golden}/check_project_encoding.out)
zelcfg_tool_case(check_encoding_option_first 0 ARGS --encoding sjis check --format gnu ${po}/names.cfg
  STDOUT ${plant_golden}/check_encoding_option_first.out)
zelcfg_tool_case(audit_project_plant 1 ARGS audit --format gnu RUN_IN ${po}
  STDOUT ${plant_golden}/audit_project_plant.out)
zelcfg_tool_case(audit_project_encoding_option 1 ARGS audit --encoding sjis RUN_IN ${po}
  STDOUT ${plant_golden}/audit_project_encoding_option.out)
# Japanese messages of the library, UTF-8 as the project says (no Japanese locale needed).
zelcfg_tool_case(check_project_encoding_japanese 0 ARGS check --format gnu ${po}/names.cfg JAPANESE
  STDOUT ${plant_golden}/check_project_encoding_japanese.out)
# Shift-JIS on a UTF-8 terminal, as the project says.
zelcfg_tool_case(audit_project_shift_jis 1 ARGS audit --format gnu RUN_IN ${pl}/project_sjis
  LOCALE UTF8 STDOUT ${plant_golden}/audit_project_shift_jis.out)
zelcfg_tool_case(audit_bad_project 2 ARGS audit RUN_IN ${pl}/bad_output
  STDERR_MATCH "${bad_output_error}")
zelcfg_tool_case(audit_no_project 2 ARGS audit RUN_IN ${pa} STDERR ${plant_golden}/audit_one_file.err)
foreach(command check fmt)
  zelcfg_tool_case(bad_output_setting_${command} 2 ARGS ${command} @WORK@/bad_output/plant.cfg
    COPY ${pl}/bad_output
    STDERR_MATCH "${bad_output_error}")
endforeach()
zelcfg_tool_case(bad_rule_code 2 ARGS check --disable ZC12 ${pa}/target.cfg
  STDERR ${plant_golden}/bad_rule_code.err)

# init writes the line ends of the project file of the file it writes (project_lf/: LF).
zelcfg_tool_case(init_project_line_ends 0 ARGS init --sysrev ${pl}/plant_init/SystemRevisionInf.txt
  --types ${pa}/types.cfg -o @WORK@/project_lf/target.cfg COPY ${pl}/project_lf
  OUT_FILE @WORK@/project_lf/target.cfg OUT_GOLDEN ${plant_golden}/init_dry_run.out
  MASK_SAVE_TIME LF OUT_RECHECK)
zelcfg_tool_case(init_bad_project 2 ARGS init --sysrev ${pl}/plant_init/SystemRevisionInf.txt
  --types ${pa}/types.cfg -o @WORK@/bad_output/target.cfg COPY ${pl}/bad_output
  OUT_FILE @WORK@/bad_output/target.cfg OUT_ABSENT
  STDERR_MATCH "${bad_output_error}")

# compare: the library's report (Japanese messages, a Shift-JIS station name on the faulty
# line) printed and written in UTF-8 as project_output says; --encoding goes first; the
# library's own bytes when the project says Shift-JIS, as without a project file.
set(names names.cfg names_faulty.cfg)
zelcfg_tool_case(compare_project_encoding 2 ARGS compare ${names} RUN_IN ${po} JAPANESE
  STDOUT ${plant_golden}/compare_names_utf8.report)
zelcfg_tool_case(compare_project_encoding_report 2 ARGS compare ${names} --report @WORK@/report.txt
  RUN_IN ${po} JAPANESE OUT_FILE @WORK@/report.txt OUT_GOLDEN ${plant_golden}/compare_names_utf8.report
  CRLF)
zelcfg_tool_case(compare_encoding_option_first 2 ARGS --encoding sjis compare ${names}
  --report @WORK@/report.txt RUN_IN ${po} JAPANESE OUT_FILE @WORK@/report.txt
  OUT_GOLDEN ${plant_golden}/compare_names_sjis.report)
zelcfg_tool_case(compare_bad_project 2 ARGS compare ${ex}/target_plant.cfg @WORK@/bad_output/plant.cfg
  COPY ${pl}/bad_output STDERR_MATCH "${bad_output_error}")
foreach(project none project_sjis)
  set(copies ${po}/names.cfg ${po}/names_faulty.cfg)
  if(NOT project STREQUAL "none")
    list(APPEND copies ${pl}/${project}/.zelcfg.toml)
  endif()
  zelcfg_tool_case(compare_report_${project} 2 ARGS compare ${names} --report @WORK@/report.txt
    COPY ${copies} RUN_IN @WORK@ JAPANESE OUT_FILE @WORK@/report.txt CRLF
    OUT_GOLDEN ${plant_golden}/compare_names_sjis.report)
endforeach()

# --- audit under the project's [rules] and the files' comments (project_rules/: ZC155 off,
# ZC152 an error, a ZC151 of the target station file and a ZC156 of the system revision file
# silenced): the project that names the plant, each file's own project with the command
# line's options over it, every finding turned off (a clean exit), a faulty project file ---
set(pr ${pl}/project_rules)
set(project_rules_files --target ${pr}/target.cfg --sysrev ${pr}/SystemRevisionInf.txt
  --types ${pa}/types.cfg)
zelcfg_tool_case(audit_project_rules 1 ARGS audit --format gnu --encoding utf-8 RUN_IN ${pr}
  STDOUT ${plant_golden}/audit_project_rules.out)
zelcfg_tool_case(audit_rules_options 1 ARGS audit ${project_rules_files} --enable ZC155
  --disable ZC150 --warnings-as-errors --format gnu --encoding utf-8
  STDOUT ${plant_golden}/audit_rules_options.out)
zelcfg_tool_case(audit_rules_all_off 0 ARGS audit ${project_rules_files} --disable ZC150
  --disable ZC152 --disable ZC157)
zelcfg_tool_case(audit_bad_rule_code 2 ARGS audit ${project_rules_files} --disable ZC12
  STDERR ${plant_golden}/bad_rule_code.err)
zelcfg_tool_case(audit_files_bad_project 2 ARGS audit --target @WORK@/bad_output/plant.cfg
  --types ${pa}/types.cfg COPY ${pl}/bad_output
  STDERR_MATCH "${bad_output_error}")

# --- init, then check and audit of what it wrote against its sources: clean ---
add_test(NAME tool_init_then_audit COMMAND ${CMAKE_COMMAND}
  -DTOOL=$<TARGET_FILE:zelcfg_tool> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
  -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/tool-work/init_then_audit
  -P ${PROJECT_SOURCE_DIR}/tests/plant/init_then_audit.cmake)
set_tests_properties(tool_init_then_audit PROPERTIES
  ENVIRONMENT_MODIFICATION "LC_ALL=set:C;LANG=set:C;NO_COLOR=set:1" TIMEOUT 120 LABELS tool)
if(ZELCFG_WINE_RUN)
  set_tests_properties(tool_init_then_audit PROPERTIES FIXTURES_REQUIRED wine_prefix)
endif()

# The audit's SARIF log against the schema.
add_test(NAME tool_audit_sarif_schema
  COMMAND ${ZELCFG_PYTHON} ${PROJECT_SOURCE_DIR}/tests/plant/audit_sarif_schema.py
    --tool $<TARGET_FILE:zelcfg_tool> "--emulator=${CMAKE_CROSSCOMPILING_EMULATOR}"
    --schema ${PROJECT_SOURCE_DIR}/tests/tool/data/sarif-schema-2.1.0.json
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(tool_audit_sarif_schema PROPERTIES TIMEOUT 120 LABELS tool)
if(ZELCFG_WINE_RUN)
  set_tests_properties(tool_audit_sarif_schema PROPERTIES FIXTURES_REQUIRED wine_prefix)
endif()
