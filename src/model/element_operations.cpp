// The rule-guarded element operations of ZelTgtStn: every element they name passes
// IsValidElement, and bits are touched only through the raw storage, so a station never
// holds an element its group, sub-groups, kind and redundancy do not admit.
#include <cstddef>

#include "frame/keywords.h"
#include "model/model_numbers.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace {

namespace general = zel::general;
using zel::kFirstHkuNo;
using zel::kLastElement;
using zel::kLastHkuNo;

// Stands for "before the first element" in FindNextElement. It works with a given HKU too: HKU 17
// with this value starts at element 0 of HKU 17.
constexpr uint32_t kWalkStartElement = 0xFFFFFFFFu;
constexpr int kWalkStartHku = -1;

// Element families of _ZELELEMENTSCOUNT, as ranges of element numbers.
struct FamilyRange {
  // Both bounds are inclusive, so a family of one element repeats its number.
  uint32_t m_dwFirst;
  uint32_t m_dwLast;
  uint16_t _ZELELEMENTSCOUNT::*m_counter;
};
// The ranges do not overlap, so a number meets at most one row. The gaps, such as 9 to 11 or 37 to
// 39, belong to wOther, and two rows share wNestDoorFan.
constexpr FamilyRange kFamilies[] = {
    {0, 2, &_ZELELEMENTSCOUNT::wEcc},
    {3, 3, &_ZELELEMENTSCOUNT::wBus},
    {4, 4, &_ZELELEMENTSCOUNT::wCpu},
    {5, 5, &_ZELELEMENTSCOUNT::wSmt},
    {6, 6, &_ZELELEMENTSCOUNT::wDiskReas},
    {7, 7, &_ZELELEMENTSCOUNT::wDiskUsed},
    {8, 8, &_ZELELEMENTSCOUNT::wMemory},
    {12, 12, &_ZELELEMENTSCOUNT::wNotifyTemp},
    {13, 13, &_ZELELEMENTSCOUNT::wNotifyFan},
    {14, 14, &_ZELELEMENTSCOUNT::wNotifyEcc},
    {15, 15, &_ZELELEMENTSCOUNT::wNotifySmt},
    {32, 36, &_ZELELEMENTSCOUNT::wNestDoorFan},
    {40, 55, &_ZELELEMENTSCOUNT::wNestDoorFan},
    {64, 71, &_ZELELEMENTSCOUNT::wAirHddBattery},
    {80, 88, &_ZELELEMENTSCOUNT::wPower},
};

uint16_t _ZELELEMENTSCOUNT::*FamilyCounter(uint32_t elementNo) {
  for (const FamilyRange& family : kFamilies) {
    if (elementNo >= family.m_dwFirst && elementNo <= family.m_dwLast) return family.m_counter;
  }
  return &_ZELELEMENTSCOUNT::wOther;
}

// The range test comes before the table lookup; a token index of 0 marks a number within 0 to 88
// that has no keyword.
bool IsElementNumber(uint32_t elementNo) {
  return elementNo <= kLastElement && zel::ElementTokenIndex(elementNo) != 0;
}

// Element numbers named by the default selection's clearing and setting steps.
constexpr uint32_t kEcc = 0, kBus = 3, kSmt = 5, kNotifySmt = 15;
constexpr uint32_t kAirInOut[] = {64, 65};
constexpr uint32_t kGroupPCpuHkuOff[] = {64, 65, 40, 41, 44, 45, 46, 47};
constexpr uint32_t kFanN1ToN4[] = {40, 41, 42, 43};
// Includes kNotifySmt (15), which the last step sets again for a HIS station, so this clearing has
// to run before that step.
constexpr uint32_t kNeverByDefault[] = {12, 13, 14, 15, 80, 81, 82, 83};
constexpr uint32_t kBusAndEcc[] = {kBus, kEcc};
constexpr uint32_t kEccOnly[] = {kEcc};
constexpr uint32_t kBusOnly[] = {kBus};
constexpr uint32_t kType104Off[] = {64, 65, 36, 35, 34};
constexpr uint32_t kHisExtras[] = {kSmt, kNotifySmt};

// kClear skips the designation test, since removing a bit cannot leave an inadmissible element
// behind. The other two act only where IsValidElement agrees.
enum DefaultAction { kClear, kClearIfValid, kSetIfValid };

// Whether a step of the default selection applies to the station at HKU `hkuNo`.
typedef bool (*DefaultCondition)(const ZelTgtStn& stn, int hkuNo);

