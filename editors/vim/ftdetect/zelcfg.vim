" ZelCfg configuration files are told by their content (zelcfg#detect#Buffer()); other *.cfg
" files keep the file type Vim gives them. A new file is told once it has lines: when insert
" mode is left and before it is written. The group makes sourcing this file again harmless.
augroup zelcfg_detect
  autocmd!
  autocmd BufNewFile,BufRead *.cfg,*.CFG nested call zelcfg#detect#Buffer()
  autocmd InsertLeave,BufWritePre *.cfg,*.CFG nested call zelcfg#detect#Undecided()
augroup END
