-- For the package tests, in Neovim with the zelcfg set-up loaded: waits for the language
-- server's diagnostics of the current buffer and writes the rules' pages they link to
-- (codeDescription.href), one a line, to the file $ZELCFG_LINKS_OUT; then quits.
local buf = vim.api.nvim_get_current_buf()
vim.wait(120000, function() return #vim.diagnostic.get(buf) > 0 end, 20)
local links = {}
for _, d in ipairs(vim.diagnostic.get(buf)) do
  local lsp = d.user_data and d.user_data.lsp or {}
  if lsp.codeDescription ~= nil then
    table.insert(links, lsp.codeDescription.href)
  end
end
vim.fn.writefile(links, os.getenv("ZELCFG_LINKS_OUT"))
vim.cmd("qall!")
