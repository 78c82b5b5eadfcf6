// The comparisons of an audit. Each pair of files that was given is compared on what both
// know: the project against each monitoring file (stations, names, types, host names and
// addresses), the type file against each file with station headers, and the target file
// against the station list (stations, headers and elements).
#include "audit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "audit_rules.h"

namespace zelplant {
namespace {

// Reads the plant files that were given, compares them in pairs and collects the disagreements in
// one report. Audit drives it: ReadGiven loads the inputs, and unless one failed or fewer than two
// were given, an Auditor runs the comparisons whose two sides are both present. Each comparison
// looks up stations by their map key and passes matched pairs to the Compare methods, which append
// findings through Add to the report they share. Findings gather in comparison order, so Audit
// sorts them at the end. AuditExitStatus then turns the finished report into a process status.
constexpr uint32_t kKindBits = 0xF0000000u;
// Bits 26 and 27, directly below the four of kKindBits. The masks do not overlap, so kind and
// redundancy can be compared separately from one flags word.
constexpr uint32_t kRedundancyBits = 0x0C000000u;
// Inclusive, as is kMaxElementNo: the loops run with <=, so 21 units (0 to 20) with 89 elements
// each (0 to 88) are queried.
constexpr int kMaxHkuNo = 20;
constexpr uint32_t kMaxElementNo = 88;
constexpr size_t kStationNameSize = 8;  // what a monitoring file keeps of a name or type

// Domain number first, so domain 1, station 12 reads "1/12".
std::string AddressText(const PlantStation& s) {
  return std::to_string(s.domainNo) + "/" + std::to_string(s.stnNo);
}

// The text is set in the middle of messages, after "of" or "is not in", so it starts in lower case
// and has no full stop. The system revision file takes the default branch.
const char* KindOfFile(SourceKind kind) {
  switch (kind) {
    case SourceKind::kTarget: return "the target station file";
    case SourceKind::kStationList: return "the station list";
    default: return "the system revision file";
  }
}

// The line that holds a station's names: its STNI line, else its STN line.
Place NamesPlace(const PlantStation& s) { return s.names.line != 0 ? s.names : s.header; }

// Folds only A to Z and leaves other bytes as they are, so the result does not depend on the
// process's locale. Texts of different length differ at once, which also keeps b[i] in range.
bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The project's text as a monitoring file can hold it.
std::string AsKept(const std::string& project) { return project.substr(0, kStationNameSize); }

// Four numbers 0 to 255 with dots, as one value; false for any other text.
bool IpValue(const std::string& text, uint32_t* value) {
  unsigned a, b, c, d;
  char end;
  if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &end) != 4) return false;
  // Three digits allow up to 999, so the range has to be checked before the shifts. Otherwise 256
  // in one part would spill into the part above it.
  if (a > 255 || b > 255 || c > 255 || d > 255) return false;
  *value = a << 24 | b << 16 | c << 8 | d;
  return true;
}

bool SameAddress(const std::string& a, const std::string& b) {
  uint32_t x = 0, y = 0;
  if (IpValue(a, &x) && IpValue(b, &y)) return x == y;
  return a == b;
}

// Holds no state of its own between comparisons; they can run in any order, because Audit sorts
// the findings afterwards.
class Auditor {
 public:
  explicit Auditor(AuditReport* report) : m_report(report) {}

  void Add(int32_t code, const Place& at, const Place& related, const std::string& message,
           const std::string& fix) {
    m_report->findings.push_back(Finding{code, at, related, message, fix});
  }

  void ProjectAgainst(const PlantSource& project, const PlantSource& monitored);
  void TypesAgainst(const PlantTypes& types, const PlantSource& source);
  void TargetAgainstList(const PlantSource& target, const PlantSource& list);

 private:
  void CompareIdentity(const PlantStation& mine, const PlantStation& theirs, bool theirsIsProject,
                       const PlantSource& other);
  void CompareText(int32_t code, const char* what, const std::string& mine,
                   const std::string& theirs, const PlantStation& at, const PlantStation& other,
                   const PlantSource& otherFile, bool sameNoCase);
  void CompareHeader(int32_t code, const ZelTgtStn& mine, const ZelTgtStn& theirs,
                     const Place& at, const Place& related, const std::string& against);
  void CompareElements(const PlantStation& target, const PlantStation& listed);

  // Not owned. The report must outlive the Auditor, as it does in Audit, where both are locals and
  // the report is declared first.
  AuditReport* m_report;
};

