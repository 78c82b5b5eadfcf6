"""`zelcfg lsp` and the project file: the rule severities of the .zelcfg.toml found upwards
from a document's file and its suppression comments decide which warnings the editor shows,
and how."""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import FIXTURES, ServerTest  # noqa: E402


def rule_id(diagnostic):
    """ZCnnn of a diagnostic, whether the server gives the id or the library's code."""
    code = diagnostic["code"]
    if isinstance(code, str):
        return code
    return "ZC%03d" % (100 + code if code > 0 else -code)


def file_uri(path):
    path = os.path.abspath(path).replace(os.sep, "/")
    return "file://" + ("" if path.startswith("/") else "/") + path


class ProjectFile(ServerTest):
    CASES = [
        # (project file or None, expected (line, rule, severity: 1 error, 2 warning))
        (None, [(3, "ZC123", 2), (6, "ZC120", 2), (7, "ZC124", 2)]),
        ('[rules]\nZC120 = "off"\nZC123 = "error"\n', [(3, "ZC123", 1), (7, "ZC124", 2)]),
        ('[rules]\nZC124 = "warning"\n', [(3, "ZC123", 2), (6, "ZC120", 2), (7, "ZC124", 2)]),
    ]

    def setUp(self):
        super().setUp()
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)
        # The file stands a folder below the project file, which is found upwards.
        os.makedirs(os.path.join(self.work, "north"))
        self.path = os.path.join(self.work, "north", "lint_target.cfg")
        # The editor's text is the fixture's; the file on disk is stored as the engineers
        # store it, in Shift-JIS (stored as UTF-8 it would rightly be warned of).
        with open(os.path.join(FIXTURES, "lint_target.cfg"), encoding="utf-8") as f:
            self.text = f.read()
        with open(self.path, "w", encoding="cp932", newline="") as f:
            f.write(self.text)

    def diagnostics(self, project):
        project_path = os.path.join(self.work, ".zelcfg.toml")
        if project is None:
            if os.path.exists(project_path):
                os.remove(project_path)
        else:
            with open(project_path, "w") as f:
                f.write(project)
        uri = file_uri(self.path)
        got = self.client.open(uri, self.text)
        self.client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
        self.client.diagnostics(uri)
        return [(d["range"]["start"]["line"], rule_id(d), d["severity"]) for d in got]

    def test_severities_and_suppressions(self):
        # Line 5's repeated CPU is silenced by the comment before it, in every case.
        for project, expected in self.CASES:
            with self.subTest(project=project):
                self.assertEqual(self.diagnostics(project), expected)

    def test_faulty_project_file_is_reported_and_passed_over(self):
        got = self.diagnostics('[rules]\nZC120 = "loud"\n')
        self.assertEqual(got, self.CASES[0][1])
        log = self.client.wait_for(lambda m: m.get("method") == "window/logMessage")
        self.assertIn("project file ignored: ", log["params"]["message"])
        self.assertIn(".zelcfg.toml", log["params"]["message"])

    def test_project_file_written_while_the_document_is_open(self):
        # The client tells of the new file by the watched-files notification, or (one that
        # cannot watch) the document is saved; the next change shows the project's rules.
        project_path = os.path.join(self.work, ".zelcfg.toml")
        project, expected = self.CASES[1]
        uri = file_uri(self.path)
        notices = [
            ("workspace/didChangeWatchedFiles",
             {"changes": [{"uri": file_uri(project_path), "type": 1}]}, 0),
            ("textDocument/didSave", {"textDocument": {"uri": uri}}, 1),
        ]
        for method, params, publishes in notices:
            with self.subTest(notice=method):
                if os.path.exists(project_path):
                    os.remove(project_path)
                self.client.open(uri, self.text)
                # Known as without a project: a change before the file is written.
                self.client.notify("textDocument/didChange", {
                    "textDocument": {"uri": uri, "version": 2},
                    "contentChanges": [{"text": self.text}]})
                self.client.diagnostics(uri)
                with open(project_path, "w") as f:
                    f.write(project)
                self.client.notify(method, params)
                for _ in range(publishes):
                    self.client.diagnostics(uri)
                self.client.notify("textDocument/didChange", {
                    "textDocument": {"uri": uri, "version": 3},
                    "contentChanges": [{"text": self.text}]})
                got = self.client.diagnostics(uri)
                self.assertEqual(
                    [(d["range"]["start"]["line"], rule_id(d), d["severity"]) for d in got],
                    expected)
                self.client.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
                self.client.diagnostics(uri)

    def test_document_without_a_file(self):
        got = self.client.open("untitled:Untitled-1", self.text)
        # No project, but its comments still silence.
        self.assertEqual([rule_id(d) for d in got], ["ZC123", "ZC120", "ZC124"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
