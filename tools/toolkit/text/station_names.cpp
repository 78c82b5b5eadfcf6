#include "zelcfg_toolkit/text/station_names.h"

#include <cctype>
#include <cstring>
#include <map>

#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

const char kSubGroupPrefix[] = "SG_";
constexpr size_t kSubGroupPrefixLength = sizeof kSubGroupPrefix - 1;

// "SG_" in either case begins the word.
bool HasSubGroupPrefix(const std::string& word) {
  if (word.size() < kSubGroupPrefixLength) return false;
  for (size_t i = 0; i < kSubGroupPrefixLength; ++i)
    if (std::toupper(static_cast<unsigned char>(word[i])) != kSubGroupPrefix[i]) return false;
  return true;
}

// The sub-group name without its "SG_" prefix, as the tool shows it.
const char* ShortSubGroupName(const char* name) {
  return std::strncmp(name, kSubGroupPrefix, kSubGroupPrefixLength) == 0
             ? name + kSubGroupPrefixLength : name;
}

// Calls visit(name) with the short name of each sub-group set in `subGroups`, in bit order.
template <typename Visit>
void ForEachSubGroupName(uint16_t subGroups, Visit visit) {
  for (int b = 0; b < 16; ++b) {
    const uint16_t bit = static_cast<uint16_t>(1u << b);
    const char* name = (subGroups & bit) ? ZelSubGroupName(bit) : nullptr;
    if (name != nullptr) visit(ShortSubGroupName(name));
  }
}

// The names the library gives to each single bit of a `bits`-wide number, lowest bit first.
template <typename Name>
std::vector<std::string> SingleBitNames(int bits, Name name) {
  std::vector<std::string> names;
  for (int b = 0; b < bits; ++b) {
    const char* n = name(1u << b);
    if (n != nullptr) names.push_back(n);
  }
  return names;
}

std::string Listed(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ", ";
    out += w;
  }
  return out;
}

}  // namespace

bool ParseGroup(const std::string& word, uint16_t* group) {
  return ZelGroupFromName(word.c_str(), group) == 0;
}

bool ParseKind(const std::string& word, uint32_t* kindBit) {
  return ZelStnKindFromName(word.c_str(), kindBit) == 0;
}

bool ParseRedundancy(const std::string& word, uint32_t* redundancyBits) {
  return ZelRedundancyFromName(word.c_str(), redundancyBits) == 0;
}

bool ParseSubGroup(const std::string& word, uint16_t* bit) {
  std::string name = HasSubGroupPrefix(word) ? word : kSubGroupPrefix + word;
  // SG_NNN names no sub-group to enable.
  return ZelSubGroupFromName(name.c_str(), bit) == 0 && *bit != 0;
}

std::vector<std::string> SubGroupNames(uint16_t subGroups) {
  std::vector<std::string> names;
  ForEachSubGroupName(subGroups, [&](const char* name) { names.push_back(name); });
  return names;
}

std::string SubGroupList(uint16_t subGroups, const char* separator) {
  std::string list;
  ForEachSubGroupName(subGroups, [&](const char* name) {
    if (!list.empty()) list += separator;
    list += name;
  });
  return list;
}

std::string GroupWords() {
  // GROUP_X and GROUP_Z, then the lettered groups from number 1 up.
  uint16_t last = 1;
  while (ZelGroupName(static_cast<uint16_t>(last + 1)) != nullptr) ++last;
  return std::string(ZelGroupName(ZEL_GROUP_X)) + ", " + ZelGroupName(ZEL_GROUP_Z) + ", " +
         ZelGroupName(ZEL_GROUP_A) +
         " to " + ZelGroupName(last);
}

std::string KindWords() {
  std::vector<std::string> names = SingleBitNames(32, ZelStnKindName);
  return Listed(std::vector<std::string>(names.rbegin(), names.rend()));  // bit 31 first
}

std::string RedundancyWords() {
  // The redundancy bits are one or two neighbouring bits; ordered by value.
  std::map<uint32_t, std::string> byValue;
  for (int b = 0; b < 31; ++b) {
    for (uint32_t value : {0u, 1u << b, 3u << b}) {
      const char* name = ZelRedundancyName(value);
      if (name != nullptr) byValue[value] = name;
    }
  }
  std::vector<std::string> names;
  for (const auto& entry : byValue) names.push_back(entry.second);
  return Listed(names);
}

std::string SubGroupWords() { return Listed(SubGroupNames(0xFFFF)); }

}  // namespace zelcfg_tool