// The code picks the comparison before sameNoCase is looked at: kAddressDiffers compares by
// address value, other codes by text with or without case. The finding is placed at the station
// `at`, and its fix proposes the text of the other side.
void Auditor::CompareText(int32_t code, const char* what, const std::string& mine,
                          const std::string& theirs, const PlantStation& at,
                          const PlantStation& other, const PlantSource& otherFile,
                          bool sameNoCase) {
  const bool same = code == kAddressDiffers ? SameAddress(mine, theirs)
                    : sameNoCase           ? SameNoCase(mine, theirs)
                                           : mine == theirs;
  if (same) return;
  Add(code, NamesPlace(at), NamesPlace(other),
      "Station " + AddressText(at) + ": " + what + " \"" + mine + "\" differs from \"" +
          theirs + "\" of " + KindOfFile(otherFile.kind) + ".",
      "write \"" + theirs + "\"");
}

// `mine` is a station of a monitoring file, `theirs` the same station of `other`.
void Auditor::CompareIdentity(const PlantStation& mine, const PlantStation& theirs,
                              bool theirsIsProject, const PlantSource& other) {
  // The project may hold longer texts than a monitoring file keeps, so they are cut to 8
  // characters first: "STATION01" is compared as "STATION0". Without the cut, each longer name
  // would be reported although the monitoring file holds all it can. The proposed fix carries the
  // cut text too.
  const std::string name = theirsIsProject ? AsKept(theirs.name) : theirs.name;
  const std::string type = theirsIsProject ? AsKept(theirs.type) : theirs.type;
  CompareText(kNameDiffers, "station name", mine.name, name, mine, theirs, other, false);
  CompareText(kTypeDiffers, "station type", mine.type, type, mine, theirs, other, false);
  CompareText(kHostNameDiffers, "Ethernet host name", mine.ethHost, theirs.ethHost, mine,
              theirs, other, true);
  CompareText(kHostNameDiffers, "control network host name", mine.ctlHost, theirs.ctlHost,
              mine, theirs, other, true);
  CompareText(kAddressDiffers, "Ethernet IP address", mine.ethIp, theirs.ethIp, mine, theirs,
              other, false);
  CompareText(kAddressDiffers, "control network IP address", mine.ctlIp, theirs.ctlIp, mine,
              theirs, other, false);
}

// Two passes are needed to see both directions: the first finds project stations that are not
// monitored and compares the matched ones, the second finds monitored stations that the project
// lacks.
void Auditor::ProjectAgainst(const PlantSource& project, const PlantSource& monitored) {
  for (const auto& [key, stn] : project.stations) {
    auto found = monitored.stations.find(key);
    if (found == monitored.stations.end()) {
      // The finding sits at the station in the project file, since the monitoring file has no line
      // to point at. The empty Place as related says the same.
      Add(kNotMonitored, stn.header, Place{},
          "Station " + AddressText(stn) + " (" + stn.name + ") of the project is not in " +
              KindOfFile(monitored.kind) + " " + monitored.path + ".",
          "add the lines of station " + AddressText(stn) + " to " + monitored.path);
      continue;
    }
    // The monitored station goes first, so differences are placed in the monitoring file and the
    // fix proposes the project's text.
    CompareIdentity(found->second, stn, true, project);
  }
  for (const auto& [key, stn] : monitored.stations) {
    if (project.stations.count(key) != 0) continue;
    Add(kNotInProject, stn.header, Place{},
        "Station " + AddressText(stn) + " (" + stn.name + ") is not in the project's system "
        "revision file " + project.path + ".",
        "remove the lines of station " + AddressText(stn));
  }
}

