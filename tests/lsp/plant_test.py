"""`zelcfg lsp` and the plant a project file names: the audit's findings as diagnostics of
each of the plant's files (open or not), held against `zelcfg audit --format json` run in the
project's folder, and refreshed when a plant file's document changes or the client reports a
changed file."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import TOOL, start  # noqa: E402
from project_test import file_uri  # noqa: E402

PLANT = os.path.join(os.path.dirname(HERE), "plant", "plant_a")
FILES = ["target.cfg", "stations.cfg", "SystemRevisionInf.txt", "types.cfg"]
PROJECT = ('[plant]\ntarget = "plant/target.cfg"\nlist = "plant/stations.cfg"\n'
           'sysrev = "plant/SystemRevisionInf.txt"\ntypes = "plant/types.cfg"\n')


def is_audit(d):
    return d.get("source") == "zelcfg audit"


def finding(d):
    """(line, rule, message) of an audit diagnostic: 1-based, as the tool prints it."""
    return (d["range"]["start"]["line"] + 1, d["code"], d["message"])


class PlantDiagnostics(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)
        shutil.copytree(PLANT, os.path.join(self.work, "plant"))
        self.write(".zelcfg.toml", PROJECT.encode())
        self.client = start()

    def tearDown(self):
        self.client.request("shutdown")
        self.client.notify("exit")
        self.assertEqual(self.client.wait(), 0)

    def write(self, name, data):
        with open(os.path.join(self.work, name), "wb") as f:
            f.write(data)

    def path(self, name):
        return os.path.join(self.work, "plant", name)

    def text(self, name):
        with open(self.path(name), "rb") as f:
            return f.read().decode("cp932").replace("\r\n", "\n")

    def published(self, name):
        """The next diagnostics of the plant file `name` (its URI as the server writes it,
        which under Wine names the drive)."""
        m = self.client.wait_for(
            lambda m: m.get("method") == "textDocument/publishDiagnostics"
            and m["params"]["uri"].endswith("/plant/" + name))
        return sorted(finding(d) for d in m["params"]["diagnostics"] if is_audit(d))

    def expected(self):
        """What `zelcfg audit` finds in the project's folder, by file."""
        run = subprocess.run(TOOL + ["audit", "--format", "json"], cwd=self.work,
                             capture_output=True, env=dict(os.environ, LC_ALL="C"))
        self.assertEqual(run.returncode, 1, run.stderr)
        found = {}
        for f in json.loads(run.stdout.decode("utf-8"))["files"]:
            name = f["path"].replace("\\", "/").split("/")[-1]
            found[name] = sorted(
                (d["line"], d["id"], d["message"] + ("\nfix: " + d["fix"] if d.get("fix") else ""))
                for d in f["diagnostics"])
        return found

    def test_findings_on_every_plant_file(self):
        expected = self.expected()
        self.client.initialize()
        uri = file_uri(self.path("target.cfg"))
        got = self.client.open(uri, self.text("target.cfg"))
        self.assertEqual(sorted(finding(d) for d in got if is_audit(d)), expected["target.cfg"])
        # The others are not open: their findings come all the same, related to the line
        # of the other side.
        for name in FILES[1:]:
            self.assertEqual(self.published(name), expected.get(name, []), name)
        related = [d["relatedInformation"][0] for d in got if d.get("code") == "ZC155"]
        self.assertTrue(related[0]["location"]["uri"].endswith("/plant/SystemRevisionInf.txt")
                        or related[0]["location"]["uri"].endswith("/plant/stations.cfg"))
        self.assertEqual(sorted(r["location"]["range"]["start"]["line"] for r in related), [3, 6])
        self.assertTrue(any("ポンプ1" in d["message"] for d in got))

    def test_an_edit_refreshes_the_findings(self):
        self.client.initialize()
        uri = file_uri(self.path("target.cfg"))
        text = self.text("target.cfg")
        got = self.client.open(uri, text)
        self.assertEqual(sum(d["code"] == "ZC152" for d in got), 2)
        # Line 11's name made the project's: the name findings go, unsaved.
        row = text.split("\n")[10]
        column = row.index("ポンプ2") + len("ポンプ")
        self.client.notify("textDocument/didChange", {
            "textDocument": {"uri": uri, "version": 2},
            "contentChanges": [{"range": {"start": {"line": 10, "character": column},
                                          "end": {"line": 10, "character": column + 1}},
                                "text": "1"}]})
        got = self.client.diagnostics(uri)
        self.assertEqual([d for d in got if d["code"] == "ZC152"], [])
        self.assertEqual(sum(d["code"] == "ZC155" for d in got), 2)

    def test_changed_files_refresh_the_findings(self):
        # A client that lets the server register is asked to watch the plant's files.
        self.client.initialize(
            {"workspace": {"didChangeWatchedFiles": {"dynamicRegistration": True}}})
        uri = file_uri(self.path("target.cfg"))
        opened = self.client.open(uri, self.text("target.cfg"))
        request = self.client.wait_for(lambda m: m.get("method") == "client/registerCapability")
        self.client.send({"id": request["id"], "result": None})
        watchers = request["params"]["registrations"][0]["registerOptions"]["watchers"]
        patterns = [w["globPattern"].split("/")[-1] for w in watchers]
        self.assertEqual(patterns, [".zelcfg.toml"] + FILES)
        self.assertTrue(self.published("SystemRevisionInf.txt"))
        # The stored station list renamed 1/6 as the target file names it: the target file's
        # name finding against the list goes, the list gets its own against the project.
        self.assertEqual(self.codes(opened).count("ZC152"), 2)
        with open(self.path("stations.cfg"), "rb") as f:
            data = f.read()
        self.write(os.path.join("plant", "stations.cfg"),
                   data.replace("ポンプ1".encode("cp932"), "ポンプ2".encode("cp932")))
        self.changed(self.path("stations.cfg"))
        self.assertIn("ZC152", [code for _, code, _ in self.published("stations.cfg")])
        self.assertEqual(self.codes(self.client.diagnostics(uri)).count("ZC152"), 1)
        # The project file no longer names the system revision file: its findings go.
        self.write(".zelcfg.toml", PROJECT.replace('sysrev = "plant/SystemRevisionInf.txt"\n',
                                                   "").encode())
        self.changed(os.path.join(self.work, ".zelcfg.toml"))
        self.assertEqual(self.published("SystemRevisionInf.txt"), [])
        got = self.codes(self.client.diagnostics(uri))
        self.assertNotIn("ZC151", got)
        self.assertIn("ZC160", got)

    def test_project_rules_and_comments(self):
        # ZC155 off, ZC152 an error; the CLI's audit of the folder agrees.
        self.write(".zelcfg.toml", (PROJECT + '[rules]\nZC155 = "off"\nZC152 = "error"\n').encode())
        expected = self.expected()
        self.client.initialize()
        uri = file_uri(self.path("target.cfg"))
        text = self.text("target.cfg")
        got = [d for d in self.client.open(uri, text) if is_audit(d)]
        self.assertEqual(sorted(finding(d) for d in got), expected["target.cfg"])
        self.assertNotIn("ZC155", self.codes(got))
        self.assertEqual({d["severity"] for d in got if d["code"] == "ZC152"}, {1})
        self.assertEqual({d["severity"] for d in got if d["code"] != "ZC152"}, {2})
        # A comment line typed before station 1/9 (line 12), unsaved, silences its finding.
        self.assertIn("ZC151", self.codes(got))
        self.client.notify("textDocument/didChange", {
            "textDocument": {"uri": uri, "version": 2},
            "contentChanges": [{"range": {"start": {"line": 11, "character": 0},
                                          "end": {"line": 11, "character": 0}},
                                "text": "# zelcfg: ignore ZC151\n"}]})
        got = self.codes(self.client.diagnostics(uri))
        self.assertNotIn("ZC151", got)
        self.assertIn("ZC158", got)

    @staticmethod
    def codes(diagnostics):
        return [d["code"] for d in diagnostics if is_audit(d)]

    def changed(self, path):
        # What was published before the change is passed over.
        self.client.pending = [m for m in getattr(self.client, "pending", [])
                               if m.get("method") != "textDocument/publishDiagnostics"]
        self.client.notify("workspace/didChangeWatchedFiles", {"changes": [
            {"uri": file_uri(path), "type": 2}]})


if __name__ == "__main__":
    unittest.main(verbosity=2)
