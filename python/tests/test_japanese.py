"""Japanese texts through the package: code page 932 in and out, never cut inside a
character, and the messages in the user's language."""
import os
import subprocess
import sys

import pytest

import zelcfg

# A small target station file of a Japanese plant, as its engineers write it (Shift-JIS).
PLANT = ("INFO,5,2004,3,1,15,9,30,0,0\r\n"
         "LOG,D:\\ログ\r\n"
         "REMOTE,北制御室\r\n"
         "PROJECT,北工場\r\n"
         "STN,1,1,FCSA01,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,"
         "BUS,CPU\r\n"
         "STNI,101,1,1,東制御01,FCSA01,ETH0101,10.0.1.1,CTL0101,10.1.1.1\r\n")

# A station list with the same plant's station.
LIST = ("INFO,5,0,北工場の一覧,2004,3,1,15,9,30,0,0,2004,3,1,15,9,30,0,0\r\n"
        "CMNT,中央制御室から監視\r\n"
        "PROJECT,北工場\r\n"
        "STN,東制御01,計算機01,ETH0101,ENABLE,0,0,1,1,FCSA01,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,"
        "SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,BUS,CPU\r\n")


@pytest.fixture
def japanese(work):
    (work / "plant_ja.cfg").write_bytes(PLANT.encode("cp932"))
    (work / "list_ja.cfg").write_bytes(LIST.encode("cp932"))
    return work


def test_names_go_through_load_edit_save_and_load_as_shift_jis(japanese):
    plant = zelcfg.TargetFile("plant_ja.cfg")
    stn = plant.station(1, 1)
    assert (plant.project, plant.remote, plant.log_path) == ("北工場", "北制御室", "D:\\ログ")
    assert stn.name == "東制御01" and stn.name_bytes == "東制御01".encode("cp932")
    stn.name = "南制御"
    stn.ether_host = "東ホスト"
    plant.remote = "中央制御室"
    plant.save("saved.cfg")

    saved = (japanese / "saved.cfg").read_bytes()
    assert ",南制御,".encode("cp932") in saved
    assert ",東ホスト,".encode("cp932") in saved
    assert "REMOTE,中央制御室\r\n".encode("cp932") in saved
    again = zelcfg.TargetFile("saved.cfg")
    assert (again.station(1, 1).name, again.station(1, 1).ether_host) == ("南制御", "東ホスト")
    assert again.remote == "中央制御室"
    again.save("saved_again.cfg")
    # Save stamps the INFO line with its time; the rest is the same bytes.
    assert _after_info(japanese / "saved_again.cfg") == _after_info(japanese / "saved.cfg")


def _after_info(path):
    return path.read_bytes().split(b"\r\n", 1)[1]


def test_station_list_texts_are_shift_jis_both_ways(japanese):
    lst = zelcfg.StationList("list_ja.cfg")
    stn = lst.station(1, 1)
    assert (lst.project, lst.comment, lst.info_text) == ("北工場", "中央制御室から監視",
                                                       "北工場の一覧")
    assert (stn.name, stn.computer_name) == ("東制御01", "計算機01")
    stn.log_path = "D:\\ログ\\東制御01"
    lst.comment = "南制御室から監視"
    lst.save("saved_list.cfg")
    saved = (japanese / "saved_list.cfg").read_bytes()
    assert "CMNT,南制御室から監視\r\n".encode("cp932") in saved
    again = zelcfg.StationList("saved_list.cfg")
    assert again.station(1, 1).log_path == "D:\\ログ\\東制御01"
    assert again.station(1, 1).log_path_bytes == "D:\\ログ\\東制御01".encode("cp932")


# Texts refused before the library sees them: the field, its limit, the fitting start.
REFUSED_TEXTS = [
    ("name", "南制御装置", 8, "南制御装"),          # 10 bytes
    ("name", "A南制御装置", 8, "A南制御"),         # a cut at 8 bytes would halve 装
    ("ether_host", "東西南北中央制御装置", 15, "東西南北中央制"),
    ("name", b"ABCDEFGHI", 8, None),              # bytes are never cut either
]


