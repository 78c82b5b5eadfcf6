// The STN, TBC and STNI line parsers shared by the target station file and the station list.
#include "tgtfile/station_parsers.h"

#include <cstring>

#include "frame/fault_links.h"
#include "frame/field_copy.h"
#include "frame/keywords.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/reporter.h"
#include "frame/result_codes.h"
#include "frame/suggestions.h"
#include "frame/tokenizer.h"
#include "model/bus_numbers.h"
#include "model/group_tables.h"
#include "model/model_numbers.h"
#include "model/tbc_stat_rule.h"
#include "model/tgt_stn_access.h"
#include "platform/inlining.h"
#include "tgtfile/save_survival.h"

namespace zel {
namespace {

// Makes `token` the error caret and returns it. The parsers find the thread's parse state
// once per line and hand it down.
TokenItem* Caret(ParseState& ps, TokenItem* token) {
  ps.m_pCurToken = token;
  return token;
}

bool IsEnd(const TokenItem* t) { return t->m_lKind == kTokEnd; }
bool IsNumber(const TokenItem* t) { return t->m_lKind == kTokNumber; }
bool IsKeyword(const TokenItem* t) { return t->m_lKind == kTokKeyword; }
const TokenContext* EntryOf(const TokenItem* t) { return TokenContextAt(t->m_lValue); }
int32_t ClassOf(const TokenItem* t) { return EntryOf(t)->m_lClass; }
bool IsElementKeyword(const TokenItem* t) {
  return IsKeyword(t) && ((kElementClassBits >> ClassOf(t)) & 1u) != 0;
}


bool IsPerfClass(int32_t c) { return c >= kClassPerfMemory && c <= kClassPerfEcc; }
bool IsStatClass(int32_t c) { return c >= kClassStatAir && c <= kClassStatPower; }

// A number field whose low 16 bits must pass `inRange`; `rangeFault` when they do not.
int32_t TakeNumber16(ParseState& ps, TokenItem* t, bool (*inRange)(uint16_t),
                     int32_t rangeFault, uint16_t* out) {
  Caret(ps, t);
  if (!IsNumber(t)) return parse::kNotDecimal;
  *out = static_cast<uint16_t>(t->m_lValue);
  if (ps.m_bDetailed) WarnIfNumberCut16(t);
  return inRange(*out) ? 0 : rangeFault;
}

// The bus address in the fields `t` (domain, -6 when out of range) and `t + 1` (station,
// -7), each admitted by `inRange`.
int32_t TakeBusAddress(ParseState& ps, TokenItem* t, bool (*inRange)(uint16_t),
                       uint16_t* domainNo, uint16_t* stnNo) {
  const int32_t code = TakeNumber16(ps, t, inRange, parse::kInvalidDomainNo, domainNo);
  if (code != 0) return code;
  return TakeNumber16(ps, t + 1, inRange, parse::kInvalidStnNo, stnNo);
}

// The station a TBC or STNI line adds to, addressed by the fields `t` and `t + 1`: -25 when
// no station line before gave that address.
int32_t FindAddressedStation(ParseState& ps, TokenItem* t, bool (*inRange)(uint16_t),
                             StationLookupFn lookup, void* context, ZelTgtStn** stn) {
  uint16_t domainNo = 0;
  uint16_t stnNo = 0;
  const int32_t code = TakeBusAddress(ps, t, inRange, &domainNo, &stnNo);
  if (code != 0) return code;
  *stn = lookup(context, domainNo, stnNo);
  if (*stn != nullptr) return parse::kOk;
  RelateToRejectedStation(ps, domainNo, stnNo);
  return parse::kTbcWithoutStn;
}

// A keyword field of class `cls`: -23 missing, -3 not a keyword, `classFault` other class.
int32_t TakeKeyword(ParseState& ps, TokenItem* t, int32_t cls, int32_t classFault) {
  Caret(ps, t);
  ps.m_dwExpectedClasses = ClassBit(cls);
  if (IsEnd(t)) return parse::kKeywordMissing;
  if (!IsKeyword(t)) return parse::kWrongKeyword;
  return ClassOf(t) == cls ? 0 : classFault;
}

// ORs one sub-group keyword into the record; GROUP_X stations have all sub-groups.
void AddSubGroup(ZelTgtStn* stn, const TokenItem* t) {
  stn->m_wSubGroup = static_cast<uint16_t>(stn->m_wSubGroup |
                                           ((EntryOf(t)->m_dwValue >> 26) & 0x3F));
  if (stn->m_wGroup == kGroupX) stn->m_wSubGroup = kGroupX;
}

// The four compulsory sub-groups, then the optional fifth and sixth. Leaves `*t` at the
// station kind field.
int32_t TakeSubGroups(ParseState& ps, ZelTgtStn* stn, TokenItem** t) {
  for (int i = 0; i < 4; ++i) {
    int32_t code = TakeKeyword(ps, ++*t, kClassSubGroup, parse::kNotSubGroupKeyword);
    if (code != 0) return code;
    AddSubGroup(stn, *t);
  }
  TokenItem* next = Caret(ps, ++*t);
  ps.m_dwExpectedClasses = ClassBit(kClassSubGroup) | ClassBit(kClassStnKind);
  if (IsEnd(next)) return parse::kKeywordMissing;
  if (!IsKeyword(next)) return parse::kWrongKeyword;
  if (ClassOf(next) != kClassSubGroup) return 0;   // it is the station kind
  AddSubGroup(stn, next);
  int32_t code = TakeKeyword(ps, ++*t, kClassSubGroup, parse::kNotSubGroupKeyword);
  if (code != 0) return code;
  AddSubGroup(stn, *t);
  ++*t;
  return 0;
}

// ICS and HIS stations are written SINGLE, FCS and BCV stations SINGLE_R or SINGLE_L.
int32_t CheckSingleKeyword(const ZelTgtStn* stn, int32_t keyword) {
  if (stn->m_wGroup == kGroupX) return 0;
  const uint32_t f = stn->m_dwFlags;
  if ((f & (kFlagIcs | kFlagHis)) && (keyword == kKwSingleR || keyword == kKwSingleL))
    return parse::kWrongSingle;
  if ((f & (kFlagFcs | kFlagBcv)) && keyword == kKwSingle) return parse::kWrongSingle;
  return 0;
}

void SetDevMapBit(ZelTgtStn* stn, int hku) {
  if (IsHkuNo(hku)) stn->m_dwDevMap |= HkuBit(hku);
}

// The keyword entry of an element field, which becomes the caret; null when the field is
// no keyword (-3 is reported).
const TokenContext* ElementEntry(ParseState& ps, TokenItem* t) {
  ps.m_pCurToken = t;
  if (!IsKeyword(t)) {
    ReportParseError(parse::kWrongKeyword);
    return nullptr;
  }
  return EntryOf(t);
}

// The status element bits a line has accepted for a unit and not yet put into the unit's
// block: kept in a register while the line is read, rather than read back from memory and
// written again for every element. `any` tells whether an element was accepted that gives
// the unit its bit of the DevMap.
struct PendingUnitBits {
  uint64_t stat = 0;
  bool any = false;
};

// Puts the pending bits of a unit (its block of m_wData, its bit of the DevMap) into `stn`.
void FlushUnitBits(ZelTgtStn* stn, uint16_t* block, uint32_t devBit, PendingUnitBits& pending) {
  AddStatBitsToBlock(block, pending.stat);
  if (pending.any) stn->m_dwDevMap |= devBit;
  pending = PendingUnitBits{};
}

// In a detailed check, after an element was accepted for a unit: the unit's bit of the
// DevMap, which the save survival reads, set at once (status bits may still be pending),
// and the warning when Save would not write the element back.
ZEL_ALWAYS_INLINE void WarnIfAcceptedNotSaved(ZelTgtStn* stn, uint32_t devBit,
                                              UnitSurvival& survival, const TokenItem* t) {
  stn->m_dwDevMap |= devBit;
  survival.WarnIfElementNotSaved(t);
}

// Whether every status element keyword has a bit in a unit's block (StatBitOfValue is not
// 0), so that a repeat of one shows in the bits: looked at once in the keyword table.
bool EveryStatElementHasBit() {
  static const bool kEvery = [] {
    for (int32_t k = 1; k < kKeywordCount; ++k) {
      const TokenContext* e = TokenContextAt(k);
      if (IsStatClass(e->m_lClass) && StatBitOfValue(e->m_dwValue) == 0) return false;
    }
    return true;
  }();
  return kEvery;
}

// The element list of a line in a detailed check. Repeats are found as the line's sets are
// built: a status element of the common case whose bit is set already, or a keyword of the
// full step (noted in a set of keywords) met before; the same keyword takes the same step
// all along a line. The elements of a run the common case accepted are tested for their save
// survival together when the run ends (at a field the full step takes, and at the end of the
// list): their status bits against the unit's lost bits, a few word operations.
class DetailedElements {
 public:
  // For the list from `first`; `readFrom` is the first field of the line whose keywords the
  // parser knows: none of the fields from there to `first` holds an element keyword, unless
  // `elementBefore`.
  DetailedElements(const TokenItem* readFrom, const TokenItem* first, bool elementBefore)
      : m_readFrom(readFrom),
        m_runFrom(first),
        m_again(static_cast<uint64_t>(elementBefore || !EveryStatElementHasBit())) {}

