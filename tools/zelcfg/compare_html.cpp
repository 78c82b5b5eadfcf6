// compare --html: one self-contained page (no script, no link to anything outside it) for
// reading on screen and on paper.
#include <algorithm>
#include <string>

#include "compare_views.h"
#include "view_words.h"

namespace zelcfg_tool {

namespace {

const char kStyle[] = R"(
body { font-family: sans-serif; margin: 1.5em; color: #111; }
h1 { font-size: 1.4em; } h2 { font-size: 1.2em; margin-top: 1.5em; } h3 { font-size: 1em; }
table { border-collapse: collapse; margin: 0.4em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
tr.changed td, tr.changed th { background: #fff3c4; font-weight: bold; }
.el { display: inline-block; margin: 0 0.3em 0.1em 0; padding: 0 0.2em; font-family: monospace; }
.removed { background: #fbd0d0; color: #8a0000; text-decoration: line-through; }
.removed::before { content: "-"; }
.added { background: #c9f2c9; color: #005c00; }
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

// Bytes that are no UTF-8 (Shift-JIS names of a file) become U+FFFD, so the page stays valid.
std::string ValidUtf8(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 2;
    if (!valid) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
  return out;
}

std::string Escaped(const std::string& raw) {
  std::string text = ValidUtf8(raw), out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Cell(const char* tag, const std::string& text, const char* cls = nullptr) {
  std::string open = std::string("<") + tag;
  if (cls != nullptr) open += std::string(" class=\"") + cls + "\"";
  return open + ">" + text + "</" + tag + ">";
}

std::string ValueHtml(const std::string& v) {
  return v.empty() ? Cell("span", Escaped(Words().empty), "absent") : Escaped(v);
}

// The elements of one side: those only on this side marked with `onlyClass`.
std::string ElementsHtml(const std::vector<std::string>& elements,
                         const std::vector<std::string>& onlyHere, const char* onlyClass) {
  std::string html;
  for (const std::string& e : elements) {
    bool only = std::find(onlyHere.begin(), onlyHere.end(), e) != onlyHere.end();
    html += Cell("span", Escaped(e), only ? (std::string("el ") + onlyClass).c_str() : "el");
  }
  return html;
}

std::string SideHeading(const ZelTgtStn* stn) {
  return stn != nullptr ? std::string() : " " + Cell("span", Escaped(Words().none), "absent");
}

std::string StationTable(const StationCompare& s) {
  const ViewWords& w = Words();
  std::string html = "<table class=\"side\"><thead><tr>" + Cell("th", Escaped(w.item)) +
                     Cell("th", Escaped(w.local) + SideHeading(s.local)) +
                     Cell("th", Escaped(w.remote) + SideHeading(s.remote)) + "</tr></thead><tbody>";
  for (const ItemDiff& d : StationHeaderValues(s.local, s.remote)) {
    bool changed = s.local != nullptr && s.remote != nullptr && d.local != d.remote;
    html += std::string("<tr class=\"item") + (changed ? " changed" : "") + "\" data-item=\"" +
            d.item + "\">" + Cell("th", Escaped(ItemTitle(d.item))) +
            Cell("td", s.local != nullptr ? ValueHtml(d.local) : std::string()) +
            Cell("td", s.remote != nullptr ? ValueHtml(d.remote) : std::string()) + "</tr>";
  }
  for (const UnitCompare& u : s.units) {
    html += std::string("<tr class=\"unit") + (u.Differs() ? " changed" : "") +
            "\" data-unit=\"" + Escaped(u.unit) + "\">" +
            Cell("th", Escaped(w.unit) + " " + Escaped(u.unit)) +
            Cell("td", ElementsHtml(u.local, u.onlyLocal, "removed")) +
            Cell("td", ElementsHtml(u.remote, u.onlyRemote, "added")) + "</tr>";
  }
  return html + "</tbody></table>";
}

std::string StationTitle(const StationCompare& s) {
  std::string title = Escaped(Words().station) + " " + BusAddressText(s);
  std::string name = StationName(s);
  if (!name.empty()) title += " " + Escaped(name);
  if (s.presence == Presence::kLocalOnly) title += " (" + Escaped(Words().onlyLocal) + ")";
  if (s.presence == Presence::kRemoteOnly) title += " (" + Escaped(Words().onlyRemote) + ")";
  return title;
}

std::string StationId(const StationCompare& s) {
  return "station-" + std::to_string(s.domain) + "-" + std::to_string(s.station);
}

std::string DifferingStation(const StationCompare& s) {
  const char* presence = s.presence == Presence::kLocalOnly    ? "local"
                         : s.presence == Presence::kRemoteOnly ? "remote"
                                                               : "both";
  return "<article class=\"station differs\" id=\"" + StationId(s) + "\" data-presence=\"" +
         presence + "\">" + Cell("h3", StationTitle(s)) + StationTable(s) + "</article>\n";
}

std::string IdenticalStation(const StationCompare& s) {
  return "<details class=\"station same\" id=\"" + StationId(s) + "\">" +
         Cell("summary", StationTitle(s)) + StationTable(s) + "</details>\n";
}

std::string SummaryRow(const char* title, const std::string& value, const char* id) {
  return std::string("<tr id=\"") + id + "\">" + Cell("th", Escaped(title)) + Cell("td", value) +
         "</tr>";
}

std::string Summary(const ConfigCompare& c, const std::string& localPath,
                    const std::string& remotePath) {
  const ViewWords& w = Words();
  std::string html = "<section id=\"summary\">" + Cell("h2", Escaped(w.summary)) + "<table>";
  html += SummaryRow(w.local, Escaped(localPath) + " (" + c.created.local + ")", "local-file");
  html += SummaryRow(w.remote, Escaped(remotePath) + " (" + c.created.remote + ")",
                     "remote-file");
  html += SummaryRow(w.verdict, Escaped(c.Identical() ? w.identical : w.different), "verdict");
  html += SummaryRow(w.stationsCompared, std::to_string(c.stations.size()), "compared");
  html += SummaryRow(w.stationsDiffering, std::to_string(c.CountDiffering()), "differing");
  html += SummaryRow(w.onlyLocal, std::to_string(c.CountPresence(Presence::kLocalOnly)),
                     "only-local");
  html += SummaryRow(w.onlyRemote, std::to_string(c.CountPresence(Presence::kRemoteOnly)),
                     "only-remote");
  html += "</table>";
  if (!c.header.empty()) {
    html += Cell("h3", Escaped(w.fileHeader)) + "<table id=\"file-header\"><thead><tr>" +
            Cell("th", Escaped(w.item)) + Cell("th", Escaped(w.local)) +
            Cell("th", Escaped(w.remote)) + "</tr></thead><tbody>";
    for (const ItemDiff& d : c.header)
      html += "<tr class=\"changed\" data-item=\"" + d.item + "\">" +
              Cell("th", Escaped(ItemTitle(d.item))) + Cell("td", ValueHtml(d.local)) +
              Cell("td", ValueHtml(d.remote)) + "</tr>";
    html += "</tbody></table>";
  }
  return html + Cell("p", Escaped(w.legend), "legend") + "</section>\n";
}

}  // namespace

std::string HtmlView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath) {
  const ViewWords& w = Words();
  std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + w.lang +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n" + Cell("title", Escaped(w.title)) +
                     "\n<style>" + kStyle + "</style>\n</head>\n<body>\n" +
                     Cell("h1", Escaped(w.title)) + "\n" + Summary(c, localPath, remotePath);
  std::string differing, identical;
  size_t identicalCount = 0;
  for (const StationCompare& s : c.stations) {
    if (s.Differs()) {
      differing += DifferingStation(s);
    } else {
      identical += IdenticalStation(s);
      ++identicalCount;
    }
  }
  html += "<section id=\"differing\">" + Cell("h2", Escaped(w.differingStations)) + "\n" +
          differing + "</section>\n";
  html += "<section id=\"identical\">" +
          Cell("h2", Escaped(w.identicalStations) + " (" + std::to_string(identicalCount) + ")") +
          "\n" + identical + "</section>\n</body>\n</html>\n";
  return html;
}

}  // namespace zelcfg_tool