@pytest.mark.parametrize("attribute, value, limit, fitting", REFUSED_TEXTS)
def test_a_text_longer_than_its_field_is_refused_whole(japanese, attribute, value, limit,
                                                     fitting):
    stn = zelcfg.TargetFile("plant_ja.cfg").station(1, 1)
    before = getattr(stn, attribute + "_bytes")
    with pytest.raises(zelcfg.FieldError) as raised:
        setattr(stn, attribute, value)
    error = raised.value
    assert isinstance(error, ValueError) and isinstance(error, zelcfg.ZelcfgError)
    assert (error.field, error.limit, error.fitting) == (attribute, limit, fitting)
    assert str(error).startswith(attribute + ": ") and "%d bytes" % limit in str(error)
    assert getattr(stn, attribute + "_bytes") == before


# Beside characters outside the code page, the look-alikes that Python's own cp932 codec
# writes as another character's bytes (〜 U+301C as those of ～ U+FF5E, − U+2212, ¢, ‖).
@pytest.mark.parametrize("character", ["𠀋", "😀", "é", "\udc83", "〜", "−", "¢", "‖"])
def test_characters_outside_code_page_932_are_refused(japanese, character):
    plant = zelcfg.TargetFile("plant_ja.cfg")
    stn = plant.station(1, 1)
    for owner, attribute in ((stn, "name"), (plant, "project"), (plant, "log_path")):
        before = getattr(owner, attribute)
        with pytest.raises(zelcfg.FieldError) as raised:
            setattr(owner, attribute, "A" + character)
        assert raised.value.field == attribute and raised.value.limit is None
        assert "932" in str(raised.value)
        assert getattr(owner, attribute) == before


def test_str_texts_are_written_and_read_as_the_library_writes_and_reads_them(japanese):
    plant = zelcfg.TargetFile("plant_ja.cfg")
    stn = plant.station(1, 1)
    # ⅰⅱ, of the IBM extensions: the library writes them in row FA, not as the duplicates
    # of row EE that Python's codec would write.
    for text, raw in (("ⅰⅱ", b"\xfa\x40\xfa\x41"), ("～－", b"\x81\x60\x81\x7c"),
                      ("\\~", b"\\~")):
        stn.name = text
        assert (stn.name, stn.name_bytes) == (text, raw)
    with pytest.raises(zelcfg.FieldError) as raised:
        plant.check_text("x.cfg", PLANT.replace("北制御室", "北〜"))
    assert (raised.value.field, raised.value.problem) == ("data", zelcfg.Problem.ENCODING)


def test_every_code_page_character_reads_as_the_library_reads_it():
    import ctypes
    from zelcfg import _lib, _texts
    buffer = ctypes.create_string_buffer(32)
    singles = [bytes([b]) for b in range(1, 256)]
    pairs = [bytes([lead, trail]) for lead in range(0x81, 0x100) for trail in range(0x40, 0x100)]
    for raw in singles + pairs:
        code = _lib.lib.ZelcTextToUtf8(raw, buffer, len(buffer))
        if code == 0:
            assert _texts.text_str(raw) == buffer.value.decode("utf-8"), raw
        else:
            assert code == zelcfg.TextResult.NOT_CP932
            assert "\ufffd" in _texts.text_str(raw), raw


def test_the_bytes_twin_writes_the_field_as_given(japanese):
    plant = zelcfg.TargetFile("plant_ja.cfg")
    stn = plant.station(1, 1)
    stn.name_bytes = b"\x93\x8c"              # 東 in Shift-JIS
    assert stn.name == "東"
    stn.name_bytes = b"AB\x83"                # half a character reads as U+FFFD
    assert (stn.name, stn.name_bytes) == ("AB\ufffd", b"AB\x83")
    with pytest.raises(TypeError):
        stn.name_bytes = "東"
    with pytest.raises(zelcfg.FieldError):
        plant.project_bytes = b"123456789"


