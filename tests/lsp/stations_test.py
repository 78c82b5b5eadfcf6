"""Requests of `zelcfg lsp` that follow stations through a document: definition, references,
rename, folding ranges, and the semantic tokens of its words. Each runs over the fixtures with
LF and with CR LF line ends; the stations have Japanese names, which the library reads as
Shift-JIS and the editor counts in UTF-16 units (all of them are in the BMP here, so Python's
string indexes are the editor's columns)."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import ServerTest, fixture  # noqa: E402
from protocol_test import at as position_at  # noqa: E402

URI = "file:///work/stations.cfg"
LINE_ENDS = [("LF", "\n"), ("CR LF", "\r\n")]


def at(line, character):
    return position_at(line, character, URI)


def field_at(text, line, index, offset=0):
    """The position `offset` characters into field `index` of a line (0-based fields)."""
    row = text.split("\n")[line]
    column = sum(len(f) + 1 for f in row.split(",")[:index])
    return line, column + offset


def address_range(text, line, first):
    """The range of the address fields `first` and `first + 1` of a line, without blanks."""
    row = text.split("\n")[line]
    fields = row.split(",")
    start = sum(len(f) + 1 for f in fields[:first])
    start += len(fields[first]) - len(fields[first].lstrip())
    end = sum(len(f) + 1 for f in fields[:first + 1]) + len(fields[first + 1].rstrip())
    return {"start": {"line": line, "character": start}, "end": {"line": line, "character": end}}


def apply_edits(text, edits):
    """The text after the edits of one document (single-line ranges, applied from the end)."""
    rows = text.split("\n")
    for e in sorted(edits, key=lambda e: (e["range"]["start"]["line"],
                                          e["range"]["start"]["character"]), reverse=True):
        start, end = e["range"]["start"], e["range"]["end"]
        assert start["line"] == end["line"], e
        row = rows[start["line"]]
        rows[start["line"]] = row[:start["character"]] + e["newText"] + row[end["character"]:]
    return "\n".join(rows)


class StationServerTest(ServerTest):
    def open(self, name, end="\n"):
        """Opens a fixture with the given line end; returns its text with LF ends."""
        text = fixture(name)
        self.client.open(URI, text.replace("\n", end))
        return text

    def ask(self, method, position, **extra):
        r = self.client.request(method, dict(at(*position), **extra))
        self.assertNotIn("error", r, r.get("error"))
        return r["result"]

    def each_line_end(self):
        for label, end in LINE_ENDS:
            with self.subTest(line_end=label):
                yield end

    def each_case(self, cases, offset=0):
        """Opens the fixture of each case (fixture, position, ...) with each line end and
        yields the line end, its text, the position (("field", line, index): `offset` into that
        field) and the rest of the case."""
        for end in self.each_line_end():
            for name, position, *rest in cases:
                text = self.open(name, end)
                if position[0] == "field":
                    position = field_at(text, position[1], position[2], offset)
                yield (end, text, position, *rest)


class Capabilities(StationServerTest):
    def test_advertised(self):
        caps = self.init["result"]["capabilities"]
        for provider in ("definitionProvider", "referencesProvider", "foldingRangeProvider"):
            self.assertTrue(caps[provider], provider)
        self.assertEqual(caps["renameProvider"], {"prepareProvider": True})
        tokens = caps["semanticTokensProvider"]
        self.assertTrue(tokens["full"])
        self.assertIn("keyword", tokens["legend"]["tokenTypes"])


class Definition(StationServerTest):
    CASES = [
        # (fixture, position, line of the STN line reached, its address field; None: none)
        ("stations_target.cfg", (4, 9), 3, 1),           # TBC, on its unit
        ("stations_target.cfg", (6, 5), 3, 1),           # TBC with blanks around the address
        ("stations_target.cfg", (7, 12), 3, 1),          # STNI, on its Japanese name
        ("stations_target.cfg", (13, 2), 3, 1),           # TBC after another station's lines
        ("stations_target.cfg", (12, 0), 11, 1),
        ("stations_target.cfg", (3, 20), None, None),    # the STN line itself
        ("stations_target.cfg", (2, 9), None, None),     # PROJECT
        ("stations_target.cfg", (0, 4), None, None),     # a comment
        ("stations_target.cfg", (10, 0), None, None),    # an empty line
        ("stations_list.cfg", (4, 12), 3, 7),            # STNI
        ("stations_list.cfg", (5, 10), 3, 7),            # LOG, on its Japanese path
        ("stations_list.cfg", (7, 0), 6, 7),             # TBC
        ("stations_list.cfg", (9, 9), 6, 7),             # REMOTE
        ("stations_list.cfg", ("field", 6, 5), 3, 7),    # the monitoring station of 制御02
        ("stations_list.cfg", ("field", 10, 6), 3, 7),
        ("stations_list.cfg", ("field", 3, 5), None, None),  # 0/0: monitored by none
        ("stations_list.cfg", ("field", 6, 1), None, None),  # its own name
    ]

    def test_to_the_stn_line(self):
        for _, text, position, line, first in self.each_case(self.CASES, 1):
            with self.subTest(position=position):
                got = self.ask("textDocument/definition", position)
                if line is None:
                    self.assertIsNone(got)
                else:
                    self.assertEqual(got, {"uri": URI, "range": address_range(text, line, first)})


class References(StationServerTest):
    CASES = [
        # (fixture, position, includeDeclaration, lines of the locations)
        ("stations_target.cfg", (4, 0), True, [3, 4, 6, 7, 13]),
        ("stations_target.cfg", (4, 0), False, [4, 6, 7, 13]),
        ("stations_target.cfg", (8, 40), True, [8, 9]),
        ("stations_target.cfg", (1, 3), True, []),             # INFO names no station
        ("stations_list.cfg", (3, 2), True, [3, 4, 5, 6, 10]),  # with the monitoring fields
        ("stations_list.cfg", ("field", 6, 6), True, [3, 4, 5, 6, 10]),
        ("stations_list.cfg", ("field", 6, 8), False, [7, 8, 9]),
    ]

    def test_lines_of_a_station(self):
        for _, _, position, declaration, lines in self.each_case(self.CASES):
            with self.subTest(position=position, declaration=declaration):
                got = self.ask("textDocument/references", position,
                               context={"includeDeclaration": declaration})
                self.assertEqual([g["range"]["start"]["line"] for g in got], lines)
                self.assertTrue(all(g["uri"] == URI for g in got))

    def test_monitoring_fields_are_the_location(self):
        text = self.open("stations_list.cfg")
        got = self.ask("textDocument/references", (3, 0))
        self.assertEqual(got[3]["range"], address_range(text, 6, 5))
        self.assertEqual(got[0]["range"], address_range(text, 3, 7))


class FaultyLines(StationServerTest):
    def test_every_field_of_every_line(self):
        # Lines whose address is missing, no number, empty, of no station or repeated: every
        # request answers, and a station is found only through a readable address.
        text = self.open("faulty_stations.cfg")
        for line, row in enumerate(text.split("\n")):
            columns = sorted({0, len(row)} | {i + 1 for i, c in enumerate(row) if c == ","})
            for column in columns:
                for method in ("textDocument/definition", "textDocument/references",
                               "textDocument/prepareRename"):
                    with self.subTest(line=line, column=column, method=method):
                        self.ask(method, (line, column), context={"includeDeclaration": True})
        self.assertIsNone(self.ask("textDocument/definition", (3, 4)))  # TBC,1
        self.assertIsNone(self.ask("textDocument/definition", (6, 0)))  # STNI of 9/9
        # The first STN line of 1/1 is its station; the repeated one is refused by the loader.
        # 65537 is 1: the loaders keep the low 16 bits.
        self.assertEqual(self.ask("textDocument/definition", (10, 0))["range"]["start"]["line"], 2)
        got = self.ask("textDocument/references", (10, 0))
        self.assertEqual([g["range"]["start"]["line"] for g in got], [2, 7, 10])
        self.assertEqual(self.ask("textDocument/foldingRange", (0, 0)), [])


class Rename(StationServerTest):
    CASES = [
        # (fixture, position, new address, {line: its text afterwards})
        ("stations_list.cfg", (5, 0), "2/7", {
            3: "STN,操作01,PC01,ETH0101,ENABLE,0,0,2,7,HISD01,",
            4: "STNI,1,2,7,操作01,",
            5: "LOG,2,7,D:\\LOGS\\操作01",
            6: "STN,制御02,PC02,ETH0102,ENABLE,2,7,1,2,",
            10: "STN,制御03,PC03,ETH0103,DISABLE,2,7,1,3,"}),
        ("stations_list.cfg", ("field", 10, 8), " 1 , 9 ", {
            10: "STN,制御03,PC03,ETH0103,DISABLE,1,1,1,9,", 11: "STNI,3,1,9,"}),
        ("stations_target.cfg", (6, 0), "3,4", {
            3: "STN,3,4,FCSB01,", 4: "TBC,3,4,RIO1_1", 6: "TBC, 3 , 4 ,RIO1_2",
            7: "STNI,1,3,4,北工場01", 13: "TBC,3,4,RIO2_1"}),
        ("stations_target.cfg", (9, 0), "255/255", {8: "STN,255,255,HISD02,",
                                                    9: "STNI,2,255,255,"}),
    ]

    def test_address_on_every_line(self):
        for end, text, position, new_name, expected in self.each_case(self.CASES):
            with self.subTest(new_name=new_name):
                got = self.ask("textDocument/rename", position, newName=new_name)
                renamed = apply_edits(text, got["changes"][URI])
                rows, before = renamed.split("\n"), text.split("\n")
                for line, row in enumerate(rows):
                    if line in expected:
                        self.assertTrue(row.startswith(expected[line]), row)
                    else:
                        self.assertEqual(row, before[line])
                # What the rename gives still loads without a fault.
                self.client.notify("textDocument/didChange", {
                    "textDocument": {"uri": URI, "version": 2},
                    "contentChanges": [{"text": renamed.replace("\n", end)}]})
                self.assertEqual(self.client.diagnostics(URI), [])

    def test_prepare(self):
        text = self.open("stations_list.cfg")
        self.assertEqual(self.ask("textDocument/prepareRename", (7, 3)),
                         {"range": address_range(text, 7, 1), "placeholder": "1/2"})
        self.assertEqual(self.ask("textDocument/prepareRename", field_at(text, 6, 6)),
                         {"range": address_range(text, 6, 5), "placeholder": "1/1"})
        self.assertIsNone(self.ask("textDocument/prepareRename", (1, 2)))

    def test_refused(self):
        cases = [
            # (fixture, position, new address, words of the error)
            ("stations_target.cfg", (4, 0), "1/2", "1/2 is already in use: line 9 (STN)"),
            ("stations_target.cfg", (8, 0), "1/1", "1/1 is already in use: line 4 (STN)"),
            ("stations_list.cfg", (11, 0), "1/1", "1/1 is already in use: line 4 (STN)"),
            ("stations_target.cfg", (4, 0), "1/255", "cannot stand on a TBC line (1 to 64 only): line 5"),
            ("stations_target.cfg", (11, 0), "255/1",
             "255/1 is off the bus, for a station of type ZEL_STNTYPE_T079 (id 79) only: line 12 (STN)"),
            ("stations_target.cfg", (4, 0), "65/1", "out of range"),
            ("stations_target.cfg", (4, 0), "0/1", "out of range"),
            ("stations_target.cfg", (4, 0), "1/-2", "is no bus address"),
            ("stations_target.cfg", (4, 0), "north", "is no bus address"),
            ("stations_target.cfg", (4, 0), "", "is no bus address"),
            ("stations_target.cfg", (0, 0), "1/9", "no station is named here"),
        ]
        for name, position, new_name, words in cases:
            self.open(name)
            with self.subTest(new_name=new_name, position=position):
                r = self.client.request("textDocument/rename", dict(at(*position), newName=new_name))
                self.assertEqual(r["error"]["code"], -32803)
                self.assertIn(words, r["error"]["message"])


class Folding(StationServerTest):
    CASES = [
        # (fixture, (first, last line) of each station that spans lines)
        ("stations_target.cfg", [(3, 7), (8, 9), (11, 12)]),
        ("stations_list.cfg", [(3, 5), (6, 9), (10, 11)]),
        ("faulty_stations.cfg", []),
    ]

    def test_a_range_per_station(self):
        for end in self.each_line_end():
            for name, ranges in self.CASES:
                self.open(name, end)
                with self.subTest(name=name):
                    got = self.client.request("textDocument/foldingRange",
                                              {"textDocument": {"uri": URI}})["result"]
                    self.assertEqual([(r["startLine"], r["endLine"]) for r in got], ranges)


def decode_tokens(text, data, legend):
    """(line, text, type) of each token of the five-number encoding."""
    rows = text.split("\n")
    out, line, start = [], 0, 0
    for i in range(0, len(data), 5):
        dline, dstart, length, kind, modifiers = data[i:i + 5]
        line += dline
        start = start + dstart if dline == 0 else dstart
        out.append((line, rows[line][start:start + length], legend[kind]))
        assert modifiers == 0
    return out


class SemanticTokens(StationServerTest):
    CASES = [
        # (document, the tokens of its last line)
        ("INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,P\n"
         "STN,1,1,FCSB01,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,sg_nnn,FCS,DUAL_R,ECC_R,AIRINN, cpu \n",
         [("STN", "keyword"), ("1", "number"), ("1", "number"), ("FCSB01", "string"),
          ("46", "number"), ("GROUP_B", "namespace"), ("SG_ECC", "enum"), ("SG_NNN", "enum"),
          ("SG_CPU", "enum"), ("sg_nnn", "enum"), ("FCS", "type"), ("DUAL_R", "enumMember"),
          ("ECC_R", "property"), ("cpu", "property")]),  # AIRINN is no keyword: no token
        ("INFO,5,0,t,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\nPROJECT,P\n"
         "STN,CPU,PC01,BUS,ENABLE,0,0,1,1,T,50,GROUP_D,SG_ECC,SG_NNN,SG_CPU,SG_SMT,SG_DSK,SG_MEM,"
         "HIS,SINGLE,CPU\nTBC,1,1,HKU1,FAN_D1\n",
         # a station named like an element is a text; HKU1 is a unit
         [("TBC", "keyword"), ("1", "number"), ("1", "number"), ("HKU1", "struct"),
          ("FAN_D1", "property")]),
        ("PROJECT,北工場,第二\n", [("PROJECT", "keyword"), ("北工場,第二", "string")]),
        ("INFO,5,0,t,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\nPROJECT,P\n"
         "STN,制御02,PC02,E,DISABLE,0,0,1,2,T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n"
         "LOG,1,2,D:\\LOGS\\制御, 02 \n",
         [("LOG", "keyword"), ("1", "number"), ("2", "number"), ("D:\\LOGS\\制御, 02", "string")]),
        ("STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n",
         [("STN", "keyword"), ("FCSB", "string"), ("ZEL_STNTYPE_T046", "class"),
          ("GROUP_B", "namespace"), ("SG_ECC", "enum"), ("SG_BUS", "enum"), ("SG_CPU", "enum"),
          ("SG_SMT", "enum"), ("FCS", "type"), ("DUAL_R", "enumMember")]),
        ("  # 北工場の計器室, STN\n", [("# 北工場の計器室, STN", "comment")]),
        ("NNN,1,1\n", []),  # no line keyword: nothing is told
    ]

    def tokens(self, text):
        legend = self.init["result"]["capabilities"]["semanticTokensProvider"]["legend"]
        data = self.client.request("textDocument/semanticTokens/full",
                                   {"textDocument": {"uri": URI}})["result"]["data"]
        return decode_tokens(text, data, legend["tokenTypes"])

    def test_words_by_class(self):
        for text, expected in self.CASES:
            with self.subTest(text=text.split("\n")[-2]):
                self.client.open(URI, text)
                last = len(text.split("\n")) - 2
                self.assertEqual([(t, k) for line, t, k in self.tokens(text) if line == last],
                                 expected)

    def test_line_ends_and_japanese_names(self):
        got = {}
        for end in self.each_line_end():
            text = self.open("stations_list.cfg", end)
            got[end] = self.tokens(text)
        self.assertEqual(got["\n"], got["\r\n"])
        self.assertIn((3, "操作01", "string"), got["\n"])
        self.assertIn((1, "監視する三台", "string"), got["\n"])
        self.assertIn((6, "ENABLE", "modifier"), got["\n"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
