"""SystemRevision and StationTypes over the library's readers, on the hand-made plant of
tests/plant/plant_a (a Shift-JIS station name among its stations)."""
import pytest

import zelcfg

from conftest import ROOT

PLANT = ROOT / "tests" / "plant" / "plant_a"


def test_system_revision_reads_stations_and_project():
    with zelcfg.SystemRevision(PLANT / "SystemRevisionInf.txt") as rev:
        assert rev.project == "PLANTA"
        assert [s.address for s in rev.stations] == [(1, 1), (1, 2), (1, 5), (1, 6), (1, 7)]
        pump = rev.station(1, 6)
        assert pump.name == "ポンプ1"
        assert (pump.serial, pump.type, pump.ether_ip, pump.xnet_host) == (
            106, "FCSA01", "10.0.1.6", "CTL0106")
        with pytest.raises(KeyError):
            rev.station(1, 9)


def test_system_revision_that_cannot_be_read(tmp_path):
    with pytest.raises(zelcfg.ZelcfgError):
        zelcfg.SystemRevision(tmp_path / "missing.txt")


def test_station_types_read_each_type():
    with zelcfg.StationTypes(PLANT / "types.cfg") as types:
        assert [t.name for t in types.types] == ["FCSA01", "HISD05"]
        his = types["hisd05"]
        assert his == zelcfg.StationType(
            name_bytes=b"HISD05", type_id=50, group=zelcfg.Group.D,
            sub_groups=(zelcfg.SubGroup.ECC | zelcfg.SubGroup.CPU | zelcfg.SubGroup.SMT
                        | zelcfg.SubGroup.DSK | zelcfg.SubGroup.MEM),
            kind=zelcfg.Kind.HIS, redundancy=zelcfg.Redundancy.SINGLE)
        assert types["FCSA01"].redundancy == zelcfg.Redundancy.SINGLE_R
        with pytest.raises(KeyError):
            types["FCSA07"]


def test_station_types_with_faults_raise_with_their_records(tmp_path):
    path = tmp_path / "types.cfg"
    path.write_bytes(b"STN,FCS01,ZEL_STNTYPE_T046,GRUOP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,FCS,"
                     b"SINGLE_R\n")
    with pytest.raises(zelcfg.FaultsFound) as found:
        zelcfg.StationTypes(path)
    assert [f.code for f in found.value.faults] == [-3]
