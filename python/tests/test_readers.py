"""The control system's project and the station types: the system revision file in both of
its load forms, the station type file, and the built-in station type id table."""
import pytest

import zelcfg
from zelcfg import Group, Kind, Redundancy, Result, SubGroup

# A project of a Japanese plant (Shift-JIS), as the engineering computer writes it.
SYSREV = ('PJTN,1,"北工場"\r\n'
          "STNI,101,1,1,東制御01,FCSA01,ETH0101,10.0.1.1,CTL0101,10.1.1.1\r\n"
          "# other lines are not read\r\n"
          "STNI,102,1,2,南操作,HIS01,his0102e,10.0.1.2,,\r\n")

TYPES = ("STN,FCS01,ZEL_STNTYPE_T012,GROUP_B,SG_ECC,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\r\n"
         "STN,北制御,ZEL_STNTYPE_T112,GROUP_D,SG_CPU,SG_MEM,SG_NNN,SG_NNN,HIS,SINGLE\r\n"
         "STN,FCS09,ZEL_STNTYP_T050,GROUP_B,SG_NNN,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R\r\n")


@pytest.fixture
def plant_files(tmp_path):
    (tmp_path / "rev.txt").write_bytes(SYSREV.encode("cp932"))
    (tmp_path / "types.cfg").write_bytes(TYPES.encode("cp932"))
    return tmp_path


def test_system_revision_gives_its_project_and_stations(plant_files):
    rev = zelcfg.SystemRevision(plant_files / "rev.txt")
    assert (rev.project, rev.project_bytes) == ("北工場", "北工場".encode("cp932"))
    first, second = rev.stations
    assert (first.serial, first.address, first.name, first.type) == (101, (1, 1), "東制御01",
                                                                     "FCSA01")
    assert (first.ether_host, first.ether_ip, first.xnet_host, first.xnet_ip) == (
        "ETH0101", "10.0.1.1", "CTL0101", "10.1.1.1")
    assert second.name_bytes == "南操作".encode("cp932") and second.xnet_ip == ""
    assert rev.station(1, 2) == second
    with pytest.raises(KeyError):
        rev.station(1, 3)
    with pytest.raises(AttributeError):
        rev.project = "南工場"
    # Records read stay as they were when the object loads another file.
    (plant_files / "other.txt").write_bytes(b'PJTN,1,"OTHER"\r\n')
    rev.load(plant_files / "other.txt")
    assert (rev.project, rev.stations, first.name) == ("OTHER", [], "東制御01")


BAD_REVISIONS = [
    ("missing.txt", None, Result.FILE_OPEN_FAILED),
    ("bad_last.txt", SYSREV + "STNI,103,1,3\r\n", Result.INPUT_FORMAT_ERROR),
    # eight kanji are 16 bytes: one more than a field holds
    ("long_name.txt", "STNI,1,1,1,東西南北中央制御,T,E,1.2.3.4,X,5.6.7.8\r\n",
     Result.INPUT_FORMAT_ERROR),
]


@pytest.mark.parametrize("name, text, code", BAD_REVISIONS)
def test_a_system_revision_file_that_cannot_be_read_raises(plant_files, name, text, code):
    if text is not None:
        (plant_files / name).write_bytes(text.encode("cp932"))
    rev = zelcfg.SystemRevision()
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        rev.load(plant_files / name)
    assert raised.value.code == code and name in str(raised.value)
    assert rev.stations == []


def test_a_file_of_another_encoding_keeps_its_bytes(plant_files):
    (plant_files / "utf8.txt").write_bytes(SYSREV.encode("utf-8"))
    stn = zelcfg.SystemRevision(plant_files / "utf8.txt").station(1, 1)
    assert stn.name_bytes == "東制御01".encode("utf-8")
    assert stn.name != "東制御01"     # read as code page 932, as the library reads it


