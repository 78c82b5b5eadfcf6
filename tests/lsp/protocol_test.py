"""Protocol-level tests of `zelcfg lsp`: the messages the server sends for real documents,
for malformed input and across its life cycle.

The server is started as ZELCFG_LSP_COMMAND says: the program and its arguments before
"lsp", separated by "|" (under Wine: the Wine runner, then zelcfg.exe)."""

import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from lsp_client import LspClient  # noqa: E402

TOOL = [p for p in os.environ.get("ZELCFG_LSP_COMMAND", "zelcfg").split("|") if p]
FIXTURES = os.path.join(HERE, "fixtures")
GOLDEN = os.path.join(HERE, "golden")
UPDATE = os.environ.get("ZELCFG_UPDATE_GOLDEN") == "1"
URI = "file:///work/doc.cfg"


def fixture(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as f:
        return f.read()


def check_golden(test, name, value):
    """Compares `value` with the JSON golden file `name` (written instead with
    ZELCFG_UPDATE_GOLDEN=1)."""
    path = os.path.join(GOLDEN, name)
    text = json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n"
    if UPDATE:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return
    with open(path, encoding="utf-8") as f:
        test.assertEqual(json.loads(f.read()), value, "differs from golden/" + name)


def start(env=None):
    return LspClient(TOOL + ["lsp"], env=env)


def at(line, character, uri=URI):
    return {"textDocument": {"uri": uri}, "position": {"line": line, "character": character}}


def labels(response):
    return [item["label"] for item in response["result"]["items"]]


class ServerTest(unittest.TestCase):
    """A fresh initialized server per test, stopped orderly afterwards."""

    def setUp(self):
        self.client = start()
        self.init = self.client.initialize()

    def tearDown(self):
        self.client.request("shutdown")
        self.client.notify("exit")
        self.assertEqual(self.client.wait(), 0)


class Lifecycle(unittest.TestCase):
    def test_requests_before_initialize_are_refused(self):
        c = start()
        r = c.request("textDocument/hover", at(0, 0))
        self.assertEqual(r["error"]["code"], -32002)
        c.notify("exit")
        self.assertEqual(c.wait(), 1)  # exit without shutdown

    def test_shutdown_then_exit(self):
        c = start()
        caps = c.initialize()["result"]["capabilities"]
        self.assertEqual(caps["textDocumentSync"]["change"], 2)  # incremental
        self.assertEqual(caps["positionEncoding"], "utf-16")  # columns in UTF-16 code units
        for provider in ("hoverProvider", "completionProvider", "documentFormattingProvider",
                         "documentSymbolProvider", "codeActionProvider"):
            self.assertIn(provider, caps)
        self.assertIsNone(c.request("shutdown")["result"])
        self.assertEqual(c.request("textDocument/hover", at(0, 0))["error"]["code"], -32600)
        c.notify("exit")
        self.assertEqual(c.wait(), 0)

    def test_end_of_input_ends_the_server(self):
        c = start()
        c.initialize()
        self.assertEqual(c.stop(), 1)

    def test_input_ending_inside_a_message(self):
        c = start()
        c.send_raw(b"Content-Length: 100\r\n\r\n{\"jsonrpc\"")
        self.assertEqual(c.stop(), 1)


class MalformedMessages(ServerTest):
    def test_each_gets_an_error_and_the_server_goes_on(self):
        cases = [
            # (what is sent, expected error code, expected id)
            (b"{not json", -32700, None),
            (b"[1, 2]", -32600, None),
            (b"\"text\"", -32600, None),
            (b'{"jsonrpc": "2.0", "id": 7}', -32600, 7),
            (b'{"jsonrpc": "2.0", "id": {"a": 1}, "method": "shutdown"}', -32600, None),
            (b'{"jsonrpc": "2.0", "id": 8, "method": "no/such/method"}', -32601, 8),
            (b'{"jsonrpc": "2.0", "id": 9, "method": "textDocument/hover"}', -32602, 9),
            (b'{"jsonrpc": "2.0", "id": 10, "method": "textDocument/hover", "params": 5}',
             -32602, 10),
            (b'{"jsonrpc": "2.0", "id": 11, "method": "initialize", "params": {}}', -32600, 11),
            (b"\xff\xfe{}", -32700, None),
        ]
        for body, code, rid in cases:
            with self.subTest(body=body):
                self.client.send_body(body)
                m = self.client.wait_for(lambda m: "error" in m)
                self.assertEqual(m["error"]["code"], code)
                self.assertEqual(m.get("id"), rid)
        # Still serving.
        self.assertIsNone(self.client.request("textDocument/documentSymbol", {
            "textDocument": {"uri": "file:///none.cfg"}}).get("result"))

    def test_broken_headers(self):
        c = self.client
        c.send_raw(b"Content-Type: text/plain\r\n\r\n")
        self.assertEqual(c.wait_for(lambda m: "error" in m)["error"]["code"], -32700)
        c.send_raw(b"Content-Length: 12x\r\n\r\n")
        self.assertEqual(c.wait_for(lambda m: "error" in m)["error"]["code"], -32700)
        # A body without its header runs into the next message, which is still answered.
        c.send_raw(b'{"jsonrpc":"2.0","id":99,"method":"shutdown"}')
        r = c.request("textDocument/hover", at(0, 0))
        self.assertEqual(r["error"]["code"], -32602)  # no such document: but answered

    def test_unknown_notification_gets_no_answer(self):
        self.client.notify("$/unknownThing", {"x": 1})
        self.client.notify("workspace/didChangeConfiguration", {"settings": {}})
        r = self.client.request("textDocument/documentSymbol", {"textDocument": {"uri": URI}})
        self.assertEqual(r["error"]["code"], -32602)
        self.assertEqual(self.client.pending, [])

    def test_positions_out_of_range(self):
        self.client.open(URI, fixture("faulty_target.cfg"))
        lines = fixture("faulty_target.cfg").split("\n")
        cases = [
            ("textDocument/hover", at(len(lines), 0)),
            ("textDocument/hover", at(3, len(lines[3]) + 1)),
            ("textDocument/completion", at(100000, 0)),
            ("textDocument/completion", at(-1, 0)),
            ("textDocument/hover", at(0, -5)),
            ("textDocument/hover", {"textDocument": {"uri": URI},
                                    "position": {"line": "3", "character": 0}}),
        ]
        for method, params in cases:
            with self.subTest(method=method, position=params["position"]):
                r = self.client.request(method, params)
                self.assertEqual(r["error"]["code"], -32602)
        # The end of a line is a position.
        self.assertIn("result", self.client.request("textDocument/completion",
                                                    at(3, len(lines[3]))))


class Diagnostics(ServerTest):
    def test_open_change_save_close(self):
        c = self.client
        d = c.open(URI, fixture("faulty_target.cfg"))
        check_golden(self, "faulty_target_diagnostics.json", d)
        c.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 2},
                                            "contentChanges": [{"text": fixture("plant_list.cfg")}]})
        self.assertEqual(c.diagnostics(URI), [])
        c.notify("textDocument/didSave", {"textDocument": {"uri": URI},
                                          "text": fixture("faulty_target.cfg")})
        self.assertEqual(c.diagnostics(URI), d)
        c.notify("textDocument/didClose", {"textDocument": {"uri": URI}})
        self.assertEqual(c.diagnostics(URI), [])

    def test_japanese_texts_map_to_utf16_columns(self):
        text = fixture("japanese_names.cfg")
        d = self.client.open(URI, text)
        check_golden(self, "japanese_names_diagnostics.json", d)
        lines = text.split("\n")
        group = next(x for x in d if x["range"]["start"]["line"] == 4)
        start = lines[4].index("GROUP_Q")  # Python counts code points; all are in the BMP here
        self.assertEqual(group["range"]["start"]["character"], start)
        self.assertEqual(group["range"]["end"]["character"], start + len("GROUP_Q"))
        # The last line holds a character beyond U+FFFF: two UTF-16 units.
        units = len(lines[5].encode("utf-16-le")) // 2
        ends = [x["range"]["end"]["character"] for x in d if x["range"]["start"]["line"] == 5]
        self.assertIn(units, ends)

    def test_messages_in_the_users_language(self):
        # Japanese messages reach the editor as UTF-8, the same texts as the fault report
        # of `zelcfg check`.
        env = dict(os.environ, LC_ALL="ja_JP.UTF-8", LANG="ja_JP.UTF-8")
        path = os.path.join(FIXTURES, "faulty_target.cfg")
        report = subprocess.run(TOOL + ["check", path], env=env, capture_output=True).stdout
        # (UTF-8 natively: the locale's name says so; zelcfg.exe under Wine writes a pipe in
        # the code page Wine gives it, 932.)
        try:
            report = report.decode("utf-8")
        except UnicodeDecodeError:
            report = report.decode("cp932")
        expected = [line.split(":Error ", 1)[1] for line in report.splitlines()
                    if ":Error " in line]
        c = start(env)
        try:
            c.initialize()
            got = [d["message"] for d in c.open(URI, fixture("faulty_target.cfg"))
                   if d["severity"] == 1]
            c.request("shutdown")
            c.notify("exit")
        finally:
            c.wait()
        self.assertEqual(got, expected)
        self.assertTrue(all(any(ord(ch) > 0x7F for ch in m) for m in got), got)

    def test_unknown_kind_has_no_diagnostics(self):
        self.assertEqual(self.client.open(URI, "# only a comment\n\n"), [])


