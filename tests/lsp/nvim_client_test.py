"""`zelcfg lsp` under a real client: Neovim, headless, opens a faulty file with the server
attached (nvim_client.lua) and the test reads the diagnostics, a hover and completion lists
as the client received them. Neovim's diagnostics are in byte columns of the buffer: the
client converted the server's UTF-16 positions.

ZELCFG_LSP_COMMAND is the server's command before "lsp" ("|"-separated), ZELCFG_NVIM the
Neovim program."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import FIXTURES, TOOL, check_golden, inside, line_end  # noqa: E402

NVIM = os.environ.get("ZELCFG_NVIM", "nvim")


def run_neovim(path, requests):
    """Runs the Lua driver on the file and returns what it wrote."""
    with tempfile.TemporaryDirectory() as work:
        plan = os.path.join(work, "plan.json")
        out = os.path.join(work, "out.json")
        with open(plan, "w") as f:
            json.dump({"command": TOOL + ["lsp"], "file": path, "requests": requests}, f)
        env = dict(os.environ, ZELCFG_NVIM_PLAN=plan, ZELCFG_NVIM_OUT=out, HOME=work,
                   XDG_CONFIG_HOME=work, XDG_DATA_HOME=work, XDG_STATE_HOME=work,
                   XDG_CACHE_HOME=work)
        subprocess.run([NVIM, "--headless", "--clean", "-n", "-i", "NONE",
                        "-c", "luafile " + os.path.join(HERE, "nvim_client.lua")],
                       env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=300,
                       check=True)
        with open(out) as f:
            return json.load(f)


class NeovimClient(unittest.TestCase):
    def test_faulty_file(self):
        path = os.path.join(FIXTURES, "faulty_target.cfg")
        with open(path, encoding="utf-8") as f:
            text = f.read()

        def req(method, position):
            return {"method": method, "line": position[0], "character": position[1]}

        requests = [
            req("textDocument/hover", inside(text, 4, "FAN_D1")),
            req("textDocument/hover", inside(text, 3, "GROUP_B")),
            req("textDocument/completion", inside(text, 4, "RIO1_1")),
            req("textDocument/completion", line_end(text, 7)),
        ]
        got = run_neovim(path, requests)
        self.assertNotIn("error", got, got.get("error"))
        diagnostics = sorted(got["diagnostics"], key=lambda d: (d["lnum"], d["col"]))
        check_golden(self, "nvim_diagnostics.json", diagnostics)
        hover, group, units, elements = got["responses"]
        self.assertIn("**FAN_D1** — element 44", hover["result"]["contents"]["value"])
        self.assertIn("that may carry it: CPUHKU, RIO1_1", hover["result"]["contents"]["value"])
        self.assertIn("**GROUP_B** — group", group["result"]["contents"]["value"])
        labels = [i["label"] for i in units["result"]["items"]]
        self.assertEqual(labels, ["CPUHKU"] + ["RIO%d_%d" % (a, b) for a in (1, 2)
                                               for b in range(1, 9)])
        labels = [i["label"] for i in elements["result"]["items"]]
        self.assertIn("NOTIFY_SMT", labels)
        self.assertNotIn("CPU", labels)  # already on the line
        self.assertNotIn("FAN_D1", labels)  # not on an HIS station of group D

    def test_japanese_file(self):
        # The buffer is UTF-8: the client turns the server's UTF-16 columns into its bytes.
        got = run_neovim(os.path.join(FIXTURES, "japanese_names.cfg"), [])
        self.assertNotIn("error", got, got.get("error"))
        diagnostics = sorted(got["diagnostics"], key=lambda d: (d["lnum"], d["col"]))
        check_golden(self, "nvim_japanese_diagnostics.json", diagnostics)

    def test_setup_file_of_the_docs(self):
        # editors/neovim/zelcfg.lua as a user loads it: zelcfg on the PATH, files opened by
        # name. A *.cfg file of another format is left alone.
        root = os.path.dirname(os.path.dirname(HERE))
        with tempfile.TemporaryDirectory() as work:
            other = os.path.join(work, "other.cfg")
            with open(other, "w") as f:
                f.write("# another program's settings\n[section]\nkey = 1\n")
            # target_with_faults.cfg: 9 faults and a station without its STNI line.
            files = [os.path.join(root, "examples", "target_with_faults.cfg"),
                     os.path.join(FIXTURES, "plant_list.cfg"), other]
            out = os.path.join(work, "out.json")
            env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=work, XDG_DATA_HOME=work,
                       XDG_STATE_HOME=work, XDG_CACHE_HOME=work, ZELCFG_NVIM_OUT=out,
                       ZELCFG_NVIM_FILES="|".join(files),
                       PATH=os.path.dirname(os.path.abspath(TOOL[-1])) + os.pathsep +
                       os.environ.get("PATH", ""))
            subprocess.run([NVIM, "--headless", "--clean", "-n", "-i", "NONE",
                            "-c", "luafile " + os.path.join(root, "editors", "neovim", "zelcfg.lua"),
                            "-c", "luafile " + os.path.join(HERE, "nvim_setup_check.lua")],
                           env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=300,
                           check=True)
            with open(out) as f:
                got = json.load(f)
        self.assertEqual(got[:2], [{"filetype": "zelcfg", "diagnostics": 10},
                                   {"filetype": "zelcfg", "diagnostics": 0}])
        self.assertNotEqual(got[2]["filetype"], "zelcfg")


if __name__ == "__main__":
    unittest.main(verbosity=2)
