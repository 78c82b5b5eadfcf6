// Loads the main file of an unpacked extension in Node with a stand-in for the editor's
// `vscode` module and drives it as the editor would; prints what the extension did as JSON.
//
//   node vsix_host.js EXTENSION_DIR SCENARIO_JSON
//
// The scenario gives the open documents ({path, text}), the settings, the platform and how
// long to let the extension run. Reported: the documents it gave the zelcfg language, the commands it
// registered, the messages and warnings it showed, the programs the language client started (their
// start is recorded, not carried out) and the initializationOptions that the client sent each of them
// in its initialize request.
"use strict";
const Module = require("module");
const childProcess = require("child_process");
const { EventEmitter } = require("events");
const fs = require("fs");
const path = require("path");

const [extensionDir, scenarioJson] = process.argv.slice(2);
const scenario = JSON.parse(scenarioJson);
// The platform the extension is told it runs on (to see which of its servers it picks).
if (scenario.platform) Object.defineProperty(process, "platform", { value: scenario.platform });
const report = { languages: {}, commands: [], messages: [], warnings: [], spawned: [],
                 initializationOptions: [], errors: [] };

// Anything the language client asks of the editor beyond what is modelled below: a value
// that can be called, constructed and read from, and gives itself back.
function anything() {
  const target = function () {};
  return new Proxy(target, {
    get: (t, key) => (key === "then" ? undefined : key === Symbol.toPrimitive ? () => "" : anything()),
    apply: () => anything(),
    construct: () => anything(),
  });
}

function event() {
  const emitter = new EventEmitter();
  const subscribe = (listener) => {
    emitter.on("fire", listener);
    return { dispose: () => emitter.off("fire", listener) };
  };
  subscribe.fire = (value) => emitter.emit("fire", value);
  return subscribe;
}

function document({ path: file, text, languageId = "plaintext" }) {
  const lines = text.split("\n");
  return {
    uri: { scheme: "file", fsPath: file, toString: () => "file://" + file },
    fileName: file,
    languageId,
    isDirty: false,
    lineCount: lines.length,
    lineAt: (i) => ({ text: lines[i] }),
    getText: () => text,
  };
}

const documents = scenario.documents.map(document);
const onOpen = event();
const commands = {};

function setting(section, key, fallback) {
  const value = (scenario.settings || {})[`${section}.${key}`];
  return value === undefined ? fallback : value;
}

const vscode = new Proxy({
  version: scenario.editorVersion || "1.67.0",
  workspace: new Proxy({
    textDocuments: documents,
    onDidOpenTextDocument: onOpen,
    onDidChangeConfiguration: event(),
    getConfiguration: (section) => ({ get: (key, fallback) => setting(section, key, fallback) }),
  }, { get: (t, key) => (key in t ? t[key] : anything()) }),
  languages: new Proxy({
    setTextDocumentLanguage: async (doc, languageId) => {
      report.languages[doc.fileName] = languageId;
      const changed = { ...doc, languageId };
      documents[documents.indexOf(doc)] = changed;
      onOpen.fire(changed);
      return changed;
    },
  }, { get: (t, key) => (key in t ? t[key] : anything()) }),
  commands: new Proxy({
    registerCommand: (name, run) => {
      commands[name] = run;
      report.commands.push(name);
      return { dispose() {} };
    },
    executeCommand: async (name, ...args) => (commands[name] ? commands[name](...args) : undefined),
  }, { get: (t, key) => (key in t ? t[key] : anything()) }),
  window: new Proxy({
    showErrorMessage: async (text) => { report.messages.push(text); return undefined; },
    showWarningMessage: async (text) => { report.warnings.push(text); return undefined; },
  }, { get: (t, key) => (key in t ? t[key] : anything()) }),
}, { get: (t, key) => (key in t ? t[key] : key === "__esModule" ? false : anything()) });

// The messages a client writes to a server's standard input (Content-Length frames): the
// initialize request's initializationOptions are recorded (null when it has none).
function readRequests(stream) {
  let pending = Buffer.alloc(0);
  stream.on("data", (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    for (;;) {
      const end = pending.indexOf("\r\n\r\n");
      if (end < 0) return;
      const length = Number(/Content-Length: *(\d+)/i.exec(pending.slice(0, end).toString())[1]);
      if (pending.length < end + 4 + length) return;
      const message = JSON.parse(pending.slice(end + 4, end + 4 + length).toString("utf8"));
      pending = pending.slice(end + 4 + length);
      if (message.method === "initialize") {
        report.initializationOptions.push(message.params.initializationOptions ?? null);
      }
    }
  });
}

// The client's server start: recorded, and a process that never answers.
childProcess.spawn = (command, args) => {
  report.spawned.push([command, ...args]);
  const child = new EventEmitter();
  child.stdin = new (require("stream").PassThrough)();
  readRequests(child.stdin);
  child.stdout = new (require("stream").PassThrough)();
  child.stderr = new (require("stream").PassThrough)();
  child.pid = 1;
  child.kill = () => true;
  return child;
};

const resolve = Module._resolveFilename;
Module._resolveFilename = function (request, ...rest) {
  return request === "vscode" ? "vscode" : resolve.call(this, request, ...rest);
};
require.cache.vscode = { id: "vscode", filename: "vscode", loaded: true, exports: vscode };

process.on("unhandledRejection", (error) => report.errors.push(String(error)));

async function main() {
  const manifest = JSON.parse(fs.readFileSync(path.join(extensionDir, "package.json"), "utf8"));
  const extension = require(path.resolve(extensionDir, manifest.main));
  await extension.activate({ extensionPath: extensionDir, extension: { packageJSON: manifest },
                            subscriptions: [] });
  for (const name of scenario.run || []) await commands[name]();
  await new Promise((done) => setTimeout(done, scenario.waitMs || 200));
  process.stdout.write(JSON.stringify(report));
  process.exit(0);
}

main().catch((error) => {
  report.errors.push(String(error && error.stack || error));
  process.stdout.write(JSON.stringify(report));
  process.exit(0);
});