  // The status bit `bit` of an element the common case accepted, before it is added to
  // `pending`.
  ZEL_ALWAYS_INLINE void NoteStat(const PendingUnitBits& pending, uint64_t bit) {
    m_again |= pending.stat & bit;
  }

  // The field `t`, which the full step takes next, ends the run of accepted elements: they
  // gave the unit its bit `devBit` of the DevMap (which the save survival of the field
  // reads), and are tested.
  void EndRun(ZelTgtStn* stn, uint32_t devBit, UnitSurvival& survival,
              const PendingUnitBits& pending, const TokenItem* t) {
    TestRun(stn, devBit, survival, pending, t);
    if (IsKeyword(t)) NoteKeyword(t);
  }
  // The full step took the field `t`: a run may begin after it.
  void AfterFullStep(const TokenItem* t) { m_runFrom = t + 1; }

  // The list has ended at `end`: the last run is tested, and what the lint reads is left in
  // the parse state.
  void End(ParseState& ps, ZelTgtStn* stn, uint32_t devBit, UnitSurvival& survival,
           const PendingUnitBits& pending, const TokenItem* end) {
    TestRun(stn, devBit, survival, pending, end);
    ps.m_pKeywordsReadFrom = m_readFrom;
    ps.m_bElementKeywordAgain = m_again != 0;
  }

