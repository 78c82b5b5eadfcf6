// ZelSysStnInfo: reads the stations and the project name of a system revision file, either
// from a path or from the share of an engineering computer.
#include <cstring>
#include <new>

#include "frame/load_driver.h"
#include "frame/parse_state.h"
#include "frame/pointer_text.h"
#include "frame/record_lines.h"
#include "frame/result_codes.h"
#include "frame/tokenizer.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace {

namespace general = zel::general;

constexpr int32_t kMaxSysStn = 4100;
constexpr size_t kMaxPathSize = 260;   // a composed path holds at most 259 characters
constexpr char kDefaultFolder[] = "ZodORID";

bool IsStationLine(const char* line) { return std::strncmp(line, "STNI", 4) == 0; }
bool IsProjectLine(const char* line) { return std::strncmp(line, "PJTN", 4) == 0; }

// The temporary table of station records read so far.
ZelSysStn** CreateSysInfs() { return new (std::nothrow) ZelSysStn*[kMaxSysStn](); }

void DeleteSysInfs(ZelSysStn** table, int32_t count) {
  for (int32_t i = 0; i < count; ++i) delete table[i];
  delete[] table;
}

// Whether the bytes read so far from `in` are beyond the bound of a load. Looked at every
// kBoundCheckLines lines and at the end (a line is at most 2047 bytes, so the reading stops
// a few megabytes past the bound at most).
constexpr int32_t kBoundCheckLines = 1024;

bool PastByteBound(FILE* in) {
  const long offset = std::ftell(in);
  return offset < 0 || static_cast<uint64_t>(offset) > zel::kMaxLoadBytes;
}

// Whether reading has gone past the bounds of a load after `lines` lines.
bool PastLoadBounds(FILE* in, int32_t lines) {
  if (lines > zel::kMaxLoadLines) return true;
  return lines % kBoundCheckLines == 0 && PastByteBound(in);
}

// "\\<computer>\<folder>\ETC\SystemRevisionInf.txt" into `path`; false when it is longer than
// the 259 characters a path may have.
bool ComposeRevisionPath(char* path, const char* computer, const char* folder) {
  int length = std::snprintf(path, kMaxPathSize, "\\\\%s\\%s\\ETC\\SystemRevisionInf.txt",
                             computer, folder);
  return length >= 0 && static_cast<size_t>(length) < kMaxPathSize;
}

}  // namespace

ZelSysStnInfo::ZelSysStnInfo() : m_szProjectName(), m_lNumStn(0), m_pSysInfs(nullptr) {}

ZelSysStnInfo::ZelSysStnInfo(const ZelSysStnInfo& other)
    : m_szProjectName(), m_lNumStn(0), m_pSysInfs(nullptr) {
  Import(&other);
}

ZelSysStnInfo::~ZelSysStnInfo() {
  DeleteStations();
  std::memset(m_szProjectName, 0, sizeof m_szProjectName);
}

ZelSysStnInfo& ZelSysStnInfo::operator=(const ZelSysStnInfo& other) {
  Import(&other);
  return *this;
}

void ZelSysStnInfo::DeleteStations() {
  delete[] m_pSysInfs;
  m_pSysInfs = nullptr;
  m_lNumStn = 0;
}

void ZelSysStnInfo::Import(const ZelSysStnInfo* source) {
  if (source == this || !zel::platform::IsReadableObject(source)) return;
  if (source->m_lNumStn <= 0 || source->m_pSysInfs == nullptr) {
    DeleteStations();
  } else {
    ZelSysStn* copy = new (std::nothrow) ZelSysStn[source->m_lNumStn];
    if (copy == nullptr) return;
    for (int32_t i = 0; i < source->m_lNumStn; ++i) copy[i] = source->m_pSysInfs[i];
    delete[] m_pSysInfs;
    m_pSysInfs = copy;
    m_lNumStn = source->m_lNumStn;
  }
  std::memcpy(m_szProjectName, source->m_szProjectName, sizeof m_szProjectName);
  m_szProjectName[sizeof m_szProjectName - 1] = '\0';
}

int32_t ZelSysStnInfo::Load(const char* path) { return LoadWithLines(path, nullptr, nullptr); }

