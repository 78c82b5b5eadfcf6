#include "handlers/plant_audit.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "audit.h"
#include "finding_rules.h"
#include "project_plant.h"
#include "protocol/file_uri.h"
#include "protocol/protocol.h"
#include "zelcfg_toolkit/faults/fault_records.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

namespace {

namespace fs = std::filesystem;

constexpr int kLspError = 1;
constexpr int kLspWarning = 2;

// A document's text in a file of the system's temporary folder (the library's readers take
// paths), removed when the copy goes. Its path is "" when it could not be written.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::string& bytes) {
    static std::mt19937 gen{std::random_device{}()};
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec);
    if (ec) return;
    const fs::path candidate = dir / ("zelcfg-lsp-" + std::to_string(gen()) + ".cfg");
    std::ofstream out(candidate, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) path_ = candidate.string();
    else fs::remove(candidate, ec);
  }
  ~ScratchCopy() {
    std::error_code ec;
    if (!path_.empty()) fs::remove(path_, ec);
  }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A file of the plant: the document open on it (or none), the path the audit read and the
// name the messages give it (relative to the project file's folder, as `zelcfg audit` run
// there names it).
struct PlantFile {
  const Document* doc = nullptr;
  std::string uri;
  std::string audited;
  std::string shown;
};

const Document* OpenOn(const std::string& path, const std::vector<const Document*>& open) {
  for (const Document* doc : open) {
    std::string docPath;
    if (PathOfFileUri(doc->uri(), &docPath) && zelplant::SameFile(docPath, path)) return doc;
  }
  return nullptr;
}

const PlantFile* AuditedAs(const std::vector<PlantFile>& files, const std::string& path) {
  for (const PlantFile& f : files)
    if (f.audited == path) return &f;
  return nullptr;
}

// Line `line` (1-based) of the file: the whole document line of an open one, else the
// line up to the start of the next.
LspRange LineRange(const PlantFile& f, int32_t line) {
  if (f.doc != nullptr && line > 0 && static_cast<size_t>(line) <= f.doc->LibraryLineCount()) {
    const size_t at = f.doc->PlaceOfLibraryColumn(static_cast<size_t>(line), 0).line;
    return ByteRange(*f.doc, at, 0, f.doc->lines()[at].bytes.size());
  }
  const size_t at = line > 0 ? static_cast<size_t>(line - 1) : 0;
  return LspRange{at, 0, at + 1, 0};
}

// `text` with the path each file was audited under replaced by its name.
std::string WithNames(std::string text, const std::vector<PlantFile>& files) {
  for (const PlantFile& f : files) {
    for (size_t at = text.find(f.audited); at != std::string::npos;
         at = text.find(f.audited, at + f.shown.size()))
      text.replace(at, f.audited.size(), f.shown);
  }
  return text;
}

std::string FindingJson(const zelplant::Finding& finding, const std::vector<PlantFile>& files,
                        const PlantFile& at, const PlantFile* related,
                        const std::string& ruleDocs) {
  const std::string id = CodeId(true, finding.code);
  std::string message = WithNames(finding.message, files);
  if (!finding.fix.empty()) message += "\nfix: " + WithNames(finding.fix, files);
  json d = {{"range", RangeJson(LineRange(at, finding.at.line))},
            {"severity", finding.raised ? kLspError : kLspWarning},
            {"code", id},
            {"source", "zelcfg audit"},
            {"message", Utf8FromLibrary(message)}};
  if (!ruleDocs.empty()) d["codeDescription"] = {{"href", ruleDocs + id + ".md"}};
  if (related != nullptr && finding.related.line != 0)
    d["relatedInformation"] = json::array(
        {{{"location",
           {{"uri", related->uri}, {"range", RangeJson(LineRange(*related, finding.related.line))}}},
          {"message", "the other side"}}});
  return DumpJson(d);
}

}  // namespace

std::map<std::string, std::string> PlantAuditDiagnostics(
    const zelplant::ProjectConfig& config, const std::vector<const Document*>& open,
    const std::string& ruleDocs) {
  std::map<std::string, std::string> diagnostics;
  if (zelplant::PlantFileCount(config.plant) < 2) return diagnostics;
  zelplant::AuditInput input = zelplant::AuditInputOf(config.plant, "");
  const zelplant::AuditInput names = zelplant::AuditInputOf(config.plant, config.root);
  std::vector<PlantFile> files;
  std::vector<std::unique_ptr<ScratchCopy>> copies;
  for (auto [path, name] : {std::make_pair(&input.target, &names.target),
                            std::make_pair(&input.list, &names.list),
                            std::make_pair(&input.sysrev, &names.sysrev),
                            std::make_pair(&input.types, &names.types)}) {
    if (path->empty()) continue;
    PlantFile f{OpenOn(*path, open), FileUriOfPath(*path), *path, *name};
    if (f.doc != nullptr) {
      f.uri = f.doc->uri();
      copies.push_back(std::make_unique<ScratchCopy>(f.doc->libraryBytes()));
      if (!copies.back()->path().empty()) f.audited = *path = copies.back()->path();
    }
    files.push_back(f);
    diagnostics[f.uri];
  }
  zelplant::AuditReport report = zelplant::Audit(input);
  // The project's [rules] and the files' comments as the editor holds them (the copies); a
  // file that cannot be read again leaves the findings as the audit gave them.
  std::string unread;
  zelplant::ApplyFindingRules(input, &config, {}, &report, &unread);
  for (const zelplant::Finding& finding : report.findings) {
    const PlantFile* at = AuditedAs(files, finding.at.file);
    if (at == nullptr) continue;
    std::string& items = diagnostics[at->uri];
    if (!items.empty()) items += ',';
    items += FindingJson(finding, files, *at, AuditedAs(files, finding.related.file), ruleDocs);
  }
  return diagnostics;
}

}  // namespace zelcfg_tool
