"""`zelcfg lsp` under a real client: Neovim, headless, opens a faulty file with the server
attached (nvim_client.lua) and the test reads the diagnostics, a hover and completion lists
as the client received them. Neovim's diagnostics are in byte columns of the buffer: the
client converted the server's UTF-16 positions.

ZELCFG_LSP_COMMAND is the server's command before "lsp" ("|"-separated), ZELCFG_NVIM the
Neovim program."""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from protocol_test import FIXTURES, TOOL, check_golden, inside, line_end  # noqa: E402

NVIM = os.environ.get("ZELCFG_NVIM", "nvim")


def run_neovim(path, requests, **plan_items):
    """Runs the Lua driver on the file and returns what it wrote."""
    with tempfile.TemporaryDirectory() as work:
        plan = os.path.join(work, "plan.json")
        out = os.path.join(work, "out.json")
        with open(plan, "w") as f:
            json.dump(dict(plan_items, command=TOOL + ["lsp"], file=path, requests=requests), f)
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

    def test_stations(self):
        # The station list's Japanese names stand before the bus addresses: the client maps
        # the server's UTF-16 columns to the bytes of its buffer.
        path = os.path.join(FIXTURES, "stations_list.cfg")
        with open(path, encoding="utf-8") as f:
            before = f.read().split("\n")
        monitor = len("STN,制御02,PC02,ETH0102,ENABLE,")  # the monitoring station field
        requests = [
            {"method": "textDocument/definition", "line": 7, "character": 0},
            {"method": "textDocument/references", "line": 6, "character": monitor,
             "params": {"context": {"includeDeclaration": True}}},
            {"method": "textDocument/foldingRange", "line": 0, "character": 0},
            {"method": "textDocument/semanticTokens/full", "line": 0, "character": 0},
            {"method": "textDocument/rename", "line": 5, "character": 0,
             "params": {"newName": "2/7"}, "apply": True},
        ]
        got = run_neovim(path, requests)
        self.assertNotIn("error", got, got.get("error"))
        definition, references, folds, tokens, rename = got["responses"]
        address = len("STN,制御02,PC02,ETH0102,ENABLE,1,1,")
        self.assertEqual(definition["result"]["range"]["start"], {"line": 6, "character": address})
        self.assertEqual([r["range"]["start"]["line"] for r in references["result"]],
                         [3, 4, 5, 6, 10])
        self.assertEqual([(r["startLine"], r["endLine"]) for r in folds["result"]],
                         [(3, 5), (6, 9), (10, 11)])
        self.assertEqual(len(tokens["result"]["data"]) % 5, 0)
        after = rename["lines"]
        changed = {i: row for i, row in enumerate(after) if row != before[i]}
        self.assertEqual(sorted(changed), [3, 4, 5, 6, 10])
        self.assertTrue(changed[3].startswith("STN,操作01,PC01,ETH0101,ENABLE,0,0,2,7,HISD01,"))
        self.assertTrue(changed[6].startswith("STN,制御02,PC02,ETH0102,ENABLE,2,7,1,2,FCSB02,"))
        self.assertEqual(changed[5], "LOG,2,7,D:\\LOGS\\操作01")

    def test_japanese_file(self):
        # The buffer is UTF-8: the client turns the server's UTF-16 columns into its bytes.
        got = run_neovim(os.path.join(FIXTURES, "japanese_names.cfg"), [])
        self.assertNotIn("error", got, got.get("error"))
        diagnostics = sorted(got["diagnostics"], key=lambda d: (d["lnum"], d["col"]))
        check_golden(self, "nvim_japanese_diagnostics.json", diagnostics)

    def test_edits_give_the_diagnostics_of_the_edited_text(self):
        # Neovim sends each edit as the range it computes (incremental sync, UTF-16 columns);
        # the diagnostics after the edits are those of the edited text opened anew (stored as
        # Shift-JIS, so that its bytes show no encoding mistake either).
        with open(os.path.join(FIXTURES, "faulty_target.cfg"), encoding="utf-8") as f:
            lines = f.read().split("\n")
        edits = [
            # (row, byte column, end row, end byte column, the new lines)
            (2, 8, 2, 8, ["北工場制御所"]),           # a Japanese name typed in
            (4, len(lines[4]), 5, 0, [""]),          # two lines joined
            (3, 0, 3, 0, ["# 計器室", ""]),          # a line inserted above
            (2, 8, 2, 8 + len("北工".encode()), ["南"]),  # characters replaced
        ]
        text = lines
        for row, col, end_row, end_col, new in edits:
            head = text[row].encode()[:col].decode()
            tail = text[end_row].encode()[end_col:].decode()
            new = list(new)
            new[0] = head + new[0]
            new[-1] += tail
            text = text[:row] + new + text[end_row + 1:]
        with tempfile.TemporaryDirectory() as work:
            edited = os.path.join(work, "edited.cfg")
            fresh = os.path.join(work, "fresh.cfg")
            with open(edited, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            with open(fresh, "wb") as f:
                f.write("\n".join(text).encode("cp932"))
            got = run_neovim(edited, [], edits=[
                {"row": r, "col": c, "end_row": er, "end_col": ec, "lines": n}
                for r, c, er, ec, n in edits])
            expected = run_neovim(fresh, [], fileencodings="cp932")
        self.assertNotIn("error", got, got.get("error"))
        self.assertNotIn("error", expected, expected.get("error"))
        key = lambda d: (d["lnum"], d["col"], d["message"])  # noqa: E731
        self.assertEqual(sorted(got["diagnostics"], key=key),
                         sorted(expected["diagnostics"], key=key))
        self.assertTrue(got["diagnostics"])

    def test_plant_diagnostics(self):
        # A project file names the plant's files: the findings of their audit land on the
        # files Neovim has not opened as well, and an edit of the open one refreshes them.
        plant = os.path.join(os.path.dirname(HERE), "plant", "plant_a")
        with tempfile.TemporaryDirectory() as work:
            shutil.copytree(plant, os.path.join(work, "plant"))
            with open(os.path.join(work, ".zelcfg.toml"), "w") as f:
                f.write('[plant]\ntarget = "plant/target.cfg"\nlist = "plant/stations.cfg"\n'
                        'sysrev = "plant/SystemRevisionInf.txt"\ntypes = "plant/types.cfg"\n')
            target = os.path.join(work, "plant", "target.cfg")
            others = [os.path.join(work, "plant", n)
                      for n in ("stations.cfg", "SystemRevisionInf.txt")]
            with open(target, encoding="cp932", newline="") as f:
                row = f.read().split("\r\n")[10]
            column = len(row[:row.index("ポンプ2") + len("ポンプ")].encode())
            before = run_neovim(target, [], fileencodings="cp932", others=others)
            after = run_neovim(target, [], fileencodings="cp932", others=others, edits=[
                {"row": 10, "col": column, "end_row": 10, "end_col": column + 1,
                 "lines": ["1"]}])
        for got in (before, after):
            self.assertNotIn("error", got, got.get("error"))
        audit = lambda ds: sorted((d["lnum"], d["message"].split(":")[0])  # noqa: E731
                                  for d in ds if d["source"] == "zelcfg audit")
        self.assertIn((10, "Station 1/6"), audit(before["diagnostics"]))
        self.assertNotIn((10, "Station 1/6"), audit(after["diagnostics"]))
        self.assertEqual(audit(before["diagnostics"])[0], (3, "Station 1/1, unit HKU0"))
        # Station 1/7 of the project, on line 7 of the revision file: in neither monitoring
        # file, of a type the type file lacks.
        for got in (before, after):
            self.assertEqual(
                sorted(d["code"] for d in got["others"]["SystemRevisionInf.txt"]),
                ["ZC150", "ZC150", "ZC156"])
            self.assertEqual({d["lnum"] for d in got["others"]["SystemRevisionInf.txt"]}, {6})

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
        self.assertEqual([(g["filetype"], g["diagnostics"]) for g in got[:2]],
                         [("zelcfg", 10), ("zelcfg", 0)])
        self.assertNotEqual(got[2]["filetype"], "zelcfg")
        # The warning links to its page in the tree's docs/rules, which :ZelCfgRule opens.
        page = os.path.join(root, "docs", "rules", "ZC130.md")
        self.assertEqual(got[0]["pages"], [pathlib.Path(page).as_uri()])
        self.assertTrue(os.path.isfile(got[0]["opened"]), got[0]["opened"])
        self.assertTrue(os.path.samefile(got[0]["opened"], page))


if __name__ == "__main__":
    unittest.main(verbosity=2)
