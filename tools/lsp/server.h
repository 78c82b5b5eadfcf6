// The language server: JSON-RPC messages in, responses and notifications out, the open
// documents and the protocol's life cycle (initialize, shutdown, exit).
#ifndef ZELCFG_TOOL_LSP_SERVER_H_
#define ZELCFG_TOOL_LSP_SERVER_H_

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "handlers/diagnostics.h"
#include "handlers/project_rules.h"
#include "project_config.h"
#include "protocol/document.h"
#include "protocol/protocol.h"

namespace zelcfg_tool {

class LspServer {
 public:
  // Writes every message to `out`.
  explicit LspServer(FILE* out) : out_(out) {}

  // Handles one message body. False once the server is to stop (the exit notification).
  bool HandleMessage(const std::string& body);
  // Answers a header that could not be read with a parse error.
  void HandleBadHeader(const std::string& reason);

  // The process's exit status: 0 when a shutdown request came before the exit notification
  // (or before the end of input), 1 otherwise.
  int ExitStatus() const {
    if (state_ == State::kExited) return exitStatus_;
    return state_ == State::kShutDown ? 0 : 1;
  }

  // The handlers of the table in lsp_server.cpp.
  json Initialize(const json& params);
  json Shutdown(const json& params);
  json Hover(const json& params);
  json Completion(const json& params);
  json Symbols(const json& params);
  json Formatting(const json& params);
  json CodeActions(const json& params);
  json Definition(const json& params);
  json References(const json& params);
  json PrepareRename(const json& params);
  json Rename(const json& params);
  json FoldingRanges(const json& params);
  json SemanticTokens(const json& params);
  void Initialized(const json& params);
  void DidOpen(const json& params);
  void DidChange(const json& params);
  void DidSave(const json& params);
  void DidClose(const json& params);
  void DidChangeWatchedFiles(const json& params);
  void Exit(const json& params);

 private:
  enum class State { kNew, kRunning, kShutDown, kExited };

  struct OpenDocument {
    Document doc;
    std::vector<Fault> faults;  // of the latest check, for code actions
    std::vector<Fault> stored;  // the stored file's encoding warnings, as of its opening or saving
  };

  void Send(const json& message);
  void SendError(const json& id, int code, const std::string& message);
  void HandleRequest(const json& message);
  void HandleNotification(const json& message);
  // The open document that params.textDocument.uri names; RpcError when none is open.
  OpenDocument& DocumentOf(const json& params);
  // Examines the document again and publishes its diagnostics.
  void Publish(OpenDocument& open);
  // Sends textDocument/publishDiagnostics with `diagnostics`, a JSON array's text.
  void PublishText(const std::string& uri, const std::string& diagnostics);
  // The audit diagnostics of `uri` that the plants' latest audits gave, as JSON items.
  std::string AuditItemsOf(const std::string& uri) const;
  // Audits again the plant that the project file of `path` names, when `path` is one of
  // its files or its project file, or that plant has not been audited yet; then publishes
  // the diagnostics of each of its files but the document `except`, whose own publishing
  // follows.
  void RefreshAudit(const std::string& path, const std::string& except);
  // Keeps `fresh` as the audit of project file `project` and publishes the files of the
  // audit before and of this one but `except`.
  void ReplaceAudit(const std::string& project, std::map<std::string, std::string> fresh,
                    const std::string& except);
  // Asks a client that lets servers register for it to watch the plant's files.
  void WatchPlantFiles(const zelplant::ProjectConfig& config);
  // The project of the file at `path`, found once and kept until ForgetProjects.
  const ProjectLookup& ProjectOf(const std::string& path);
  // Drops the projects found so far: a project file may have come, gone or changed.
  void ForgetProjects() { projects_.clear(); }
  void Log(const std::string& text);

  FILE* out_;
  State state_ = State::kNew;
  int exitStatus_ = 1;
  std::string ruleDocs_;  // where the rules' pages are, for codeDescription; "" for none
  std::map<std::string, OpenDocument> docs_;
  std::map<std::string, ProjectLookup> projects_;  // by file path, as ProjectOf found them
  // By project file, the latest audit of its plant: by URI, the JSON items of each file.
  std::map<std::string, std::map<std::string, std::string>> audits_;
  bool canWatch_ = false;  // the client takes registrations of workspace/didChangeWatchedFiles
  int watchRequests_ = 0;
};

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_SERVER_H_
