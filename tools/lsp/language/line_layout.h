// What each field of a line is, by the file kind and the line keyword, and the station header
// an STN line gives: the knowledge hover and completion need about the place of a field.
#ifndef ZELCFG_TOOL_LSP_LINE_LAYOUT_H_
#define ZELCFG_TOOL_LSP_LINE_LAYOUT_H_

#include <cstdint>
#include <vector>

#include "protocol/document.h"
#include "zelcfg.h"
#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

enum class FieldRole {
  kOther,           // a number, a text, or a field past the line's end
  kLineKeyword,
  kGroup,
  kSubGroup,
  kSubGroupOrKind,  // the fifth place after the group: a fifth sub-group or the kind
  kKind,
  kRedundancy,
  kSwitch,
  kUnit,
  kElement,
};

// The role of field `index` of a line with `fields` (index may be fields.size(): a field
// about to be typed).
FieldRole RoleOfField(FileKind kind, const std::vector<LineField>& fields, size_t index);

// The header of a station as far as its STN line gives it.
struct StationHeader {
  bool hasGroup = false;
  bool hasKind = false;
  uint16_t group = 0;
  uint16_t subGroups = 0;
  uint32_t kindBit = 0;  // the kind bit of m_dwFlags
  uint32_t flags = 0;    // kind and redundancy bits
};

// Reads the group, sub-group, kind and redundancy fields of an STN line.
StationHeader ReadStationHeader(FileKind kind, const std::vector<LineField>& fields);

// A record with that header and every unit its group allows in its DevMap, for the
// library's designation rules.
ZelTgtStn StationRecord(const StationHeader& header);

// The STN line's fields of the station a TBC or STN line at `line` belongs to (the line itself
// for an STN line); empty when there is none.
std::vector<LineField> StationFieldsFor(const Document& doc, size_t line);

// The bus address of a TBC line (domain and station fields 1 and 2). False when missing.
bool TbcAddress(const std::vector<LineField>& fields, uint32_t* domain, uint32_t* station);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_LINE_LAYOUT_H_
