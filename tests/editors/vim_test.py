"""The Vim files of editors/vim in real Vim and Neovim, headless: the file type of existing and
new files (by content), the highlighting groups, and :make filling the quickfix list from a
faulty file.

    vim_test.py ZELCFG    (the zelcfg program that :make runs; put on the PATH)
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RUNTIME = os.path.join(ROOT, "editors", "vim")
PROBE = os.path.join(HERE, "vim_probe.vim")
FIXTURES = os.path.join(ROOT, "tests", "tool", "fixtures")
TOOL = None

# The two editors (ZELCFG_VIM, ZELCFG_NVIM, else on the PATH), each started without any user
# set-up and with editors/vim first on the runtime path.
EDITORS = {
    "vim": [os.environ.get("ZELCFG_VIM", "vim"), "-N", "-u", "NONE", "-i", "NONE", "-n", "-es"],
    "nvim": [os.environ.get("ZELCFG_NVIM", "nvim"), "--headless", "-u", "NONE", "-i", "NONE",
             "-n"],
}


def tool_env(work, locale="C.UTF-8", **more):
    return dict(os.environ, HOME=work, XDG_CONFIG_HOME=work, XDG_DATA_HOME=work,
                XDG_STATE_HOME=work, XDG_CACHE_HOME=work, LANG=locale, LC_ALL=locale,
                PATH=os.path.dirname(os.path.abspath(TOOL)) + os.pathsep + os.environ["PATH"],
                **more)


def run_editor(editor, work, path, *commands, env=None):
    """Opens `path` in `editor` and runs the probe commands; what the probe wrote."""
    out = os.path.join(work, "probe.json")
    if os.path.exists(out):
        os.remove(out)
    env = dict(env or tool_env(work), ZELCFG_PROBE_OUT=out)
    args = EDITORS[editor] + ["--cmd", "set rtp^=" + RUNTIME.replace(" ", "\\ "),
                              "--cmd", "set encoding=utf-8",
                              "--cmd", "filetype plugin on", "--cmd", "syntax on",
                              "--cmd", "source " + PROBE]
    for command in commands:
        args += ["-c", command]
    args += ["-c", "qa!", path]
    subprocess.run(args, cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                   timeout=120)
    with open(out, encoding="utf-8") as f:
        return json.load(f)


class EditorTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)

    def copy(self, source, name=None):
        target = os.path.join(self.work, name or os.path.basename(source))
        shutil.copyfile(source, target)
        return target

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path


class FileType(EditorTest):
    def test_existing_files(self):
        cases = [
            # (file, file type)
            (os.path.join(ROOT, "examples", "target_plant.cfg"), "zelcfg"),
            (os.path.join(ROOT, "examples", "station_list_plant.cfg"), "zelcfg"),
            (os.path.join(FIXTURES, "types_small.cfg"), "zelcfg"),  # a comment comes first
        ]
        others = [
            # Other programs' *.cfg files keep the type Vim gives them.
            ("other.cfg", "# another program's settings\n[section]\nkey = 1\n", "cfg"),
            ("stations.cfg", "STN,1,1\n", "cfg"),  # no group in the fourth field
            ("empty.cfg", "", "cfg"),
        ]
        for editor in EDITORS:
            with self.subTest(editor=editor):
                for path, filetype in cases:
                    got = run_editor(editor, self.work, self.copy(path), "call ProbeFile()")
                    self.assertEqual(got["filetype"], filetype, path)
                for name, text, filetype in others:
                    got = run_editor(editor, self.work, self.write(name, text), "call ProbeFile()")
                    self.assertEqual(got["filetype"], filetype, name)

    def test_japanese_file_is_read_as_shift_jis(self):
        source = os.path.join(FIXTURES, "target_japanese_names.cfg")
        with open(source, "rb") as f:
            expected = f.read().decode("cp932").splitlines()
        for editor in EDITORS:
            with self.subTest(editor=editor):
                got = run_editor(editor, self.work, self.copy(source), "call ProbeFile()")
                self.assertEqual((got["filetype"], got["fileencoding"]), ("zelcfg", "cp932"))
                self.assertEqual(got["lines"], expected)

    def test_new_file_is_told_once_it_has_a_line(self):
        cases = [
            # (first line typed, file type then)
            ("INFO,5,2004,3,1,15,9,30,0,0", "zelcfg"),
            ("STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R",
             "zelcfg"),
            ("[section]", "cfg"),
        ]
        for editor in EDITORS:
            with self.subTest(editor=editor):
                for line, filetype in cases:
                    path = os.path.join(self.work, "new.cfg")
                    got = run_editor(editor, self.work, path,
                                     "call ProbeNewFile(%s)" % json.dumps(line))
                    self.assertEqual(got["before"], "cfg", line)
                    self.assertEqual(got["filetype"], filetype, line)
                    if filetype == "zelcfg":
                        self.assertEqual(got["fileencoding"], "cp932", line)


# Lines of the three kinds of file, and the group of a word on each.
HIGHLIGHT_LINES = [
    "INFO,5,2004,3,1,15,9,30,0,0",
    "# a comment, STN,GROUP_B",
    "PROJECT,12,GROUP_B plant",
    "LOG,D:\\LOGS",
    "LOG,1,2,log text",
    "STN,1,1,FCSB01,46,GROUP_B,SG_ECC,SG_NNN,SG_CPU,SG_NNN,FCS,dual_r,BUS,CPU",
    "STN,1,2,FCSB02,ENABLE,GROUP_BX",
    "TBC,1,1,RIO1_1 , FAN_D1",
    "STN,FCSB,ZEL_STNTYPE_T046,GROUP_B",
]
HIGHLIGHTS = [
    # (line, word, group)
    (0, "INFO", "zelcfgLineKeyword"),
    (0, "2004", "zelcfgNumber"),
    (0, ",", "zelcfgComma"),
    (1, "GROUP_B", "zelcfgComment"),
    (2, "PROJECT", "zelcfgLineKeyword"),
    (2, "12", "zelcfgText"),
    (2, "GROUP_B", "zelcfgText"),
    (3, "LOGS", "zelcfgText"),
    (4, "2", "zelcfgNumber"),
    (4, "log text", "zelcfgText"),
    (5, "FCSB01", ""),
    (5, "46", "zelcfgNumber"),
    (5, "GROUP_B", "zelcfgGroup"),
    (5, "SG_ECC", "zelcfgSubGroup"),
    (5, "FCS,", "zelcfgStationKind"),
    (5, "dual_r", "zelcfgRedundancy"),
    (5, "BUS", "zelcfgElement"),
    (6, "ENABLE", "zelcfgSwitch"),
    (6, "GROUP_BX", ""),
    (7, "RIO1_1", "zelcfgUnit"),
    (7, "FAN_D1", "zelcfgElement"),
    (8, "ZEL_STNTYPE_T046", "zelcfgStationType"),
]


class Syntax(EditorTest):
    def test_groups_and_words(self):
        path = self.write("highlight.cfg", "\n".join(HIGHLIGHT_LINES) + "\n")
        positions = [[line + 1, HIGHLIGHT_LINES[line].index(word) + 1]
                     for line, word, _ in HIGHLIGHTS]
        for editor in EDITORS:
            with self.subTest(editor=editor):
                got = run_editor(editor, self.work, path,
                                 "call ProbeSyntax(%s)" % json.dumps(positions))
                groups = {group for _, _, group in HIGHLIGHTS if group}
                self.assertLessEqual(groups, set(got["groups"]))
                for (line, word, group), found in zip(HIGHLIGHTS, got["at"]):
                    self.assertEqual(found, group, (HIGHLIGHT_LINES[line], word))

    def test_syntax_file_is_the_grammars(self):
        subprocess.run([sys.executable, os.path.join(RUNTIME, "make_syntax.py"),
                        os.path.join(ROOT, "editors", "vscode", "syntaxes",
                                     "zelcfg.tmLanguage.json"),
                        "--check", os.path.join(RUNTIME, "syntax", "zelcfg.vim")], check=True)


GNU_LINE = re.compile(r"^(.+?):(\d+):(\d+): (error|warning|note): (.*)$")


class Make(EditorTest):
    def gnu_lines(self, path, env=None):
        out = subprocess.run([TOOL, "check", "--format", "gnu", "--quiet", path],
                             capture_output=True, cwd=self.work, env=env).stdout
        found = [GNU_LINE.match(line) for line in out.decode("utf-8").splitlines()]
        return [m for m in found if m]

    def faults(self, path):
        """The fault lines of zelcfg check in the gnu format, as (line, column, type)."""
        return [(int(m[2]), int(m[3]), m[4][0]) for m in self.gnu_lines(path)]

    def test_quickfix_holds_every_fault(self):
        for source in (os.path.join(ROOT, "examples", "target_with_faults.cfg"),
                       os.path.join(FIXTURES, "target_japanese_faults.cfg")):
            name = os.path.basename(source)
            self.copy(source)
            expected = self.faults(name)
            self.assertTrue(expected)
            for editor in EDITORS:
                with self.subTest(editor=editor):
                    got = run_editor(editor, self.work, name, "call ProbeMake()")
                    valid = [e for e in got if e["valid"]]
                    self.assertEqual([(e["lnum"], e["col"], e["type"]) for e in valid], expected,
                                     name)
                    self.assertEqual({e["file"] for e in valid}, {name})
        self.assertEqual(valid[0]["text"], "Wrong Keyword. [ZC003]")

    def test_japanese_messages(self):
        # A Japanese user's messages, in a UTF-8 locale built here (none is installed).
        locales = os.path.join(self.work, "locales")
        os.makedirs(locales)
        made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                               os.path.join(locales, "ja_JP.UTF-8")], capture_output=True)
        if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(locales, "ja_JP.UTF-8")):
            self.skipTest("localedef cannot build ja_JP.UTF-8: " + made.stderr.decode())
        env = tool_env(self.work, "ja_JP.UTF-8", LOCPATH=locales)
        name = os.path.basename(self.copy(os.path.join(FIXTURES, "target_japanese_faults.cfg")))
        expected = [m[5] for m in self.gnu_lines(name, env)]
        self.assertTrue(any(ord(c) > 0x3000 for c in expected[0]), expected[0])
        for editor in EDITORS:
            with self.subTest(editor=editor):
                got = run_editor(editor, self.work, name, "call ProbeMake()", env=env)
                self.assertEqual([e["text"] for e in got if e["valid"]], expected)

    def test_file_that_cannot_be_checked(self):
        name = os.path.basename(self.write("other.cfg", "[section]\nkey = 1\n"))
        for editor in EDITORS:
            with self.subTest(editor=editor):
                got = run_editor(editor, self.work, name, "compiler zelcfg", "call ProbeMake()")
                valid = [e for e in got if e["valid"]]
                self.assertEqual(len(valid), 1, got)
                self.assertEqual(valid[0]["file"], name)
                self.assertIn("not a configuration file", valid[0]["text"])


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
