// The words of a station's header as the command line and the output use them, looked up in
// the library (ZelGroupFromName and friends); the tool keeps no table of its own. Sub-groups
// are shown without their "SG_" prefix, which the command line may leave out.
#ifndef ZELCFG_TOOL_STATION_NAMES_H_
#define ZELCFG_TOOL_STATION_NAMES_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zelcfg_tool {

// The group number of GROUP_X, GROUP_Z or GROUP_A to GROUP_P (case ignored); false when the
// word is none of them.
bool ParseGroup(const std::string& word, uint16_t* group);
// The kind bit of ICS, FCS, BCV or HIS in m_dwFlags.
bool ParseKind(const std::string& word, uint32_t* kindBit);
// The redundancy bits (27 DUAL, 26 left) of SINGLE_R, SINGLE_L, DUAL_R, DUAL_L or SINGLE.
bool ParseRedundancy(const std::string& word, uint32_t* redundancyBits);
// The m_wSubGroup bit of ECC, BUS, CPU, SMT, DSK or MEM, with or without the "SG_" prefix.
bool ParseSubGroup(const std::string& word, uint16_t* bit);

// The names of the sub-groups set in `subGroups` ("ECC", "BUS", ...), in bit order.
std::vector<std::string> SubGroupNames(uint16_t subGroups);
// The same names in one text, `separator` between them ("ECC,BUS").
std::string SubGroupList(uint16_t subGroups, const char* separator);

// The words accepted by the parsers above, for help texts and error messages.
std::string GroupWords();
std::string KindWords();
std::string RedundancyWords();
std::string SubGroupWords();

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_STATION_NAMES_H_
