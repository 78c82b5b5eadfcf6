" Vim compiler file
" Compiler: zelcfg check (the gnu format: FILE:LINE:COL: error: MESSAGE [ZCnnn])
" :make checks the current file; :make other.cfg checks other files as well.
if exists("current_compiler")
  finish
endif
let current_compiler = "zelcfg"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

let s:cpo_save = &cpo
set cpo&vim

CompilerSet makeprg=zelcfg\ check\ --format\ gnu\ --quiet\ %:S\ $*
" Faults, warnings and notes (suggestions, the line a repeated record was first defined on),
" a file that cannot be checked, and the quoted line and caret under each, which are left out.
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,
                       \%f:%l:%c:\ %tarning:\ %m,
                       \%f:%l:%c:\ %tote:\ %m,
                       \zelcfg:\ %f:\ %m,
                       \%-G\ %.%#

let &cpo = s:cpo_save
unlet s:cpo_save
