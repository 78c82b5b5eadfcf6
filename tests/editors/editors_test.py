"""Tests of the TextMate grammar in editors/vscode: on its sample files, and its keyword lists
against the words the language server knows (the .vsix: packaging/build_vsix.py and
vsix_check.py).

    editors_test.py install WORK   copy editors/vscode to WORK and run npm ci there
    editors_test.py grammar WORK   vscode-tmgrammar-test on editors/vscode/test/grammar
    editors_test.py words WORK     every keyword the server completes is in the grammar

ZELCFG_LSP_COMMAND names the server for the words test ("|"-separated, before "lsp")."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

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
    suite = {"grammar": Grammar, "words": GrammarWords}[mode]
    result = unittest.TextTestRunner(verbosity=2).run(
        unittest.defaultTestLoader.loadTestsFromTestCase(suite))
    sys.exit(0 if result.wasSuccessful() else 1)
