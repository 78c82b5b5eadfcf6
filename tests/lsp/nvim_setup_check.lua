-- After editors/neovim/zelcfg.lua: opens the files named by $ZELCFG_NVIM_FILES (separated
-- by "|") one after the other and writes, for each, its filetype and the number of
-- diagnostics the server published (waited for in zelcfg buffers only), to $ZELCFG_NVIM_OUT.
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
  table.insert(out, { filetype = vim.bo[buf].filetype, diagnostics = #vim.diagnostic.get(buf) })
end
local f = assert(io.open(os.getenv("ZELCFG_NVIM_OUT"), "w"))
f:write(vim.fn.json_encode(out))
f:close()
vim.cmd("qall!")
