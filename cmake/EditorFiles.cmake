# The Vim and Neovim files of editors/ with the tool (component `tool`). In the zelcfg
# package they go to the standard places: Vim reads /usr/share/vim/vimfiles, Neovim its site
# folder /usr/share/nvim/site (which does not read Vim's), where editors/neovim/zelcfg.lua is
# a plugin that starts the language server. In the Windows archive they keep the tree's
# layout, editors/vim and editors/neovim/zelcfg.lua, which finds editors/vim beside it (and
# the rules' pages in doc/rules) when init.lua loads it.
if(NOT TARGET zelcfg_tool)
  return()
endif()
include(GNUInstallDirs)
set(vim_files ${PROJECT_SOURCE_DIR}/editors/vim)
set(vim_folders autoload compiler ftdetect ftplugin syntax)
list(TRANSFORM vim_folders PREPEND ${vim_files}/)
set(neovim_setup ${PROJECT_SOURCE_DIR}/editors/neovim/zelcfg.lua)
if(WIN32)
  install(DIRECTORY ${vim_folders} DESTINATION editors/vim COMPONENT tool)
  install(FILES ${neovim_setup} DESTINATION editors/neovim COMPONENT tool)
  return()
endif()
foreach(folder ${CMAKE_INSTALL_DATADIR}/vim/vimfiles ${CMAKE_INSTALL_DATADIR}/nvim/site)
  install(DIRECTORY ${vim_folders} DESTINATION ${folder} COMPONENT tool)
endforeach()
install(FILES ${neovim_setup} DESTINATION ${CMAKE_INSTALL_DATADIR}/nvim/site/plugin
        COMPONENT tool)
