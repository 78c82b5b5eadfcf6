-- Drives Neovim's built-in language server client (Neovim 0.7: start_client and
-- buf_attach_client) against `zelcfg lsp`. Reads a plan from the JSON file named by
-- $ZELCFG_NVIM_PLAN: {"command": [...], "file": path, "requests": [{"method", "line",
-- "character", optional "params" and "apply"}], "edits": [{"row", "col", "end_row",
-- "end_col", "lines"}] (optional), "fileencodings": ... (optional), "others": [paths]
-- (optional: files whose diagnostics the server publishes unopened)}, opens the file with the
-- server attached, waits for the diagnostics, makes each edit (nvim_buf_set_text, byte
-- columns; the client sends the changes it computes) waiting for the diagnostics after it,
-- sends each request at its position (with the further params) and writes what the client
-- received to $ZELCFG_NVIM_OUT. A request with "apply" has its workspace edit applied by the
-- client; the buffer's lines afterwards are in its response.
local function read_json(path)
  local f = assert(io.open(path, "r"))
  local text = f:read("*a")
  f:close()
  return vim.fn.json_decode(text)
end

local function write_json(path, value)
  local f = assert(io.open(path, "w"))
  f:write(vim.fn.json_encode(value))
  f:close()
end

local plan = read_json(os.getenv("ZELCFG_NVIM_PLAN"))
local out = { diagnostics = {}, responses = {} }
local ok, err = pcall(function()
  if plan.fileencodings then vim.o.fileencodings = plan.fileencodings end
  vim.cmd("edit " .. vim.fn.fnameescape(plan.file))
  local bufnr = vim.api.nvim_get_current_buf()
  local published = 0
  local publish = vim.lsp.handlers["textDocument/publishDiagnostics"]
  local client_id = vim.lsp.start_client({
    name = "zelcfg",
    cmd = plan.command,
    root_dir = vim.fn.fnamemodify(plan.file, ":h"),
    handlers = {
      -- Only the diagnostics of the file opened count: those of others come beside them.
      ["textDocument/publishDiagnostics"] = function(err, result, ctx, config)
        if result and result.uri == vim.uri_from_bufnr(bufnr) then published = published + 1 end
        return publish(err, result, ctx, config)
      end,
    },
  })
  assert(client_id, "the server did not start")
  assert(vim.lsp.buf_attach_client(bufnr, client_id), "cannot attach the buffer")
  local got = vim.wait(60000, function() return published > 0 end, 20)
  assert(got, "no diagnostics arrived")
  for _, e in ipairs(plan.edits or {}) do
    local before = published
    vim.api.nvim_buf_set_text(bufnr, e.row, e.col, e.end_row, e.end_col, e.lines)
    assert(vim.wait(60000, function() return published > before end, 20),
           "no diagnostics after an edit")
  end
  for _, d in ipairs(vim.diagnostic.get(bufnr)) do
    table.insert(out.diagnostics, {
      lnum = d.lnum, col = d.col, end_lnum = d.end_lnum, end_col = d.end_col,
      severity = d.severity, message = d.message, source = d.source,
    })
  end
  -- The diagnostics of the files not opened, as the client keeps them for their buffers.
  out.others = {}
  for _, path in ipairs(plan.others or {}) do
    local list = {}
    for _, d in ipairs(vim.diagnostic.get(vim.uri_to_bufnr(vim.uri_from_fname(path)))) do
      local lsp = d.user_data and d.user_data.lsp or {}
      table.insert(list, { lnum = d.lnum, message = d.message, source = d.source,
                           code = d.code or lsp.code })
    end
    out.others[vim.fn.fnamemodify(path, ":t")] = list
  end
  local client = vim.lsp.get_client_by_id(client_id)
  for _, r in ipairs(plan.requests) do
    local params = {
      textDocument = vim.lsp.util.make_text_document_params(bufnr),
      position = { line = r.line, character = r.character },
    }
    for k, v in pairs(r.params or {}) do params[k] = v end
    local response = client.request_sync(r.method, params, 60000, bufnr)
    assert(response and not response.err, r.method .. " failed: " .. vim.inspect(response))
    local entry = { method = r.method, result = response.result }
    if r.apply then
      vim.lsp.util.apply_workspace_edit(response.result, client.offset_encoding)
      entry.lines = vim.api.nvim_buf_get_lines(bufnr, 0, -1, false)
    end
    table.insert(out.responses, entry)
  end
  client.stop()
  vim.wait(10000, function() return client.is_stopped() end, 50)
end)
if not ok then out.error = tostring(err) end
write_json(os.getenv("ZELCFG_NVIM_OUT"), out)
vim.cmd("qall!")
