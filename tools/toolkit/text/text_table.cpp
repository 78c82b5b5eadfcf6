#include "zelcfg_toolkit/text/text_table.h"

#include <algorithm>
#include <utility>

#include "zelcfg_toolkit/text/text_encoding.h"

namespace zelcfg_tool {

TextTable::TextTable(std::vector<std::string> heading) : heading_(std::move(heading)) {}

void TextTable::AddRow(std::vector<std::string> cells) {
  cells.resize(heading_.size());
  for (std::string& c : cells)
    if (c.empty()) c = "-";
  rows_.push_back(Row{std::move(cells), {}});
}

void TextTable::AddNote(std::string line) {
  if (!rows_.empty()) rows_.back().notes.push_back(std::move(line));
}

void TextTable::PrintCells(FILE* out, const std::vector<std::string>& cells,
                           const std::vector<size_t>& widths) const {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    line += Shown(out, cells[i]);
    if (i + 1 < cells.size()) line.append(widths[i] - LibraryTextWidth(cells[i]) + 2, ' ');
  }
  WriteShown(out, line + "\n");
}

void TextTable::Print(FILE* out) const {
  std::vector<size_t> widths(heading_.size());
  for (size_t i = 0; i < heading_.size(); ++i) widths[i] = LibraryTextWidth(heading_[i]);
  for (const Row& r : rows_)
    for (size_t i = 0; i < r.cells.size(); ++i)
      widths[i] = std::max(widths[i], LibraryTextWidth(r.cells[i]));
  PrintCells(out, heading_, widths);
  for (const Row& r : rows_) {
    PrintCells(out, r.cells, widths);
    for (const std::string& n : r.notes) WriteShown(out, Shown(out, n) + "\n");
  }
}

std::string Join(const std::vector<std::string>& words, const char* separator) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += separator;
    out += w;
  }
  return out;
}

}  // namespace zelcfg_tool
