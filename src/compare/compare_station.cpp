// Comparison of two target stations: the station header items, then (when the headers
// agree) the element bits, each with its verdict line.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compare/compare_writers.h"
#include "compare/report_words.h"
#include "frame/text_buffer.h"
#include "zelcfg.h"

namespace zel {
namespace {

// What one side shows for a header item. Items either compare their text (names and
// addresses) or a number whose shown form may be a word (group, sub-group bits, kind,
// redundancy); items without a word show the number itself.
struct ItemValue {
  char text[20];
  bool hasText;
  int32_t number;
};

using ItemReader = ItemValue (*)(const ZelTgtStn&);

struct HeaderItem {
  const char* line;    // written with the marker, then the Local and the Remote value
  bool comparesText;   // true: equal when the texts are; false: when the numbers are
  ItemReader read;
};

ItemValue Number(int32_t number) {
  ItemValue v{};
  v.number = number;
  return v;
}

ItemValue Word(int32_t number, const char* word) {
  ItemValue v{};
  v.number = number;
  v.hasText = true;
  BoundedText(word, sizeof v.text - 1, v.text, sizeof v.text);
  return v;
}

// A text field of the record, read no further than its own capacity.
template <size_t N>
ItemValue Text(const char* field, const char (&)[N]) {
  ItemValue v{};
  v.hasText = true;
  BoundedText(field, N, v.text, sizeof v.text);
  return v;
}

ItemValue ReadDomainNo(const ZelTgtStn& s) { return Number(s.DomainNo()); }
ItemValue ReadStnNo(const ZelTgtStn& s) { return Number(s.StnNo()); }
ItemValue ReadStnType(const ZelTgtStn& s) { return Text(s.StnType(), s.m_szStnType); }
ItemValue ReadEtherHostName(const ZelTgtStn& s) {
  return Text(s.EtherHostName(), s.m_szEtherHostName);
}
ItemValue ReadEtherIpAddress(const ZelTgtStn& s) {
  return Text(s.EtherIpAddress(), s.m_szEtherIpAddress);
}
ItemValue ReadXnetHostName(const ZelTgtStn& s) {
  return Text(s.XnetHostName(), s.m_szXnetHostName);
}
ItemValue ReadXnetIpAddress(const ZelTgtStn& s) {
  return Text(s.XnetIpAddress(), s.m_szXnetIpAddress);
}
ItemValue ReadStnTypeId(const ZelTgtStn& s) { return Number(s.StnTypeId()); }
ItemValue ReadGroup(const ZelTgtStn& s) { return Word(s.Group(), s.QueryGroupName()); }
template <int Bit>
ItemValue ReadSubGroup(const ZelTgtStn& s) {
  bool set = ((s.m_wSubGroup >> Bit) & 1) != 0;
  return Word(set ? 1 : 0, YesNo(set));
}
ItemValue ReadStnKind(const ZelTgtStn& s) {
  return Word(s.QueryStnKind(), s.QueryStnKindName());
}
// SINGLE_R and SINGLE_L (or DUAL_R and DUAL_L) differ although both show the same word.
ItemValue ReadRedundancy(const ZelTgtStn& s) {
  return Word(s.GetRedundancy(), YesNo(s.IsDual() != 0));
}

const HeaderItem kHeaderItems[] = {
    {"     %s Domain# ............................... %02d              %02d\n", false,
     ReadDomainNo},
    {"     %s Station# .............................. %02d              %02d\n", false,
     ReadStnNo},
    {"     %s Station Type .......................... %-8s        %-8s\n", true, ReadStnType},
    {"     %s Ether Host Name ....................... %-8s        %-8s\n", true,
     ReadEtherHostName},
    {"     %s Ethernet IP Address ................... %-15s %-15s\n", true,
     ReadEtherIpAddress},
    {"     %s Xnet Host Name ........................ %-8s        %-8s\n", true,
     ReadXnetHostName},
    {"     %s X-net IP Address ...................... %-15s %-15s\n", true,
     ReadXnetIpAddress},
    {"     %s Station Type ID ....................... %4d            %4d\n", false,
     ReadStnTypeId},
    {"     %s Capability Group ...................... %-8s        %-8s\n", false, ReadGroup},
    {"     %s ECC Monitoring Capability ............. %-8s        %-8s\n", false,
     ReadSubGroup<0>},
    {"     %s BUS Monitoring Capability ............. %-8s        %-8s\n", false,
     ReadSubGroup<1>},
    {"     %s CPU Monitoring Capability ............. %-8s        %-8s\n", false,
     ReadSubGroup<2>},
    {"     %s S.M.A.R.T. Monitoring Capability ...... %-8s        %-8s\n", false,
     ReadSubGroup<3>},
    {"     %s DISK Monitoring Capability ............ %-8s        %-8s\n", false,
     ReadSubGroup<4>},
    {"     %s MEMORY Monitoring Capability .......... %-8s        %-8s\n", false,
     ReadSubGroup<5>},
    {"     %s Station Attribute ..................... %-8s        %-8s\n", false,
     ReadStnKind},
    {"     %s Dual Station .......................... %-8s        %-8s\n", false,
     ReadRedundancy},
};

bool ItemEqual(const HeaderItem& item, const ItemValue& a, const ItemValue& b) {
  if (item.comparesText) return std::strcmp(a.text, b.text) == 0;
  return a.number == b.number;
}

// The line format is constant; the values are passed as arguments, never as formats.
void WriteItemLine(TextBuffer& out, const HeaderItem& item, const ItemValue& a,
                   const ItemValue& b) {
  const char* marker = Marker(false);
  if (a.hasText) {
    out.Format(item.line, marker, a.text, b.text);
  } else {
    out.Format(item.line, marker, static_cast<int>(a.number), static_cast<int>(b.number));
  }
}

const char kHeaderRule[] =
    "        --------------------------------------- --------------- ---------------\n";

void WriteHeaderTableHead(TextBuffer& out) {
  out.Lines("        Station Header Item(s)                  Local           Remote\n");
  out.Lines("        Item Name                               Configuration   Configuration\n");
  out.Lines(kHeaderRule);
}

// Whether two text fields show the same text as a Text item: the same characters up to the
// field's capacity or its end.
template <size_t N>
bool SameText(const char* a, const char* b, const char (&)[N]) {
  return std::strncmp(a, b, N) == 0;
}

// Whether every item of kHeaderItems is equal on both sides, tested on the fields
// themselves: the common case, which needs none of the values that the lines show.
bool HeaderItemsAgree(const ZelTgtStn& a, const ZelTgtStn& b) {
  static_assert(sizeof kHeaderItems / sizeof kHeaderItems[0] == 17,
                "every item of kHeaderItems is tested here");
  constexpr uint16_t kShownSubGroups = 0x3F;  // ReadSubGroup<0> to ReadSubGroup<5>
  return a.DomainNo() == b.DomainNo() && a.StnNo() == b.StnNo() &&
         SameText(a.StnType(), b.StnType(), a.m_szStnType) &&
         SameText(a.EtherHostName(), b.EtherHostName(), a.m_szEtherHostName) &&
         SameText(a.EtherIpAddress(), b.EtherIpAddress(), a.m_szEtherIpAddress) &&
         SameText(a.XnetHostName(), b.XnetHostName(), a.m_szXnetHostName) &&
         SameText(a.XnetIpAddress(), b.XnetIpAddress(), a.m_szXnetIpAddress) &&
         a.StnTypeId() == b.StnTypeId() && a.Group() == b.Group() &&
         ((a.m_wSubGroup ^ b.m_wSubGroup) & kShownSubGroups) == 0 &&
         a.QueryStnKind() == b.QueryStnKind() && a.GetRedundancy() == b.GetRedundancy();
}

}  // namespace

int CompareStationHeader(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out) {
  if (HeaderItemsAgree(local, remote)) return 1;
  bool headWritten = false;
  for (const HeaderItem& item : kHeaderItems) {
    ItemValue mine = item.read(local);
    ItemValue other = item.read(remote);
    if (ItemEqual(item, mine, other)) continue;
    if (!headWritten) {
      WriteHeaderTableHead(out);
      headWritten = true;
    }
    WriteItemLine(out, item, mine, other);
  }
  if (!headWritten) return 1;
  out.Lines(kHeaderRule).LineEnd();
  return 0;
}

int CompareStation(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out) {
  if (CompareStationHeader(local, remote, out) == 0) {
    out.Lines(
        "        !!!! Station Headers are different. Element details are omitted. !!!!\n\n");
    return 0;
  }
  out.Lines("        ==== Station Headers are the same. ====\n\n");
  if (CompareStationElements(local, remote, out) == 0) {
    out.Lines("        !!!! Element details are different as above. !!!!\n\n");
    return 0;
  }
  out.Lines("        ==== Element details are the same. ====\n\n");
  return 1;
}

}  // namespace zel

int ZelTgtStn::CompareHeader(const ZelTgtStn& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareStationHeader(*this, remote, text);
}

int ZelTgtStn::CompareTgtStn(const ZelTgtStn& remote, FILE* out) const {
  zel::TextBuffer text(out);
  return zel::CompareStation(*this, remote, text);
}
