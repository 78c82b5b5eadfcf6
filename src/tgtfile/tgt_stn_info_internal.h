// Steps of ZelTgtStnInfo shared by its container, loader and writer files.
#ifndef ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_
#define ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_

#include "frame/text_buffer.h"
#include "platform/file_identity.h"
#include "tgtfile/unit_element_writer.h"
#include "zelcfg.h"

namespace zel {

// Puts the lines of stations together in `line`, one station after another.
class TgtStnLineWriter {
 public:
  explicit TgtStnLineWriter(TextBuffer& line);
  // The STN and TBC lines of `stn`, as WriteTgtStn writes them.
  void PutLines(const ZelTgtStn& stn);
  // The STNI line of `stn`, as WriteTgtStnSri writes it.
  void PutSriLine(const ZelTgtStn& stn);

 private:
  TextBuffer& m_line;
  UnitElementWriter m_elements;
  ValidSets& m_sets;  // the calling thread's, found once for all stations
};

// Releases the station array and empties the configuration (header included).
void DiscardTgtStnInfo(ZelTgtStnInfo* info);

// ZelTgtStnInfo::Load of `path` into `info`, the identity of the file it read going to
// `*identity` (unknown when it opened none): for a caller that must know which file it was
// without opening it once more.
int32_t LoadTgtStnInfo(ZelTgtStnInfo* info, const char* path, platform::FileIdentity* identity);

// The station array of a configuration is one block of the C heap holding plain records, so
// that a load can grow its records in one block and hand that block over without a copy.
// NewTgtStnArray gives `count` zeroed records (none for 0, but still a block), or null when
// memory runs out; DeleteTgtStnArray releases a block (null is ignored): the calling thread
// keeps the largest block it released for its next load. A record's destructor only clears
// it, so it is not run on a block that is released. Blocks come only from these functions.
ZelTgtStn* NewTgtStnArray(int32_t count);
void DeleteTgtStnArray(ZelTgtStn* stations);
// The records a block has room for.
int32_t TgtStnArrayCapacity(ZelTgtStn* stations);
// Gives the block room for `capacity` records, keeping the records it holds up to that
// number (a null block: a new one, its records not initialised). The block may move; null
// when memory runs out, and the old block is then left as it was.
ZelTgtStn* ResizeTgtStnArray(ZelTgtStn* stations, int32_t capacity);
// The calling thread's spare block, now the caller's, or null when it has none.
ZelTgtStn* TakeSpareTgtStnArray();

// The station lookup of the target station file: the first station of the temporary table
// (`context`, ended by a null entry) with exactly these numbers, or null.
ZelTgtStn* FindInTempTable(void* context, uint16_t domainNo, uint16_t stnNo);

}  // namespace zel

#endif  // ZELCFG_TGTFILE_TGT_STN_INFO_INTERNAL_H_