// Group 8 is left out of the run 6 to 12 and keeps its elements 64 and 65.
bool AirOffGroupAtCpuHku(const ZelTgtStn& stn, int hkuNo) {
  uint16_t g = stn.m_wGroup;
  return hkuNo == 0 && (g == 6 || g == 7 || g == 9 || g == 10 || g == 11 || g == 12);
}
bool GroupPAtCpuHku(const ZelTgtStn& stn, int hkuNo) { return hkuNo == 0 && stn.m_wGroup == 16; }
// Group 7 has the default map 0x20001, so its steps run at HKU 0 and again at HKU 17; this one
// takes effect in the second pass only.
bool GroupGAtHku0(const ZelTgtStn& stn, int hkuNo) { return hkuNo == 17 && stn.m_wGroup == 7; }
bool Always(const ZelTgtStn&, int) { return true; }
bool NeitherHisNorIcs(const ZelTgtStn& stn, int) { return !stn.IsHis() && !stn.IsIcs(); }
bool Type081(const ZelTgtStn& stn, int) { return stn.m_wStnTypeId == 81; }
bool Type103Or104(const ZelTgtStn& stn, int) {
  return stn.m_wStnTypeId == 103 || stn.m_wStnTypeId == 104;
}
bool Type104(const ZelTgtStn& stn, int) { return stn.m_wStnTypeId == 104; }
bool His(const ZelTgtStn& stn, int) { return stn.IsHis() != 0; }

struct DefaultStep {
  DefaultCondition m_applies;
  DefaultAction m_action;
  const uint32_t* m_elements;
  size_t m_count;
};
// The count is deduced from the array, so a list can grow without a second edit. The step keeps
// only a pointer, so the array must have static storage.
template <size_t N>
constexpr DefaultStep Step(DefaultCondition applies, DefaultAction action,
                           const uint32_t (&elements)[N]) {
  return DefaultStep{applies, action, elements, N};
}

// The steps after "set every designatable element", in order, for each default HKU.
const DefaultStep kDefaultSteps[] = {
    Step(AirOffGroupAtCpuHku, kClearIfValid, kAirInOut),
    Step(GroupPAtCpuHku, kClear, kGroupPCpuHkuOff),
    Step(GroupGAtHku0, kClear, kFanN1ToN4),
    Step(Always, kClear, kNeverByDefault),
    Step(NeitherHisNorIcs, kClear, kBusOnly),
    Step(Type081, kClear, kBusAndEcc),
    Step(Type103Or104, kClear, kEccOnly),
    Step(Type104, kClear, kType104Off),
    Step(His, kSetIfValid, kHisExtras),
};

}  // namespace

// Away from the primary HKU the rules also read m_dwDevMap, so the HKU's bit must be in the map
// before its elements can be set.
int ZelTgtStn::SetElement(int hkuNo, uint32_t elementNo, int flag) {
  if (!IsValidElement(hkuNo, elementNo)) return general::kElementInvalid;
  SetElementBit(hkuNo, elementNo, flag);
  return 0;
}

int ZelTgtStn::TestElement(int hkuNo, uint32_t elementNo) const {
  return IsValidElement(hkuNo, elementNo) ? 0 : general::kElementInvalid;
}

// A group without a primary HKU has an empty HKU map as well, so the test then ends in
// kElementInvalid.
int ZelTgtStn::TestElement(uint32_t elementNo) const {
  return TestElement(QueryPrimaryHkuNo(), elementNo);
}

// On either failure *value is left as it was.
int ZelTgtStn::QueryElement(int hkuNo, uint32_t elementNo, int* value) const {
  if (!zel::platform::IsWritable(value, sizeof *value)) return general::kInvalidArgument;
  if (!IsValidElement(hkuNo, elementNo)) return general::kElementInvalid;
  *value = QueryElementBit(hkuNo, elementNo);
  return 0;
}

int ZelTgtStn::QueryElement(uint32_t elementNo, int* value) const {
  return QueryElement(QueryPrimaryHkuNo(), elementNo, value);
}

// The two arguments are the walk's cursor: pass -1 and 0xFFFFFFFF first, then hand back each
// result unchanged. The order is ascending by HKU, then by element, and the cursor is written only
// when an element is found.
int ZelTgtStn::FindNextElement(int* hkuNo, uint32_t* elementNo) const {
  if (!zel::platform::IsReadable(hkuNo, sizeof *hkuNo) ||
      !zel::platform::IsWritable(hkuNo, sizeof *hkuNo) ||
      !zel::platform::IsReadable(elementNo, sizeof *elementNo) ||
      !zel::platform::IsWritable(elementNo, sizeof *elementNo)) {
    return general::kInvalidArgument;
  }
  int hku = *hkuNo;
  uint32_t element = *elementNo;
  // A position outside the walk ends it at once (and never overflows the HKU number).
  if (hku < kWalkStartHku || hku > kLastHkuNo) return general::kNoMoreData;
  if (hku == kWalkStartHku) hku = kFirstHkuNo;
  if (element == kWalkStartElement) {
    element = 0;
  } else if (++element > kLastElement) {
    element = 0;
    ++hku;
  }
  while (zel::IsHkuNo(hku)) {
    // An HKU the group does not allow is skipped with the element number kept.
    if (CheckHkuInGroup(m_wGroup, hku) != 0) {
      // In group 7, which allows HKUs 0 and 17 to 20, a cursor of HKU 3 and element 40 therefore
      // resumes at HKU 17 with element 41.
      ++hku;
      continue;
    }
    for (; element <= kLastElement; ++element) {
      if (IsValidElement(hku, element) && QueryElementBit(hku, element)) {
        *hkuNo = hku;
        *elementNo = element;
        return 0;
      }
    }
    element = 0;
    ++hku;
  }
  return general::kNoMoreData;
}