int32_t ZelSysStnInfo::LoadWithLines(const char* path, ZelRecordLineSink sink, void* context) {
  if (!zel::platform::IsReadableString(path)) return general::kFileOpenFailed;
  FILE* in = zel::platform::OpenShareAwareForRead(path);
  if (in == nullptr) return general::kFileOpenFailed;
  int32_t result = 0;
  ZelSysStn** table = CreateSysInfs();
  if (table == nullptr) {
    result = general::kNoMemory;
  } else {
    DeleteStations();
    std::memset(m_szProjectName, 0, sizeof m_szProjectName);
    int32_t count = 0;
    result = RawLoad(in, table, &count, sink, context);
    if (result == 0) result = Pack(table, count);
    if (result == general::kFileOpenFailed) {
      std::memset(m_szProjectName, 0, sizeof m_szProjectName);  // a read error keeps nothing
    }
    DeleteSysInfs(table, count);
  }
  // A stream whose reading failed may fail to close as well; the reading's code stays.
  if (std::fclose(in) != 0 && result != general::kFileOpenFailed &&
      result != general::kBufferTooSmall) {
    result = general::kFileCloseFailed;
  }
  return result;
}

int32_t ZelSysStnInfo::Load(const char* computer, const char* folder) {
  return LoadWithLines(computer, folder, nullptr, nullptr);
}

int32_t ZelSysStnInfo::LoadWithLines(const char* computer, const char* folder,
                                     ZelRecordLineSink sink, void* context) {
  char localName[kMaxPathSize];
  // Probed before its first character is read.
  if (computer != nullptr && !zel::platform::IsReadableString(computer))
    return general::kInvalidArgument;
  if (computer == nullptr || computer[0] == '\0') {
    if (!zel::platform::ComputerName(localName, sizeof localName))
      return general::kComputerNameFailed;
    computer = localName;
  }
  char path[kMaxPathSize];
  if (folder != nullptr && zel::platform::IsReadableString(folder) &&
      ComposeRevisionPath(path, computer, folder) && LoadWithLines(path, sink, context) == 0) {
    return 0;
  }
  // Whatever went wrong in the given folder, the default folder decides.
  if (!ComposeRevisionPath(path, computer, kDefaultFolder)) return general::kInvalidArgument;
  return LoadWithLines(path, sink, context);
}

int32_t ZelSysStnInfo::RawLoad(FILE* in, ZelSysStn** table, int32_t* count,
                               ZelRecordLineSink sink, void* context) {
  // Only the last station or project line decides: a bad line followed by a good one is
  // merely left out.
  int32_t result = 0;
  char line[zel::kLineSize];
  int32_t lines = 0;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    if (PastLoadBounds(in, ++lines)) return general::kBufferTooSmall;
    zel::StripNewline(line);   // also a CR before it, for files written on Windows
    if (IsStationLine(line)) {
      if (*count >= kMaxSysStn) return general::kBufferTooSmall;
      ZelSysStn* stn = new (std::nothrow) ZelSysStn;
      if (stn == nullptr) return general::kNoMemory;
      result = ParseStnInfLine(stn, line);
      if (result == 0) {
        if (sink != nullptr) {
          zel::SendRecordLine(sink, context, lines, "STNI", stn->m_wDomainNo, stn->m_wStnNo,
                              *count);
        }
        table[(*count)++] = stn;
      } else {
        delete stn;
      }
    } else if (IsProjectLine(line)) {
      result = ParseProjectName(line);
      if (result == 0 && sink != nullptr) zel::SendRecordLine(sink, context, lines, "PJTN", 0, 0, 0);
    }
  }
  // A read error is no end of the file: the load fails, nothing read is kept.
  if (std::ferror(in) != 0) return general::kFileOpenFailed;
  if (PastByteBound(in)) return general::kBufferTooSmall;
  return result;
}

int32_t ZelSysStnInfo::Pack(ZelSysStn* const* table, int32_t count) {
  ZelSysStn* packed = nullptr;
  if (count > 0) {
    packed = new (std::nothrow) ZelSysStn[count];
    if (packed == nullptr) return general::kNoMemory;
    for (int32_t i = 0; i < count; ++i) packed[i] = *table[i];
  }
  delete[] m_pSysInfs;
  m_pSysInfs = packed;
  m_lNumStn = count;
  return 0;
}

void ZelSysStnInfo::DbgDump(FILE* out) const {
  std::fprintf(out, "m_szProjectName : %.*s\n", static_cast<int>(sizeof m_szProjectName),
               m_szProjectName);
  std::fprintf(out, "m_lNumStn       : %d\n", static_cast<int>(m_lNumStn));
  std::fprintf(out, "m_pSysInfs      : %s\n", zel::PointerText(m_pSysInfs).text);
}

void ZelSysStnInfo::DbgDumpSysInfs(FILE* out) const {
  if (m_pSysInfs == nullptr) return;
  for (int32_t i = 0; i < m_lNumStn; ++i) m_pSysInfs[i].DbgDump(out);
}
