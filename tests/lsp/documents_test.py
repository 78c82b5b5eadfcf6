"""Tests of `zelcfg lsp` on the documents themselves: where the library's records land under
the protocol's line ends (CR LF, LF and a lone CR) and after lines the library reads in
pieces, incremental changes, the encoding mistakes of a document's stored file, the quick
fix of a text cut inside a double-byte character, and bodies the server must refuse.

The server is started as ZELCFG_LSP_COMMAND says (see protocol_test.py)."""

import json
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import TOOL, URI, ServerTest, fixture, start  # noqa: E402

UNDER_WINE = len(TOOL) > 1  # the Wine runner, then zelcfg.exe

INFO = "INFO,5,2004,3,1,15,9,30,0,0"
STN = "STN,1,1,T1,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,FCS,DUAL_R,CPU"


def lines_of(text):
    """The document's lines under the protocol's line ends."""
    return re.split(r"\r\n|\r|\n", text)


def offset(text, position):
    """The index in `text` of a protocol position (a line and a UTF-16 column)."""
    index = 0
    for _ in range(position["line"]):
        end = re.compile(r"\r\n|\r|\n").search(text, index)
        index = end.end()
    units = 0
    while units < position["character"]:
        units += 2 if ord(text[index]) > 0xFFFF else 1
        index += 1
    return index


def covered(text, rng):
    return text[offset(text, rng["start"]):offset(text, rng["end"])]


def library_bytes(text):
    """The bytes the server hands the library: code page 932, a character without a form
    there as UTF-8."""
    out = bytearray()
    for ch in text:
        try:
            out += ch.encode("cp932")
        except UnicodeEncodeError:
            out += ch.encode("utf-8")
    return bytes(out)


def check_records(path):
    """(id, message, field) of every record `zelcfg check --format json` gives for a file."""
    out = subprocess.run(TOOL + ["check", "--format", "json", path], capture_output=True).stdout
    records = json.loads(out.decode("utf-8"))["files"][0]["diagnostics"]
    return [(r["id"], r["message"], r["field"]) for r in records]


def apply_change(text, change):
    """`text` after a change of textDocument/didChange, as the protocol defines it."""
    if "range" not in change:
        return change["text"]
    rng = change["range"]
    return text[:offset(text, rng["start"])] + change["text"] + text[offset(text, rng["end"]):]


def span(start_line, start_character, end_line, end_character):
    return {"start": {"line": start_line, "character": start_character},
            "end": {"line": end_line, "character": end_character}}


