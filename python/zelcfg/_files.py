"""The configuration files as Python objects over the C interface.

Texts: every text field reads and writes as str through code page 932, the files' encoding,
and as bytes through its `..._bytes` twin (`name` and `name_bytes`). A text that code page 932
cannot hold, that holds a NUL, or that is longer than its field in bytes raises FieldError
(a ZelcfgError and a ValueError) naming the field and its limit, and nothing is changed: a
text is never cut. A byte of a file that is no character in code page 932 reads as U+FFFD in
the str form; the bytes form gives it as it is.

Threads: one lock per file object serializes the calls of the object and of its stations
(each call holds it from start to end, so a station is found and changed as one step).
Several threads may share one object; their calls run one after another. Different objects
do not share a lock. Holding the object's `lock` makes several calls one step."""
import ctypes
import datetime

from ._constants import (Element, Field, Group, Kind, ListText, Redundancy, Result,
                         SubGroup, TargetText, TextScope, Unit)
from ._errors import EDIT_GENERAL, SETTER_GENERAL, ZelcfgError, check, check_setter
from ._fields import number_property, read_only, text_fields
from ._handles import CheckedFile, serialized, text_out
from ._lib import ZELC_TIME, lib
from ._values import UINT16, UINT32, number, path_bytes, path_str


def _time(t):
    if t.wYear == 0:
        return None
    return datetime.datetime(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
                             t.wMilliseconds * 1000)


# The fields whose setters refuse a value of the group with a general code.
_SETTER_FIELDS = frozenset({Field.KIND, Field.REDUNDANCY, Field.SUB_GROUPS})


class _StationBase:
    """A station of a file, found again by its bus address at every use, so that it stays
    the same station when others are added or removed (or the list is sorted again). Its
    calls take its file's lock."""
    _prefix = None

    def __init__(self, owner, domain, stn):
        self._owner = owner
        self._address = (domain, stn)

    @property
    def _lock(self):
        return self._owner._lock

    def _index(self):
        return self._owner._index_of(*self._address)

    def _fn(self, name):
        return getattr(lib, self._prefix + name)

    @serialized
    def _number(self, field):
        value = ctypes.c_int32()
        check(self._fn("GetNumber")(self._owner._h, self._index(), field, ctypes.byref(value)))
        return value.value

    @serialized
    def _set_number(self, attribute, field, value):
        value = number(attribute, value)
        general = SETTER_GENERAL if field in _SETTER_FIELDS else EDIT_GENERAL
        check_setter(self._fn("SetNumber")(self._owner._h, self._index(), field, value),
                     attribute, general)
        if field == Field.DOMAIN_NO:
            self._address = (value, self._address[1])
        elif field == Field.STN_NO:
            self._address = (self._address[0], value)

    @serialized
    def _text(self, field):
        return text_out(self._fn("GetText"), self._owner._h, self._index(), field)

    @serialized
    def _set_text(self, attribute, field, raw):
        check_setter(self._fn("SetText")(self._owner._h, self._index(), field, raw),
                     attribute, EDIT_GENERAL)

    @serialized
    def _set_text_utf8(self, field, utf8):
        return self._fn("SetTextUtf8")(self._owner._h, self._index(), field, utf8)

    @property
    def address(self):
        """(domain number, station number)."""
        return self._address

    @serialized
    def units(self):
        """The units in use, in rising number."""
        hku = ctypes.c_int32(-1)
        found = []
        while self._fn("NextUnit")(self._owner._h, self._index(), ctypes.byref(hku)) == 0:
            found.append(Unit(hku.value))
        return found

    @serialized
    def elements(self):
        """The set elements as (Unit, Element) pairs, unit by unit."""
        hku = ctypes.c_int32(-1)
        element = ctypes.c_uint32(0xFFFFFFFF)
        found = []
        while self._fn("NextElement")(self._owner._h, self._index(), ctypes.byref(hku),
                                      ctypes.byref(element)) == 0:
            found.append((Unit(hku.value), Element(element.value)))
        return found

    @serialized
    def element(self, unit, element):
        """Whether the element is set at the unit; ZelcfgError (ELEMENT_INVALID) when it
        may not be designated there."""
        value = ctypes.c_int32()
        check(self._fn("GetElement")(self._owner._h, self._index(), number("unit", unit),
                                     number("element", element, UINT32), ctypes.byref(value)))
        return bool(value.value)

    @serialized
    def set_element(self, unit, element, on=True):
        """Sets or clears the element at the unit under the designation rules."""
        hku, element_no = number("unit", unit), number("element", element, UINT32)
        check(self._fn("SetElement")(self._owner._h, self._index(), hku, element_no,
                                     1 if on else 0), "%s at %s" % (
                                         _name(Element, element_no), _name(Unit, hku)))

    @serialized
    def add_unit(self, unit):
        """Takes the unit into use (no element yet); ZelcfgError when the group refuses it."""
        hku = number("unit", unit)
        check(self._fn("AddUnit")(self._owner._h, self._index(), hku), _name(Unit, hku),
              _UNIT_GENERAL)

    @serialized
    def remove_unit(self, unit):
        """Takes the unit out of use and clears its elements."""
        hku = number("unit", unit)
        check(self._fn("RemoveUnit")(self._owner._h, self._index(), hku), _name(Unit, hku),
              _UNIT_GENERAL)

    def __repr__(self):
        return "<%s %d/%d %s>" % (type(self).__name__, self._address[0], self._address[1],
                                  self.name)


