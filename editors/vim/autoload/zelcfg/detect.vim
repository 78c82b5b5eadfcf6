" File-type detection of ZelCfg configuration files by content, as the zelcfg tool tells them:
" the first line that is neither blank nor a comment is an INFO line (target station files and
" station lists) or, in a station type file, an STN line whose fourth field is a group.

" Lines read before giving up (a file may start with a long comment).
let s:lines_read = 200

" 1 when the line is a ZelCfg file's first line, 0 when it is not.
function! zelcfg#detect#IsFirstLine(line) abort
  return a:line =~? '^\s*INFO\s*\%(,\|$\)'
        \ || a:line =~? '^\s*STN\s*,[^,]*,[^,]*,\s*GROUP_\w\+\s*\%(,\|$\)'
endfunction

" 1 ZelCfg, 0 another kind of file, -1 no line to tell yet (an empty or comment-only buffer).
function! zelcfg#detect#Verdict(lines) abort
  for line in a:lines
    if line !~# '^\s*\%(#.*\)\=$'
      return zelcfg#detect#IsFirstLine(line)
    endif
  endfor
  return -1
endfunction

" The files' Japanese texts are Shift-JIS: a file that was not UTF-8 (Vim fell back to latin1)
" is read again as code page 932.
function! s:ReadAsShiftJis() abort
  if &l:fileencoding ==# 'latin1' && !&l:modified && filereadable(expand('%'))
    silent edit ++enc=cp932
    return 1
  endif
  return 0
endfunction

function! zelcfg#detect#Buffer() abort
  let verdict = zelcfg#detect#Verdict(getline(1, s:lines_read))
  let b:zelcfg_undecided = verdict < 0
  if verdict > 0
    if s:ReadAsShiftJis()
      return  " the new read has run this again
    endif
    setlocal filetype=zelcfg
  endif
endfunction

" A buffer that had no line to tell from when it was opened.
function! zelcfg#detect#Undecided() abort
  if get(b:, 'zelcfg_undecided', 0) && &filetype !=# 'zelcfg'
    let verdict = zelcfg#detect#Verdict(getline(1, s:lines_read))
    let b:zelcfg_undecided = verdict < 0
    if verdict > 0
      if &l:fileencoding ==# ''
        setlocal fileencoding=cp932  " a new file is written as Shift-JIS
      endif
      setlocal filetype=zelcfg
    endif
  endif
endfunction