def inside(text, line, word, nth=1):
    """The position one character into the nth occurrence of `word` on a line of `text`."""
    row = text.split("\n")[line]
    col = -1
    for _ in range(nth):
        col = row.index(word, col + 1)
    return line, col + 1


def line_end(text, line):
    return line, len(text.split("\n")[line])


class Hover(ServerTest):
    CASES = [
        # (line, word under the cursor, text that must be in the hover; None: no hover)
        (3, "GROUP_B", "**GROUP_B** — group"),
        (3, "GROUP_B", "Units: CPUHKU (primary), RIO1_1,"),
        (3, "SG_ECC", "**SG_ECC** — sub-group"),
        (3, "FCS,", "**FCS** — station kind"),
        (3, "DUAL_R", "**DUAL_R** — redundancy"),
        (3, "ECC_R", "**ECC_R** — element 1 (ECC_R), performance value"),
        (3, "ECC_R", "(GROUP_B FCS, DUAL_R) that may carry it: CPUHKU"),
        (4, "RIO1_1", "**RIO1_1** — unit (HKU 1)"),
        (4, "FAN_D1", "**FAN_D1** — element 44 (FAN_D1), status sensor"),
        (4, "FAN_D1", "that may carry it: CPUHKU, RIO1_1, RIO1_2"),
        (0, "hand-written", None),  # a comment
        (3, "FCSB01", None),  # the station type is a text
        (3, "AIRINN", None),  # no keyword
    ]

    def test_keywords(self):
        text = fixture("faulty_target.cfg")
        self.client.open(URI, text)
        for line, word, expected in self.CASES:
            with self.subTest(line=line, word=word):
                r = self.client.request("textDocument/hover", at(*inside(text, line, word)))
                r = r["result"]
                if expected is None:
                    self.assertIsNone(r)
                else:
                    self.assertIn(expected, r["contents"]["value"])