_UNIT_GENERAL = EDIT_GENERAL | {Result.INVALID_HKU_NO, Result.NOT_IN_THIS_GROUP}


def _name(enumeration, value):
    try:
        return enumeration(value).name
    except ValueError:
        return str(value)


# The text fields of every station: attribute, field.
_STATION_TEXTS = [
    ("type", Field.STN_TYPE),
    ("name", Field.STN_NAME),
    ("ether_host", Field.ETHER_HOST),
    ("ether_ip", Field.ETHER_IP),
    ("xnet_host", Field.XNET_HOST),
    ("xnet_ip", Field.XNET_IP),
]


def _add_station_fields(cls):
    cls.domain = number_property("domain", Field.DOMAIN_NO,
                                  doc="Domain number (1 to 64, or 255).")
    cls.station = number_property("station", Field.STN_NO,
                                   doc="Station number (1 to 64, or 255).")
    cls.type_id = number_property("type_id", Field.STN_TYPE_ID)
    cls.group = number_property("group", Field.GROUP, Group)
    cls.sub_groups = number_property("sub_groups", Field.SUB_GROUPS, SubGroup)
    cls.kind = number_property("kind", Field.KIND, Kind)
    cls.redundancy = number_property("redundancy", Field.REDUNDANCY, Redundancy)
    cls.serial = number_property("serial", Field.SRI_SERIAL)
    cls.devmap = read_only(Field.DEVMAP)
    cls.flags = read_only(Field.FLAGS, lambda v: v & 0xFFFFFFFF)
    return text_fields(TextScope.STATION, _STATION_TEXTS)(cls)


@_add_station_fields
class Station(_StationBase):
    """A station of a TargetFile. Setting a field keeps the file one that loads: a value a
    load would refuse raises ZelcfgError with its parse code and changes nothing."""
    _prefix = "ZelcTgtStn"


@text_fields(TextScope.STATION, [("computer_name", Field.COMPUTER_NAME),
                                 ("log_path", Field.LOG_PATH),
                                 ("remote", Field.REMOTE)])
@_add_station_fields
class ListStation(_StationBase):
    """A station of a StationList, with its monitoring attributes."""
    _prefix = "ZelcListStn"

    monitor_domain = number_property("monitor_domain", Field.MONITOR_DOMAIN_NO)
    monitor_station = number_property("monitor_station", Field.MONITOR_STN_NO)
    disabled = property(lambda self: bool(self._number(Field.DISABLE)),
                        lambda self, v: self._set_number("disabled", Field.DISABLE,
                                                         1 if v else 0))


class _StationFile(CheckedFile):
    """A file of stations: `_station` is its station class, whose functions name the
    stations' calls."""
    _station = None

    def _address_at(self, index):
        get = getattr(lib, self._station._prefix + "GetNumber")
        value = ctypes.c_int32()
        check(get(self._h, index, Field.DOMAIN_NO, ctypes.byref(value)))
        domain = value.value
        check(get(self._h, index, Field.STN_NO, ctypes.byref(value)))
        return domain, value.value

    @property
    @serialized
    def stations(self):
        """The stations in the file's order."""
        return [self._station(self, *self._address_at(i)) for i in range(len(self))]

    @serialized
    def station(self, domain, stn):
        """The station with this bus address; KeyError when there is none."""
        self._index_of(domain, stn)
        return self._station(self, domain, stn)

    @serialized
    def _text(self, which):
        return text_out(self._fn("GetText"), self._h, which)

    @serialized
    def _set_text(self, attribute, which, raw):
        check_setter(self._fn("SetText")(self._h, which, raw), attribute, EDIT_GENERAL)

    @serialized
    def _set_text_utf8(self, which, utf8):
        return self._fn("SetTextUtf8")(self._h, which, utf8)


