// The STN line of the station type definition file:
//   STN,<name>,<designation>,<group>,<sg>,<sg>,<sg>,<sg>[,<sg>,<sg>],<kind>,<redundancy>
#include <new>

#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/load_warnings.h"
#include "frame/parse_state.h"
#include "frame/result_codes.h"
#include "frame/suggestions.h"
#include "frame/tokenizer.h"
#include "model/model_numbers.h"
#include "zelcfg.h"

namespace zel {
namespace {

// Walks the fields of one line, keeping the error caret on the field being examined so that
// a returned fault points at it (at the end marker for a missing field).
class FieldCursor {
 public:
  explicit FieldCursor(TokenItem* first) : m_pNext(first), m_pCur(first) {}

  // Moves the caret to the next field; -23 when the line has ended (the cursor then stays on
  // the end marker), else 0.
  int32_t Advance() {
    m_pCur = m_pNext;
    CurrentParseState().m_pCurToken = m_pCur;
    if (m_pCur->m_lKind == kTokEnd) return parse::kKeywordMissing;
    ++m_pNext;
    return parse::kOk;
  }
  const TokenItem* Current() const { return m_pCur; }

  // Moves to the next field, which must be a keyword of `keywordClass`: 0 with `*entry` set;
  // -23 missing, -3 no keyword, `wrongClass` another keyword.
  int32_t TakeKeyword(int32_t keywordClass, int32_t wrongClass, const TokenContext** entry) {
    CurrentParseState().m_dwExpectedClasses = ClassBit(keywordClass);
    int32_t rc = Advance();
    if (rc != 0) return rc;
    return KeywordOfClass(Current(), keywordClass, wrongClass, entry);
  }

  static int32_t KeywordOfClass(const TokenItem* field, int32_t keywordClass, int32_t wrongClass,
                                const TokenContext** entry) {
    if (field->m_lKind != kTokKeyword) return parse::kWrongKeyword;
    const TokenContext* context = TokenContextAt(field->m_lValue);
    if (context->m_lClass != keywordClass) return wrongClass;
    *entry = context;
    return parse::kOk;
  }

  // Warns when fields follow the current one (the line's type reads no further).
  void WarnIfMoreFields() const { WarnFieldsIgnored(m_pNext); }

  // True when the field after the current one is a sub-group keyword (it is not moved to).
  bool NextIsSubGroup() const {
    return m_pNext->m_lKind == kTokKeyword &&
           TokenContextAt(m_pNext->m_lValue)->m_lClass == kClassSubGroup;
  }

 private:
  TokenItem* m_pNext;   // the field the next Advance moves to
  TokenItem* m_pCur;    // the field under the caret
};

// Sub-group keywords carry their bit in bits 26 to 31 of the value.
void AddSubGroup(ZelStnType* type, const TokenContext* entry) {
  type->m_wSubGroup = static_cast<uint16_t>(type->m_wSubGroup | ((entry->m_dwValue >> 26) & 0x3F));
  if (type->m_wGroup == kGroupX) type->m_wSubGroup = 0xFFFF;
}

int32_t ParseSubGroupField(FieldCursor& cursor, ZelStnType* type) {
  const TokenContext* entry = nullptr;
  int32_t rc = cursor.TakeKeyword(kClassSubGroup, parse::kNotSubGroupKeyword, &entry);
  if (rc == 0) AddSubGroup(type, entry);
  return rc;
}

// SINGLE and SINGLE_R carry the same value, so the side test looks at the keyword itself.
int32_t CheckSingleKeyword(const ZelStnType* type, int32_t keyword) {
  if (type->m_wGroup == kGroupX) return 0;
  bool sided = keyword == kKwSingleR || keyword == kKwSingleL;
  if ((type->m_dwFlags & (kFlagIcs | kFlagHis)) != 0 && sided) return parse::kWrongSingle;
  if ((type->m_dwFlags & (kFlagFcs | kFlagBcv)) != 0 && keyword == kKwSingle)
    return parse::kWrongSingle;
  return 0;
}

// Fills `type` from the fields after the line keyword.
int32_t ParseStnTypeFields(FieldCursor& cursor, ZelStnType* type) {
  type->m_dwFlags = 0;
  type->m_wSubGroup = 0;

  int32_t rc = cursor.Advance();
  if (rc != 0) return rc;
  StrSafeCopy(type->m_szStnType, cursor.Current()->m_pszText, sizeof type->m_szStnType);
  WarnIfTextCut(cursor.Current(), cursor.Current()->m_pszText, type->m_szStnType,
                sizeof type->m_szStnType, TextField::kStnType);

  if ((rc = cursor.Advance()) != 0) return rc;
  type->m_wStnTypeId = ZelStnTypeIdValueFromName(cursor.Current()->m_pszText);

  const TokenContext* entry = nullptr;
  if ((rc = cursor.TakeKeyword(kClassGroup, parse::kNotGroupKeyword, &entry)) != 0) return rc;
  type->m_wGroup = static_cast<uint16_t>(entry->m_dwValue);

  for (int i = 0; i < 4; ++i) {
    if ((rc = ParseSubGroupField(cursor, type)) != 0) return rc;
  }
  // Two more sub-groups may follow, both or neither.
  if (cursor.NextIsSubGroup()) {
    for (int i = 0; i < 2; ++i) {
      if ((rc = ParseSubGroupField(cursor, type)) != 0) return rc;
    }
  }

  if ((rc = cursor.TakeKeyword(kClassStnKind, parse::kNotStnKind, &entry)) != 0) return rc;
  type->m_dwFlags |= entry->m_dwValue;
  if ((rc = ZelTgtStn::CheckStnKindInGroup(type->m_wGroup, type->m_dwFlags)) != 0) return rc;

  if ((rc = cursor.TakeKeyword(kClassRedundancy, parse::kNotRedundancy, &entry)) != 0) return rc;
  if ((rc = CheckSingleKeyword(type, cursor.Current()->m_lValue)) != 0) return rc;
  type->m_dwFlags |= entry->m_dwValue;
  // Fields after the redundancy are not looked at.
  rc = ZelTgtStn::CheckDualInGroup(type->m_wGroup, type->m_dwFlags);
  if (rc == 0) cursor.WarnIfMoreFields();
  return rc;
}

}  // namespace
}  // namespace zel

int32_t ZelStnTypeInfo::ParseTokenBuf(ZelStnType** table, TokenItem* tokens) {
  if (table == nullptr || tokens == nullptr) return zel::general::kInvalidArgument;
  int32_t keyword = 0;
  int32_t rc = zel::BeginParseTokenBuf(tokens, &keyword);
  if (rc != 0) return rc;
  if (keyword != zel::kKwStn) return zel::parse::kInvalidMainKeyword;
  return ParseTokenBufStn(table, tokens);
}

int32_t ZelStnTypeInfo::ParseTokenBufStn(ZelStnType** table, TokenItem* tokens) {
  if (table == nullptr || tokens == nullptr) return zel::general::kInvalidArgument;
  // The table has one entry more than it may fill, so a null entry always ends it.
  if (m_lNumStn >= zel::kMaxRecords) return zel::parse::kExcessStations;
  ZelStnType* type = new (std::nothrow) ZelStnType;
  if (type == nullptr) return zel::parse::kNoMemory;
  zel::FieldCursor cursor(tokens + 1);
  int32_t rc = zel::ParseStnTypeFields(cursor, type);
  if (rc != 0) {
    delete type;
    return rc;
  }
  table[m_lNumStn++] = type;
  return 0;
}
