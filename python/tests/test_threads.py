"""One object used by several threads at once: each call runs whole under the object's lock.
The threads run in a child process, so that a crash fails the test instead of ending it; the
same run with the lock taken away shows that the lock is what protects the object."""
import os
import subprocess
import sys

import pytest

# Two threads read every station, one writes each station's name back as it is, one loads
# the file again and again (which frees and rebuilds every station). Any read that differs
# from the first, and any exception, is a failure; the first one ends the run.
HAMMER = r"""
import contextlib, sys, threading, time
import zelcfg

kind, path, seconds, locked = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4] == "1"
cfg = getattr(zelcfg, kind)(path)
if not locked:
    cfg._lock = contextlib.nullcontext()
expected = [(s.address, s.name, s.units(), s.elements()) for s in cfg.stations]
stop = time.monotonic() + seconds
wrong = []

def repeat(step):
    while time.monotonic() < stop and not wrong:
        try:
            step()
        except Exception as e:
            wrong.append(repr(e))

def read():
    seen = [(s.address, s.name, s.units(), s.elements()) for s in cfg.stations]
    if seen != expected:
        wrong.append("read %r" % (seen,))

def write():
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

FILES = [("TargetFile", "target_plant.cfg"), ("StationList", "station_list_plant.cfg")]


def _hammer(examples, kind, name, seconds, locked):
    return subprocess.run([sys.executable, "-c", HAMMER, kind, str(examples / name),
                           str(seconds), "1" if locked else "0"],
                          env=dict(os.environ), capture_output=True, text=True, timeout=120)


@pytest.mark.parametrize("kind, name", FILES)
def test_four_threads_share_one_object(examples, kind, name):
    run = _hammer(examples, kind, name, 3, locked=True)
    assert (run.returncode, run.stdout.strip()) == (0, "consistent"), run.stderr


@pytest.mark.parametrize("kind, name", FILES)
def test_without_the_lock_the_same_run_fails(examples, kind, name):
    run = _hammer(examples, kind, name, 30, locked=False)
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