// One header item of `mine` that differs from `theirs`.
void Auditor::CompareHeader(int32_t code, const ZelTgtStn& mine, const ZelTgtStn& theirs,
                            const Place& at, const Place& related, const std::string& against) {
  // The address is taken from `mine` alone. TypesAgainst passes a `theirs` in which no station
  // number was set.
  const std::string station =
      "Station " + std::to_string(mine.m_wDomainNo) + "/" + std::to_string(mine.m_wStnNo) + ": ";
  auto differ = [&](const char* what, const std::string& a, const std::string& b) {
    if (a == b) return;
    Add(code, at, related, station + what + " " + a + " differs from " + b + " of " + against +
                               ".",
        "write " + b);
  };
  // A std::string must not be built from a null pointer, so a value without a name is shown as
  // "?".
  auto name = [](const char* text) { return std::string(text != nullptr ? text : "?"); };
  differ("group", name(ZelGroupName(mine.m_wGroup)), name(ZelGroupName(theirs.m_wGroup)));
  // Turns the bit set into names joined by commas: 0x05 gives the names of 0x01 and 0x04. 0xFFFF
  // is tested first, as the loop would otherwise spell it out as six names, and a set with no bits
  // gives SG_NNN.
  auto subGroups = [](uint16_t bits) {
    if (bits == 0xFFFF) return std::string("all sub-groups");
    std::string text;
    for (uint16_t bit = 1; bit <= 0x20; bit = static_cast<uint16_t>(bit << 1)) {
      if ((bits & bit) != 0) text += (text.empty() ? "" : ",") + std::string(ZelSubGroupName(bit));
    }
    return text.empty() ? std::string("SG_NNN") : text;
  };
  differ("sub-groups", subGroups(mine.m_wSubGroup), subGroups(theirs.m_wSubGroup));
  differ("kind", name(ZelStnKindName(mine.m_dwFlags & kKindBits)),
         name(ZelStnKindName(theirs.m_dwFlags & kKindBits)));
  differ("redundancy", name(ZelRedundancyName(mine.m_dwFlags & kRedundancyBits)),
         name(ZelRedundancyName(theirs.m_dwFlags & kRedundancyBits)));
}

void Auditor::TypesAgainst(const PlantTypes& types, const PlantSource& source) {
  for (const auto& [key, stn] : source.stations) {
    // Type names from the system revision file are cut to the kept length before the lookup, as in
    // CompareIdentity. The other files' names are looked up as they stand.
    const std::string type =
        source.kind == SourceKind::kSystemRevision ? AsKept(stn.type) : stn.type;
    auto found = types.types.find(type);
    if (found == types.types.end()) {
      Add(kTypeUnknown, source.kind == SourceKind::kSystemRevision ? stn.header : stn.header,
          Place{},
          "Station " + AddressText(stn) + ": station type " + type + " is not in the type file " +
              types.path + ".",
          "");
      continue;
    }
    // Without a header there is nothing to hold against the type, so for such a station only the
    // existence of its type is checked.
    if (!stn.hasHeader) continue;
    // Carries the type's group, sub-groups and flags in a station record so that CompareHeader can
    // be reused. Those three are all that it reads of `theirs`.
    ZelTgtStn asType;
    asType.m_wGroup = found->second.record.m_wGroup;
    asType.m_wSubGroup = found->second.record.m_wSubGroup;
    asType.m_dwFlags = found->second.record.m_dwFlags;
    CompareHeader(kHeaderDiffersFromType, stn.record, asType, stn.header, found->second.place,
                  "its type " + type);
  }
}

std::string UnitName(const ZelTgtStn& stn, int hku) {
  return ZelQueryHkuName(stn.QueryStnKind(), hku);
}

// The elements set at `hku` of `a` and not of `b`.
std::string ElementsOnlyIn(const ZelTgtStn& a, const ZelTgtStn& b, int hku) {
  // One direction only: an element set in both, or only in `b`, is left out. CompareElements calls
  // it twice with the records swapped to get both sides.
  std::string names;
  for (uint32_t e = 0; e <= kMaxElementNo; ++e) {
    int x = 0, y = 0;
    // A query that fails counts as "not set", whatever it left in x, so an element is listed only
    // when its query succeeded with a nonzero value.
    if (a.QueryElement(hku, e, &x) != 0) x = 0;
    if (b.QueryElement(hku, e, &y) != 0) y = 0;
    if (x != 0 && y == 0) names += (names.empty() ? "" : ",") + std::string(ZelElementName(e));
  }
  return names;
}

void Auditor::CompareElements(const PlantStation& target, const PlantStation& listed) {
  // Gives at most one finding per unit, which names all its differing elements, rather than one
  // per element.
  for (int hku = 0; hku <= kMaxHkuNo; ++hku) {
    const std::string onlyTarget = ElementsOnlyIn(target.record, listed.record, hku);
    const std::string onlyList = ElementsOnlyIn(listed.record, target.record, hku);
    if (onlyTarget.empty() && onlyList.empty()) continue;
    std::string message = "Station " + AddressText(target) + ", unit " +
                          UnitName(target.record, hku) + ":";
    if (!onlyTarget.empty()) message += " " + onlyTarget + " in the target station file only;";
    if (!onlyList.empty()) message += " " + onlyList + " in the station list only;";
    // Each part ends in ";", and at least one was added because the case of two empty lists was
    // skipped above. Replacing the last character therefore turns "A in the target station file
    // only;" into a finished sentence.
    message.back() = '.';
    Add(kElementsDiffer, target.header, listed.header, message, "");
  }
}

