// The ZelCfg extension: recognises ZelCfg files among the .cfg files by their content, starts
// `zelcfg lsp` for documents of the zelcfg language and lets the language client carry
// diagnostics, hover, completion, formatting, outline and quick fixes between the editor and
// the server. "ZelCfg: Restart the language server" starts it again (after a new setting or
// a new build of the tool).
const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");
const { verdictOfLines, isCandidatePath, associatedLanguage, LINES_READ } = require("./detect");
const { findServer, makeRunnable } = require("./server");

const LANGUAGE = "zelcfg";
const RESTART = "zelcfg.restartServer";

let client;
let extensionPath;
let version;

function firstLines(document) {
  const count = Math.min(document.lineCount, LINES_READ);
  const lines = [];
  for (let i = 0; i < count; ++i) lines.push(document.lineAt(i).text);
  return lines;
}

// A .cfg file that the user has not given another language is a ZelCfg file when its
// content says so. The language's files.encoding (Shift-JIS) then applies to it alone.
function recognise(document) {
  if (document.languageId === LANGUAGE) return ensureClient();
  if (document.uri.scheme !== "file" || !isCandidatePath(document.uri.fsPath)) return undefined;
  const associations = vscode.workspace.getConfiguration("files", document.uri).get("associations");
  const chosen = associatedLanguage(document.uri.fsPath, associations);
  if (chosen !== undefined && chosen !== LANGUAGE) return undefined;
  if (verdictOfLines(firstLines(document)) !== true) return undefined;
  if (!document.isDirty && document.getText().includes(UNDECODED)) offerShiftJis(document);
  return vscode.languages.setTextDocumentLanguage(document, LANGUAGE);
}

// The editor applies the language's encoding when a file's name gives the language, not when
// its content gives it after the file was read: a Shift-JIS file recognised so was read as
// UTF-8 (its Japanese texts became U+FFFD). The user is offered the editor's own reopening.
const UNDECODED = "\uFFFD";

async function offerShiftJis(document) {
  const name = document.uri.fsPath.replace(/^.*[\\/]/, "");
  const choice = await vscode.window.showWarningMessage(
    `ZelCfg: ${name} has Shift-JIS text but was read as UTF-8. Reopen it with the encoding ` +
    "Japanese (Shift JIS) before saving it, or give such files the zelcfg language in " +
    "files.associations so that they are read as Shift-JIS from the start.",
    "Reopen with Encoding");
  if (choice === "Reopen with Encoding") {
    await vscode.commands.executeCommand("workbench.action.editor.changeEncoding");
  }
}

function missingServerMessage(missing) {
  return `ZelCfg: no language server: "${missing}" is not a program that can be started. ` +
    "Set zelcfg.server.path to the zelcfg program (zelcfg.exe on Windows), or install the " +
    `tool: on Debian the zelcfg package (apt-get install ./zelcfg_${version}_amd64.deb), on ` +
    `Windows zelcfg.exe from the release archive zelcfg-${version}-win32.zip. Then run ` +
    "\"ZelCfg: Restart the language server\".";
}

async function tellMissing(missing) {
  const choice = await vscode.window.showErrorMessage(missingServerMessage(missing),
    "Open Settings", "Restart");
  if (choice === "Open Settings") {
    await vscode.commands.executeCommand("workbench.action.openSettings", "zelcfg.server.path");
  } else if (choice === "Restart") {
    await vscode.commands.executeCommand(RESTART);
  }
}

// The server's initializationOptions: ruleDocs, the rules' pages that the extension carries
// (rules/), as a file: URI ending in "/", so that each warning links to its rule's page.
function initializationOptions() {
  const folder = path.join(extensionPath, "rules");
  if (!fs.existsSync(path.join(folder, "README.md"))) return undefined;
  return { ruleDocs: pathToFileURL(folder).href + "/" };
}

async function startClient() {
  const setting = vscode.workspace.getConfiguration("zelcfg").get("server.path", "");
  const server = findServer({ setting, extensionPath });
  if (server.missing !== undefined) {
    tellMissing(server.missing);
    return;
  }
  if (server.source === "bundled") makeRunnable(server.command);
  // Standard input and output, with no transport named: the client would add "--stdio".
  const serverOptions = { command: server.command, args: ["lsp"] };
  const clientOptions = { documentSelector: [{ language: LANGUAGE }],
                          initializationOptions: initializationOptions() };
  const started = new LanguageClient(LANGUAGE, "ZelCfg", serverOptions, clientOptions);
  client = started;
  try {
    await started.start();
  } catch (error) {
    if (client === started) client = undefined;
    tellMissing(server.command);
  }
}

function hasZelCfgDocument() {
  return vscode.workspace.textDocuments.some((d) => d.languageId === LANGUAGE);
}

let starting;
function ensureClient() {
  if (!client && !starting) starting = startClient().finally(() => { starting = undefined; });
  return starting;
}

async function stopClient() {
  const running = client;
  client = undefined;
  if (running) await running.stop().catch(() => undefined);
}

async function restart() {
  if (starting) await starting;
  await stopClient();
  await ensureClient();
}

function activate(context) {
  extensionPath = context.extensionPath;
  version = context.extension.packageJSON.version;
  context.subscriptions.push(
    vscode.commands.registerCommand(RESTART, restart),
    vscode.workspace.onDidOpenTextDocument(recognise),
    vscode.workspace.onDidChangeConfiguration((event) => {
      if (event.affectsConfiguration("zelcfg.server.path") && (client || hasZelCfgDocument())) {
        restart();
      }
    }),
    { dispose: stopClient });
  return Promise.all(vscode.workspace.textDocuments.map(recognise));
}

function deactivate() {
  return stopClient();
}

module.exports = { activate, deactivate };
