# The manual pages and the bash, zsh and fish completions of the zelcfg tool, made from the
# built tool's --help pages (packaging/man_pages.py with help2man, packaging/completions.py),
# so that they cannot say other than --help; installed with the tool (component `tool`).
# Native builds only: the Windows tool has neither.
if(NOT TARGET zelcfg_tool OR CMAKE_CROSSCOMPILING OR WIN32)
  return()
endif()
include(GNUInstallDirs)
find_program(ZELCFG_HELP2MAN help2man)

set(ZELCFG_HELP_DIR ${PROJECT_BINARY_DIR}/help-files)
set(completions ${ZELCFG_HELP_DIR}/zelcfg.bash ${ZELCFG_HELP_DIR}/_zelcfg ${ZELCFG_HELP_DIR}/zelcfg.fish)
add_custom_command(OUTPUT ${completions}
  COMMAND ${ZELCFG_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/completions.py
          $<TARGET_FILE:zelcfg_tool> ${ZELCFG_HELP_DIR}
  DEPENDS zelcfg_tool ${PROJECT_SOURCE_DIR}/packaging/completions.py
          ${PROJECT_SOURCE_DIR}/packaging/cli_help.py
  COMMENT "Shell completions of zelcfg from its --help pages" VERBATIM)
set(outputs ${completions})

if(ZELCFG_HELP2MAN)
  # zelcfg.1 and one page per subcommand, whose list man_pages.py reads from the tool: the
  # folder is installed whole.
  set(ZELCFG_MAN_DIR ${ZELCFG_HELP_DIR}/man1)
  set(pages ${ZELCFG_MAN_DIR}/zelcfg.1.gz)
  add_custom_command(OUTPUT ${pages}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZELCFG_MAN_DIR}
    COMMAND ${ZELCFG_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/man_pages.py
            $<TARGET_FILE:zelcfg_tool> ${ZELCFG_MAN_DIR}
    DEPENDS zelcfg_tool ${PROJECT_SOURCE_DIR}/packaging/man_pages.py
            ${PROJECT_SOURCE_DIR}/packaging/cli_help.py
    COMMENT "Manual pages of zelcfg from its --help pages" VERBATIM)
  list(APPEND outputs ${pages})
  install(DIRECTORY ${ZELCFG_MAN_DIR} DESTINATION ${CMAKE_INSTALL_MANDIR} COMPONENT tool)
else()
  message(STATUS "help2man not found: no manual pages of zelcfg")
endif()
add_custom_target(zelcfg_help_files ALL DEPENDS ${outputs})

install(FILES ${ZELCFG_HELP_DIR}/zelcfg.bash RENAME zelcfg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT tool)
install(FILES ${ZELCFG_HELP_DIR}/_zelcfg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT tool)
install(FILES ${ZELCFG_HELP_DIR}/zelcfg.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d COMPONENT tool)
