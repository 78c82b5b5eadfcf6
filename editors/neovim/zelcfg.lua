-- Neovim (0.7 or later) set-up for ZelCfg configuration files: the Vim files of editors/vim
-- (file type by content, highlighting, :make with `zelcfg check`) and the language server
-- `zelcfg lsp` for every zelcfg buffer. The zelcfg package installs this file as a plugin of
-- Neovim's site folder beside the Vim files; from the source tree, :luafile it or put
-- `dofile("/path/to/editors/neovim/zelcfg.lua")` in init.lua. The server is `zelcfg` on the
-- PATH unless vim.g.zelcfg_server names another program.
if vim.g.loaded_zelcfg then
  return
end
vim.g.loaded_zelcfg = true

-- From the source tree: editors/vim beside this file joins the runtime path, and its file-type
-- detection is loaded now (Neovim has read the ftdetect folders already).
local here = debug.getinfo(1, "S").source:match("^@(.*)[/\\]neovim[/\\][^/\\]*$")
if here ~= nil and vim.fn.isdirectory(here .. "/vim/ftdetect") == 1 then
  vim.opt.runtimepath:prepend(here .. "/vim")
  vim.cmd("runtime! ftdetect/zelcfg.vim")
end

local function server()
  return vim.g.zelcfg_server or "zelcfg"
end

-- One server for all ZelCfg buffers, started with the first; a missing program is said once.
local client_id = nil
local told_missing = false
vim.api.nvim_create_autocmd("FileType", {
  pattern = "zelcfg",
  callback = function(args)
    if vim.fn.executable(server()) == 0 then
      if not told_missing then
        told_missing = true
        vim.notify("zelcfg: no language server: '" .. server() .. "' is not a program on the "
          .. "PATH. Install the zelcfg package (or unpack zelcfg.exe from the Windows release "
          .. "archive) or set vim.g.zelcfg_server to its full path.", vim.log.levels.WARN)
      end
      return
    end
    if client_id == nil or vim.lsp.get_client_by_id(client_id) == nil then
      client_id = vim.lsp.start_client({
        name = "zelcfg",
        cmd = { server(), "lsp" },
        root_dir = vim.fn.getcwd(),
      })
    end
    if client_id ~= nil then
      vim.lsp.buf_attach_client(args.buf, client_id)
      vim.bo[args.buf].omnifunc = "v:lua.vim.lsp.omnifunc"
    end
  end,
})
