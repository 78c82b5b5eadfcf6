# The Vim and Neovim files of editors/ in the standard places, with the tool (component
# `tool`, the zelcfg package): Vim reads /usr/share/vim/vimfiles, Neovim its site folder
# /usr/share/nvim/site (which does not read Vim's), where editors/neovim/zelcfg.lua is a
# plugin that starts the language server. Native builds only.
if(NOT TARGET zelcfg_tool OR WIN32)
  return()
endif()
include(GNUInstallDirs)
set(vim_files ${PROJECT_SOURCE_DIR}/editors/vim)
foreach(folder ${CMAKE_INSTALL_DATADIR}/vim/vimfiles ${CMAKE_INSTALL_DATADIR}/nvim/site)
  install(DIRECTORY ${vim_files}/autoload ${vim_files}/compiler ${vim_files}/ftdetect
                    ${vim_files}/ftplugin ${vim_files}/syntax
          DESTINATION ${folder} COMPONENT tool)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/editors/neovim/zelcfg.lua
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nvim/site/plugin COMPONENT tool)
