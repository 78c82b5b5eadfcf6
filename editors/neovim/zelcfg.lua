-- Neovim (0.7 or later) set-up for ZelCfg configuration files: the Vim files of editors/vim
-- (file type by content, highlighting, :make with `zelcfg check`) and the language server
-- `zelcfg lsp` for every zelcfg buffer. The zelcfg package installs this file as a plugin of
-- Neovim's site folder beside the Vim files; from the source tree, :luafile it or put
-- `dofile("/path/to/editors/neovim/zelcfg.lua")` in init.lua. The server is `zelcfg` on the
-- PATH unless vim.g.zelcfg_server names another program. A warning's diagnostic links to its
-- rule's page when the pages are installed beside this file; :ZelCfgRule opens the page of
-- the warning under the cursor.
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

-- The rules' pages, where each layout puts them, seen from this file's folder: the source
-- tree (editors/neovim -> docs/rules), the Windows archive (editors/neovim -> doc/rules) and
-- the zelcfg package (share/nvim/site/plugin -> share/doc/zelcfg/rules).
local RULE_DOCS = { "../../docs/rules", "../../doc/rules", "../../../doc/zelcfg/rules" }

-- The server's initializationOptions: ruleDocs, the folder of the rules' pages as a URI
-- ending in "/", when one is installed.
local function init_options()
  local folder = vim.fn.fnamemodify(debug.getinfo(1, "S").source:sub(2), ":p:h")
  for _, relative in ipairs(RULE_DOCS) do
    local candidate = vim.fn.simplify(folder .. "/" .. relative)
    if vim.fn.filereadable(candidate .. "/README.md") == 1 then
      return { ruleDocs = vim.uri_from_fname(candidate) .. "/" }
    end
  end
  return nil
end

-- Neovim keeps a diagnostic's codeDescription (in user_data.lsp) without saying so to the
-- server, which links only for clients that take it.
local function capabilities()
  local taken = vim.lsp.protocol.make_client_capabilities()
  taken.textDocument.publishDiagnostics.codeDescriptionSupport = true
  return taken
end

-- Opens the rule's page of the first diagnostic on the cursor's line that links to one.
local function open_rule_page()
  local line = vim.api.nvim_win_get_cursor(0)[1] - 1
  for _, d in ipairs(vim.diagnostic.get(0, { lnum = line })) do
    local lsp = d.user_data and d.user_data.lsp
    local href = lsp and lsp.codeDescription and lsp.codeDescription.href
    if href ~= nil then
      vim.cmd("edit " .. vim.fn.fnameescape(vim.uri_to_fname(href)))
      return
    end
  end
  vim.notify("zelcfg: no diagnostic with a rule's page on this line", vim.log.levels.INFO)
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
        capabilities = capabilities(),
        init_options = init_options(),
      })
    end
    if client_id ~= nil then
      vim.lsp.buf_attach_client(args.buf, client_id)
      vim.bo[args.buf].omnifunc = "v:lua.vim.lsp.omnifunc"
      vim.api.nvim_buf_create_user_command(args.buf, "ZelCfgRule", open_rule_page, {})
    end
  end,
})