// The station list is the reference: differences are placed in the target file with the list's
// line as related, and fixes propose the list's value.
void Auditor::TargetAgainstList(const PlantSource& target, const PlantSource& list) {
  for (const auto& [key, stn] : target.stations) {
    auto found = list.stations.find(key);
    if (found == list.stations.end()) {
      Add(kOnlyInOneFile, stn.header, Place{},
          "Station " + AddressText(stn) + " is in the target station file but not in the "
          "station list " + list.path + ".",
          "");
      continue;
    }
    const PlantStation& listed = found->second;
    CompareIdentity(stn, listed, false, list);
    // Compared here and not in CompareHeader, because TypesAgainst also uses that method with a
    // record whose type id it does not fill in.
    if (stn.record.m_wStnTypeId != listed.record.m_wStnTypeId) {
      Add(kHeaderDiffers, stn.header, listed.header,
          "Station " + AddressText(stn) + ": type id " + std::to_string(stn.record.m_wStnTypeId) +
              " differs from " + std::to_string(listed.record.m_wStnTypeId) +
              " of the station list.",
          "write " + std::to_string(listed.record.m_wStnTypeId));
    }
    CompareHeader(kHeaderDiffers, stn.record, listed.record, stn.header, listed.header,
                  "the station list");
    CompareElements(stn, listed);
  }
  for (const auto& [key, stn] : list.stations) {
    if (target.stations.count(key) != 0) continue;
    Add(kOnlyInOneFile, stn.header, Place{},
        "Station " + AddressText(stn) + " is in the station list but not in the target "
        "station file " + target.path + ".",
        "");
  }
}

// Reads one file that was given; a file that does not load is noted as unusable.
template <typename Source, typename Read>
bool ReadGiven(const std::string& path, Source* out, Read read, AuditReport* report) {
  // A file that was not given is no failure: it is neither counted nor noted as unusable.
  if (path.empty()) return false;
  // Counted before the read, so `sources` is the number of files given, including those that fail
  // to load.
  ++report->sources;
  const int32_t result = read(path, out);
  if (result == 0) return true;
  report->unusable.push_back(Unusable{path, result});
  return false;
}

}  // namespace

AuditReport Audit(const AuditInput& input) {
  AuditReport report;
  PlantSource target, list, project;
  PlantTypes types;
  const bool hasTarget = ReadGiven(input.target, &target, ReadTargetFile, &report);
  const bool hasList = ReadGiven(input.list, &list, ReadStationList, &report);
  bool hasProject = ReadGiven(input.sysrev, &project, ReadSystemRevision, &report);
  // A system revision path takes precedence; computer and folder are used only when it is empty.
  // The lambda fits the folder into the two-argument call that ReadGiven makes, and on failure the
  // computer's name is what gets noted as the path.
  if (input.sysrev.empty() && !input.computer.empty()) {
    hasProject = ReadGiven(
        input.computer, &project,
        [&](const std::string& computer, PlantSource* out) {
          return ReadSystemRevisionOf(computer, input.folder, out);
        },
        &report);
  }
  const bool hasTypes = ReadGiven(input.types, &types, ReadStationTypes, &report);
  // One unusable file stops the whole audit, even if two others loaded. The report then has no
  // findings, which is why AuditExitStatus must look at `unusable` and `sources` before it takes
  // an empty list as agreement.
  if (!report.unusable.empty() || report.sources < 2) return report;

  Auditor auditor(&report);
  if (hasProject && hasTarget) auditor.ProjectAgainst(project, target);
  if (hasProject && hasList) auditor.ProjectAgainst(project, list);
  if (hasTypes && hasTarget) auditor.TypesAgainst(types, target);
  if (hasTypes && hasList) auditor.TypesAgainst(types, list);
  if (hasTypes && hasProject) auditor.TypesAgainst(types, project);
  if (hasTarget && hasList) auditor.TargetAgainstList(target, list);
  // Orders by file, then line, then code. The sort is stable, so findings equal in all three, such
  // as two host names of one station, keep the order in which the comparisons added them.
  std::stable_sort(report.findings.begin(), report.findings.end(),
                   [](const Finding& a, const Finding& b) {
                     return std::tie(a.at.file, a.at.line, a.code) <
                            std::tie(b.at.file, b.at.line, b.code);
                   });
  return report;
}

// Status 2 is decided first, since a report that ended early has no findings and would otherwise
// give 0.
int AuditExitStatus(const AuditReport& report) {
  if (!report.unusable.empty() || report.sources < 2) return 2;
  return report.findings.empty() ? 0 : 1;
}

}  // namespace zelplant