def elements_of(header_args, unit):
    """The elements `zelcfg elements --json` lists for the unit of such a station."""
    out = subprocess.run(TOOL + ["elements", "--json"] + header_args, check=True,
                         capture_output=True).stdout
    for u in json.loads(out)["units"]:
        if u["unit"] == unit:
            return u["elements"]
    return []


class Completion(ServerTest):
    def complete(self, line, character):
        return labels(self.client.request("textDocument/completion", at(line, character)))

    def test_header_fields(self):
        text = fixture("faulty_target.cfg")
        self.client.open(URI, text)
        cases = [
            # (position, expected labels)
            ((1, 0), ["INFO", "LOG", "PROJECT", "REMOTE", "STN", "TBC", "STNI"]),
            (inside(text, 3, "GROUP_B"), ["GROUP_X", "GROUP_Z"] + ["GROUP_" + c for c in "ABCDEFGHIJKLMNOP"]),
            (inside(text, 3, "SG_NNN", 2),
             ["SG_NNN", "SG_ECC", "SG_BUS", "SG_CPU", "SG_SMT", "SG_DSK", "SG_MEM"]),
            (inside(text, 3, "FCS,"), ["FCS"]),                     # the kinds group B admits
            (inside(text, 3, "DUAL_R"), ["SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L"]),
            (inside(text, 7, "SINGLE"), ["SINGLE"]),                # HIS in group D: never dual
            (inside(text, 4, "RIO1_1"),
             ["CPUHKU"] + ["RIO%d_%d" % (a, b) for a in (1, 2) for b in range(1, 9)]),
            ((0, 3), []),                                           # a comment
        ]
        for position, expected in cases:
            with self.subTest(position=position):
                self.assertEqual(self.complete(*position), expected)

    def test_elements_follow_the_designation_rules(self):
        text = fixture("faulty_target.cfg")
        self.client.open(URI, text)
        header = ["--group", "GROUP_B", "--kind", "FCS", "--redundancy", "DUAL_R",
                  "--subgroups", "ECC,CPU"]
        # On the STN line: the primary unit's elements, less those already on the line.
        on_line = {"ECC_R", "CPU"}
        expected = [e for e in elements_of(header, "CPUHKU") if e not in on_line]
        self.assertEqual(self.complete(*line_end(text, 3)), expected)
        # On a TBC line: that unit's elements; FAN_D1 is the field being completed.
        expected = [e for e in elements_of(header, "RIO1_1") if e != "AIRIN"]
        self.assertEqual(self.complete(*inside(text, 4, "FAN_D1")), expected)
        his = ["--group", "GROUP_D", "--kind", "HIS", "--subgroups", "CPU,SMT,DSK,MEM"]
        expected = [e for e in elements_of(his, "(Main)") if e != "CPU"]  # SMT is being typed
        self.assertEqual(self.complete(*line_end(text, 7)), expected)

    def test_items_replace_the_field(self):
        line = "STN,1,1,T,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,FCS,dual_r,ECC_R, fa"
        self.client.open(URI, line + "\n")
        items = self.client.request("textDocument/completion", at(0, len(line)))["result"]["items"]
        fan = next(i for i in items if i["label"] == "FAN_N1")
        self.assertEqual(fan["textEdit"]["range"], {"start": {"line": 0, "character": len(line) - 2},
                                                    "end": {"line": 0, "character": len(line)}})
        self.assertEqual(fan["textEdit"]["newText"], "FAN_N1")

    def test_station_list_and_type_file(self):
        text = fixture("plant_list.cfg")
        self.client.open(URI, text)
        self.assertEqual(self.complete(*inside(text, 3, "ENABLE")), ["ENABLE", "DISABLE"])
        self.assertEqual(self.complete(0, 0), ["INFO", "CMNT", "PROJECT", "STN", "TBC", "STNI",
                                               "LOG", "REMOTE"])
        types = "STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R,\n"
        self.client.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 2},
                                                      "contentChanges": [{"text": types}]})
        self.client.diagnostics(URI)
        self.assertEqual(self.complete(0, 0), ["STN"])
        self.assertEqual(self.complete(0, len(types) - 1), [])  # no elements on a type line


