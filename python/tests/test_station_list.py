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
