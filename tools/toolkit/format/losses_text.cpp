/*
 * Builds one message from the losses: a "path(line): message: field" line for each, in list order,
 * then a closing line that counts them.
 */
#include "zelcfg_toolkit/format/losses_text.h"

namespace zelcfg_tool {

std::string LossesText(const std::string& path, const std::vector<FormatLoss>& losses) {
  std::string text;
  for (const FormatLoss& loss : losses)
    text += path + "(" + std::to_string(loss.line) + "): " + loss.message + ": " + loss.field +
            "\n";
  const size_t n = losses.size();
  // One loss reads "1 warning names", two read "2 warnings name".
  text += path + ": formatting would lose what " + std::to_string(n) + " warning" +
          (n == 1 ? "" : "s") + " name" + (n == 1 ? "s" : "") +
          "; nothing written (--allow-loss formats it anyway)\n";
  return text;
}

}  // namespace zelcfg_tool