class Outline(ServerTest):
    def test_symbols(self):
        for name in ("faulty_target.cfg", "plant_list.cfg"):
            with self.subTest(name=name):
                uri = "file:///work/" + name
                self.client.open(uri, fixture(name))
                r = self.client.request("textDocument/documentSymbol", {"textDocument": {"uri": uri}})
                check_golden(self, name.replace(".cfg", "_symbols.json"), r["result"])


class Formatting(ServerTest):
    OPTIONS = {"tabSize": 4, "insertSpaces": True}

    def format(self, text):
        self.client.notify("textDocument/didOpen", {"textDocument": {
            "uri": URI, "languageId": "zelcfg", "version": 1, "text": text}})
        self.client.diagnostics(URI)
        return self.client.request("textDocument/formatting",
                                   {"textDocument": {"uri": URI}, "options": self.OPTIONS})

    def test_clean_document(self):
        r = self.format(fixture("plant_list.cfg"))["result"]
        self.assertEqual(len(r), 1)
        lines = r[0]["newText"].split("\n")
        self.assertTrue(lines[0].startswith("INFO,5,0,north plant,2003,6,4,5,14,7,9,45,"))
        self.assertNotIn("\r", r[0]["newText"])
        self.assertIn("STN,FCS0101,PC01,ETH0101,ENABLE,0,0,1,1,TYPE1,46,GROUP_B,SG_ECC,SG_BUS,"
                      "SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,ECC_R,ECC_L,BUS,CPU,AIRIN", lines)
        self.assertEqual(r[0]["range"]["start"], {"line": 0, "character": 0})

    def test_comments_and_japanese_texts_kept(self):
        text = ("# 北工場の計器室\nINFO,5,2004,3,1,15,9,30,0,0\nPROJECT,北工場\n"
                "STN,1,1,T1,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,FCS,DUAL_R,CPU,ECC_R\n"
                "# 制御ステーション\nSTNI,1,1,1,制御01,T1,E1,10.0.1.1,C1,10.1.1.1\n")
        r = self.format(text)["result"]
        new = r[0]["newText"]
        for kept in ("# 北工場の計器室\n", "PROJECT,北工場\n", "# 制御ステーション\n",
                     "STNI,1,1,1,制御01,T1,E1,10.0.1.1,C1,10.1.1.1\n",
                     "GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R,ECC_R,CPU\n"):
            self.assertIn(kept, new)
        # The end of the range is the end of the document.
        self.assertEqual(r[0]["range"]["end"], {"line": 6, "character": 0})

    def test_refused(self):
        cut = ("INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,P\n"
               "STN,1,1,T1,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,FCS,DUAL_R,CPU\n"
               "STNI,1,1,1,北工場制御所,T1,E1,10.0.1.1,C1,10.1.1.1\n")
        cases = [
            (fixture("faulty_target.cfg"), "3 faults"),
            (fixture("japanese_names.cfg"), "faults"),
            (cut, "line 4: The station name is longer than 8 bytes; \"北工場制\" is kept."),
        ]
        for text, reason in cases:
            with self.subTest(reason=reason):
                r = self.format(text)
                self.assertEqual(r["error"]["code"], -32803)
                self.assertIn(reason, r["error"]["message"])
        r = self.format("STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n")
        self.assertIn("station type file", r["error"]["message"])


class CodeActions(ServerTest):
    def test_suggestions_of_an_unknown_keyword(self):
        d = self.client.open(URI, fixture("faulty_target.cfg"))
        line, character = inside(fixture("faulty_target.cfg"), 3, "AIRINN")
        fanx = next(x for x in d if x["range"]["start"] == {"line": line, "character": character - 1})
        cursor = {"start": {"line": line, "character": character + 1},
                  "end": {"line": line, "character": character + 1}}
        r = self.client.request("textDocument/codeAction", {
            "textDocument": {"uri": URI}, "range": cursor, "context": {"diagnostics": [fanx]}})
        actions = r["result"]
        self.assertEqual([a["title"] for a in actions],
                         ["Replace with " + s for s in fanx["data"]["suggestions"]])
        first = actions[0]["edit"]["changes"][URI][0]
        self.assertEqual(first["range"], fanx["range"])
        self.assertTrue(actions[0]["isPreferred"])
        # Elsewhere on the line: nothing to offer.
        away = {"start": {"line": 3, "character": 2}, "end": {"line": 3, "character": 2}}
        r = self.client.request("textDocument/codeAction", {
            "textDocument": {"uri": URI}, "range": away, "context": {"diagnostics": []}})
        self.assertEqual(r["result"], [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
