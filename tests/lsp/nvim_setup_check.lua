-- After editors/neovim/zelcfg.lua: opens the files named by $ZELCFG_NVIM_FILES (separated
-- by "|") one after the other and writes, for each, its filetype, the number of diagnostics
-- the server published (waited for in zelcfg buffers only), the rules' pages they link to
-- and the file that :ZelCfgRule opens on the line of the first linked one, to $ZELCFG_NVIM_OUT.
local out = {}
-- Which documents the server has published diagnostics for (also an empty list).
local published = {}
local publish = vim.lsp.handlers["textDocument/publishDiagnostics"]
vim.lsp.handlers["textDocument/publishDiagnostics"] = function(err, result, ctx, config)
  published[result.uri] = true
  return publish(err, result, ctx, config)
end
for path in string.gmatch(os.getenv("ZELCFG_NVIM_FILES"), "[^|]+") do
  vim.cmd("edit " .. vim.fn.fnameescape(path))
  local buf = vim.api.nvim_get_current_buf()
  if vim.bo[buf].filetype == "zelcfg" then
    local uri = vim.uri_from_bufnr(buf)
    vim.wait(60000, function() return published[uri] end, 20)
  end
  local pages, first = {}, nil
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    local lsp = d.user_data and d.user_data.lsp or {}
    if lsp.codeDescription ~= nil then
      table.insert(pages, lsp.codeDescription.href)
      first = first or d.lnum
    end
  end
  local opened = nil
  if first ~= nil then
    vim.api.nvim_win_set_cursor(0, { first + 1, 0 })
    vim.cmd("ZelCfgRule")
    opened = vim.api.nvim_buf_get_name(0)
    vim.cmd("buffer " .. buf)
  end
  table.insert(out, { filetype = vim.bo[buf].filetype, diagnostics = #vim.diagnostic.get(buf),
                      pages = pages, opened = opened })
end
local f = assert(io.open(os.getenv("ZELCFG_NVIM_OUT"), "w"))
f:write(vim.fn.json_encode(out))
f:close()
vim.cmd("qall!")
