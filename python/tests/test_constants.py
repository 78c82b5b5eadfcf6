"""The enumerations are the headers' names (regenerated and compared) and the library's own
(element and unit keywords asked from the library)."""
import pathlib
import sys

import zelcfg
from zelcfg import _lib

PACKAGE = pathlib.Path(__file__).resolve().parents[1]


def test_generated_module_matches_the_headers():
    sys.path.insert(0, str(PACKAGE))
    try:
        import gen_constants
    finally:
        sys.path.pop(0)
    expected = gen_constants.generate(str(PACKAGE.parent / "include"))
    actual = (PACKAGE / "zelcfg" / "_constants.py").read_text(encoding="utf-8")
    assert actual == expected, "run python/gen_constants.py include python/zelcfg/_constants.py"


def _library_text(call, *args):
    import ctypes
    buffer = ctypes.create_string_buffer(64)
    assert call(*args, buffer, len(buffer)) == 0
    return buffer.value.decode()


def test_element_names_are_the_library_keywords():
    for element in zelcfg.Element:
        assert _library_text(_lib.lib.ZelcElementName, element) == element.name
    named = {int(e) for e in zelcfg.Element}
    import ctypes
    buffer = ctypes.create_string_buffer(64)
    for number in range(0, 100):
        known = _lib.lib.ZelcElementName(number, buffer, len(buffer)) == 0
        assert known == (number in named), number


def test_unit_names_are_the_library_names():
    for unit in zelcfg.Unit:
        assert _library_text(_lib.lib.ZelcUnitName, zelcfg.Kind.FCS, unit) == unit.name


def test_every_code_has_its_message_in_both_encodings():
    # The runner sets LC_ALL=C: English, which is ASCII in both encodings.
    assert zelcfg.message(zelcfg.Result.ELEMENT_INVALID) == "Element designation invalid."
    for code in zelcfg.Result:
        assert zelcfg.message(code).encode() == zelcfg.message(code, utf8=False)
    for code in zelcfg.Parse:
        assert zelcfg.message(code, parse=True).encode() == zelcfg.message(
            code, parse=True, utf8=False)
    assert zelcfg.message(min(zelcfg.Parse) - 1, parse=True) is None
    assert zelcfg.message(min(zelcfg.Result) - 1) is None