 private:
  void TestRun(ZelTgtStn* stn, uint32_t devBit, UnitSurvival& survival,
               const PendingUnitBits& pending, const TokenItem* to) {
    if (m_runFrom == to) return;
    stn->m_dwDevMap |= devBit;
    // A line that may repeat a keyword (or have elements without a bit) has the run tested
    // element by element.
    const uint64_t unknown = m_again != 0 ? ~uint64_t{0} : 0;
    survival.WarnIfStatElementsNotSaved(m_runFrom, to, pending.stat | unknown);
  }
  void NoteKeyword(const TokenItem* keyword) {
    // The index of a keyword token is one of the table's, below 128.
    const uint32_t k = static_cast<uint32_t>(keyword->m_lValue) % 128;
    const uint64_t bit = uint64_t{1} << (k % 64);
    m_again |= m_keywords[k / 64] & bit;
    m_keywords[k / 64] |= bit;
  }

  const TokenItem* const m_readFrom;
  const TokenItem* m_runFrom;  // the first element of the current run
  uint64_t m_keywords[2] = {0, 0};  // of the fields the full step took
  uint64_t m_again;
};

// The common case of TakeStnElement and TakeTbcElement, for a line whose status elements
// are decided by one test of their entry, `admits`: a status element it admits, whose bit is
// added to `pending` with no caret set (no fault is reported for it). False for any other
// field, which the full step then takes, and reports, in full.
// In a detailed check `detailed` notes the element's bit first.
template <typename Admits>
ZEL_ALWAYS_INLINE bool TakeAdmittedStatElement(PendingUnitBits& pending, const TokenItem* t,
                                               Admits admits,
                                               DetailedElements* detailed = nullptr) {
  if (!IsKeyword(t)) return false;
  const TokenContext* e = EntryOf(t);
  if (!IsStatClass(e->m_lClass) || !admits(e)) return false;
  const uint64_t bit = StatBitOfValue(e->m_dwValue);
  if (detailed != nullptr) detailed->NoteStat(pending, bit);
  pending.stat |= bit;
  pending.any = true;
  return true;
}

// One element of an STN line, filed under the primary HKU `hku` (whose save survival is
// `survival`). Faults are reported. The element lists are the bulk of a file, so the caret is
// set on the parse state the caller holds rather than by finding the thread's state again for
// every element.
ZEL_ALWAYS_INLINE void TakeStnElement(ParseState& ps, ZelTgtStn* stn, TokenItem* t, int hku,
                                      UnitSurvival& survival) {
  const TokenContext* e = ElementEntry(ps, t);
  if (e == nullptr) return;
  const int32_t c = e->m_lClass;
  int32_t code;
  if (IsPerfClass(c)) {
    code = ZelTgtStn::CheckPerfElement(stn->m_wGroup, stn->m_wSubGroup, stn->m_dwFlags, e);
    if (code == 0) TgtStnAccess::SetPerfBit(stn, e);
  } else if (IsStatClass(c)) {
    code = ZelTgtStn::CheckStnStatElement(stn->m_wGroup, stn->m_dwFlags, e);
    if (code == 0) {
      TgtStnAccess::SetStatBit(stn, e, hku);
      SetDevMapBit(stn, hku);
    }
  } else if (c == kClassNotify) {
    code = ZelTgtStn::CheckNotifyElement(stn->m_wGroup, stn->m_wSubGroup, e);
    if (code == 0) TgtStnAccess::SetNotifyBit(stn, e);
  } else {
    code = parse::kNotElement;
  }
  if (code == 0) {
    if (ps.m_bDetailed) survival.WarnIfElementNotSaved(t);
  } else {
    ReportParseError(code);
  }
}

// What a TBC line fixes for all its elements: the station, its HKU and whether that HKU is
// the group's primary one (the only place for station-wide elements), the status element
// rule of that HKU, and the HKU's block of element bits.
struct TbcUnit {
  ZelTgtStn* stn;
  int hku;
  bool primary;
  TbcStatRule statRule;
  uint16_t* block;
  uint32_t devBit;  // the HKU's bit of m_dwDevMap
};

// One element of a TBC line. Faults are reported. Accepted status elements wait in
// `pending`.
void TakeTbcElement(ParseState& ps, const TbcUnit& unit, UnitSurvival& survival,
                    PendingUnitBits& pending, TokenItem* t) {
  const TokenContext* e = ElementEntry(ps, t);
  if (e == nullptr) return;
  ZelTgtStn* stn = unit.stn;
  const int32_t c = e->m_lClass;
  int32_t code;
  if (IsStatClass(c)) {
    // Most elements of a file are status elements of TBC lines.
    code = unit.statRule.Check(e);
    if (code == 0) pending.stat |= StatBitOfValue(e->m_dwValue);
  } else if (IsPerfClass(c)) {
    code = !unit.primary ? parse::kNotPerfElement
                         : ZelTgtStn::CheckPerfElement(stn->m_wGroup, stn->m_wSubGroup,
                                                       stn->m_dwFlags, e);
    if (code == 0) TgtStnAccess::SetPerfBit(stn, e);
  } else if (c == kClassNotify) {
    code = !unit.primary ? parse::kNotPerfElement
                         : ZelTgtStn::CheckNotifyElement(stn->m_wGroup, stn->m_wSubGroup, e);
    if (code == 0) TgtStnAccess::SetNotifyBit(stn, e);
  } else {
    code = parse::kNotElement;
  }
  if (code == 0) {
    pending.any = true;
    if (ps.m_bDetailed) WarnIfAcceptedNotSaved(stn, unit.devBit, survival, t);
  } else {
    ReportParseError(code);
  }
}

// The elements of a TBC line (`tokens`) in a detailed check, kept apart from the plain
// load's loop.
ZEL_NOINLINE void TakeTbcElementsDetailed(ParseState& ps, const TbcUnit& unit,
                                          UnitSurvival& survival, PendingUnitBits& pending,
                                          TokenItem* tokens) {
  const bool quick = unit.statRule.ChecksMapOnly();
  const auto admitted = [&unit](const TokenContext* e) { return unit.statRule.MapAdmits(e); };
  // The fields before the list are numbers and the unit's keyword.
  DetailedElements detailed(&tokens[1], &tokens[4], false);
  TokenItem* t = &tokens[4];
  for (; !IsEnd(t); ++t) {
    if (quick && TakeAdmittedStatElement(pending, t, admitted, &detailed)) continue;
    detailed.EndRun(unit.stn, unit.devBit, survival, pending, t);
    TakeTbcElement(ps, unit, survival, pending, t);
    detailed.AfterFullStep(t);
  }
  detailed.End(ps, unit.stn, unit.devBit, survival, pending, t);
}

// Copies a text field of at most `capacity` - 1 characters; -23 when the field is missing.
int32_t TakeText(ParseState& ps, TokenItem* t, char* out, uint32_t capacity, TextField field) {
  Caret(ps, t);
  if (IsEnd(t)) return parse::kKeywordMissing;
  CopyIntoField(out, t->m_pszText, capacity);  // a token of the line: nothing to probe
  // A copy that ends before the field's last character was not cut.
  if (ps.m_bDetailed && (capacity < 2 || out[capacity - 2] != '\0'))
    WarnIfTextCut(t, t->m_pszText, out, capacity, field);
  return 0;
}

// A text `read` of an STNI line (field `at`) that the station does not take, as it keeps its
// own `kept`: warns when the two differ.
void WarnIfNotUsed(const TokenItem* at, const char* read, const char* kept, TextField field) {
  if (kept[0] != '\0' && std::strcmp(read, kept) != 0) WarnValueNotUsed(at, field, kept);
}

// A station whose line was accepted: its line, and that of its primary unit when the line
// gave that unit an element, for the related lines of later faults.
void NoteAcceptedStation(ParseState& ps, const ZelTgtStn* stn, int hku) {
  NoteStationDefined(ps, stn->m_wDomainNo, stn->m_wStnNo);
  if (IsHkuNo(hku) && (stn->m_dwDevMap & HkuBit(hku)) != 0)
    NoteUnitDefined(ps, stn->m_wDomainNo, stn->m_wStnNo, hku);
}

}  // namespace

int32_t ParseStnTokens(ZelTgtStn* stn, TokenItem* beforeDomain, StationLookupFn lookup,
                       void* context) {
  return ParseStnTokens(CurrentParseState(), stn, beforeDomain, lookup, context);
}

int32_t ParseStnTokens(ParseState& ps, ZelTgtStn* stn, TokenItem* beforeDomain,
                       StationLookupFn lookup, void* context) {
  stn->m_dwFlags = 0;
  stn->m_wSubGroup = 0;
  stn->m_dwDevMap = 0;
  TokenItem* t = beforeDomain + 1;

  int32_t code = TakeBusAddress(ps, t, IsBusOrOffBus, &stn->m_wDomainNo, &stn->m_wStnNo);
  if (code != 0) return code;
  if (lookup(context, stn->m_wDomainNo, stn->m_wStnNo) != nullptr) {
    RelateToStation(ps, stn->m_wDomainNo, stn->m_wStnNo);
    return parse::kStnRepeated;
  }

  t += 2;
  code = TakeText(ps, t, stn->m_szStnType, sizeof stn->m_szStnType, TextField::kStnType);
  if (code != 0) return code;

  Caret(ps, ++t);
  if (IsEnd(t)) return parse::kKeywordMissing;
  if (!IsNumber(t)) return parse::kNotDecimal;
  stn->m_wStnTypeId = static_cast<uint16_t>(t->m_lValue);
  if (ps.m_bDetailed) WarnIfNumberCut16(t);
  // Only one station type lives outside the domains.
  if (!(IsBusNumber(stn->m_wDomainNo) && IsBusNumber(stn->m_wStnNo)) &&
      stn->m_wStnTypeId != kOffBusStnTypeId)
    return parse::kInvalidDomainNo;

  code = TakeKeyword(ps, ++t, kClassGroup, parse::kNotGroupKeyword);
  if (code != 0) return code;
  stn->m_wGroup = static_cast<uint16_t>(EntryOf(t)->m_dwValue);
  const TokenItem* groupToken = t;  // the group decides the primary unit

  code = TakeSubGroups(ps, stn, &t);
  if (code != 0) return code;

  code = TakeKeyword(ps, t, kClassStnKind, parse::kNotStnKind);
  if (code != 0) return code;
  stn->m_dwFlags |= EntryOf(t)->m_dwValue;
  code = ZelTgtStn::CheckStnKindInGroup(stn->m_wGroup, stn->m_dwFlags);
  if (code != 0) return code;

  code = TakeKeyword(ps, ++t, kClassRedundancy, parse::kNotRedundancy);
  if (code != 0) return code;
  code = CheckSingleKeyword(stn, t->m_lValue);
  if (code != 0) return code;
  stn->m_dwFlags |= EntryOf(t)->m_dwValue;
  code = ZelTgtStn::CheckDualInGroup(stn->m_wGroup, stn->m_dwFlags);
  if (code != 0) return code;

  const int hku = stn->QueryPrimaryHkuNo();
  if (!IsHkuNo(hku)) ReportParseError(parse::kInvalidHkuNo);

  ps.m_dwExpectedClasses = kElementClassBits;
  UnitSurvival survival(ps, *stn, hku);
  // A dual station of a group other than GROUP_X, with a primary HKU: its status elements
  // are decided by the group's bit in their station map alone.
  const bool quick =
      stn->m_wGroup != kGroupX && (stn->m_dwFlags & kFlagDual) != 0 && IsHkuNo(hku);
  PendingUnitBits pending;
  const uint32_t groupBit = GroupMapBit(stn->m_wGroup);
  const auto inGroup = [groupBit](const TokenContext* e) {
    return (e->m_dwStnGroupMap & groupBit) != 0;
  };
  if (!ps.m_bDetailed) {
    for (++t; !IsEnd(t); ++t) {
      if (quick && TakeAdmittedStatElement(pending, t, inGroup)) continue;
      TakeStnElement(ps, stn, t, hku, survival);
    }
  } else {
    // Of the fields before the list only the station type is a text, which may read as a
    // keyword; the others are numbers and keywords of their own classes.
    DetailedElements detailed(beforeDomain + 1, t + 1, IsElementKeyword(beforeDomain + 3));
    // Runs of admitted elements are taken only on the quick path, whose HKU is a number.
    const uint32_t unitBit = quick ? HkuBit(hku) : 0;
    ++t;
    for (; !IsEnd(t); ++t) {
      if (quick && TakeAdmittedStatElement(pending, t, inGroup, &detailed)) continue;
      detailed.EndRun(stn, unitBit, survival, pending, t);
      TakeStnElement(ps, stn, t, hku, survival);
      detailed.AfterFullStep(t);
    }
    detailed.End(ps, stn, unitBit, survival, pending, t);
  }
  if (quick) {
    FlushUnitBits(stn, &stn->m_wData[kWordsPerBlock * HkuBlock(hku)], HkuBit(hku), pending);
  }
  if (ps.m_bDetailed) {
    NoteAcceptedStation(ps, stn, hku);
    if (IsHkuNo(hku) && (stn->m_dwDevMap & HkuBit(hku)) != 0)
      survival.WarnIfUnitNotKept(groupToken, TokenContextAt(kHkuNameIndex[hku])->m_pszName);
  }
  return 0;
}

int32_t ParseTbcTokens(TokenItem* tokens, StationLookupFn lookup, void* context) {
  return ParseTbcTokens(CurrentParseState(), tokens, lookup, context);
}

int32_t ParseTbcTokens(ParseState& ps, TokenItem* tokens, StationLookupFn lookup,
                       void* context) {
  ZelTgtStn* stn = nullptr;
  int32_t code = FindAddressedStation(ps, &tokens[1], IsBusNumber, lookup, context, &stn);
  if (code != 0) return code;

  code = ZelTgtStn::CheckGroupHasHku(stn->m_wGroup);
  if (code != 0) return code;

  TokenItem* unitToken = Caret(ps, &tokens[3]);
  ps.m_dwExpectedClasses = ClassBit(kClassHkuName) | ClassBit(kClassRioName);
  if (IsEnd(unitToken)) return parse::kKeywordMissing;
  if (!IsKeyword(unitToken)) return parse::kWrongKeyword;
  const TokenContext* unitEntry = EntryOf(unitToken);
  if (unitEntry->m_lClass != kClassHkuName && unitEntry->m_lClass != kClassRioName)
    return parse::kNotHkuRio;
  // The unit keywords carry the HKU numbers 0 to 20.
  const int hku = static_cast<int>(unitEntry->m_dwValue);
  code = ZelTgtStn::CheckHkuNameInGroup(stn->m_wGroup, unitEntry);
  if (code != 0) return code;
  code = ZelTgtStn::CheckTbcRepeated(stn->m_dwDevMap, hku);
  if (code != 0) {
    RelateToUnit(ps, stn->m_wDomainNo, stn->m_wStnNo, hku);
    return code;
  }

  const TbcUnit unit{stn,
                     hku,
                     ((ZelTgtStn::GroupPrimaryDevMap(stn->m_wGroup) >> hku) & 1u) != 0,
                     TbcStatRule(stn->m_wGroup, hku),
                     &stn->m_wData[kWordsPerBlock * HkuBlock(hku)],
                     HkuBit(hku)};
  ps.m_dwExpectedClasses = kElementClassBits;
  UnitSurvival survival(ps, *stn, hku);
  PendingUnitBits pending;
  const bool quick = unit.statRule.ChecksMapOnly();
  const auto admitted = [&unit](const TokenContext* e) { return unit.statRule.MapAdmits(e); };
  if (!ps.m_bDetailed) {
    for (TokenItem* t = &tokens[4]; !IsEnd(t); ++t) {
      if (quick && TakeAdmittedStatElement(pending, t, admitted)) continue;
      TakeTbcElement(ps, unit, survival, pending, t);
    }
  } else {
    TakeTbcElementsDetailed(ps, unit, survival, pending, tokens);
  }
  FlushUnitBits(unit.stn, unit.block, unit.devBit, pending);
  if (ps.m_bDetailed && (stn->m_dwDevMap & unit.devBit) != 0) {
    NoteUnitDefined(ps, stn->m_wDomainNo, stn->m_wStnNo, hku);
    survival.WarnIfUnitNotKept(unitToken, unitToken->m_pszText);
  }
  return 0;
}

int32_t ParseStniTokens(TokenItem* tokens, StationLookupFn lookup, void* context) {
  return ParseStniTokens(CurrentParseState(), tokens, lookup, context);
}

int32_t ParseStniTokens(ParseState& ps, TokenItem* tokens, StationLookupFn lookup,
                        void* context) {
  TokenItem* t = Caret(ps, &tokens[1]);
  if (!IsNumber(t)) return parse::kNotDecimal;
  const int32_t serial = t->m_lValue;
  ZelTgtStn* stn = nullptr;
  int32_t code = FindAddressedStation(ps, &tokens[2], IsBusOrOffBus, lookup, context, &stn);
  if (code != 0) return code;

  // All six texts are read before the record is touched.
  char stnName[9], stnType[9], etherHost[16], etherIp[16], xnetHost[16], xnetIp[16];
  struct { char* buf; uint32_t size; TextField field; } texts[] = {
      {stnName, sizeof stnName, TextField::kStnName},
      {stnType, sizeof stnType, TextField::kUnread},
      {etherHost, sizeof etherHost, TextField::kEtherHostName},
      {etherIp, sizeof etherIp, TextField::kEtherIpAddress},
      {xnetHost, sizeof xnetHost, TextField::kXnetHostName},
      {xnetIp, sizeof xnetIp, TextField::kXnetIpAddress}};
  for (int i = 0; i < 6; ++i) {
    code = TakeText(ps, &tokens[4 + i], texts[i].buf, texts[i].size, texts[i].field);
    if (code != 0) return code;
  }
  if (ps.m_bDetailed) {
    WarnIfNotUsed(&tokens[4], stnName, stn->m_szStnName, TextField::kStnName);
    WarnIfNotUsed(&tokens[5], stnType, stn->m_szStnType, TextField::kStnType);
    WarnIfNotUsed(&tokens[6], etherHost, stn->m_szEtherHostName, TextField::kEtherHostName);
    WarnFieldsIgnored(&tokens[10]);
  }

  stn->SetSriSerial(serial);
  // Names that a station list's STN line set already are kept.
  if (stn->m_szStnName[0] == '\0') CopyIntoField(stn->m_szStnName, stnName);
  if (stn->m_szEtherHostName[0] == '\0') CopyIntoField(stn->m_szEtherHostName, etherHost);
  CopyIntoField(stn->m_szEtherIpAddress, etherIp);
  CopyIntoField(stn->m_szXnetHostName, xnetHost);
  CopyIntoField(stn->m_szXnetIpAddress, xnetIp);
  return 0;
}

}  // namespace zel
