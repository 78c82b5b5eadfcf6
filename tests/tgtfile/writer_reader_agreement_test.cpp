// The line writers and the line parsers agree: whatever the parsers accept for a station,
// the writers write in a form that the parsers read back into the same station. Checked over
// every group, kind, redundancy and a few sub-group sets, with every element keyword on the
// STN line and on a TBC line for every unit.
//
// "The same station" is what the station model sees: every field, every element the model
// lets the station have (IsValidElement), and the HKUs of the DevMap that its group allows.
// Two things the TBC reader takes in but the model does not admit are not written back and
// are left out of the comparison: elements of an HKU outside the group's units (RIO2_x on
// GROUP_K and GROUP_L) and status elements of a TBC line for the primary HKU 0 that only the
// unit maps admit (FAN_D1 to FAN_D4 at CPUHKU on GROUP_F, GROUP_K, GROUP_L). The DevMap bit of
// the primary HKU 0 is no unit of its own (its elements are on the STN line) and is not
// compared either.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/keywords.h"
#include "frame/parse_state.h"
#include "frame/tokenizer.h"
#include "model/tgt_stn_access.h"
#include "support/test_files.h"
#include "tgtfile/station_parsers.h"
#include "zelcfg.h"

namespace {

// One station being read, and the lookup the parsers find it by.
struct OneStation {
  ZelTgtStn stn;
  bool defined = false;
};

ZelTgtStn* FindDefined(void* context, uint16_t domainNo, uint16_t stnNo) {
  OneStation* one = static_cast<OneStation*>(context);
  if (!one->defined || one->stn.m_wDomainNo != domainNo || one->stn.m_wStnNo != stnNo)
    return nullptr;
  return &one->stn;
}

// Tokenizes one STN, TBC or STNI line and hands it to its parser. Faults are only counted.
void ParseLine(const std::string& line, OneStation* one) {
  char work[zel::kLineSize];
  std::snprintf(work, sizeof work, "%s", line.c_str());
  zel::TokenizeLine(work);
  TokenItem* tokens = zel::CurrentParseState().m_pTokens;
  switch (tokens[0].m_lValue) {
    case zel::kKwStn:
      if (zel::ParseStnTokens(&one->stn, tokens, FindDefined, one) == 0) one->defined = true;
      break;
    case zel::kKwTbc: zel::ParseTbcTokens(tokens, FindDefined, one); break;
    case zel::kKwStni: zel::ParseStniTokens(tokens, FindDefined, one); break;
    default: FAIL() << line;
  }
}

// What the writers produce for a station, line by line.
std::vector<std::string> WrittenLines(const ZelTgtStn& stn) {
  std::vector<std::string> lines;
  FILE* f = zel_test::OpenScratchStream();
  if (f == nullptr) return lines;
  stn.WriteTgtStn(f);
  stn.WriteTgtStnSri(f);
  std::rewind(f);
  char buf[zel::kLineSize];
  while (std::fgets(buf, sizeof buf, f) != nullptr) {
    buf[std::strcspn(buf, "\r\n")] = '\0';
    lines.push_back(buf);
  }
  std::fclose(f);
  return lines;
}

// The DevMap as the model reads it.
uint32_t SignificantDevMap(const ZelTgtStn& stn) {
  uint32_t map = stn.m_dwDevMap & ZelTgtStn::GroupDevMaxMap(stn.m_wGroup);
  if (stn.QueryPrimaryHkuNo() == 0) map &= ~1u;
  return map;
}

// Empty when both stations are the same to the model, else what differs.
std::string ModelDifference(const ZelTgtStn& a, const ZelTgtStn& b) {
  ZelTgtStn ha = a, hb = b;  // the fields other than the element storage
  ha.m_dwDevMap = hb.m_dwDevMap = 0;
  std::memset(ha.m_wData, 0, sizeof ha.m_wData);
  std::memset(hb.m_wData, 0, sizeof hb.m_wData);
  if (std::memcmp(&ha, &hb, sizeof ha) != 0) return "fields or flags differ";
  if (SignificantDevMap(a) != SignificantDevMap(b)) return "DevMap differs";
  for (int hku = 0; hku <= 20; ++hku)
    for (uint32_t e = 0; e <= 88; ++e) {
      if (!zel::TgtStnAccess::IsValidElement(a, hku, e)) continue;
      if (zel::TgtStnAccess::QueryElementBit(a, hku, e) !=
          zel::TgtStnAccess::QueryElementBit(b, hku, e))
        return "element " + std::to_string(e) + " at HKU " + std::to_string(hku) + " differs";
    }
  return "";
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// ",NAME" for every keyword of the classes from `first` to `last`.
std::string KeywordsOfClasses(int32_t first, int32_t last) {
  std::string list;
  for (int32_t i = 0; i < zel::kKeywordCount; ++i) {
    const zel::TokenContext* e = zel::TokenContextAt(i);
    if (e->m_lClass >= first && e->m_lClass <= last) list += std::string(",") + e->m_pszName;
  }
  return list;
}

const char* const kGroups[] = {"GROUP_X", "GROUP_A", "GROUP_B", "GROUP_C", "GROUP_D",
                               "GROUP_E", "GROUP_F", "GROUP_G", "GROUP_H", "GROUP_I",
                               "GROUP_J", "GROUP_K", "GROUP_L", "GROUP_M", "GROUP_N",
                               "GROUP_O", "GROUP_P"};
const char* const kKinds[] = {"ICS", "FCS", "BCV", "HIS"};
const char* const kRedundancies[] = {"SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L", "SINGLE"};
const char* const kSubGroupSets[] = {"SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_DSK,SG_MEM",
                                     "SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN,SG_NNN",
                                     "SG_ECC,SG_NNN,SG_NNN,SG_SMT,SG_DSK,SG_NNN"};

TEST(WriterReaderAgreement, EveryAcceptedDesignationReadsBack) {
  const std::string allElements = KeywordsOfClasses(zel::kClassPerfMemory, zel::kClassNotify);
  const std::string stationWide = KeywordsOfClasses(zel::kClassPerfMemory, zel::kClassPerfEcc) +
                                  KeywordsOfClasses(zel::kClassNotify, zel::kClassNotify);
  // On the STN line: every element; only the station-wide ones (so that a TBC line for the
  // primary HKU is accepted too); none.
  const std::string stnLists[] = {allElements, stationWide, ""};
  std::vector<std::string> units;
  for (int hku = 0; hku <= 20; ++hku) units.push_back(ZelQueryHkuName(1, hku));

  int checked = 0;
  for (const char* group : kGroups)
    for (const char* kind : kKinds)
      for (const char* redundancy : kRedundancies)
        for (const char* subGroups : kSubGroupSets)
          for (const std::string& stnList : stnLists)
            for (bool withTbcLines : {true, false}) {
            OneStation original;
            std::vector<std::string> source;
            source.push_back(std::string("STN,3,7,TYPE,46,") + group + "," + subGroups + "," +
                             kind + "," + redundancy + stnList);
            ParseLine(source[0], &original);
            if (!original.defined) continue;  // a combination the group does not admit
            if (withTbcLines)
              for (const std::string& unit : units)
                source.push_back("TBC,3,7," + unit + allElements);
            source.push_back("STNI,5,3,7,NAME,TYPE,EH,EA,XH,XA");
            for (size_t i = 1; i < source.size(); ++i) ParseLine(source[i], &original);

            const std::vector<std::string> written = WrittenLines(original.stn);
            OneStation reread;
            for (const std::string& line : written) ParseLine(line, &reread);
            ASSERT_TRUE(reread.defined) << Join(written);
            EXPECT_EQ(ModelDifference(original.stn, reread.stn), "")
                << "source:\n" << Join(source) << "written:\n" << Join(written);
            ++checked;
            }
  EXPECT_GT(checked, 0);
}

}  // namespace
