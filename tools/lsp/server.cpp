/*
 * Answers a client's messages from the first to the exit: ServeLsp reads one body at a time,
 * HandleMessage parses it and tells requests from notifications by their id, and two tables lead
 * to the LspServer method that runs. state_ decides what is accepted, going from kNew through
 * kRunning to kShutDown. Document notifications update docs_, refresh the audit of the file's
 * plant and then publish diagnostics, in that order, because Publish adds the items it finds in
 * audits_. Requests work on the open document and return a result, which HandleRequest sends.
 * Project lookups are cached by path in projects_ until ForgetProjects.
 */
#include "server.h"
#include "zelcfg_lsp/serve.h"

#include "handlers/handlers.h"
#include "handlers/plant_audit.h"
#include "handlers/project_rules.h"
#include "handlers/station_handlers.h"
#include "handlers/stored_encoding.h"
#include "project_plant.h"
#include "protocol/file_uri.h"
#include "protocol/json_reader.h"
#include "protocol/transport.h"
#include "zelcfg_toolkit/version.h"


namespace zelcfg_tool {

namespace {

constexpr int kIncrementalSync = 2;
constexpr int kLogInfo = 3;

struct RequestHandler {
  const char* method;
  json (LspServer::*run)(const json& params);
};

struct NotificationHandler {
  const char* method;
  void (LspServer::*run)(const json& params);
};

// Names are compared exactly. A request added here also needs its entry in Capabilities, from
// which clients learn what they may ask for.
const RequestHandler kRequests[] = {
    {"initialize", &LspServer::Initialize},
    {"shutdown", &LspServer::Shutdown},
    {"textDocument/hover", &LspServer::Hover},
    {"textDocument/completion", &LspServer::Completion},
    {"textDocument/documentSymbol", &LspServer::Symbols},
    {"textDocument/formatting", &LspServer::Formatting},
    {"textDocument/codeAction", &LspServer::CodeActions},
    {"textDocument/definition", &LspServer::Definition},
    {"textDocument/references", &LspServer::References},
    {"textDocument/prepareRename", &LspServer::PrepareRename},
    {"textDocument/rename", &LspServer::Rename},
    {"textDocument/foldingRange", &LspServer::FoldingRanges},
    {"textDocument/semanticTokens/full", &LspServer::SemanticTokens},
};

const NotificationHandler kNotifications[] = {
    {"initialized", &LspServer::Initialized},
    {"exit", &LspServer::Exit},
    {"textDocument/didOpen", &LspServer::DidOpen},
    {"textDocument/didChange", &LspServer::DidChange},
    {"textDocument/didSave", &LspServer::DidSave},
    {"textDocument/didClose", &LspServer::DidClose},
    {"workspace/didChangeWatchedFiles", &LspServer::DidChangeWatchedFiles},
};

// These promises bind the handlers: incremental sync means DidChange gets ranges and not only
// whole texts, and includeText means DidSave can expect the saved text.
json Capabilities() {
  return {{"positionEncoding", "utf-16"},
          {"textDocumentSync",
           {{"openClose", true}, {"change", kIncrementalSync}, {"save", {{"includeText", true}}}}},
          {"hoverProvider", true},
          {"completionProvider", {{"triggerCharacters", {","}}, {"resolveProvider", false}}},
          {"documentFormattingProvider", true},
          {"documentSymbolProvider", true},
          {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
          {"definitionProvider", true},
          {"referencesProvider", true},
          {"renameProvider", {{"prepareProvider", true}}},
          {"foldingRangeProvider", true},
          {"semanticTokensProvider", {{"legend", SemanticTokensLegend()}, {"full", true}}}};
}

// Null and fractional ids are refused, so an answer with a null id always stands for a message
// whose id could not be used.
bool IsValidId(const json& id) { return id.is_number_integer() || id.is_string(); }

// Missing params become an empty object, so a handler that needs a member fails in Member with
// kInvalidParams. The object is static because the result is a reference.
const json& ParamsOf(const json& message) {
  static const json kNone = json::object();
  auto it = message.find("params");
  return it == message.end() ? kNone : *it;
}

}  // namespace

void LspServer::Send(const json& message) { WriteMessage(out_, DumpJson(message)); }

void LspServer::SendError(const json& id, int code, const std::string& message) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void LspServer::Log(const std::string& text) {
  Send({{"jsonrpc", "2.0"}, {"method", "window/logMessage"},
        {"params", {{"type", kLogInfo}, {"message", text}}}});
}

// The id is null because no body was read from which to take one.
void LspServer::HandleBadHeader(const std::string& reason) {
  SendError(nullptr, kParseError, reason);
}

// Returns false only once the exit notification has been handled; every faulty message gets its
// error and the loop goes on.
bool LspServer::HandleMessage(const std::string& body) {
  json message;
  JsonReadStatus read = ReadJson(body, &message);
  if (read == JsonReadStatus::kInvalid) {
    SendError(nullptr, kParseError, "the message is not valid JSON");
    return true;
  }
  if (read == JsonReadStatus::kTooDeep) {
    SendError(nullptr, kInvalidRequest,
              "the message nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return true;
  }
  if (!message.is_object()) {
    SendError(nullptr, kInvalidRequest, "a message must be a JSON object");
    return true;
  }
  auto method = message.find("method");
  auto id = message.find("id");
  if (method == message.end() || !method->is_string()) {
    // A response to a request of ours (the server sends none) needs no answer.
    bool response = id != message.end() && (message.contains("result") || message.contains("error"));
    if (!response)
      SendError(id != message.end() && IsValidId(*id) ? *id : json(nullptr), kInvalidRequest,
                "a request needs a \"method\" string");
    return true;
  }
  // The id alone makes a message a request. An "exit" sent with an id therefore goes to
  // HandleRequest, finds no row in kRequests and does not end the server.
  if (id != message.end()) {
    if (!IsValidId(*id)) {
      SendError(nullptr, kInvalidRequest, "a request id must be a number or a string");
      return true;
    }
    HandleRequest(message);
  } else {
    HandleNotification(message);
  }
  return state_ != State::kExited;
}

void LspServer::HandleRequest(const json& message) {
  const json& id = message["id"];
  const std::string method = message["method"].get<std::string>();
  const RequestHandler* handler = nullptr;
  for (const RequestHandler& h : kRequests)
    if (method == h.method) handler = &h;
  // The state is checked before the handler, so an unknown method sent before initialize gets
  // kServerNotInitialized and not kMethodNotFound.
  if (state_ == State::kNew && method != "initialize")
    return SendError(id, kServerNotInitialized, "the server has not been initialized");
  if (state_ == State::kShutDown)
    return SendError(id, kInvalidRequest, "the server is shut down; only exit is accepted");
  if (handler == nullptr) return SendError(id, kMethodNotFound, "unknown method " + method);
  try {
    // The result is complete before anything is sent, so a handler that throws leaves just the
    // error as the response.
    json result = (this->*handler->run)(ParamsOf(message));
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
  } catch (const RpcError& e) {
    // The order of the catches matters: RpcError and json::exception both derive from
    // std::exception, and the last catch would otherwise report them as internal errors.
    SendError(id, e.code(), e.what());
  } catch (const json::exception& e) {
    SendError(id, kInvalidParams, std::string("invalid params: ") + e.what());
  } catch (const std::exception& e) {
    SendError(id, kInternalError, e.what());
  }
}

void LspServer::HandleNotification(const json& message) {
  const std::string method = message["method"].get<std::string>();
  // Outside kRunning a notification is dropped without a word, as it has no response to carry an
  // error; exit must still work before initialize and after shutdown.
  if (state_ != State::kRunning && method != "exit") return;
  for (const NotificationHandler& h : kNotifications) {
    if (method != h.method) continue;
    try {
      (this->*h.run)(ParamsOf(message));
    } catch (const std::exception& e) {
      // A notification has no response; the client's log gets the reason.
      Log(method + " ignored: " + e.what());
    }
    return;
  }
}

namespace {

// The folder of the rules' pages that initializationOptions.ruleDocs gives (a URI ending in
// "/"), for clients that show a diagnostic's codeDescription; "" when there is none.
std::string RuleDocsOf(const json& params) {
  // Walks down the nested capabilities one name at a time and stops at the first that is missing.
  // The first step also proves that params is an object, which the find below relies on.
  const json* supported = &params;
  for (const char* name : {"capabilities", "textDocument", "publishDiagnostics",
                           "codeDescriptionSupport"}) {
    if (!supported->is_object() || !supported->contains(name)) return "";
    supported = &(*supported)[name];
  }
  auto options = params.find("initializationOptions");
  // Compared with the JSON value true, so a 1 or the text "true" does not count as support.
  if (*supported != true || options == params.end() || !options->is_object()) return "";
  auto docs = options->find("ruleDocs");
  return docs != options->end() && docs->is_string() ? docs->get<std::string>() : "";
}

// Whether the client lets the server register file watchers of its own.
bool CanWatchFiles(const json& params) {
  const json* supported = &params;
  for (const char* name : {"capabilities", "workspace", "didChangeWatchedFiles",
                           "dynamicRegistration"}) {
    if (!supported->is_object() || !supported->contains(name)) return false;
    supported = &(*supported)[name];
  }
  return *supported == true;
}

// The local path of a document ("" for a document of no file).
std::string PathOfDocument(const std::string& uri) {
  std::string path;
  return PathOfFileUri(uri, &path) ? path : std::string();
}

// Whether the document is a project file (its edits change the projects found).
bool IsProjectFile(const std::string& uri) {
  const std::string name = zelplant::kProjectFileName;
  // The size test must come first: for a URI shorter than the name the subtraction would wrap
  // around.
  return uri.size() >= name.size() && uri.compare(uri.size() - name.size(), name.size(), name) == 0;
}

// A JSON array's text with the items `items` (a JSON text of items, or "") added at its end.
std::string WithItems(const std::string& array, const std::string& items) {
  // Works on text, without parsing. "[]" with "{a}" gives "[{a}]", and "[{a}]" with "{b}" gives
  // "[{a},{b}]"; the array's last character must be its "]", since that is the one cut off.
  if (items.empty()) return array;
  if (array == "[]") return "[" + items + "]";
  return array.substr(0, array.size() - 1) + "," + items + "]";
}

}  // namespace

json LspServer::Initialize(const json& params) {
  // Reached for a second initialize while running; after shutdown HandleRequest has already
  // refused it.
  if (state_ != State::kNew) throw RpcError(kInvalidRequest, "initialize was already received");
  // Requests are accepted from here on, without waiting for the initialized notification.
  state_ = State::kRunning;
  ruleDocs_ = RuleDocsOf(params);
  canWatch_ = CanWatchFiles(params);
  return {{"capabilities", Capabilities()},
          {"serverInfo", {{"name", "zelcfg"}, {"version", ToolVersion()}}}};
}

json LspServer::Shutdown(const json&) {
  // From now on HandleRequest refuses every request and HandleNotification lets only exit through.
  state_ = State::kShutDown;
  return nullptr;
}

void LspServer::Initialized(const json&) {}

void LspServer::Exit(const json&) {
  // The status tells whether shutdown came first; it is taken before the state changes.
  exitStatus_ = ExitStatus();
  state_ = State::kExited;
}

// The reference points into docs_ and ends with its entry, so a caller that erases the document
// must copy what it still needs first.
LspServer::OpenDocument& LspServer::DocumentOf(const json& params) {
  std::string uri = StringMember(ObjectMember(params, "textDocument"), "uri");
  auto it = docs_.find(uri);
  if (it == docs_.end()) throw RpcError(kInvalidParams, "no open document " + uri);
  return it->second;
}

// Rebuilds the document's faults from nothing and sends them. The project's rules are applied last
// so that they also reach the stored-encoding warnings. Audit items are joined to the text alone
// and never enter open.faults, which CodeActions reads later.
void LspServer::Publish(OpenDocument& open) {
  open.faults = ExamineDocument(open.doc);
  for (Fault& f : NotAmong(open.stored, open.faults)) open.faults.push_back(std::move(f));
  const ProjectLookup& project = ProjectOf(PathOfDocument(open.doc.uri()));
  if (!project.error.empty()) Log("project file ignored: " + project.error);
  ApplyProjectRules(open.doc, project.config, &open.faults);
  PublishText(open.doc.uri(), WithItems(DiagnosticsText(open.doc, open.faults, ruleDocs_),
                                        AuditItemsOf(open.doc.uri())));
}

// A file can belong to the audits of several projects; their items are joined with commas, and
// empty ones are skipped so that no stray comma breaks the array.
std::string LspServer::AuditItemsOf(const std::string& uri) const {
  std::string items;
  for (const auto& [project, files] : audits_) {
    auto it = files.find(uri);
    if (it == files.end() || it->second.empty()) continue;
    items += (items.empty() ? "" : ",") + it->second;
  }
  return items;
}

// Failed lookups are kept too, so a project file that appears or is repaired is noticed only after
// ForgetProjects.
const ProjectLookup& LspServer::ProjectOf(const std::string& path) {
  auto known = projects_.find(path);
  if (known == projects_.end()) known = projects_.emplace(path, LookUpProject(path)).first;
  return known->second;
}

// Runs the audit of the project that `path` belongs to and republishes the files it concerns,
// except the URI `except`, which the caller publishes itself.
void LspServer::RefreshAudit(const std::string& path, const std::string& except) {
  if (path.empty()) return;
  const ProjectLookup& project = ProjectOf(path);
  if (!project.error.empty() || project.config.path.empty()) return;
  const zelplant::ProjectConfig& config = project.config;
  const bool audited = audits_.count(config.path) > 0;
  // The first audit of a project runs for any of its files; later ones run only when the changed
  // file is part of the plant or is the project file itself.
  if (audited && !zelplant::IsPlantFile(config.plant, path) &&
      !zelplant::SameFile(path, config.path))
    return;
  // The open documents go along because their text may differ from the stored files.
  std::vector<const Document*> open;
  for (const auto& [uri, doc] : docs_) open.push_back(&doc.doc);
  // `config` is a reference into projects_, and publishing here can add lookups to that cache, so
  // its container must keep references valid when it grows.
  ReplaceAudit(config.path, PlantAuditDiagnostics(config, open, ruleDocs_), except);
  // `audited` was read before ReplaceAudit made the project's entry, so the watchers are
  // registered once and not at every audit.
  if (!audited && zelplant::PlantFileCount(config.plant) >= 2) WatchPlantFiles(config);
}

void LspServer::ReplaceAudit(const std::string& project,
                             std::map<std::string, std::string> fresh,
                             const std::string& except) {
  // Indexing creates the project's entry when there is none, and that entry is what marks the
  // project as audited, even with no items in it.
  std::map<std::string, std::string> before = std::move(audits_[project]);
  // The new items must be in place before the loop below, because Publish and AuditItemsOf read
  // them from audits_.
  audits_[project] = std::move(fresh);
  // Joins the old and new URIs. With items for a and b before and for b and c now, all three are
  // published again, and a loses what it showed.
  for (const auto& [uri, items] : audits_[project]) before[uri];
  for (const auto& [uri, items] : before) {
    if (uri == except) continue;
    auto open = docs_.find(uri);
    // Published diagnostics replace all earlier ones of a URI, so an open document needs its own
    // faults sent again with the audit's; a closed one has only the audit's.
    if (open != docs_.end()) Publish(open->second);
    else PublishText(uri, "[" + AuditItemsOf(uri) + "]");
  }
}

// Sends a request of the server's own. The client's answer has a result or an error but no method,
// and HandleMessage passes over it.
void LspServer::WatchPlantFiles(const zelplant::ProjectConfig& config) {
  if (!canWatch_) return;
  json watchers = json::array();
  for (const std::string* path : {&config.path, &config.plant.target, &config.plant.list,
                                  &config.plant.sysrev, &config.plant.types}) {
    // Changed on a copy, as glob patterns use "/" between folders: "C:\plant\a.cfg" becomes
    // "C:/plant/a.cfg". A file the plant does not name has an empty path and gets no watcher.
    std::string pattern = *path;
    for (char& c : pattern) c = c == '\\' ? '/' : c;
    if (!pattern.empty()) watchers.push_back({{"globPattern", pattern}});
  }
  // The counter keeps ids apart when several projects are watched; the same text names both the
  // request and the registration.
  const std::string id = "zelcfg-watch-" + std::to_string(++watchRequests_);
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", "client/registerCapability"},
        {"params", {{"registrations", json::array({{{"id", id},
                                                     {"method", "workspace/didChangeWatchedFiles"},
                                                     {"registerOptions", {{"watchers", watchers}}}}})}}}});
}

// `diagnostics` is placed in the message as it stands, so it must be a complete JSON array; the
// URI goes through DumpJson to be quoted and escaped.
void LspServer::PublishText(const std::string& uri, const std::string& diagnostics) {
  WriteMessage(out_, "{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/publishDiagnostics\","
                     "\"params\":{\"uri\":" + DumpJson(json(uri)) +
                     ",\"diagnostics\":" + diagnostics + "}}");
}

void LspServer::DidOpen(const json& params) {
  const json& item = ObjectMember(params, "textDocument");
  std::string uri = StringMember(item, "uri");
  std::string text = StringMember(item, "text");
  // emplace does not overwrite, so without this a document opened twice would keep its old text.
  docs_.erase(uri);
  ForgetProjects();  // a project file may have been written since: a client may not watch
  auto it = docs_.emplace(uri, OpenDocument{Document(uri, text), {}, {}}).first;
  // Worked out only on opening and saving, so these warnings stay with the document while it is
  // edited.
  it->second.stored = StoredEncodingWarnings(it->second.doc);
  RefreshAudit(PathOfDocument(uri), uri);
  Publish(it->second);
}

namespace {

// One change of textDocument/didChange: a range and its new text, or the whole new text.
void ApplyChange(Document* doc, const json& change) {
  const std::string text = StringMember(change, "text");
  auto range = change.find("range");
  // Without a range the text replaces the whole document; a range that is present but null is
  // refused by ObjectMember.
  if (range == change.end()) return doc->Replace(text);
  const json& start = ObjectMember(*range, "start");
  const json& end = ObjectMember(*range, "end");
  auto number = [](const json& p, const char* name) {
    return Member(p, name, json::value_t::number_unsigned).get<unsigned long long>();
  };
  const unsigned long long fromLine = number(start, "line"), fromColumn = number(start, "character");
  const unsigned long long toLine = number(end, "line"), toColumn = number(end, "character");
  const unsigned long long kMaxColumn = 0xFFFFFFFFu;
  // Columns are checked in 64 bits before the casts; 4294967296 would otherwise turn into column 0
  // and change the wrong place.
  if (fromColumn > kMaxColumn || toColumn > kMaxColumn ||
      !doc->Change(fromLine, static_cast<uint32_t>(fromColumn), toLine,
                   static_cast<uint32_t>(toColumn), text))
    throw RpcError(kInvalidParams, "a change's range is not in the document");
}

}  // namespace

void LspServer::DidChange(const json& params) {
  OpenDocument& open = DocumentOf(params);
  const json& changes = Member(params, "contentChanges", json::value_t::array);
  if (changes.empty()) return;
  // The changes apply one after the other, each to the text the one before left.
  for (const json& change : changes) ApplyChange(&open.doc, change);
  // Other edits leave the cached lookups alone, since they cannot change which project a file
  // belongs to.
  if (IsProjectFile(open.doc.uri())) ForgetProjects();
  RefreshAudit(PathOfDocument(open.doc.uri()), open.doc.uri());
  Publish(open);
}

void LspServer::DidSave(const json& params) {
  OpenDocument& open = DocumentOf(params);
  auto text = params.find("text");
  // The text is optional in the notification; when it comes it replaces the document's, and the
  // warnings below must be taken from it.
  if (text != params.end() && text->is_string()) open.doc.Replace(text->get<std::string>());
  open.stored = StoredEncodingWarnings(open.doc);
  ForgetProjects();  // a project file may have been saved: a client may not watch
  RefreshAudit(PathOfDocument(open.doc.uri()), open.doc.uri());
  Publish(open);
}

void LspServer::DidClose(const json& params) {
  OpenDocument& open = DocumentOf(params);
  std::string uri = open.doc.uri();
  // The document goes before the audit is refreshed, so that the audit no longer counts it as open
  // and ReplaceAudit publishes the audit's items alone.
  docs_.erase(uri);
  // A file of a plant keeps the audit's diagnostics of its stored text.
  PublishText(uri, "[]");
  // The empty `except` leaves no file out, so this URI is published again if the audit has items
  // for it.
  RefreshAudit(PathOfDocument(uri), "");
}

void LspServer::DidChangeWatchedFiles(const json& params) {
  ForgetProjects();
  // Each changed file either ends the audit of a project or refreshes one.
  for (const json& change : Member(params, "changes", json::value_t::array)) {
    const std::string path = PathOfDocument(StringMember(change, "uri"));
    if (path.empty()) continue;
    // A project file that went, or became faulty: its plant's diagnostics go.
    auto known = audits_.begin();
    while (known != audits_.end() && !zelplant::SameFile(known->first, path)) ++known;
    zelplant::ProjectConfig config;
    std::string error;
    // True when the path is an audited project's file and a fresh search from it fails or finds a
    // different project file.
    if (known != audits_.end() && !(zelplant::FindProjectConfig(path, &config, &error) &&
                                    zelplant::SameFile(config.path, path))) {
      // A copy, because the erase below destroys the key it comes from.
      const std::string project = known->first;
      // Replacing the items with none first clears them at the client. Erasing the entry
      // afterwards makes the project count as new if its file returns, so its watchers are
      // registered again.
      ReplaceAudit(project, {}, "");
      audits_.erase(project);
      continue;
    }
    RefreshAudit(path, "");
  }
}

json LspServer::Hover(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  // ReadPosition checks the place against this same document, so HoverResult gets a line that
  // exists; the other position requests work the same way.
  return HoverResult(doc, ReadPosition(doc, params));
}

json LspServer::Completion(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  return CompletionResult(doc, ReadPosition(doc, params));
}

json LspServer::Symbols(const json& params) { return SymbolsResult(DocumentOf(params).doc); }

json LspServer::Formatting(const json& params) { return FormattingResult(DocumentOf(params).doc); }

json LspServer::CodeActions(const json& params) {
  OpenDocument& open = DocumentOf(params);
  const json& range = ObjectMember(params, "range");
  for (const char* end : {"start", "end"}) {
    const json& p = ObjectMember(range, end);
    // The values are dropped here: the calls only make sure that both ends are well formed before
    // CodeActionsResult gets the range.
    Member(p, "line", json::value_t::number_unsigned);
    Member(p, "character", json::value_t::number_unsigned);
  }
  // These are the faults of the last Publish, so the actions match what the client was shown for
  // the document itself.
  return CodeActionsResult(open.doc, open.faults, range);
}

json LspServer::Definition(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  return DefinitionResult(doc, ReadPosition(doc, params));
}

json LspServer::References(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  auto context = params.find("context");
  // The declaration is included unless the client says otherwise. A value that is not a boolean
  // makes value() throw, which HandleRequest reports as invalid params.
  bool declaration = context == params.end() || !context->is_object() ||
                     context->value("includeDeclaration", true);
  return ReferencesResult(doc, ReadPosition(doc, params), declaration);
}

json LspServer::PrepareRename(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  return PrepareRenameResult(doc, ReadPosition(doc, params));
}

json LspServer::Rename(const json& params) {
  const Document& doc = DocumentOf(params).doc;
  // Only the type of newName is checked here; a missing or non-text name never reaches
  // RenameResult.
  return RenameResult(doc, ReadPosition(doc, params), StringMember(params, "newName"));
}

json LspServer::FoldingRanges(const json& params) { return FoldingRangesResult(DocumentOf(params).doc); }

json LspServer::SemanticTokens(const json& params) {
  return SemanticTokensResult(DocumentOf(params).doc);
}

// Serves until the input ends or exit is handled, and returns the server's exit status in both
// cases.
int ServeLsp(FILE* in, FILE* out) {
  LspServer server(out);
  std::string body;
  for (;;) {
    ReadStatus status = ReadMessage(in, &body);
    if (status == ReadStatus::kEnd) return server.ExitStatus();
    if (status == ReadStatus::kBadHeader) {
      // After a bad header `body` holds the reason and not a message. The client gets it as a
      // parse error, and reading goes on with the next header.
      server.HandleBadHeader(body);
      continue;
    }
    if (!server.HandleMessage(body)) return server.ExitStatus();
  }
}

}  // namespace zelcfg_tool
