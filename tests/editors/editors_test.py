"""Tests of the editor packages in editors/: the TextMate grammar on its sample files, the
VS Code extension packed into a .vsix, and the grammar's keyword lists against the words
the language server knows.

    editors_test.py install WORK   copy editors/vscode to WORK and run npm ci there
    editors_test.py grammar WORK   vscode-tmgrammar-test on editors/vscode/test/grammar
    editors_test.py vsix WORK      vsce package, then unpack the .vsix and check its contents
    editors_test.py words WORK     every keyword the server completes is in the grammar

ZELCFG_LSP_COMMAND names the server for the words test ("|"-separated, before "lsp")."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", "editors", "vscode"))
sys.path.insert(0, os.path.join(HERE, "..", "lsp"))
WORK = None


def run(args, cwd):
    subprocess.run(args, cwd=cwd, check=True, stdin=subprocess.DEVNULL, timeout=900)


def install(work):
    """A fresh copy of the extension with its locked packages; the source tree stays clean."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    shutil.copytree(SOURCE, work, ignore=shutil.ignore_patterns("node_modules", "*.vsix"))
    run(["npm", "ci", "--prefer-offline", "--no-audit", "--no-fund"], work)


class Grammar(unittest.TestCase):
    def test_samples(self):
        tool = os.path.join(WORK, "node_modules", ".bin", "vscode-tmgrammar-test")
        samples = sorted(os.path.join(SOURCE, "test", "grammar", n)
                         for n in os.listdir(os.path.join(SOURCE, "test", "grammar")))
        run([tool, "-g", os.path.join(SOURCE, "syntaxes", "zelcfg.tmLanguage.json")] + samples,
            WORK)


class Vsix(unittest.TestCase):
    def test_package(self):
        vsix = os.path.join(WORK, "zelcfg.vsix")
        if os.path.exists(vsix):
            os.remove(vsix)
        run(["npx", "--no", "@vscode/vsce", "package", "--skip-license",
             "--allow-missing-repository", "--out", vsix], WORK)
        with zipfile.ZipFile(vsix) as z:
            names = set(z.namelist())
            for required in ("extension.vsixmanifest", "[Content_Types].xml",
                             "extension/package.json", "extension/extension.js",
                             "extension/language-configuration.json",
                             "extension/syntaxes/zelcfg.tmLanguage.json",
                             "extension/README.md",
                             "extension/node_modules/vscode-languageclient/package.json",
                             "extension/node_modules/vscode-languageclient/node.js"):
                self.assertIn(required, names)
            # Only what the extension runs on: no tests, no development tools.
            for name in names:
                self.assertFalse(name.startswith("extension/test/"), name)
                self.assertNotIn("node_modules/@vscode/vsce/", name)
                self.assertNotIn("node_modules/vscode-tmgrammar-test/", name)
            manifest = json.loads(z.read("extension/package.json"))
            grammar = json.loads(z.read("extension/syntaxes/zelcfg.tmLanguage.json"))
            xml = z.read("extension.vsixmanifest").decode("utf-8")
        language = manifest["contributes"]["languages"][0]
        self.assertEqual(language["id"], "zelcfg")
        self.assertEqual(language["extensions"], [".cfg"])
        first_line = re.compile(language["firstLine"])
        for line in ("INFO,5,2003,6,4,5,14,7,9,45", "STN,FCSB,ZEL_STNTYPE_T046,GROUP_B",
                     "  PROJECT,PJT1"):
            self.assertTrue(first_line.search(line), line)
        self.assertFalse(first_line.search("[section]"))
        self.assertEqual(grammar["scopeName"], manifest["contributes"]["grammars"][0]["scopeName"])
        self.assertIn('Id="zelcfg"', xml)
        self.assertEqual(manifest["activationEvents"], ["onLanguage:zelcfg"])


class GrammarWords(unittest.TestCase):
    """The grammar lists keywords by class; the server takes them from the library."""

    def test_every_server_word_is_highlighted_as_its_class(self):
        from protocol_test import at, labels, start
        with open(os.path.join(SOURCE, "syntaxes", "zelcfg.tmLanguage.json")) as f:
            grammar = json.load(f)
        patterns = {}
        for p in grammar["repository"]["record-line"]["patterns"]:
            name = p.get("captures", {}).get("1", {}).get("name", "")
            patterns[name] = p["match"]
        uri = "file:///words.cfg"
        text = ("STN,1,1,T,46,GROUP_X,SG_ECC,SG_NNN,SG_CPU,SG_NNN,HIS,SINGLE,CPU\n"
                "TBC,2,2,RIO1_1,AIRIN\n")
        line0 = text.split("\n")[0]
        cases = [
            # (position, scope)
            ((0, line0.index("GROUP_X") + 1), "support.constant.group.zelcfg"),
            ((0, line0.index("SG_ECC") + 1), "support.constant.sub-group.zelcfg"),
            ((0, line0.index("HIS") + 1), "support.constant.station-kind.zelcfg"),
            ((0, line0.index("SINGLE") + 1), "support.constant.redundancy.zelcfg"),
            ((1, 10), "entity.name.tag.unit.zelcfg"),
            ((1, 17), "variable.other.element.zelcfg"),  # no such station: every element
        ]
        client = start()
        try:
            client.initialize()
            client.open(uri, text)
            for position, scope in cases:
                words = labels(client.request("textDocument/completion", at(*position, uri=uri)))
                self.assertTrue(words, scope)
                # Oniguruma's lookbehind on "," stands for the comma before the field.
                pattern = re.compile(patterns[scope].replace("(?i)", "").replace("(?<=,)", ","),
                                     re.IGNORECASE)
                for word in words:
                    with self.subTest(scope=scope, word=word):
                        self.assertTrue(pattern.fullmatch("," + word), word)
            client.request("shutdown")
            client.notify("exit")
        finally:
            client.wait()


if __name__ == "__main__":
    mode, WORK = sys.argv[1], os.path.abspath(sys.argv[2])
    if mode == "install":
        install(WORK)
        sys.exit(0)
    suite = {"grammar": Grammar, "vsix": Vsix, "words": GrammarWords}[mode]
    result = unittest.TextTestRunner(verbosity=2).run(
        unittest.defaultTestLoader.loadTestsFromTestCase(suite))
    sys.exit(0 if result.wasSuccessful() else 1)
