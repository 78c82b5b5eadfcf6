// Columns aligned for reading, with lines of free text between the rows.
#ifndef ZELCFG_TOOL_TEXT_TABLE_H_
#define ZELCFG_TOOL_TEXT_TABLE_H_

#include <cstdio>
#include <string>
#include <vector>

namespace zelcfg_tool {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> heading);
  // A row of cells, one per heading; an empty cell is shown as "-".
  void AddRow(std::vector<std::string> cells);
  // A line printed as it is below the last row added (the units of a station).
  void AddNote(std::string line);
  // The heading, the rows with their notes; columns two blanks apart by display width, no
  // trailing blanks. Cells and notes are the library's texts (Shift-JIS), shown in the
  // output's character set.
  void Print(FILE* out) const;

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<std::string> notes;
  };
  void PrintCells(FILE* out, const std::vector<std::string>& cells,
                  const std::vector<size_t>& widths) const;

  std::vector<std::string> heading_;
  std::vector<Row> rows_;
};

// The words joined with `separator`.
std::string Join(const std::vector<std::string>& words, const char* separator);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TEXT_TABLE_H_
