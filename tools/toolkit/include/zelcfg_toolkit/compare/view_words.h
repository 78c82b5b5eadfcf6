// The words of the comparison views in the library's language (Japanese when the library
// speaks Japanese to the user, else English), as UTF-8.
#ifndef ZELCFG_TOOL_VIEW_WORDS_H_
#define ZELCFG_TOOL_VIEW_WORDS_H_

#include <string>

namespace zelcfg_tool {

struct ViewWords {
  const char* lang;              // "en", "ja": the page's language
  const char* title;             // of the page
  const char* local;
  const char* remote;
  const char* identical;         // the verdict and the one line of --brief
  const char* different;
  const char* fileHeader;
  const char* station;
  const char* unit;
  const char* item;
  const char* elements;
  const char* onlyLocal;
  const char* onlyRemote;
  const char* empty;             // shown for an empty value
  const char* none;              // shown for a side without the station
  const char* summary;
  const char* verdict;
  const char* stationsCompared;
  const char* stationsDiffering;
  const char* differingStations;
  const char* identicalStations;
  const char* legend;            // explains the colours
};

// The words for the library's current language (ZelIsJapaneseUser).
const ViewWords& Words();

// The title of a file or station header item ("projectName" → "project name").
std::string ItemTitle(const std::string& item);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_VIEW_WORDS_H_
