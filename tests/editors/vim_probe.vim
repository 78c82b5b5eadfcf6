" Probes of the Vim files for vim_test.py, in Vim and Neovim headless: each writes what it
" found as JSON to $ZELCFG_PROBE_OUT.
function! s:Write(value) abort
  call writefile([json_encode(a:value)], $ZELCFG_PROBE_OUT)
endfunction

" :set ft? and 'fileencoding' of the buffer, and its lines.
function! ProbeFile() abort
  call s:Write({'filetype': &filetype, 'fileencoding': &fileencoding,
        \ 'lines': getline(1, '$')})
endfunction

" A new file: its type when opened, then after `line` was typed.
function! ProbeNewFile(line) abort
  let before = &filetype
  call setline(1, a:line)
  doautocmd InsertLeave
  call s:Write({'before': before, 'filetype': &filetype, 'fileencoding': &fileencoding})
endfunction

" The groups that :syntax lists, and the group at each [line, column] of `positions`.
function! ProbeSyntax(positions) abort
  redir => listing
  silent syntax
  redir END
  let groups = []
  for line in split(listing, "\n")
    let name = matchstr(line, '^\w\+')
    if name !=# '' && index(groups, name) < 0
      call add(groups, name)
    endif
  endfor
  let at = map(copy(a:positions), {_, p -> synIDattr(synID(p[0], p[1], 1), 'name')})
  call s:Write({'groups': groups, 'at': at})
endfunction

" :make on the buffer's file: the quickfix list it filled.
function! ProbeMake() abort
  silent make!
  call s:Write(map(getqflist(), {_, e -> {'file': bufname(e.bufnr), 'lnum': e.lnum,
        \ 'col': e.col, 'type': e.type, 'text': e.text, 'valid': e.valid}}))
endfunction
