"""What the package checks before the library sees a value (NUL characters, the range of
the C type)."""
import pytest

import zelcfg


@pytest.mark.parametrize("call", [
    lambda: zelcfg.TargetFile("target_plant.cfg\0x"),
    lambda: zelcfg.TargetFile("target_plant.cfg").save("o.cfg\0.bak"),
    lambda: zelcfg.TargetFile().check_file("target_plant.cfg\0x"),
    lambda: zelcfg.StationList("station_list_plant.cfg").save("o.cfg\0.bak"),
    lambda: zelcfg.compare("target_plant.cfg", "target_plant.cfg", "o.cfg\0.bak"),
])
def test_a_path_with_a_nul_is_refused_and_nothing_written(work, call):
    with pytest.raises(ValueError):
        call()
    assert not (work / "o.cfg").exists()


def test_a_text_with_a_nul_is_refused(plant):
    stn = plant.station(1, 3)
    for owner, attribute in ((stn, "name"), (stn, "type_bytes"), (plant, "remote")):
        before = getattr(owner, attribute)
        with pytest.raises(zelcfg.FieldError) as raised:
            setattr(owner, attribute, b"AB\0CD" if attribute.endswith("_bytes") else "AB\0CD")
        assert raised.value.problem == zelcfg.Problem.NUL
        assert getattr(owner, attribute) == before


# Numbers past the C type they are passed as: refused whole, never stored wrapped.
OUT_OF_RANGE = [("domain", 2 ** 32 + 2), ("station", -2 ** 31 - 1), ("serial", 2 ** 31),
                ("sub_groups", 2 ** 40)]


@pytest.mark.parametrize("attribute, value", OUT_OF_RANGE)
def test_numbers_outside_their_range_are_refused(plant, attribute, value):
    stn = plant.station(1, 3)
    before = getattr(stn, attribute)
    with pytest.raises(zelcfg.FieldError) as raised:
        setattr(stn, attribute, value)
    assert (raised.value.field, raised.value.problem) == (attribute, zelcfg.Problem.RANGE)
    assert str(value) in str(raised.value)
    assert getattr(stn, attribute) == before and stn.address == (1, 3)


def test_numbers_of_calls_are_checked_too(plant):
    stn = plant.station(1, 3)
    with pytest.raises(KeyError):
        plant.station(2 ** 16 + 1, 3)            # would be station 1/3 cut to 16 bits
    with pytest.raises(zelcfg.FieldError):
        plant.add_station(2 ** 16 + 2, 40, zelcfg.Group.C, zelcfg.Kind.FCS,
                          zelcfg.Redundancy.SINGLE_R)
    with pytest.raises(zelcfg.FieldError):
        stn.set_element(zelcfg.Unit.RIO2_1, 2 ** 32 + zelcfg.Element.FAN_D2, False)
    with pytest.raises(TypeError):
        stn.serial = 103.7
    assert len(plant) == 11 and stn.element(zelcfg.Unit.RIO2_1, zelcfg.Element.FAN_D2)



# Texts that Save would write as something a load reads otherwise: a line feed in any text,
# a comma in a field of a comma-separated line. The library refuses them; the package names
# the field.
def _owners(work):
    plant = zelcfg.TargetFile("target_plant.cfg")
    lst = zelcfg.StationList("station_list_plant.cfg")
    return {"plant": plant, "station": plant.station(1, 3), "list": lst,
            "list station": lst.station(1, 1)}


INJECTIONS = [(owner, attribute, "A\nB") for owner, attribute in [
    ("plant", "project"), ("plant", "log_path"), ("plant", "remote"),
    ("station", "name"), ("station", "type"), ("station", "ether_host"),
    ("list", "comment"), ("list", "info_text"),
    ("list station", "computer_name"), ("list station", "log_path"),
    ("list station", "remote")]] + [(owner, attribute, "H,6") for owner, attribute in [
        ("station", "ether_host"), ("station", "type"), ("station", "xnet_ip"),
        ("list", "info_text"), ("list station", "computer_name")]]


@pytest.mark.parametrize("owner, attribute, text", INJECTIONS)
def test_texts_that_would_break_their_line_are_refused(work, owner, attribute, text):
    target = _owners(work)[owner]
    before = getattr(target, attribute)
    with pytest.raises(zelcfg.FieldError) as raised:
        setattr(target, attribute, text)
    assert raised.value.field == attribute and str(raised.value).startswith(attribute + ": ")
    assert getattr(target, attribute) == before
