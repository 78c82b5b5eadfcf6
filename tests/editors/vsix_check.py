"""The .vsix installed as the editor installs it, into a clean extensions folder, and used:

    vsix_check.py VSIX VERSION [--wine RUNNER]

The manifest (version, what it claims, settings, commands), the bundled main file loaded in
Node with a stand-in `vscode` module (vsix_host.js: which documents it recognises, the
message when no server is found, which server it starts and the folder of the rules' pages
it gives that server, with the pages there), and the server builds inside run
with --version: the Linux one always, the Windows one (if the .vsix has it) under Wine
through RUNNER."""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RULE_PAGES = os.path.join(ROOT, "docs", "rules")
CHECK_LINKS = os.path.join(ROOT, "packaging", "check_doc_links.py")
VSIX = VERSION = WINE = None
LINUX_SERVER = os.path.join("server", "linux-x64", "bin", "zelcfg")
WINDOWS_SERVER = os.path.join("server", "win32-ia32", "zelcfg.exe")


def install(vsix, extensions):
    """Unpacks extension/ of the .vsix into EXTENSIONS/publisher.name-version with the file
    modes the archive records (regular files 0644 when it records none); the folder."""
    with zipfile.ZipFile(vsix) as archive:
        manifest = json.loads(archive.read("extension/package.json"))
        folder = os.path.join(extensions, "%s.%s-%s" % (manifest["publisher"],
                                                        manifest["name"], manifest["version"]))
        for entry in archive.infolist():
            if not entry.filename.startswith("extension/") or entry.is_dir():
                continue
            target = os.path.join(folder, entry.filename[len("extension/"):])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(archive.read(entry))
            os.chmod(target, (entry.external_attr >> 16) & 0o777 or 0o644)
        xml = archive.read("extension.vsixmanifest").decode("utf-8")
    return folder, xml


