// compare --html: one self-contained page (no script, no link to anything outside it) for
// reading on screen and on paper. The page is written into one buffer in a single pass: a
// whole plant makes pages of megabytes, and the view must stay as fast as the library's
// report.
#include <string>

#include "zelcfg_toolkit/compare/compare_views.h"
#include "zelcfg_toolkit/compare/view_words.h"
#include "zelcfg_toolkit/text/text_encoding.h"
#include "zelcfg_toolkit/text/utf8_text.h"

namespace zelcfg_tool {

namespace {

// The class names here are the ones the functions below write into the page, so a rename has to be
// made in both places. The ::before rules put "-" and "+" in front of one-sided elements, which
// keeps them apart where colour is lost.
const char kStyle[] = R"(
body { font-family: sans-serif; margin: 1.5em; color: #111; }
h1 { font-size: 1.4em; } h2 { font-size: 1.2em; margin-top: 1.5em; } h3 { font-size: 1em; }
table { border-collapse: collapse; margin: 0.4em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
tr.changed > * { background: #fff3c4; }
tr.item.changed td { font-weight: bold; }
td.elements { font-family: monospace; }
.removed { background: #fbd0d0; color: #8a0000; text-decoration: line-through; }
.removed::before { content: "-"; }
.added { background: #c9f2c9; color: #005c00; text-decoration: none; }
.added::before { content: "+"; }
.absent { color: #777; font-style: italic; }
article.station { border: 1px solid #999; padding: 0 0.8em 0.5em; margin: 0.8em 0; }
details { margin: 0.2em 0; } summary { cursor: pointer; }
@media print {
  body { margin: 0; font-size: 10pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  article.station, details, tr { break-inside: avoid; }
  summary { list-style: none; }
}
)";

// Appends to one growing string, and each writer returns the page so that calls can be chained.
// Raw is for markup and for words known to hold no special characters. Text escapes UTF-8, and
// LibraryText decodes first and then escapes. Passing library text to Text directly would turn its
// multi-byte characters into U+FFFD.
class Page {
 public:
  // A reference to the buffer itself, not a copy, so that HtmlView can move the finished page out.
  std::string& text() { return out_; }
  Page& Raw(const char* s) {
    out_ += s;
    return *this;
  }
  Page& Raw(const std::string& s) {
    out_ += s;
    return *this;
  }
  // UTF-8 `text` (the page's own words) with the characters that mean something in HTML
  // written as references; a byte sequence that is no UTF-8 becomes U+FFFD.
  Page& Text(const std::string& utf8) {
    std::string valid;
    AppendValidUtf8(&valid, utf8);
    // Going byte by byte is enough: in UTF-8 each byte of a multi-byte character is 0x80 or
    // higher, so none can be mistaken for one of the four ASCII characters below. The references
    // go straight to the output and are not scanned again, so "<" gives "&lt;" and not "&amp;lt;".
    for (char c : valid) {
      switch (c) {
        case '&': out_ += "&amp;"; break;
        case '<': out_ += "&lt;"; break;
        case '>': out_ += "&gt;"; break;
        case '"': out_ += "&quot;"; break;
        default: out_ += c;
      }
    }
    return *this;
  }
  // A text of the files (Shift-JIS, as the library keeps it), decoded.
  Page& LibraryText(const std::string& sjis) { return Text(Utf8FromLibrary(sjis)); }
  // <tag>text</tag>
  Page& Element(const char* tag, const std::string& text) {
    out_ += '<';
    out_ += tag;
    out_ += '>';
    Text(text);
    out_ += "</";
    out_ += tag;
    out_ += '>';
    return *this;
  }
  Page& Value(const std::string& v) {
    // Shown in a style of its own, so that an empty value can't be taken for a file value that
    // happens to read the same. The word is UTF-8 already, hence Text and not LibraryText.
    if (v.empty()) return Raw("<span class=\"absent\">").Text(Words().empty).Raw("</span>");
    return LibraryText(v);
  }

 private:
  std::string out_;
};

// The elements of one side, those only on this side in an element of `cls`.
void Elements(Page& p, const ElementList& elements, const ElementList& onlyHere,
              const char* tag, const char* cls) {
  // k walks onlyHere in step with elements, which works because onlyHere is a subset in the same
  // order. With elements 3 5 9 and onlyHere 5, 3 is plain, 5 matches and moves k to 1, and 9 is
  // plain because k has reached the end. If the orders differed, k would stick at the first entry
  // not met and later marks would be lost.
  size_t k = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i != 0) p.Raw(" ");
    bool only = k < onlyHere.size() && onlyHere[k] == elements[i];
    if (!only) {
      p.Raw(ElementKeyword(elements[i]));
      continue;
    }
    ++k;
    p.Raw("<").Raw(tag).Raw(" class=\"").Raw(cls).Raw("\">").Raw(ElementKeyword(elements[i]))
        .Raw("</").Raw(tag).Raw(">");
  }
}

// A side that has no such station gets a blank cell, while a station whose value is empty gets the
// word for empty. The item key goes unescaped into the attribute, so it must stay a plain
// identifier such as "stationType".
void ItemRow(Page& p, const ItemDiff& d, bool changed, bool hasLocal, bool hasRemote) {
  p.Raw(changed ? "<tr class=\"item changed\" data-item=\"" : "<tr class=\"item\" data-item=\"")
      .Raw(d.item).Raw("\">").Element("th", ItemTitle(d.item)).Raw("<td>");
  if (hasLocal) p.Value(d.local);
  p.Raw("</td><td>");
  if (hasRemote) p.Value(d.remote);
  p.Raw("</td></tr>");
}

void UnitRow(Page& p, const UnitCompare& u) {
  p.Raw("<tr class=\"unit changed\" data-unit=\"").Text(u.unit).Raw("\"><th>")
      .Text(Words().unit).Raw(" ").Text(u.unit).Raw("</th><td class=\"elements\">");
  Elements(p, u.local, u.onlyLocal, "del", "removed");
  p.Raw("</td><td class=\"elements\">");
  Elements(p, u.remote, u.onlyRemote, "ins", "added");
  p.Raw("</td></tr>");
}

// Leaves the table and its tbody open; DifferingTable adds the rows and closes both.
void TableHead(Page& p, const StationCompare& s) {
  const ViewWords& w = Words();
  p.Raw("<table class=\"side\"><thead><tr>").Element("th", w.item).Raw("<th>").Text(w.local);
  if (s.local == nullptr) p.Raw(" <span class=\"absent\">").Text(w.none).Raw("</span>");
  p.Raw("</th><th>").Text(w.remote);
  if (s.remote == nullptr) p.Raw(" <span class=\"absent\">").Text(w.none).Raw("</span>");
  p.Raw("</th></tr></thead><tbody>");
}

// Side by side: the header items that differ (every item of a station on one side only),
// the units that differ with all their elements, and the names of the units that agree.
void DifferingTable(Page& p, const StationCompare& s) {
  TableHead(p, s);
  // With both sides present, the header list holds just the differing items, and each row is
  // highlighted. For a one-sided station CompareStation leaves that list empty, so the values are
  // read afresh and shown without highlighting.
  if (s.presence == Presence::kBoth) {
    for (const ItemDiff& d : s.header) ItemRow(p, d, true, true, true);
  } else {
    for (const ItemDiff& d : StationHeaderValues(s.local, s.remote))
      ItemRow(p, d, false, s.local != nullptr, s.remote != nullptr);
  }
  // Names of agreeing units are gathered during the loop and written as one row after it, so they
  // follow the differing units whatever their order in the station.
  std::string same;
  for (const UnitCompare& u : s.units) {
    if (u.Differs()) {
      UnitRow(p, u);
    } else {
      same += same.empty() ? "" : " ";
      same += u.unit;
    }
  }
  if (!same.empty()) {
    // The cell spans the local and the remote column, as the names hold for both.
    p.Raw("<tr class=\"same-units\"><th>").Text(Words().unit).Raw("</th><td colspan=\"2\">")
        .Text(same).Raw(" (").Text(Words().identical).Raw(")</td></tr>");
  }
  p.Raw("</tbody></table>");
}

// A folded station: its units and their elements, one column since both sides agree.
void IdenticalTable(Page& p, const StationCompare& s) {
  p.Raw("<table class=\"same\"><tbody>");
  // When sameElements is set, CompareStation has skipped the element walk and s.units is empty, so
  // the list is built here. Using s.units alone would show such a station without its units.
  // Stations that agree although their raw bits differ already have their list.
  for (const UnitCompare& u : s.sameElements ? SameStationUnits(s) : s.units) {
    p.Raw("<tr><th>").Text(Words().unit).Raw(" ").Text(u.unit).Raw("</th><td class=\"elements\">")
        .Raw(ElementKeywords(u.local, " ")).Raw("</td></tr>");
  }
  p.Raw("</tbody></table>");
}

void StationTitle(Page& p, const StationCompare& s) {
  p.Text(Words().station).Raw(" ").Raw(BusAddressText(s));
  std::string name = StationName(s);
  if (!name.empty()) p.Raw(" ").LibraryText(name);
  if (s.presence == Presence::kLocalOnly) p.Raw(" (").Text(Words().onlyLocal).Raw(")");
  if (s.presence == Presence::kRemoteOnly) p.Raw(" (").Text(Words().onlyRemote).Raw(")");
}

// Domain 1, station 5 gives "station-1-5". The ids are unique in the page because the comparison
// holds one entry per bus address.
void StationId(Page& p, const StationCompare& s) {
  p.Raw("station-").Raw(std::to_string(s.domain)).Raw("-").Raw(std::to_string(s.station));
}

void DifferingStation(Page& p, const StationCompare& s) {
  p.Raw("<article class=\"station differs\" id=\"");
  StationId(p, s);
  p.Raw("\" data-presence=\"").Raw(PresenceWord(s.presence)).Raw("\"><h3>");
  StationTitle(p, s);
  p.Raw("</h3>");
  DifferingTable(p, s);
  p.Raw("</article>\n");
}

void IdenticalStation(Page& p, const StationCompare& s) {
  p.Raw("<details class=\"station same\" id=\"");
  StationId(p, s);
  p.Raw("\"><summary>");
  StationTitle(p, s);
  p.Raw("</summary>");
  IdenticalTable(p, s);
  p.Raw("</details>\n");
}

// The value is escaped as UTF-8, so the caller must convert it first, as Summary does for the
// paths.
void SummaryRow(Page& p, const char* id, const char* title, const std::string& value) {
  p.Raw("<tr id=\"").Raw(id).Raw("\">").Element("th", title).Element("td", value).Raw("</tr>");
}

void Summary(Page& p, const ConfigCompare& c, const std::string& localPath,
             const std::string& remotePath) {
  const ViewWords& w = Words();
  p.Raw("<section id=\"summary\">").Element("h2", w.summary).Raw("<table>");
  SummaryRow(p, "local-file", w.local, Utf8FromUser(localPath) + " (" + c.created.local + ")");
  SummaryRow(p, "remote-file", w.remote,
             Utf8FromUser(remotePath) + " (" + c.created.remote + ")");
  SummaryRow(p, "verdict", w.verdict, c.Identical() ? w.identical : w.different);
  SummaryRow(p, "compared", w.stationsCompared, std::to_string(c.stations.size()));
  SummaryRow(p, "differing", w.stationsDiffering, std::to_string(c.CountDiffering()));
  SummaryRow(p, "only-local", w.onlyLocal,
             std::to_string(c.CountPresence(Presence::kLocalOnly)));
  SummaryRow(p, "only-remote", w.onlyRemote,
             std::to_string(c.CountPresence(Presence::kRemoteOnly)));
  p.Raw("</table>");
  // The table is left out when the file headers agree, as it would have a head and no rows.
  if (!c.header.empty()) {
    p.Element("h3", w.fileHeader).Raw("<table id=\"file-header\"><thead><tr>")
        .Element("th", w.item).Element("th", w.local).Element("th", w.remote)
        .Raw("</tr></thead><tbody>");
    for (const ItemDiff& d : c.header) ItemRow(p, d, true, true, true);
    p.Raw("</tbody></table>");
  }
  p.Raw("<p class=\"legend\">").Text(w.legend).Raw("</p></section>\n");
}

}  // namespace

std::string HtmlView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath) {
  // The stations are gone through twice, since the differing ones come first on the page and the
  // heading of the identical ones needs their number before the first of them is written.
  const ViewWords& w = Words();
  Page p;
  p.Raw("<!DOCTYPE html>\n<html lang=\"").Raw(w.lang).Raw("\">\n<head>\n<meta charset=\"utf-8\">\n")
      .Element("title", w.title).Raw("\n<style>").Raw(kStyle).Raw("</style>\n</head>\n<body>\n")
      .Element("h1", w.title).Raw("\n");
  Summary(p, c, localPath, remotePath);
  p.Raw("<section id=\"differing\">").Element("h2", w.differingStations).Raw("\n");
  // Counted along the way in the first pass, which saves calling Differs() on each station once
  // more just for the heading.
  size_t identical = 0;
  for (const StationCompare& s : c.stations) {
    if (s.Differs()) {
      DifferingStation(p, s);
    } else {
      ++identical;
    }
  }
  p.Raw("</section>\n<section id=\"identical\">")
      .Element("h2", std::string(w.identicalStations) + " (" + std::to_string(identical) + ")")
      .Raw("\n");
  for (const StationCompare& s : c.stations)
    if (!s.Differs()) IdenticalStation(p, s);
  p.Raw("</section>\n</body>\n</html>\n");
  // text() returns a reference, so without the move the whole page would be copied. The page
  // object is not used after this.
  return std::move(p.text());
}

}  // namespace zelcfg_tool
