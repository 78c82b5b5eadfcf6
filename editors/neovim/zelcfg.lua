-- Neovim (0.7 or later) set-up for ZelCfg configuration files: put it in your init.lua or
-- :luafile it. Needs `zelcfg` on the PATH (or change `cmd` to its full path).

-- The files' Japanese texts are Shift-JIS: read them as such when they are not UTF-8.
vim.opt.fileencodings = "ucs-bom,utf-8,cp932,latin1"

-- A *.cfg file is a ZelCfg file when its first line that is no comment starts with one of
-- the line keywords; other *.cfg files are left alone.
local line_keywords = { INFO = true, PROJECT = true, LOG = true, REMOTE = true, CMNT = true,
                        STN = true, TBC = true, STNI = true }

local function is_zelcfg(buf)
  for _, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, 50, false)) do
    if not line:match("^%s*$") and not line:match("^%s*#") then
      local word = line:match("^%s*([%a_]+)%s*,") or line:match("^%s*([%a_]+)%s*$")
      return word ~= nil and line_keywords[word:upper()] == true
    end
  end
  return false
end

vim.api.nvim_create_autocmd({ "BufRead", "BufNewFile" }, {
  pattern = "*.cfg",
  callback = function(args)
    if is_zelcfg(args.buf) then vim.bo[args.buf].filetype = "zelcfg" end
  end,
})

-- One server for all ZelCfg buffers, started with the first.
local client_id = nil
vim.api.nvim_create_autocmd("FileType", {
  pattern = "zelcfg",
  callback = function(args)
    if client_id == nil or vim.lsp.get_client_by_id(client_id) == nil then
      client_id = vim.lsp.start_client({
        name = "zelcfg",
        cmd = { "zelcfg", "lsp" },
        root_dir = vim.fn.getcwd(),
      })
    end
    if client_id ~= nil then
      vim.lsp.buf_attach_client(args.buf, client_id)
      vim.bo[args.buf].omnifunc = "v:lua.vim.lsp.omnifunc"
    end
  end,
})
