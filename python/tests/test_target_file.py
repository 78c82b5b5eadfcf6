"""Reading, editing, saving, checking and comparing target station files from Python."""
import pytest

import zelcfg
from zelcfg import Element, Group, Kind, Parse, Redundancy, Result, SubGroup, Unit


def test_reads_every_station_with_its_values(plant):
    assert len(plant) == 11
    assert plant.project == "PLANT1"
    assert plant.version == 5
    assert plant.created.isoformat() == "2004-03-15T09:30:00"
    stn = plant.station(1, 3)
    assert (stn.group, stn.kind, stn.redundancy) == (Group.B, Kind.FCS, Redundancy.DUAL_R)
    assert stn.sub_groups == SubGroup.ECC | SubGroup.BUS | SubGroup.CPU | SubGroup.SMT
    assert (stn.name, stn.type, stn.type_id) == ("FCS0103", "FCSB03", 46)
    assert (stn.ether_host, stn.ether_ip, stn.serial) == ("ETH0103", "10.0.1.3", 103)
    assert stn.units() == [Unit.CPUHKU, Unit.RIO1_1, Unit.RIO2_1]
    assert (Unit.RIO2_1, Element.FAN_D2) in stn.elements()
    assert stn.element(Unit.RIO2_1, Element.FAN_D2) is True
    assert stn.element(Unit.RIO2_1, Element.FAN_D3) is False
    with pytest.raises(KeyError):
        plant.station(9, 9)


def test_edits_survive_a_save_and_a_load(plant, work):
    stn = plant.station(1, 3)
    stn.add_unit(Unit.RIO1_2)
    stn.set_element(Unit.RIO1_2, Element.FAN_D2)
    stn.set_element(Unit.RIO2_1, Element.FAN_D2, False)
    stn.name = "EDITED"
    stn.redundancy = Redundancy.SINGLE_L
    added = plant.add_station(2, 40, Group.C, Kind.FCS, Redundancy.SINGLE_R)
    added.type = "FCSC40"
    added.sub_groups = SubGroup.BUS | SubGroup.CPU
    added.set_element(Unit.CPUHKU, Element.CPU)
    plant.remove_station(plant.station(1, 2))
    plant.save("edited.cfg")

    again = zelcfg.TargetFile("edited.cfg")
    assert len(again) == 11
    stn = again.station(1, 3)
    assert stn.name == "EDITED" and stn.redundancy == Redundancy.SINGLE_L
    assert stn.element(Unit.RIO1_2, Element.FAN_D2)
    assert not stn.element(Unit.RIO2_1, Element.FAN_D2)
    assert again.station(2, 40).elements() == [(Unit.CPUHKU, Element.CPU)]
    assert [s.address for s in again.stations][-1] == (2, 40)
    with pytest.raises(KeyError):
        again.station(1, 2)


# Values a load would refuse are refused with the load's code, and nothing changes.
REFUSALS = [
    ("station", 1, Parse.STN_REPEATED),
    ("domain", 0, Parse.INVALID_DOMAIN_NO),
    ("station", 65, Parse.INVALID_STN_NO),
    ("kind", Kind.HIS, Result.NOT_IN_THIS_GROUP),
    ("group", Group.D, Parse.FCS_NOT_IN_GROUP),
    ("sub_groups", 0x40, Result.INVALID_ARGUMENT),
]


@pytest.mark.parametrize("attribute, value, code", REFUSALS)
def test_refused_values_raise_the_load_code(plant, attribute, value, code):
    stn = plant.station(1, 3)
    before = getattr(stn, attribute)
    with pytest.raises(zelcfg.FieldError) as raised:
        setattr(stn, attribute, value)
    assert (raised.value.code, raised.value.field) == (code, attribute)
    assert str(raised.value).startswith(attribute + ": ")
    assert getattr(plant.station(1, 3), attribute) == before


def test_refused_elements_and_units(plant):
    stn = plant.station(1, 3)
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        stn.set_element(Unit.RIO1_2, Element.FAN_D2)   # the unit is not in use
    assert raised.value.code == Result.ELEMENT_INVALID
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        stn.add_unit(Unit.HKU0)                       # GROUP_B has no HKU0
    assert raised.value.code == Result.NOT_IN_THIS_GROUP
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        plant.add_station(1, 1, Group.B, Kind.FCS, Redundancy.DUAL_R)
    assert raised.value.code == Parse.STN_REPEATED
    assert len(plant) == 11


def test_faults_come_as_records_and_as_the_exception(work):
    cfg = zelcfg.TargetFile()
    faults = cfg.check_file("target_with_faults.cfg")
    errors = [f for f in faults if f.is_error]
    first = errors[0]
    assert (first.code, first.line, first.field) == (Parse.INVALID_STN_NO, 6, "99")
    assert first.message == "Invalid Station Number."
    assert str(first) == '"target_with_faults.cfg"(6):Error Invalid Station Number.'
    assert first.id == "ZC%03d" % -int(Parse.INVALID_STN_NO)
    with pytest.raises(zelcfg.FaultsFound) as raised:
        cfg.load("target_with_faults.cfg")
    assert raised.value.faults == faults
    # The library's own text report is made from the same records.
    assert cfg.report("target_with_faults.cfg", "report.txt") == len(errors)
    report = (work / "report.txt").read_text()
    assert report.count(":Error ") == len(errors)


def test_a_buffer_is_checked_as_a_file(work):
    text = (work / "target_with_faults.cfg").read_bytes()
    faults = zelcfg.TargetFile().check_text("unsaved", text)
    assert faults[0].file == "unsaved" and faults[0].code == Parse.INVALID_STN_NO


def test_unreadable_files_raise(work):
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        zelcfg.TargetFile("missing.cfg")
    assert raised.value.code == Result.FILE_OPEN_FAILED


def test_compare_gives_the_verdict_and_writes_the_report(plant, work):
    assert zelcfg.compare("target_plant.cfg", "target_plant.cfg", "same.txt") is True
    plant.station(1, 3).set_element(Unit.RIO2_1, Element.FAN_D2, False)
    plant.save("changed.cfg")
    assert zelcfg.compare("target_plant.cfg", "changed.cfg", "diff.txt") is False
    assert "FAN_D2" in (work / "diff.txt").read_text(encoding="latin-1")
    with pytest.raises(zelcfg.ZelcfgError):
        zelcfg.compare("target_plant.cfg", "target_with_faults.cfg", "faulty.txt")


def test_rule_codes_are_those_of_every_output():
    # A warning's code is 100 plus its own: the fields after an STNI line's ninth.
    text = (b"INFO,5\nPROJECT,P\nSTN,1,1,T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,FCS,DUAL_R\n"
            b"STNI,0,1,1,N,T,E,1.2.3.4,C,5.6.7.8,EXTRA\nTBC,1,1,RIO1_1,FAN_D5\n")
    faults = zelcfg.TargetFile().check_text("codes", text)
    assert [(f.id, f.is_error) for f in faults] == [("ZC104", False), ("ZC003", True)]
