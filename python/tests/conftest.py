"""Fixtures of the package tests: the repository's example files and a scratch folder.
The library is found as a caller finds it (ZELCFG_LIBRARY, set by the test runner)."""
import os
import pathlib
import shutil

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture
def examples():
    return ROOT / "examples"


@pytest.fixture
def plant(examples):
    import zelcfg
    with zelcfg.TargetFile(examples / "target_plant.cfg") as cfg:
        yield cfg


@pytest.fixture
def work(tmp_path, examples):
    """A scratch folder holding copies of the example files, so that fault records and
    reports name them by their short names."""
    for name in ("target_plant.cfg", "target_with_faults.cfg", "station_list_plant.cfg"):
        shutil.copy(examples / name, tmp_path / name)
    old = os.getcwd()
    os.chdir(tmp_path)
    yield tmp_path
    os.chdir(old)