// Admits every HKU of the group, whether or not it holds elements: group 7 gives 0x1E0001.
// UpdateDevMap narrows the map to the HKUs in use.
void ZelTgtStn::SetEditableDevMap() {
  uint32_t devMap = 0;
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    if (CheckHkuInGroup(m_wGroup, hku) == 0) devMap |= zel::HkuBit(hku);
  }
  m_dwDevMap = devMap;
}

// Reaches only HKUs that are primary or in m_dwDevMap; bits the rules do not admit keep their
// value.
void ZelTgtStn::SetEditableElements(int flag) {
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    for (uint32_t element = 0; element <= kLastElement; ++element) {
      if (IsValidElement(hku, element)) SetElementBit(hku, element, flag);
    }
  }
}

void ZelTgtStn::ClearElements() {
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    for (uint32_t element = 0; element <= kLastElement; ++element) {
      // Asks for an element number instead of IsValidElement, so unit bits set under another group
      // or device map go too. SetElementBit drops the station-wide bits when the loop reaches the
      // primary HKU.
      if (IsElementNumber(element)) SetElementBit(hku, element, 0);
    }
  }
}

// Adds to what is already set: HKUs outside the default map are not touched, so call ClearElements
// first for a pure default. A default HKU other than the primary one gets elements only if
// m_dwDevMap holds it.
void ZelTgtStn::SetDefaultElements() {
  uint32_t defaultMap = GroupDefaultDevMap(m_wGroup);
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    if (!(defaultMap & zel::HkuBit(hku))) continue;
    for (uint32_t element = 0; element <= kLastElement; ++element) {
      if (IsValidElement(hku, element)) SetElementBit(hku, element, 1);
    }
    for (const DefaultStep& step : kDefaultSteps) {
      if (!step.m_applies(*this, hku)) continue;
      for (size_t i = 0; i < step.m_count; ++i) {
        uint32_t element = step.m_elements[i];
        // "Only where designatable" is judged at the HKU the step runs at (CPUHKU for the
        // air sensors).
        if (step.m_action != kClear && !IsValidElement(hku, element)) continue;
        SetElementBit(hku, element, step.m_action == kSetIfValid ? 1 : 0);
      }
    }
  }
}

int ZelTgtStn::UpdateDevMap() {
  // Every HKU passes the DevMap test while the elements are counted.
  m_dwDevMap = 0xFFFFFFFFu;
  // Collected apart from m_dwDevMap, because the counting below still reads the member.
  uint32_t devMap = 0;
  for (int hku = kFirstHkuNo; hku <= kLastHkuNo; ++hku) {
    if (CheckHkuInGroup(m_wGroup, hku) != 0) continue;
    _ZELELEMENTSCOUNT counts;
    // counts is filled only on a return of 0, so that test must come first.
    if (QueryElementsCount(hku, &counts) == 0 && counts.wTotal > 0) devMap |= zel::HkuBit(hku);
  }
  m_dwDevMap = devMap;
  return 0;
}

// An HKU number outside 0 to 20 fails the group test and gives kNotInThisGroup. *counts is written
// only on success.
int ZelTgtStn::QueryElementsCount(int hkuNo, ZELELEMENTSCOUNT* counts) const {
  if (!zel::platform::IsWritable(counts, sizeof *counts)) return general::kInvalidArgument;
  if (CheckHkuInGroup(m_wGroup, hkuNo) != 0) return general::kNotInThisGroup;
  // CPUHKU counts whatever the DevMap says.
  if (hkuNo != 0 && CheckHkuInDevMap(m_dwDevMap, hkuNo) != 0) return general::kInvalidHkuNo;
  _ZELELEMENTSCOUNT result = {};
  for (uint32_t element = 0; element <= kLastElement; ++element) {
    if (!IsValidElement(hkuNo, element) || !QueryElementBit(hkuNo, element)) continue;
    // Each element raises one family counter and the total: elements 0, 40 and 41 give wEcc 1,
    // wNestDoorFan 2 and wTotal 3.
    ++(result.*FamilyCounter(element));
    ++result.wTotal;
  }
  *counts = result;
  return 0;
}
