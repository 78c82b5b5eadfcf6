// The ZelCfg extension: starts `zelcfg lsp` for documents of the zelcfg language and lets
// the language client carry diagnostics, hover, completion, formatting, outline and quick
// fixes between the editor and the server.
const vscode = require("vscode");
const { LanguageClient, TransportKind } = require("vscode-languageclient/node");

let client;

function activate(context) {
  const command = vscode.workspace.getConfiguration("zelcfg").get("server.path", "zelcfg");
  const serverOptions = { command, args: ["lsp"], transport: TransportKind.stdio };
  const clientOptions = { documentSelector: [{ language: "zelcfg" }] };
  client = new LanguageClient("zelcfg", "ZelCfg", serverOptions, clientOptions);
  context.subscriptions.push({ dispose: () => client && client.stop() });
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
