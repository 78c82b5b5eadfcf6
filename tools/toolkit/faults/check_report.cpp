/*
 * Decides whether output to a stream is coloured and words the one-line result of a file check.
 * ChooseColour stores the option for the whole process and ColourOn reads it, so it must be called
 * before the first output; until then "auto" holds.
 */
#include "zelcfg_toolkit/faults/check_report.h"

#include <cstdlib>
#include <cstring>

#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

static std::string& ColourOption() {
  static std::string option = "auto";
  return option;
}

void ChooseColour(const std::string& option) {
  // Checked before storing, so a wrong option leaves the earlier choice in place.
  if (!option.empty() && option != "auto" && option != "always" && option != "never")
    throw ToolError("--color: \"" + option + "\" is none of auto, always, never");
  ColourOption() = option.empty() ? "auto" : option;
}

bool ColourOn(FILE* stream) {
  const std::string& option = ColourOption();
  // An explicit option wins over the environment, which matters only for "auto". NO_COLOR counts
  // only if it is not empty.
  if (option == "always") return true;
  if (option == "never") return false;
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && noColour[0] != '\0') return false;
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::strcmp(term, "dumb") == 0) return false;
  return platform::IsTerminal(stream);
}

std::string Paint(bool on, const char* sgr, const std::string& text) {
  if (!on) return text;
  return std::string("\x1b[") + sgr + "m" + text + "\x1b[0m";
}

// 1 gives "1 fault", 2 gives "2 faults".
static std::string Counted(long n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string SummaryLine(FILE* stream, const FileCheck& check) {
  std::string line = ShownUserText(stream, check.path) + ": " + FileKindTitle(check.kind) + ", ";
  line += check.faults == 0 ? std::string("no faults") : Counted(check.faults, "fault");
  if (check.warnings() > 0) line += ", " + Counted(check.warnings(), "warning");
  if (check.raisedWarnings() > 0)
    line += " (" + std::to_string(check.raisedWarnings()) + " as errors)";
  return line;
}

}  // namespace zelcfg_tool
