// The language server: JSON-RPC messages in, responses and notifications out, the open
// documents and the protocol's life cycle (initialize, shutdown, exit).
#ifndef ZELCFG_TOOL_LSP_SERVER_H_
#define ZELCFG_TOOL_LSP_SERVER_H_

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "handlers/diagnostics.h"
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
  void Log(const std::string& text);

  FILE* out_;
  State state_ = State::kNew;
  int exitStatus_ = 1;
  std::string ruleDocs_;  // where the rules' pages are, for codeDescription; "" for none
  std::map<std::string, OpenDocument> docs_;
};

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_SERVER_H_
