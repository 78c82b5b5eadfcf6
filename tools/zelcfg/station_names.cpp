#include "station_names.h"

#include <cctype>

namespace zelcfg_tool {

namespace {

struct Named {
  const char* name;
  uint32_t value;
};

const Named kGroups[] = {
    {"GROUP_X", 0xFFFF}, {"GROUP_Z", 0},  {"GROUP_A", 1},  {"GROUP_B", 2},
    {"GROUP_C", 3},      {"GROUP_D", 4},  {"GROUP_E", 5},  {"GROUP_F", 6},
    {"GROUP_G", 7},      {"GROUP_H", 8},  {"GROUP_I", 9},  {"GROUP_J", 10},
    {"GROUP_K", 11},     {"GROUP_L", 12}, {"GROUP_M", 13}, {"GROUP_N", 14},
    {"GROUP_O", 15},     {"GROUP_P", 16},
};

const Named kKinds[] = {
    {"ICS", 0x80000000u}, {"FCS", 0x40000000u}, {"BCV", 0x20000000u}, {"HIS", 0x10000000u},
};

const Named kRedundancies[] = {
    {"SINGLE_R", 0}, {"SINGLE_L", 0x04000000u}, {"DUAL_R", 0x08000000u},
    {"DUAL_L", 0x0C000000u}, {"SINGLE", 0},
};

// In the order of the m_wSubGroup bits 0 to 5.
const Named kSubGroups[] = {
    {"ECC", 0x01}, {"BUS", 0x02}, {"CPU", 0x04}, {"SMT", 0x08}, {"DSK", 0x10}, {"MEM", 0x20},
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

template <size_t N>
bool Lookup(const Named (&table)[N], const std::string& word, uint32_t* value) {
  std::string w = Upper(word);
  for (const Named& n : table) {
    if (w == n.name) {
      *value = n.value;
      return true;
    }
  }
  return false;
}

template <size_t N>
std::string Words(const Named (&table)[N]) {
  std::string out;
  for (const Named& n : table) {
    if (!out.empty()) out += ", ";
    out += n.name;
  }
  return out;
}

}  // namespace

bool ParseGroup(const std::string& word, uint16_t* group) {
  uint32_t v;
  if (!Lookup(kGroups, word, &v)) return false;
  *group = static_cast<uint16_t>(v);
  return true;
}

bool ParseKind(const std::string& word, uint32_t* kindBit) {
  return Lookup(kKinds, word, kindBit);
}

bool ParseRedundancy(const std::string& word, uint32_t* redundancyBits) {
  return Lookup(kRedundancies, word, redundancyBits);
}

bool ParseSubGroup(const std::string& word, uint16_t* bit) {
  std::string w = Upper(word);
  if (w.compare(0, 3, "SG_") == 0) w = w.substr(3);
  uint32_t v;
  if (!Lookup(kSubGroups, w, &v)) return false;
  *bit = static_cast<uint16_t>(v);
  return true;
}

std::vector<std::string> SubGroupNames(uint16_t subGroups) {
  std::vector<std::string> names;
  for (const Named& n : kSubGroups)
    if (subGroups & n.value) names.push_back(n.name);
  return names;
}

std::string GroupWords() { return "GROUP_X, GROUP_Z, GROUP_A to GROUP_P"; }
std::string KindWords() { return Words(kKinds); }
std::string RedundancyWords() { return Words(kRedundancies); }
std::string SubGroupWords() { return Words(kSubGroups); }

}  // namespace zelcfg_tool
