// The comparisons of stations and configurations, written into one TextBuffer that a whole
// report shares. The public Compare members are these over a buffer for the caller's stream;
// each takes `local` as the Local side and returns as the member of the same name.
#ifndef ZELCFG_COMPARE_COMPARE_WRITERS_H_
#define ZELCFG_COMPARE_COMPARE_WRITERS_H_

#include "frame/text_buffer.h"
#include "zelcfg.h"

namespace zel {

// ZelTgtStn::CompareHeader, CompareElements and CompareTgtStn.
int CompareStationHeader(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out);
int CompareStationElements(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out);
int CompareStation(const ZelTgtStn& local, const ZelTgtStn& remote, TextBuffer& out);

// ZelTgtStnInfo::CompareHeader, CompareTgtStns and CompareTgtStnInfo.
int CompareFileHeader(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote,
                      TextBuffer& out);
int CompareStations(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote, TextBuffer& out);
int CompareConfigurations(const ZelTgtStnInfo& local, const ZelTgtStnInfo& remote,
                          TextBuffer& out);

}  // namespace zel

#endif  // ZELCFG_COMPARE_COMPARE_WRITERS_H_
