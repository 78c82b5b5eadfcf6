// Snapshots of handles through the C interface.
#include "capi_snapshot.h"

#include <cstdint>
#include <string>

namespace zel_test {
namespace {

// Turns what can be read through a handle into one string of "key=value" lines, so that two
// handles can be compared as text. Most values are written as "code:value", which makes a change
// in a call's result show as well as a change in the data. Both Snapshot functions write their
// file-level texts and the count first, then pass each station to AddStation with a table of the
// reading functions for their kind of handle; the station list adds its monitor fields after that.
const int32_t kNumberFields[] = {
    ZELC_FIELD_DOMAIN_NO, ZELC_FIELD_STN_NO,     ZELC_FIELD_STN_TYPE_ID, ZELC_FIELD_GROUP,
    ZELC_FIELD_SUB_GROUPS, ZELC_FIELD_KIND,      ZELC_FIELD_REDUNDANCY,  ZELC_FIELD_SRI_SERIAL,
    ZELC_FIELD_DEVMAP,     ZELC_FIELD_FLAGS};
const int32_t kTextFields[] = {ZELC_FIELD_STN_TYPE,  ZELC_FIELD_STN_NAME, ZELC_FIELD_ETHER_HOST,
                               ZELC_FIELD_ETHER_IP,  ZELC_FIELD_XNET_HOST, ZELC_FIELD_XNET_IP};
const int32_t kMonitorNumbers[] = {ZELC_FIELD_MONITOR_DOMAIN_NO, ZELC_FIELD_MONITOR_STN_NO,
                                   ZELC_FIELD_DISABLE};
const int32_t kMonitorTexts[] = {ZELC_FIELD_COMPUTER_NAME, ZELC_FIELD_REMOTE};

// The calls of one kind of handle that read a station.
template <typename H>
struct StationReads {
  // Apart from the handle type, the two kinds of handle share these signatures, calling convention
  // included, so one AddStation serves both.
  int32_t (ZEL_STDCALL* number)(H*, uint32_t, int32_t, int32_t*);
  int32_t (ZEL_STDCALL* text)(H*, uint32_t, int32_t, char*, uint32_t);
  int32_t (ZEL_STDCALL* nextUnit)(H*, uint32_t, int32_t*);
  int32_t (ZEL_STDCALL* nextElement)(H*, uint32_t, int32_t*, uint32_t*);
};

void AddLine(std::string* out, const std::string& what, const std::string& value) {
  *out += what + "=" + value + "\n";
}

template <typename H>
void AddStation(H* handle, uint32_t index, const StationReads<H>& reads, std::string* out) {
  const std::string at = "stn" + std::to_string(index) + ".";
  for (int32_t field : kNumberFields) {
    // Set to 0 for each field, so a failed call that writes nothing gives the same line every time
    // instead of the value of the field before.
    int32_t value = 0;
    const int32_t code = reads.number(handle, index, field, &value);
    AddLine(out, at + std::to_string(field), std::to_string(code) + ":" + std::to_string(value));
  }
  for (int32_t field : kTextFields) {
    char text[ZELC_TEXT_MAX] = {};
    const int32_t code = reads.text(handle, index, field, text, sizeof text);
    AddLine(out, at + std::to_string(field), std::to_string(code) + ":" + text);
  }
  std::string units;
  // Any result but 0 ends the walk, and that code is not recorded. Units 1 and 3 of station 0 give
  // "stn0.units=1 3 ", with the space at the end.
  for (int32_t hku = -1; reads.nextUnit(handle, index, &hku) == 0;) units += std::to_string(hku) + " ";
  AddLine(out, at + "units", units);
  std::string elements;
  // Both positions start before the first element and are moved on together by the call; each step
  // adds a pair such as "1/12 ", unit before element.
  int32_t hku = -1;
  uint32_t element = 0xFFFFFFFFu;
  while (reads.nextElement(handle, index, &hku, &element) == 0)
    elements += std::to_string(hku) + "/" + std::to_string(element) + " ";
  AddLine(out, at + "elements", elements);
}

}  // namespace

std::string Snapshot(ZelcTgtFile* file) {
  std::string out;
  for (int32_t which : {ZELC_TGT_PROJECT, ZELC_TGT_LOG, ZELC_TGT_REMOTE}) {
    char text[ZELC_TEXT_MAX] = {};
    const int32_t code = ZelcTgtFileGetText(file, which, text, sizeof text);
    AddLine(&out, "text" + std::to_string(which), std::to_string(code) + ":" + text);
  }
  // Stays 0 if the count call writes nothing, and then no station is read.
  uint32_t count = 0;
  ZelcTgtFileCount(file, &count);
  AddLine(&out, "count", std::to_string(count));
  // Filled by position: number, text, next unit, next element. The four signatures differ, so a
  // swapped pair does not compile.
  const StationReads<ZelcTgtFile> reads{ZelcTgtStnGetNumber, ZelcTgtStnGetText,
                                        ZelcTgtStnNextUnit, ZelcTgtStnNextElement};
  for (uint32_t i = 0; i < count; ++i) AddStation(file, i, reads, &out);
  return out;
}

std::string Snapshot(ZelcStnList* list) {
  std::string out;
  // The comment may be longer than ZELC_TEXT_MAX: a buffer for the longest line.
  for (int32_t which : {ZELC_LIST_PROJECT, ZELC_LIST_COMMENT, ZELC_LIST_INFO}) {
    // The call writes straight into the string's own 4096 bytes.
    std::string text(4096, '\0');
    const int32_t code = ZelcStnListGetText(list, which, &text[0], 4096);
    // c_str() ends the value at the first NUL; adding `text` itself would put all 4096 bytes into
    // the snapshot.
    AddLine(&out, "text" + std::to_string(which), std::to_string(code) + ":" + text.c_str());
  }
  uint32_t count = 0;
  ZelcStnListCount(list, &count);
  AddLine(&out, "count", std::to_string(count));
  const StationReads<ZelcStnList> reads{ZelcListStnGetNumber, ZelcListStnGetText,
                                        ZelcListStnNextUnit, ZelcListStnNextElement};
  for (uint32_t i = 0; i < count; ++i) {
    AddStation(list, i, reads, &out);
    // The same prefix as in AddStation, so the monitor lines continue that station's block.
    const std::string at = "stn" + std::to_string(i) + ".";
    for (int32_t field : kMonitorNumbers) {
      int32_t value = 0;
      const int32_t code = ZelcListStnGetNumber(list, i, field, &value);
      AddLine(&out, at + std::to_string(field), std::to_string(code) + ":" + std::to_string(value));
    }
    for (int32_t field : kMonitorTexts) {
      char text[ZELC_TEXT_MAX] = {};
      const int32_t code = ZelcListStnGetText(list, i, field, text, sizeof text);
      AddLine(&out, at + std::to_string(field), std::to_string(code) + ":" + text);
    }
    // Given the same large buffer as the comment, and the key "log" in place of a field number.
    std::string path(4096, '\0');
    const int32_t code = ZelcListStnGetText(list, i, ZELC_FIELD_LOG_PATH, &path[0], 4096);
    AddLine(&out, at + "log", std::to_string(code) + ":" + path.c_str());
  }
  return out;
}

}  // namespace zel_test
