// ZelStnTypeInfo: the catalogue of station types, loaded through the common load driver.
#include <new>

#include "frame/keywords.h"
#include "frame/load_driver.h"
#include "frame/record_lines.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "stntype/no_case_compare.h"
#include "zelcfg.h"

namespace zel {

// What the common load driver needs from the catalogue: records go to the temporary table and
// are packed at the end; the file has no required lines, so no end-of-file checks, and the
// INFO and PROJECT counts of the other file types are left alone. Kept out of the public
// header so that the exported class carries no virtual member.
class StnTypeInfoClient final : public LoadClient {
 public:
  // Holds the catalogue by reference, so the client must not outlive it; each load or examine
  // method below makes one on its own stack for a single driver call.
  explicit StnTypeInfoClient(ZelStnTypeInfo& info) : m_info(info) {}

  bool HasEndOfFileChecks() const override { return false; }
  bool ResetsHeaderCounts() const override { return false; }
  bool UsesTempTable() const override { return true; }
  void DiscardContents() override { m_info.DeleteContents(); }
  int32_t ParseTokenBuf(TokenItem* tokens, void** table) override {
    return m_info.ParseTokenBuf(reinterpret_cast<ZelStnType**>(table), tokens);
  }
  int32_t Pack(void** table) override {
    return m_info.Pack(reinterpret_cast<ZelStnType**>(table));
  }
  // Records in the table are single objects that ParseTokenBufStn made with new, so they are
  // deleted one by one, through their real type so that the right destructor runs.
  void ReleaseRecord(void* record) override { delete static_cast<ZelStnType*>(record); }
  // A mask with one bit per keyword, the keyword's number being the bit position.
  uint32_t LineKeywords() const override { return 1u << kKwStn; }

 private:
  ZelStnTypeInfo& m_info;
};

}  // namespace zel

ZelStnTypeInfo::ZelStnTypeInfo() { Init0(); }

// The members are set first because Import may return without touching them, and otherwise deletes
// whatever m_pStnTypes points to.
ZelStnTypeInfo::ZelStnTypeInfo(const ZelStnTypeInfo& other) {
  Init0();
  Import(&other);
}

ZelStnTypeInfo::~ZelStnTypeInfo() { DeleteContents(); }

ZelStnTypeInfo& ZelStnTypeInfo::operator=(const ZelStnTypeInfo& other) {
  Import(&other);
  return *this;
}

// Only sets the members and frees nothing; an array still held has to be deleted before, as
// DeleteContents does.
void ZelStnTypeInfo::Init0() {
  m_lNumStn = 0;
  m_pStnTypes = nullptr;
}

void ZelStnTypeInfo::DeleteContents() {
  delete[] m_pStnTypes;
  Init0();
}

// Makes a deep copy. An unreadable source or the object itself changes nothing, while a source
// without stations empties this catalogue. A loaded empty catalogue is copied as a null array, so
// Enum on the copy answers kUnexpectedMember, not kIndexOutOfRange.
void ZelStnTypeInfo::Import(const ZelStnTypeInfo* source) {
  if (source == this || !zel::platform::IsReadableObject(source)) return;
  if (source->m_lNumStn <= 0 || source->m_pStnTypes == nullptr) {
    DeleteContents();
    return;
  }
  // The new array is filled before the old one is deleted, so running out of memory here leaves
  // the old contents and count in place.
  ZelStnType* copy = new (std::nothrow) ZelStnType[source->m_lNumStn];
  if (copy == nullptr) return;
  for (int32_t i = 0; i < source->m_lNumStn; ++i) copy[i] = source->m_pStnTypes[i];
  delete[] m_pStnTypes;
  m_pStnTypes = copy;
  m_lNumStn = source->m_lNumStn;
}

void ZelStnTypeInfo::Export(ZelStnTypeInfo* target) const {
  if (zel::platform::IsWritableObject(target)) target->Import(this);
}

int32_t ZelStnTypeInfo::Load(const char* path) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveLoad(client, path);
}

int32_t ZelStnTypeInfo::LoadWithLines(const char* path, ZelRecordLineSink sink, void* context) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveLoadWithLines(client, path, sink, context);
}

int32_t ZelStnTypeInfo::Examine(const char* path, FILE* out) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveExamine(client, path, out);
}

int32_t ZelStnTypeInfo::ExamineFaults(const char* path, ZelFaultSink sink, void* context) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveExamineFaults(client, path, sink, context);
}

int32_t ZelStnTypeInfo::ExamineBufferFaults(const char* name, const char* data, uint32_t size,
                                            ZelFaultSink sink, void* context) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveExamineBufferFaults(client, name, data, size, sink, context);
}

int32_t ZelStnTypeInfo::LoadBuffer(const char* name, const char* data, uint32_t size) {
  zel::StnTypeInfoClient client(*this);
  return zel::DriveLoadBuffer(client, name, data, size);
}

// The pointer handed out leads into the catalogue's own array: the caller must not delete it, and
// it dangles once the array is replaced or deleted.
int32_t ZelStnTypeInfo::Enum(uint32_t index, ZelStnType** out) {
  if (!zel::platform::IsWritable(out, sizeof *out)) return zel::general::kInvalidArgument;
  *out = nullptr;
  if (m_pStnTypes == nullptr) return zel::general::kUnexpectedMember;
  // An index above INT32_MAX turns negative here, 0xFFFFFFFF becoming -1, and is refused by the
  // same range test.
  int32_t signedIndex = static_cast<int32_t>(index);
  if (signedIndex < 0 || signedIndex >= m_lNumStn) return zel::general::kIndexOutOfRange;
  *out = &m_pStnTypes[signedIndex];
  return 0;
}

// Searches in file order, so of several stations with an equal name the first is found. The result
// points into the array, as with Enum.
ZelStnType* ZelStnTypeInfo::Find(const char* name) const {
  if (m_pStnTypes == nullptr || !zel::platform::IsReadableString(name)) return nullptr;
  for (int32_t i = 0; i < m_lNumStn; ++i) {
    if (zel::NoCaseCompare(m_pStnTypes[i].m_szStnType, name) == 0) return &m_pStnTypes[i];
  }
  return nullptr;
}

// Copies the records that ParseTokenBufStn put into the table, m_lNumStn being its count of them,
// into one array. The table's own records are not freed here; that is ReleaseRecord's part.
int32_t ZelStnTypeInfo::Pack(ZelStnType** table) {
  // A load without STN lines still installs an (empty) array: Enum tells a loaded empty
  // catalogue (-6) from one that holds nothing (-3).
  if (table == nullptr && m_lNumStn > 0) return zel::general::kInvalidArgument;
  // A new of zero elements still gives a non-null pointer, which is what marks the catalogue as
  // loaded.
  ZelStnType* packed = new (std::nothrow) ZelStnType[m_lNumStn > 0 ? m_lNumStn : 0];
  if (packed == nullptr) return zel::general::kNoMemory;
  for (int32_t i = 0; i < m_lNumStn; ++i) packed[i] = *table[i];
  delete[] m_pStnTypes;
  m_pStnTypes = packed;
  return 0;
}

void ZelStnTypeInfo::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  std::fprintf(out, "m_lNumStn    : %4d\n", static_cast<int>(m_lNumStn));
  std::fprintf(out, "\n");
}

void ZelStnTypeInfo::DbgDumpStnTypes(FILE* out) const {
  if (out == nullptr || m_pStnTypes == nullptr) return;
  for (int32_t i = 0; i < m_lNumStn; ++i) m_pStnTypes[i].DbgDump(out);
}