# This machine has no engineering computer: both forms of the computer's share fail to open
# (the file of the given folder, then that of the default folder).
@pytest.mark.parametrize("computer, folder", [("ZELHOST-NONE", "PROJ1"), ("ZELHOST-NONE", None),
                                              ("ZELHOST-NONE", "")])
def test_the_computer_form_reads_the_computers_share(computer, folder):
    with pytest.raises(zelcfg.ZelcfgError) as raised:
        zelcfg.SystemRevision(computer=computer, folder=folder)
    assert raised.value.code == Result.FILE_OPEN_FAILED
    assert "ZELHOST-NONE" in str(raised.value)
    with pytest.raises(zelcfg.ZelcfgError):
        zelcfg.SystemRevision("\\\\ZELHOST-NONE\\PROJ1\\ETC\\SystemRevisionInf.txt")


def test_station_types_give_each_type_with_its_designation(plant_files):
    fcs, his, misspelt = zelcfg.StationTypes(plant_files / "types.cfg").types
    assert (fcs.name, fcs.type_id, fcs.designation) == ("FCS01", 12, "ZEL_STNTYPE_T012")
    assert (fcs.group, fcs.sub_groups, fcs.kind, fcs.redundancy) == (
        Group.B, SubGroup.ECC, Kind.FCS, Redundancy.DUAL_R)
    assert (his.name, his.name_bytes, his.kind) == ("北制御", "北制御".encode("cp932"), Kind.HIS)
    assert his.sub_groups == SubGroup.CPU | SubGroup.MEM
    # A designation that is not in the table loads as type id 0.
    assert (misspelt.type_id, misspelt.designation) == (0, None)


FINDS = [
    ("FCS01", "FCS01"),
    ("fcs01", "FCS01"),
    (b"FCS01", "FCS01"),
    ("北制御", "北制御"),
    ("訪制御", None),      # 0x96 0x4B: differs from 北 (0x96 0x6B) only as ASCII case would
    ("FCS0", None),
    ("〜", None),          # no character of code page 932
    ("FC\0S01", None),
]


@pytest.mark.parametrize("name, found", FINDS)
def test_a_type_is_found_by_name_as_the_library_finds_it(plant_files, name, found):
    types = zelcfg.StationTypes(plant_files / "types.cfg")
    result = types.find(name)
    assert (result.name if result else None) == found


def test_the_built_in_id_table_names_every_id_both_ways():
    table = zelcfg.StationTypes.designations()
    assert table[1] == "ZEL_STNTYPE_T001" and table[12] == "ZEL_STNTYPE_T012"
    for type_id, designation in table.items():
        assert zelcfg.StationTypes.id_of(designation) == type_id
        assert zelcfg.StationTypes.id_of(designation.lower()) == type_id
    for text in ("ZEL_STNTYP_T050", "ZEL_STNTYPE_T050 ", "", "北制御"):
        assert zelcfg.StationTypes.id_of(text) == 0
    for type_id in (0, -1, max(table) + 1, 2 ** 40, "12"):
        assert zelcfg.StationTypes.designation_of(type_id) is None


def test_a_faulty_type_file_gives_its_faults(plant_files):
    faulty = TYPES.replace("GROUP_D", "GROUP_Q").encode("cp932")
    (plant_files / "faulty.cfg").write_bytes(faulty)
    types = zelcfg.StationTypes()
    faults = types.check_text("faulty.cfg", faulty)
    # The misspelt designation of line 3 is a warning, with the designation meant as its fix.
    assert [(f.line, f.field, f.is_error) for f in faults] == [(2, "GROUP_Q", True),
                                                              (3, "ZEL_STNTYP_T050", False)]
    assert "GROUP_A" in faults[0].fixes and faults[1].fixes == ["ZEL_STNTYPE_T050"]
    with pytest.raises(zelcfg.FaultsFound) as raised:
        types.load(plant_files / "faulty.cfg")
    assert [f.message for f in raised.value.faults] == [f.message for f in faults]
    assert len(types) == 0
