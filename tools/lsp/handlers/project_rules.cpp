#include "handlers/project_rules.h"

#include "project_config.h"
#include "severity.h"
#include "suppressions.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

constexpr char kFileScheme[] = "file://";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    int hi = 0, lo = 0;
    if (text[i] == '%' && i + 2 < text.size() && (hi = HexValue(text[i + 1])) >= 0 &&
        (lo = HexValue(text[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The tool's code of a record (123 for ZC123), from the library's code table.
int32_t ToolCode(const Fault& f) {
  const ZELCODEINFO* row = ZelCodeInfo(f.severity, f.code);
  return row != nullptr ? zelplant::ParseRuleCode(row->pszId) : 0;
}

}  // namespace

std::string PathOfFileUri(const std::string& uri) {
  const size_t scheme = sizeof(kFileScheme) - 1;
  if (uri.compare(0, scheme, kFileScheme) != 0) return "";
  std::string path = PercentDecoded(uri.substr(scheme));
  // file:///C:/plant/a.cfg names C:/plant/a.cfg on Windows.
  if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
  return path;
}

std::string ApplyProjectRules(const Document& doc, std::vector<Fault>* faults) {
  const std::string path = PathOfFileUri(doc.uri());
  zelplant::ProjectConfig config;
  std::string error;
  // A document of no file has no project; a faulty project file is reported and passed
  // over. The comments count in either case.
  if (!path.empty() && !zelplant::FindProjectConfig(path, &config, &error))
    config = zelplant::ProjectConfig{};
  const zelplant::Suppressions silenced = zelplant::ReadSuppressions(doc.libraryBytes());
  std::vector<Fault> kept;
  for (Fault& f : *faults) {
    if (f.severity == ZEL_SEVERITY_WARNING) {
      const int32_t code = ToolCode(f);
      zelplant::RuleSeverity s = zelplant::EffectiveSeverity(code, false, config, {});
      if (s == zelplant::RuleSeverity::kOff || zelplant::IsSuppressed(silenced, code, f.line))
        continue;
      if (s == zelplant::RuleSeverity::kError) f.raised = true;
    }
    kept.push_back(std::move(f));
  }
  faults->swap(kept);
  return error;
}

}  // namespace zelcfg_tool
