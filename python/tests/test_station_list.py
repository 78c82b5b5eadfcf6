"""The monitoring attributes of a station list from Python."""
import pytest

import zelcfg


def test_monitoring_attributes_are_read_edited_and_saved(work):
    lst = zelcfg.StationList("station_list_plant.cfg")
    assert len(lst) > 1
    stn = lst.stations[0]
    stn.disabled = True
    stn.log_path = "D:\\LOGS\\ONE"
    stn.computer_name = "PC-ONE"
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        stn.monitor_domain = 65
    assert raised.value.code == zelcfg.Parse.INVALID_DOMAIN_NO
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        stn.remove_unit(zelcfg.Unit.RIO2_8)          # not in use
    assert raised.value.code == zelcfg.Result.INVALID_HKU_NO
    lst.save("edited_list.cfg")
    again = zelcfg.StationList("edited_list.cfg").station(*stn.address)
    assert again.disabled is True
    assert again.log_path == "D:\\LOGS\\ONE"
    assert again.computer_name == "PC-ONE"


def test_the_audit_script_runs_on_the_example_plant(work, examples, capsys):
    import runpy
    import sys
    argv = sys.argv
    sys.argv = ["audit_plant.py", "target_plant.cfg"]
    try:
        with pytest.raises(SystemExit) as status:
            runpy.run_path(str(examples / "audit_plant.py"), run_name="__main__")
    finally:
        sys.argv = argv
    assert status.value.code == 1   # it notes units without a fan
    out = capsys.readouterr().out
    assert "target_plant.cfg: project PLANT1, 11 stations" in out
    assert "note: no fan watched on CPUHKU" in out


# The stations 1/1 to 64/63: 4,095, the most a list holds, as a list and as a target file.
BIG = [(domain, stn) for domain in range(1, 65) for stn in range(1, 65)][:4095]
STATION = ("1,1,FCSA01,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,"
           "BUS,CPU")


def _big_files(folder):
    list_lines = ["INFO,5,0,big,2004,3,1,15,9,30,0,0,2004,3,1,15,9,30,0,0", "PROJECT,BIG"]
    target_lines = ["INFO,5,2004,3,1,15,9,30,0,0", "PROJECT,BIG"]
    for domain, stn in BIG:
        fields = STATION.replace("1,1,", "%d,%d," % (domain, stn), 1)
        list_lines.append("STN,N%02d%02d,PC,ETH,ENABLE,0,0,%s" % (domain, stn, fields))
        target_lines.append("STN," + fields)
    (folder / "big_list.cfg").write_text("\r\n".join(list_lines) + "\r\n")
    (folder / "big_target.cfg").write_text("\r\n".join(target_lines) + "\r\n")


def _read_every_station(cfg):
    import time
    start = time.perf_counter()
    for stn in cfg.stations:
        stn.name, stn.kind, stn.group, stn.units()
    return time.perf_counter() - start


def test_a_full_list_reads_as_fast_as_a_target_file(work):
    # Each station is found by its address at every use: a scan of the list per access
    # made this quadratic (a minute for the list, a tenth of a second for the target file).
    _big_files(work)
    lst, target = zelcfg.StationList("big_list.cfg"), zelcfg.TargetFile("big_target.cfg")
    assert len(lst) == len(target) == len(BIG)
    target_seconds = _read_every_station(target)
    list_seconds = _read_every_station(lst)
    assert list_seconds < 10 * target_seconds + 2, (list_seconds, target_seconds)


def test_a_station_is_found_again_after_the_list_is_sorted_again(work):
    lst = zelcfg.StationList("station_list_plant.cfg")
    first, moved = lst.station(1, 1), lst.station(1, 2)
    assert first.name == "FCS0101"
    moved.domain = 3                                 # sorts last
    assert [s.address for s in lst.stations][-1] == (3, 2)
    assert (first.name, moved.name, lst.station(3, 2).name) == ("FCS0101", "FCS0102",
                                                                "FCS0102")
    with pytest.raises(KeyError):
        lst.station(1, 2)
