// The element fields of the units of target stations, written into a TextBuffer.
#ifndef ZELCFG_TGTFILE_UNIT_ELEMENT_WRITER_H_
#define ZELCFG_TGTFILE_UNIT_ELEMENT_WRITER_H_

#include <cstddef>
#include <cstdint>

#include "frame/text_buffer.h"
#include "model/element_bits.h"
#include "zelcfg.h"

namespace zel {

// Writes ",NAME" for every element of a unit whose bit is set and that may be designated
// there, in ascending element number. The units of a station, and of the stations after it,
// mostly hold the same few sets of elements: the fields of the last sets written are copied
// from where they stand in the buffer, as long as it has not been handed on since.
class UnitElementWriter {
 public:
  explicit UnitElementWriter(TextBuffer& line) : m_line(line), m_recent{} {}

  // The fields of HKU `hkuNo` of `stn`, whose valid sets `valid` gives.
  void Put(const ZelTgtStn& stn, const StationValidSets& valid, int hkuNo);

 private:
  static constexpr size_t kRecentSets = 16;
  struct Recent {
    ElementBits bits;
    const char* text;  // in the buffer; null when unused
    size_t length;
    uint32_t flushes;  // the buffer's count of flushes when the text was written
  };

  // Writes the fields of `elements` at `at`, where room for all elements is reserved; returns
  // their end.
  const char* PutElements(ElementBits elements, char* at);

  TextBuffer& m_line;
  Recent m_recent[kRecentSets];
};

}  // namespace zel

#endif  // ZELCFG_TGTFILE_UNIT_ELEMENT_WRITER_H_
