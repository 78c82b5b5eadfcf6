" ZelCfg configuration files: '#' comment lines, and :make checks the file with zelcfg.
if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=#\ %s comments=:#
compiler zelcfg

let b:undo_ftplugin = "setlocal commentstring< comments< makeprg< errorformat<"