# Run in a child with the locale variable of each language: the library reads the variable's
# name, so no generated Japanese locale is needed.
MESSAGES = r"""
import zelcfg
faults = zelcfg.TargetFile().check_text("北.cfg", open("faulty_ja.cfg", "rb").read())
print(faults[0].file)
print(faults[0].message)
print(faults[1].message)
print(zelcfg.message(zelcfg.Result.INVALID_ARGUMENT))
try:
    zelcfg.TargetFile("plant_ja.cfg").station(1, 1).name = "南制御装置"
except zelcfg.FieldError as e:
    print(e)
"""

FAULTY = ("INFO,5,2004,3,1,15,9,30,0,0\r\nPROJECT,北工場\r\n"
          "STN,1,1,FCSA01,46,GROUP_A,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R,"
          "BUS,CPU\r\n"
          "STNI,101,1,1,A南制御装置,FCSA01,ETH0101,10.0.1.1,CTL0101,10.1.1.1\r\n"
          "STN,1,2,FCSA01,46,GROUP_Q,SG_NNN,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,SINGLE_R\r\n")

# A text cut to its field: when the cut splits a character, the fix is the text cut at
# the last whole one; a keyword fault's fixes are its suggestions.
CUTS = [
    ("A南制御装置", "A南制御\ufffd", "A南制御"),     # 8 bytes end in the first byte of 装
    ("南制御装置", "南制御装", "南制御装"),           # the cut falls between characters
]


@pytest.mark.parametrize("name, kept, whole", CUTS)
def test_a_cut_name_offers_its_last_whole_character_as_the_fix(name, kept, whole):
    faults = zelcfg.TargetFile().check_text("cut.cfg", FAULTY.replace("A南制御装置", name))
    cut, keyword = faults
    assert (cut.code, cut.kept, cut.kept_whole) == (zelcfg.WarningCode.TEXT_CUT, kept, whole)
    assert cut.kept_whole_bytes == whole.encode("cp932") and cut.limit == 8
    assert cut.fixes == [whole]
    assert keyword.is_error and keyword.kept_whole == ""
    assert keyword.fixes == keyword.suggestions and "GROUP_A" in keyword.fixes


LANGUAGES = [
    ("C", "Wrong Keyword.", "Invalid argument.", "the field holds at most 8 bytes"),
    ("ja_JP.UTF-8", "キーワードではない。", "不正な引数。", "このフィールドは 8 バイトまでです"),
]


@pytest.mark.parametrize("locale, keyword, argument, length", LANGUAGES)
def test_messages_and_fault_records_are_str_in_the_users_language(japanese, locale, keyword,
                                                                  argument, length):
    (japanese / "faulty_ja.cfg").write_bytes(FAULTY.encode("cp932"))
    env = dict(os.environ, LC_ALL=locale, PYTHONIOENCODING="utf-8")
    out = subprocess.run([sys.executable, "-c", MESSAGES], env=env, check=True,
                         capture_output=True, encoding="utf-8").stdout.splitlines()
    file, warning, error, message, refusal = out
    assert file == "北.cfg"
    assert "A南制御" in warning                      # the name quoted from the file, decoded
    assert (error, message) == (keyword, argument)
    assert refusal.startswith("name: '南制御装置'") and refusal.endswith(length)


def test_the_audit_script_prints_a_japanese_project(japanese, examples, capsys):
    import runpy
    argv = sys.argv
    sys.argv = ["audit_plant.py", "plant_ja.cfg"]
    try:
        with pytest.raises(SystemExit):
            runpy.run_path(str(examples / "audit_plant.py"), run_name="__main__")
    finally:
        sys.argv = argv
    out = capsys.readouterr().out
    assert "plant_ja.cfg: project 北工場, 1 stations" in out
    assert "東制御01" in out