def _bus_address(domain, stn):
    """The numbers as the lookup takes them (16 bits each); None for numbers no station
    can have."""
    try:
        return number("domain", domain, UINT16), number("station", stn, UINT16)
    except ValueError:
        return None


@text_fields(TextScope.TGT_FILE, [("project", TargetText.PROJECT),
                                  ("log_path", TargetText.LOG),
                                  ("remote", TargetText.REMOTE)])
class TargetFile(_StationFile):
    """A target station file: its header and its stations in file order. Its calls and its
    stations' calls are serialized by its lock, so threads may share it."""
    _kind = "TgtFile"
    _station = Station

    def __init__(self, path=None):
        super().__init__()
        if path is not None:
            self.load(path)

    @serialized
    def save(self, path, header=None):
        """Writes the file to `path`, with the header file `header` copied first."""
        raw = path_bytes(path)
        check(lib.ZelcTgtFileSave(self._h, raw,
                                  path_bytes(header) if header is not None else None),
              path_str(raw))

    @serialized
    def report(self, path, report_path):
        """Checks the file at `path` and writes the library's text fault report to
        `report_path`. Returns the number of faulty lines."""
        return check(lib.ZelcTgtFileReport(self._h, path_bytes(path), path_bytes(report_path)))

    def _index_of(self, domain, stn):
        address = _bus_address(domain, stn)
        if address is None:
            raise KeyError((domain, stn))
        index = ctypes.c_uint32()
        code = lib.ZelcTgtFileFindStn(self._h, *address, ctypes.byref(index))
        if code == Result.TARGET_NOT_FOUND:
            raise KeyError((domain, stn))
        check(code)
        return index.value

    @serialized
    def add_station(self, domain, stn, group, kind, redundancy):
        """Appends a station without sub-groups, units, elements and texts and returns it.
        Raises ZelcfgError (with a parse code) when a load would refuse it."""
        domain, stn = number("domain", domain, UINT16), number("station", stn, UINT16)
        check(lib.ZelcTgtFileAddStn(self._h, domain, stn, number("group", group, UINT16),
                                    number("kind", kind), number("redundancy", redundancy),
                                    None), "%d/%d" % (domain, stn), SETTER_GENERAL)
        return Station(self, domain, stn)

    @serialized
    def remove_station(self, station):
        check(lib.ZelcTgtFileRemoveStn(self._h, self._index_of(*station.address)))

    @serialized
    def _info(self):
        """The format version and the creation time of the INFO line (the C call takes both
        outputs)."""
        version = ctypes.c_int32()
        created = ZELC_TIME()
        check(lib.ZelcTgtFileInfo(self._h, ctypes.byref(version), ctypes.byref(created)))
        return version.value, _time(created)

    version = property(lambda self: self._info()[0], doc="The format version of the INFO line.")
    created = property(lambda self: self._info()[1],
                       doc="The creation time of the INFO line (None when it has none).")


@text_fields(TextScope.STN_LIST, [("project", ListText.PROJECT),
                                  ("comment", ListText.COMMENT),
                                  ("info_text", ListText.INFO)])
class StationList(_StationFile):
    """A monitoring station list: its header and its stations in the station order. Its
    calls and its stations' calls are serialized by its lock, so threads may share it."""
    _kind = "StnList"
    _station = ListStation

    def __init__(self, path=None):
        super().__init__()
        self._indexes = {}   # bus address -> index, as last seen; checked at every use
        if path is not None:
            self.load(path)

    @serialized
    def save(self, path):
        raw = path_bytes(path)
        check(lib.ZelcStnListSave(self._h, raw), path_str(raw))

    def _index_of(self, domain, stn):
        """The index of a station, from the addresses last seen when the station is still
        there (the list re-sorts when a number changes, and a load or check replaces it),
        else from all addresses read again: one pass over the list for all lookups until
        the next change."""
        index = self._indexes.get((domain, stn))
        if index is None or index >= len(self) or self._address_at(index) != (domain, stn):
            self._indexes = {self._address_at(i): i for i in range(len(self))}
            index = self._indexes.get((domain, stn))
            if index is None:
                raise KeyError((domain, stn))
        return index


def compare(local, remote, report):
    """Compares two target station files and writes the comparison report to `report`.
    Returns True when they agree, False when they differ; raises ZelcfgError when they could
    not be compared (the report then says why) or the report could not be written."""
    verdict = ctypes.c_int32()
    raw = path_bytes(report)
    check(lib.ZelcCompareFiles(raw, path_bytes(local), path_bytes(remote),
                               ctypes.byref(verdict)), path_str(raw))
    if verdict.value < 0:
        raise ZelcfgError(Result.UNSPECIFIED_ERROR, what="not compared (see %s)" %
                          path_str(raw))
    return verdict.value == 1
