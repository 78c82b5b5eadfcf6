"""One object used by several threads at once: each call runs whole under the object's lock.
The threads run in a child process, so that a crash fails the test instead of ending it; the
same run with the lock taken away shows that the lock is what protects the object."""
import os
import subprocess
import sys

import pytest

# Two threads read every station, one writes each station's name back as it is (a file the
# library only reads is read a third time instead), one loads the file again and again (which
# frees and rebuilds every station). Any read that differs from the first, and any
# exception, is a failure; the first one ends the run.
HAMMER = r"""
import contextlib, sys, threading, time
import zelcfg

kind, path, seconds, locked = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4] == "1"
cfg = getattr(zelcfg, kind)(path)
if not locked:
    cfg._lock = contextlib.nullcontext()
SNAPSHOTS = {
    "SystemRevision": lambda: [(s.address, s.name, s.ether_ip) for s in cfg.stations],
    "StationTypes": lambda: [(t.name, t.type_id, t.group) for t in cfg.types],
}
snapshot = SNAPSHOTS.get(kind, lambda: [(s.address, s.name, s.units(), s.elements())
                                        for s in cfg.stations])
expected = snapshot()
stop = time.monotonic() + seconds
wrong = []

def repeat(step):
    while time.monotonic() < stop and not wrong:
        try:
            step()
        except Exception as e:
            wrong.append(repr(e))

def read():
    seen = snapshot()
    if seen != expected:
        wrong.append("read %r" % (seen,))

def write():
    if kind in SNAPSHOTS:
        return read()
    for s in cfg.stations:
        s.name_bytes = s.name_bytes

def load():
    cfg.load(path)

threads = [threading.Thread(target=repeat, args=(step,)) for step in (read, read, write, load)]
for t in threads:
    t.start()
for t in threads:
    t.join()
print(wrong[0][:300] if wrong else "consistent")
sys.exit(1 if wrong else 0)
"""

FILES = [("TargetFile", "target_plant.cfg"), ("StationList", "station_list_plant.cfg"),
         ("SystemRevision", "rev.txt"), ("StationTypes", "types.cfg")]

# The files the library only reads, a hundred stations and types each.
READ_ONLY = {
    "rev.txt": 'PJTN,1,"北工場"\r\n' + "".join(
        "STNI,%d,1,%d,東%03d,FCSA01,ETH%03d,10.0.1.%d,CTL%03d,10.1.1.%d\r\n" % (
            n, n % 64 + 1, n, n, n, n, n) for n in range(100)),
    "types.cfg": "".join(
        "STN,北%03d,ZEL_STNTYPE_T%03d,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\r\n" % (
            n, n + 1) for n in range(100)),
}


@pytest.fixture
def files(examples, tmp_path):
    for name, text in READ_ONLY.items():
        (tmp_path / name).write_bytes(text.encode("cp932"))
    return lambda name: (tmp_path if name in READ_ONLY else examples) / name


def _hammer(path, kind, seconds, locked):
    return subprocess.run([sys.executable, "-c", HAMMER, kind, str(path),
                           str(seconds), "1" if locked else "0"],
                          env=dict(os.environ), capture_output=True, text=True, timeout=120)


@pytest.mark.parametrize("kind, name", FILES)
def test_four_threads_share_one_object(files, kind, name):
    run = _hammer(files(name), kind, 3, locked=True)
    assert (run.returncode, run.stdout.strip()) == (0, "consistent"), run.stderr


@pytest.mark.parametrize("kind, name", FILES)
def test_without_the_lock_the_same_run_fails(files, kind, name):
    run = _hammer(files(name), kind, 30, locked=False)
    assert run.returncode != 0   # a wrong read or exception (1) or a crash (a signal)


def test_calls_under_the_objects_lock_are_one_step(plant):
    import threading
    stn = plant.station(1, 3)
    start = stn.serial

    def count():
        for _ in range(300):
            with plant.lock:
                stn.serial = stn.serial + 1

    threads = [threading.Thread(target=count) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert stn.serial == start + 4 * 300
