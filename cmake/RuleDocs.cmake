# The rules' pages of docs/rules with the tool (component `tool`), for the language server's
# diagnostics to link to (initializationOptions.ruleDocs, which the editor set-ups give):
# /usr/share/doc/zelcfg/rules in the zelcfg package, doc/rules in the Windows archive. The pages stay Markdown: the server's links name ZCnnn.md, and editors open
# Markdown as it is. docs/checking-a-plant.md, which the pages link to (../checking-a-plant.md)
# and which links back to rules/README.md, goes beside the folder.
if(NOT TARGET zelcfg_tool)
  return()
endif()
include(GNUInstallDirs)
if(WIN32)
  set(rule_docs_parent doc)
else()
  set(rule_docs_parent ${CMAKE_INSTALL_DATADIR}/doc/zelcfg)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/rules DESTINATION ${rule_docs_parent}
        COMPONENT tool FILES_MATCHING PATTERN "*.md")
install(FILES ${PROJECT_SOURCE_DIR}/docs/checking-a-plant.md DESTINATION ${rule_docs_parent}
        COMPONENT tool)
