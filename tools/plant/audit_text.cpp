// Audit findings as text.
#include "audit_text.h"

#include "audit_rules.h"

namespace zelplant {
namespace {

// Renders a report as text, the unusable files first and then each finding followed by its notes,
// with the findings' places written by PlaceText, which leaves out a line number of 0.
std::string PlaceText(const Place& place) {
  return place.line != 0 ? place.file + ":" + std::to_string(place.line) : place.file;
}

}  // namespace

std::string AuditText(const AuditReport& report) {
  std::string text;
  for (const Unusable& u : report.unusable)
    text += u.path + ": error: cannot be used (result " + std::to_string(u.result) + ")\n";
  for (const Finding& f : report.findings) {
    const ZELCODEINFO* rule = AuditRule(f.code);
    // A code for which AuditRule gives null prints as "[?]".
    text += PlaceText(f.at) + ": warning: " + f.message + " [" + (rule ? rule->pszId : "?") +
            "]\n";
    if (f.related.line != 0) text += PlaceText(f.related) + ": note: the other side\n";
    if (!f.fix.empty()) text += PlaceText(f.at) + ": note: fix: " + f.fix + "\n";
  }
  return text;
}

}  // namespace zelplant