def host(folder, scenario):
    out = subprocess.run(["node", os.path.join(HERE, "vsix_host.js"), folder,
                          json.dumps(scenario)], capture_output=True, text=True, timeout=120,
                         check=True, env=scenario.get("env"))
    report = json.loads(out.stdout)
    if report["errors"]:
        raise AssertionError(report["errors"])
    return report


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        cls.folder, cls.xml = install(VSIX, os.path.join(cls.work, "extensions"))
        with open(os.path.join(cls.folder, "package.json"), encoding="utf-8") as f:
            cls.manifest = json.load(f)
        # A zelcfg on the PATH, to see whether the extension prefers it.
        cls.path_dir = os.path.join(cls.work, "path")
        os.makedirs(cls.path_dir)
        cls.path_server = os.path.join(cls.path_dir, "zelcfg")
        with open(cls.path_server, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(cls.path_server, 0o755)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def test_manifest(self):
        m = self.manifest
        self.assertEqual(m["version"], VERSION)
        self.assertRegex(self.xml, r'<Identity [^>]*Version="%s"' % re.escape(VERSION))
        language = m["contributes"]["languages"][0]
        self.assertEqual(language["id"], "zelcfg")
        # No file is the extension's by its name alone: other programs use .cfg too.
        for claim in ("extensions", "filenames", "filenamePatterns"):
            self.assertNotIn(claim, language)
        self.assertEqual(m["contributes"]["configurationDefaults"],
                         {"[zelcfg]": {"files.encoding": "shiftjis"}})
        self.assertEqual(m["contributes"]["configuration"]["properties"]["zelcfg.server.path"]
                         ["default"], "")
        self.assertIn("zelcfg.restartServer",
                      [c["command"] for c in m["contributes"]["commands"]])
        self.assertIn("onCommand:zelcfg.restartServer", m["activationEvents"])
        first_line = re.compile(language["firstLine"])
        for line, zelcfg in [("INFO,5,2004,3,1,15,9,30,0,0", True),
                             ("info , 5", True),
                             ("STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS", True),
                             ("STN,1,1,FCSB01,46,GROUP_B", False),
                             ("[section]", False),
                             ("INFORMATION=1", False)]:
            self.assertEqual(bool(first_line.search(line)), zelcfg, line)

    def test_bundled(self):
        # Everything runs from the bundle: no npm packages, sources or tests in the folder.
        names = {os.path.relpath(os.path.join(d, f), self.folder)
                 for d, _, files in os.walk(self.folder) for f in files}
        self.assertIn(os.path.normpath(self.manifest["main"]), names)
        for name in names:
            self.assertFalse(name.split(os.sep)[0] in ("node_modules", "src", "test"), name)

    def test_documents_recognised_by_content(self):
        foreign = "# another program's settings\n[section]\nkey = 1\n"
        documents = [
            # (path, text, given the zelcfg language)
            ("/w/plant.cfg", "# Plant one\n\nINFO,5,2004,3,1,15,9,30,0,0\nSTN,1,1\n", True),
            ("/w/list.CFG", "INFO,5,0,,2003,6,4,5,14,7,9,45,2003,6,4,5,14,7,9,45\r\n", True),
            ("/w/types.cfg", "STN,FCSB,ZEL_STNTYPE_T046,GROUP_B,SG_ECC,SG_BUS,SG_CPU\n", True),
            # Shift-JIS read as UTF-8 by the editor before the content was known.
            ("/w/japanese.cfg", "INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,\ufffd\ufffd\n", True),
            ("/w/other.cfg", foreign, False),
            ("/w/empty.cfg", "", False),
            ("/w/notes.txt", "INFO,5,2004,3,1,15,9,30,0,0\n", False),
            # The user gave these files another language.
            ("/w/legacy/old.cfg", "INFO,5,2004,3,1,15,9,30,0,0\n", False),
        ]
        report = host(self.folder, {
            "documents": [{"path": p, "text": t} for p, t, _ in documents],
            "settings": {"zelcfg.server.path": "/nonexistent/zelcfg",
                         "files.associations": {"**/legacy/*.cfg": "properties"}},
            "run": ["zelcfg.restartServer"]})
        self.assertEqual(report["languages"], {p: "zelcfg" for p, _, z in documents if z})
        self.assertIn("zelcfg.restartServer", report["commands"])
        # No server: said when the first document is recognised, and again on restart.
        self.assertEqual(len(report["messages"]), 2, report["messages"])
        for text in ("/nonexistent/zelcfg", "zelcfg.server.path",
                     "zelcfg-%s-win32.zip" % VERSION, "zelcfg_%s_amd64.deb" % VERSION):
            self.assertIn(text, report["messages"][0])
        self.assertEqual(report["spawned"], [])
        self.assertEqual(len(report["warnings"]), 1, report["warnings"])
        self.assertIn("japanese.cfg has Shift-JIS text", report["warnings"][0])

    def test_server_found_before_the_path(self):
        env = dict(os.environ, PATH=self.path_dir + os.pathsep + os.environ["PATH"])
        # A folder with Japanese in its name (as a user's profile folder may have): the
        # rules' folder reaches the server as a percent-encoded file: URI.
        without_servers = os.path.join(self.work, "サーバーなし")
        if not os.path.isdir(without_servers):
            shutil.copytree(self.folder, without_servers,
                            ignore=shutil.ignore_patterns("server"))
        cases = [
            # (extension folder, platform, zelcfg.server.path, program started)
            (self.folder, "linux", "", os.path.join(self.folder, LINUX_SERVER)),
            (without_servers, "linux", "", self.path_server),
            (self.folder, "linux", "zelcfg", self.path_server),
            (self.folder, "linux", self.path_server, self.path_server),
        ]
        if os.path.exists(os.path.join(self.folder, WINDOWS_SERVER)):
            cases.append((self.folder, "win32", "", os.path.join(self.folder, WINDOWS_SERVER)))
        for folder, platform, setting, started in cases:
            with self.subTest(setting=setting, folder=folder, platform=platform):
                report = host(folder, {
                    "documents": [{"path": "/w/plant.cfg", "text": "INFO,5\n"}],
                    "settings": {"zelcfg.server.path": setting}, "env": env,
                    "platform": platform})
                self.assertEqual(report["spawned"], [[started, "lsp"]])
                self.assertEqual(report["messages"], [])
                self.assert_rule_docs(folder, report["initializationOptions"])

    def assert_rule_docs(self, folder, sent):
        """The server was told the extension's rules/ folder, which holds the rules' pages
        with nothing they link to missing."""
        rules = os.path.join(folder, "rules")
        self.assertEqual(sent, [{"ruleDocs": pathlib.Path(rules).as_uri() + "/"}])
        self.assertEqual(sorted(os.listdir(rules)), sorted(os.listdir(RULE_PAGES)))
        links = subprocess.run([sys.executable, CHECK_LINKS, rules], capture_output=True,
                               text=True)
        self.assertEqual((links.returncode, links.stdout), (0, ""))

    def test_servers_run(self):
        runs = [[os.path.join(self.folder, LINUX_SERVER), "--version"]]
        windows = os.path.join(self.folder, WINDOWS_SERVER)
        if os.path.exists(windows):
            self.assertTrue(WINE, "a Windows server is inside: give --wine")
            self.assertTrue(os.path.exists(os.path.join(os.path.dirname(windows), "zelcfg.dll")))
            runs.append([WINE, windows, "--version"])
        for command in runs:
            with self.subTest(command=command[-2]):
                out = subprocess.run(command, capture_output=True, text=True, timeout=300,
                                     stdin=subprocess.DEVNULL)
                self.assertEqual((out.returncode, out.stdout.strip()), (0, "zelcfg " + VERSION),
                                 out.stderr)


if __name__ == "__main__":
    args = sys.argv[1:]
    if "--wine" in args:
        i = args.index("--wine")
        WINE = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    VSIX, VERSION = os.path.abspath(args[0]), args[1]
    result = unittest.TextTestRunner(verbosity=2).run(
        unittest.defaultTestLoader.loadTestsFromTestCase(Installed))
    sys.exit(0 if result.wasSuccessful() else 1)
