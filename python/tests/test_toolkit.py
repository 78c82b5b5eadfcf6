"""The formatter and the comparison from Python (zelcfg.format_bytes, format_file,
differences) against the zelcfg tool itself: the same bytes, the same document, the same
refusals. The tool is ZELCFG_TOOL; the toolkit library ZELCFG_TOOLKIT_LIBRARY (without it
these tests are skipped: they run as the python_toolkit test)."""
import json
import os
import pathlib
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
FX = "tests/tool/fixtures/"
pytestmark = pytest.mark.skipif(not os.environ.get("ZELCFG_TOOLKIT_LIBRARY"),
                                reason="ZELCFG_TOOLKIT_LIBRARY not set")


@pytest.fixture(autouse=True)
def in_tree(monkeypatch):
    """Paths relative to the source tree, as the tool is given them."""
    monkeypatch.chdir(ROOT)


def tool(*args, env=None):
    return subprocess.run([os.environ["ZELCFG_TOOL"], *args], capture_output=True, cwd=ROOT,
                          env=env)


FORMATTED = [FX + "fmt_comments_target.cfg", FX + "fmt_comments_stations.cfg",
             FX + "fmt_canonical.cfg", FX + "target_japanese_names.cfg",
             FX + "stations_japanese_names.cfg", "examples/target_plant.cfg"]


@pytest.mark.parametrize("path", FORMATTED)
def test_formats_as_the_tool_does(path):
    import zelcfg
    expected = tool("fmt", path)
    assert expected.returncode == 0
    assert zelcfg.format_bytes((ROOT / path).read_bytes()) == expected.stdout
    assert zelcfg.format_file(path) == expected.stdout


REFUSED = [  # path, kind, refused (faults or losses) or failed, exit status of `zelcfg fmt`
    (FX + "fmt_losses.cfg", None, True, 1),
    (FX + "stations_faulty.cfg", None, True, 1),
    ("examples/target_with_faults.cfg", None, True, 1),
    (FX + "types_small.cfg", None, False, 2),
    (FX + "not_a_config.txt", None, False, 2),
    (FX + "fmt_canonical.cfg", "stations", True, 1),
]


@pytest.mark.parametrize("path,kind,refused,status", REFUSED)
def test_refusals_name_what_the_tool_names(path, kind, refused, status):
    import zelcfg
    expected = tool("fmt", *(["--kind", kind] if kind else []), path)
    assert expected.returncode == status
    with pytest.raises(zelcfg.Refused) as caught:
        zelcfg.format_bytes((ROOT / path).read_bytes(), kind=kind, name=path)
    assert caught.value.refused == refused
    # The tool puts its name before a failure; the rest is the same text.
    assert expected.stderr.decode() == ("" if refused else "zelcfg: ") + caught.value.text


def test_losses_formatted_when_allowed():
    import zelcfg
    expected = tool("fmt", "--allow-loss", FX + "fmt_losses.cfg")
    assert zelcfg.format_bytes((ROOT / FX / "fmt_losses.cfg").read_bytes(),
                               allow_loss=True) == expected.stdout


@pytest.mark.parametrize("local,remote", [
    (FX + "compare_local.cfg", FX + "compare_remote.cfg"),
    ("examples/target_plant.cfg", "examples/target_one_station.cfg"),
    ("examples/target_plant.cfg", "examples/target_plant.cfg"),
    (FX + "target_japanese_names.cfg", "examples/target_plant.cfg"),
])
def test_differences_are_the_document_of_compare_json(local, remote):
    import zelcfg
    expected = tool("compare", "--json", local, remote)
    document = zelcfg.differences(local, remote)
    assert document == json.loads(expected.stdout)
    assert document["identical"] == (expected.returncode == 0)


@pytest.mark.parametrize("local,remote,refused", [
    ("examples/target_plant.cfg", "examples/target_with_faults.cfg", True),
    ("examples/station_list_plant.cfg", "examples/target_plant.cfg", False),
    ("examples/target_plant.cfg", "no/such/file.cfg", False),
])
def test_differences_refused_as_the_tool_refuses(local, remote, refused):
    import zelcfg
    expected = tool("compare", "--json", local, remote)
    assert expected.returncode == 2
    with pytest.raises(zelcfg.Refused) as caught:
        zelcfg.differences(local, remote)
    assert caught.value.refused == refused
    assert expected.stderr.decode() == ("" if refused else "zelcfg: ") + caught.value.text


def test_japanese_refusal_is_utf8():
    """In Japanese the library's messages are Shift-JIS bytes; the refusal is UTF-8 text with
    the same words as the tool's standard error (which keeps the library's bytes)."""
    env = dict(os.environ, LC_ALL="ja_JP.UTF-8", LANG="ja_JP.UTF-8")
    path = FX + "fmt_losses.cfg"
    expected = tool("fmt", path, env=env)
    script = ("import sys, zelcfg\n"
              "try:\n"
              "    zelcfg.format_file(sys.argv[1])\n"
              "except zelcfg.Refused as e:\n"
              "    sys.stdout.buffer.write(e.text.encode('utf-8'))\n")
    done = subprocess.run([sys.executable, "-c", script, path], capture_output=True, cwd=ROOT,
                          env=env, check=True)
    text = done.stdout.decode("utf-8")
    assert any(ord(c) > 0x3000 for c in text)
    assert text == expected.stderr.decode("cp932")


PLANT = "tests/plant/plant_a/"
AUDITS = [  # the files given, by keyword
    dict(target=PLANT + "target.cfg", sysrev=PLANT + "SystemRevisionInf.txt"),
    dict(target=PLANT + "target.cfg", list=PLANT + "stations.cfg", types=PLANT + "types.cfg"),
]
AUDIT_OPTIONS = {"target": "--target", "list": "--list", "sysrev": "--sysrev", "types": "--types"}


@pytest.mark.parametrize("files", AUDITS)
def test_audit_finds_what_the_tool_does(files):
    import zelcfg
    args = [a for key, path in files.items() for a in (AUDIT_OPTIONS[key], path)]
    expected = tool("audit", "--format", "json", *args)
    assert expected.returncode == 1
    document = json.loads(expected.stdout)
    want = [(f["path"], d["line"], d["id"], d["message"], (d["related"] or {}).get("line", 0))
            for f in document["files"] for d in f["diagnostics"]]
    got = [(f.file, f.line, f.id, f.message, f.related_line) for f in zelcfg.audit(**files)]
    assert got == want


def test_audit_finding_fields():
    import zelcfg
    findings = zelcfg.audit(**AUDITS[0])
    address = [f for f in findings if f.id == "ZC155"][0]
    assert address == zelcfg.Finding("ZC155", 55, PLANT + "target.cfg", 7, address.message,
                                     PLANT + "SystemRevisionInf.txt", 4, 'write "10.0.1.2"')
    name = [f for f in findings if f.id == "ZC152"][0]
    assert "\u30dd\u30f3\u30d7" in name.message  # the Shift-JIS station name, decoded


def test_audit_refuses():
    import zelcfg
    with pytest.raises(zelcfg.Refused, match="two or more"):
        zelcfg.audit(target=PLANT + "target.cfg")
    with pytest.raises(zelcfg.Refused, match="no_such_file.cfg"):
        zelcfg.audit(target=FX + "no_such_file.cfg", types=PLANT + "types.cfg")