class Positions(ServerTest):
    # Each document's records, read back through the ranges of its diagnostics, must be the
    # records `zelcfg check` gives for a file of the same bytes: the same rule ids and
    # messages, and each range covering the field the record names.
    CASES = {
        "a comment the library reads in pieces": "\n".join([
            INFO, "# " + "x" * 2600, "PROJECT,P", "FOO,1", ""]),
        "lone CRs": INFO + "\rPROJECT,PJT1\rSTN,1,99\rFOO\r",
        "CR LF, LF and CR mixed": "\r\n".join([INFO, "PROJECT,P"]) + "\n" +
                                  STN.replace("GROUP_B", "GROUP_Q") + "\rFOO\r\nBAR,2\n",
        "Japanese text with lone CRs and a long line": "\n".join([
            INFO, "PROJECT,北工場\r" + STN,
            "#" + "日本" * 600,  # the second piece starts on a whole character
            "STNI,1,1,1,A北工場制御,T1,E1,10.0.1.1,C1,10.1.1.1\rSTNI,1,1,2,𠮷,T1\r\n"
            "FOO,日本", ""]),
    }

    def test_records_land_on_their_fields(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in self.CASES.items():
                with self.subTest(name):
                    path = os.path.join(folder, "doc.cfg")
                    with open(path, "wb") as f:
                        f.write(library_bytes(text))
                    expected = check_records(path)
                    d = self.client.open(URI, text)
                    self.assertEqual([(x["code"], x["message"], covered(text, x["range"]))
                                      for x in d], expected)
                    lengths = [len(line.encode("utf-16-le")) // 2 for line in lines_of(text)]
                    for x in d:
                        for end in ("start", "end"):
                            p = x["range"][end]
                            self.assertLessEqual(p["character"], lengths[p["line"]], x)

    def test_the_piece_after_a_split_line(self):
        # The rest of a 2,600-character comment is a line of its own for the library: its
        # fault stands on the comment's line at character 2047, the next line's on its own.
        d = self.client.open(URI, self.CASES["a comment the library reads in pieces"])
        places = [(x["code"], x["range"]["start"]["line"], x["range"]["start"]["character"])
                  for x in d]
        self.assertIn(("ZC105", 1, 0), places)
        self.assertIn(("ZC003", 1, 2047), places)
        self.assertIn(("ZC003", 3, 0), places)


class IncrementalSync(ServerTest):
    # A change applied to the open document gives the diagnostics of the changed text opened
    # anew. A character of -1 stands for the end of its line.
    CHANGES = [
        # (what the change does, its contentChanges)
        ("a Japanese name typed into a line", [{"range": span(2, 8, 2, 8), "text": "北工場制御所"}]),
        ("two lines joined, then the first line deleted",
         [{"range": span(5, -1, 6, 0), "text": ""}, {"range": span(0, 0, 1, 0), "text": ""}]),
        ("a CR typed before an LF: one CR LF line end", [{"range": span(2, -1, 2, -1), "text": "\r"}]),
        ("a lone CR splits a line", [{"range": span(3, 10, 3, 10), "text": "\r"}]),
        ("lines replaced across CR LF", [{"range": span(0, 3, 2, 4),
                                          "text": "O,5,2004,3,1,15,9,30,0,0\r\nPROJECT,P\r\nSTN,"}]),
        ("a character beyond U+FFFF", [{"range": span(1, 8, 1, 9), "text": "𠮷"}]),
        ("a change after it on the same line", [{"range": span(1, 10, 1, 10), "text": "X"}]),
        ("a lone CR deleted", [{"range": span(3, -1, 4, 0), "text": ""}]),
        ("the whole text", [{"text": fixture("faulty_target.cfg")}]),
    ]

    @staticmethod
    def resolved(text, change):
        """The change with each character -1 made the length of its line."""
        if "range" not in change:
            return change
        lines = lines_of(text)
        rng = {end: dict(p, character=len(lines[p["line"]].encode("utf-16-le")) // 2
                         if p["character"] < 0 else p["character"])
               for end, p in change["range"].items()}
        return dict(change, range=rng)

    def test_changes_give_the_diagnostics_of_the_changed_text(self):
        text = fixture("faulty_target.cfg").replace("\n", "\r\n", 3)
        self.client.open(URI, text)
        for version, (name, changes) in enumerate(self.CHANGES, 2):
            with self.subTest(name):
                sent = []
                for change in changes:
                    sent.append(self.resolved(text, change))
                    text = apply_change(text, sent[-1])
                self.client.notify("textDocument/didChange", {
                    "textDocument": {"uri": URI, "version": version}, "contentChanges": sent})
                got = self.client.diagnostics(URI)
                fresh = "file:///work/fresh%d.cfg" % version
                expected = json.dumps(self.client.open(fresh, text)).replace(fresh, URI)
                self.assertEqual(got, json.loads(expected))

    def test_a_range_outside_the_document_is_refused(self):
        text = fixture("faulty_target.cfg")
        self.client.open(URI, text)
        for rng in (span(100, 0, 100, 0), span(0, 500, 0, 500), span(2, 5, 1, 0)):
            with self.subTest(rng=rng):
                self.client.notify("textDocument/didChange", {
                    "textDocument": {"uri": URI, "version": 2},
                    "contentChanges": [{"range": rng, "text": "X"}]})
                log = self.client.wait_for(lambda m: m.get("method") == "window/logMessage")
                self.assertIn("not in the document", log["params"]["message"])
        # The document is as it was.
        r = self.client.request("textDocument/formatting", {"textDocument": {"uri": URI},
                                                            "options": {"tabSize": 4}})
        self.assertIn("3 faults", r["error"]["message"])


def file_uri(path):
    path = os.path.abspath(path).replace(os.sep, "/")
    return "file://" + ("" if path.startswith("/") else "/") + path.replace(" ", "%20")


class StoredEncoding(ServerTest):
    # The editor shows each file decoded as what it is; the server names the mistake from
    # the stored bytes.
    TEXT = INFO + "\nPROJECT,北工場\n" + STN + "\n"
    CASES = [
        # (file name, stored bytes, the rule expected (None: none), the text it marks)
        ("bom.cfg", b"\xef\xbb\xbf" + TEXT.replace("北工場", "P").encode("ascii"), "ZC109", ""),
        ("wide.cfg", "\ufeff".encode("utf-16-le") + TEXT.encode("utf-16-le"), "ZC110", ""),
        ("utf8 name.cfg", TEXT.encode("utf-8"), "ZC111", "北工場"),
        ("sjis.cfg", TEXT.encode("cp932"), None, None),
    ]

    def test_mistakes_of_the_stored_file(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, stored, rule, marked in self.CASES:
                with self.subTest(name):
                    path = os.path.join(folder, name)
                    with open(path, "wb") as f:
                        f.write(stored)
                    text = self.TEXT.replace("北工場", "P") if name == "bom.cfg" else self.TEXT
                    uri = file_uri(path)
                    d = self.client.open(uri, text)
                    found = [x for x in d if x["code"] in ("ZC109", "ZC110", "ZC111")]
                    if rule is None:
                        self.assertEqual(found, [])
                        continue
                    self.assertEqual([x["code"] for x in found], [rule])
                    self.assertEqual(covered(text, found[0]["range"]), marked)
                    self.assertIn("Shift-JIS", found[0]["message"])
                    # The warning stays through a change, and goes once the file is mended.
                    self.client.notify("textDocument/didChange", {
                        "textDocument": {"uri": uri, "version": 2},
                        "contentChanges": [{"range": span(0, 0, 0, 0), "text": "# x\n"}]})
                    self.assertIn(rule, [x["code"] for x in self.client.diagnostics(uri)])
                    with open(path, "wb") as f:
                        f.write(("# x\n" + text).encode("cp932"))
                    self.client.notify("textDocument/didSave", {"textDocument": {"uri": uri}})
                    self.assertNotIn(rule, [x["code"] for x in self.client.diagnostics(uri)])


class RuleCodes(unittest.TestCase):
    def diagnostics(self, capabilities, options):
        c = start()
        try:
            c.initialize(capabilities, options)
            d = c.open(URI, "\n".join([INFO, "PROJECT,北工場制御", STN, "FOO,1", ""]))
            c.request("shutdown")
            c.notify("exit")
        finally:
            c.wait()
        return d

    def test_code_description_where_the_client_takes_it(self):
        takes = {"textDocument": {"publishDiagnostics": {"codeDescriptionSupport": True}}}
        docs = {"ruleDocs": "file:///opt/zelcfg/docs/rules/"}
        cases = [
            # (capabilities, initializationOptions, whether warnings link to their pages)
            (takes, docs, True),
            ({}, docs, False),
            (takes, None, False),
        ]
        for capabilities, options, linked in cases:
            with self.subTest(capabilities=capabilities, options=options):
                d = self.diagnostics(capabilities, options)
                self.assertEqual([x["code"] for x in d][:2], ["ZC101", "ZC003"])
                # The warnings have pages (docs/rules); the faults' messages say it all.
                for x in d:
                    page = "file:///opt/zelcfg/docs/rules/%s.md" % x["code"]
                    self.assertEqual(x.get("codeDescription"),
                                     {"href": page} if linked and x["severity"] == 2 else None)


class CutAtAWholeCharacter(ServerTest):
    def test_quick_fix(self):
        text = "\n".join([INFO, "PROJECT,北工場制御", STN,
                          "STNI,1,1,1,A北工場制御,T1,E1,10.0.1.1,C1,10.1.1.1", ""])
        d = self.client.open(URI, text)
        cuts = [x for x in d if x["code"] == "ZC101"]
        self.assertEqual([covered(text, x["range"]) for x in cuts], ["北工場制御", "A北工場制御"])
        offered = []
        for cut in cuts:
            r = self.client.request("textDocument/codeAction", {
                "textDocument": {"uri": URI}, "range": cut["range"],
                "context": {"diagnostics": [cut]}})
            offered.append([(a["title"], a["edit"]["changes"][URI][0]) for a in r["result"]])
        # A cut between characters has no fix; one in the middle of 制 keeps A北工場.
        self.assertEqual(offered, [[], [('Cut to "A北工場" (7 of 8 bytes, whole characters)',
                                         {"range": cuts[1]["range"], "newText": "A北工場"})]])


class Limits(ServerTest):
    def test_deep_nesting_is_refused(self):
        body = b"[" * (60 << 20)
        self.client.send_body(body)
        m = self.client.wait_for(lambda m: "error" in m, timeout=300)
        self.assertEqual(m["error"]["code"], -32600)
        self.assertIn("nests deeper", m["error"]["message"])
        if not UNDER_WINE:
            with open("/proc/%d/status" % self.client.proc.pid) as f:
                peak = next(int(l.split()[1]) for l in f if l.startswith("VmHWM:"))
            self.assertLess(peak, 4 * 60 * 1024, "peak %d KiB for a 60 MiB body" % peak)
        # Still serving.
        r = self.client.request("textDocument/documentSymbol", {"textDocument": {"uri": URI}})
        self.assertEqual(r["error"]["code"], -32602)  # no such document, but answered

    @unittest.skipIf(UNDER_WINE, "a file size limit of the Wine process stops Wine itself")
    def test_formatting_under_a_file_size_limit(self):
        # The formatter writes nothing to disk: under a file size limit (its signal ignored),
        # which makes every write to a file past 4 KiB fail, the edit is still the whole form.
        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
        c = self.client
        c.proc.stdin.close()
        c.wait()
        from lsp_client import LspClient
        self.client = c = LspClient(TOOL + ["lsp"], preexec_fn=limit)
        c.initialize()
        stations = "".join(STN.replace("STN,1,1,", "STN,%d,%d," % (d, n)) + "\n"
                           for d in range(1, 5) for n in range(1, 50))
        c.open(URI, INFO + "\nPROJECT,P\n" + stations)
        r = c.request("textDocument/formatting", {"textDocument": {"uri": URI},
                                                   "options": {"tabSize": 4}})
        self.assertNotIn("error", r)
        self.assertEqual(r["result"][0]["newText"].count("\nSTN,"), 4 * 49)


if __name__ == "__main__":
    unittest.main(verbosity=2)
