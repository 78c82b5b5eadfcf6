"""The configuration files as Python objects over the C interface."""
import ctypes
import datetime
import os

from ._constants import (Element, Field, Group, Kind, Limit, ListText, Redundancy, Result,
                         SubGroup, TargetText, Unit)
from ._errors import EDIT_GENERAL, SETTER_GENERAL, FaultsFound, ZelcfgError, check
from ._faults import collect
from ._lib import ZELC_TIME, lib


def _path(path):
    return os.fsencode(path)


def _text_in(text):
    return text.encode("utf-8") if isinstance(text, str) else bytes(text)


def _text_out(call, *args):
    """Calls a Get...Text function with a buffer that grows until the text fits."""
    size = int(Limit.ZELC_TEXT_MAX)
    while True:
        buffer = ctypes.create_string_buffer(size)
        code = call(*args, buffer, size)
        if code != Result.BUFFER_TOO_SMALL:
            check(code)
            return buffer.value.decode("utf-8", errors="surrogateescape")
        size *= 4


def _time(t):
    if t.wYear == 0:
        return None
    return datetime.datetime(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
                             t.wMilliseconds * 1000)


class _Handle:
    """Owns one handle of the C interface; `_kind` names its functions (Zelc<kind>...)."""
    _kind = None

    def __init__(self):
        handle = ctypes.c_void_p()
        check(self._fn("Create")(ctypes.byref(handle)), "create")
        self._h = handle

    def _fn(self, name):
        return getattr(lib, "Zelc%s%s" % (self._kind, name))

    def close(self):
        if getattr(self, "_h", None):
            self._fn("Destroy")(self._h)
            self._h = None

    def __del__(self):
        self.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def check_file(self, path):
        """The faults and warnings of the file at `path` (a list of Fault); the object is
        empty afterwards. Raises ZelcfgError when the file cannot be read."""
        result, faults = collect(
            lambda sink, ctx: self._fn("Examine")(self._h, _path(path), sink, ctx))
        check(result, os.fsdecode(path))
        return faults

    def check_text(self, name, data):
        """The same for `data` (bytes or str), read as the contents of a file named `name`."""
        raw = _text_in(data)
        result, faults = collect(lambda sink, ctx: self._fn("ExamineBuffer")(
            self._h, _text_in(name), raw, len(raw), sink, ctx))
        check(result, name)
        return faults

    def load(self, path):
        """Loads the file at `path`. Raises FaultsFound (with the fault records) when it has
        faulty lines, ZelcfgError when it cannot be read."""
        result = self._fn("Load")(self._h, _path(path))
        if result > 0:
            raise FaultsFound(os.fsdecode(path), self.check_file(path))
        check(result, os.fsdecode(path))

    def __len__(self):
        count = ctypes.c_uint32()
        check(self._fn("Count")(self._h, ctypes.byref(count)))
        return count.value


# The fields whose setters refuse a value of the group with a general code.
_SETTER_FIELDS = frozenset({Field.KIND, Field.REDUNDANCY, Field.SUB_GROUPS})


class _StationBase:
    """A station of a file, found again by its bus address at every use, so that it stays
    the same station when others are added or removed (or the list is sorted again)."""
    _prefix = None

    def __init__(self, owner, domain, stn):
        self._owner = owner
        self._address = (domain, stn)

    def _index(self):
        return self._owner._index_of(*self._address)

    def _fn(self, name):
        return getattr(lib, self._prefix + name)

    def _number(self, field):
        value = ctypes.c_int32()
        check(self._fn("GetNumber")(self._owner._h, self._index(), field, ctypes.byref(value)))
        return value.value

    def _set_number(self, field, value):
        general = SETTER_GENERAL if field in _SETTER_FIELDS else EDIT_GENERAL
        check(self._fn("SetNumber")(self._owner._h, self._index(), field, int(value)),
              field.name, general)
        if field == Field.DOMAIN_NO:
            self._address = (int(value), self._address[1])
        elif field == Field.STN_NO:
            self._address = (self._address[0], int(value))

    def _text(self, field):
        return _text_out(self._fn("GetText"), self._owner._h, self._index(), field)

    def _set_text(self, field, text):
        check(self._fn("SetText")(self._owner._h, self._index(), field, _text_in(text)),
              field.name, EDIT_GENERAL)

    @property
    def address(self):
        """(domain number, station number)."""
        return self._address

    def units(self):
        """The units in use, in rising number."""
        hku = ctypes.c_int32(-1)
        found = []
        while self._fn("NextUnit")(self._owner._h, self._index(), ctypes.byref(hku)) == 0:
            found.append(Unit(hku.value))
        return found

    def elements(self):
        """The set elements as (Unit, Element) pairs, unit by unit."""
        hku = ctypes.c_int32(-1)
        element = ctypes.c_uint32(0xFFFFFFFF)
        found = []
        while self._fn("NextElement")(self._owner._h, self._index(), ctypes.byref(hku),
                                      ctypes.byref(element)) == 0:
            found.append((Unit(hku.value), Element(element.value)))
        return found

    def element(self, unit, element):
        """Whether the element is set at the unit; ZelcfgError (ELEMENT_INVALID) when it
        may not be designated there."""
        value = ctypes.c_int32()
        check(self._fn("GetElement")(self._owner._h, self._index(), int(unit), int(element),
                                     ctypes.byref(value)))
        return bool(value.value)

    def set_element(self, unit, element, on=True):
        """Sets or clears the element at the unit under the designation rules."""
        check(self._fn("SetElement")(self._owner._h, self._index(), int(unit), int(element),
                                     1 if on else 0), "%s at %s" % (
                                         Element(element).name, Unit(unit).name))

    def add_unit(self, unit):
        """Takes the unit into use (no element yet); ZelcfgError when the group refuses it."""
        check(self._fn("AddUnit")(self._owner._h, self._index(), int(unit)), Unit(unit).name,
              EDIT_GENERAL | {Result.INVALID_HKU_NO, Result.NOT_IN_THIS_GROUP})

    def remove_unit(self, unit):
        """Takes the unit out of use and clears its elements."""
        check(self._fn("RemoveUnit")(self._owner._h, self._index(), int(unit)),
              Unit(unit).name, EDIT_GENERAL | {Result.INVALID_HKU_NO, Result.NOT_IN_THIS_GROUP})

    def __repr__(self):
        return "<%s %d/%d %s>" % (type(self).__name__, self._address[0], self._address[1],
                                  self.name)


def _number_property(field, kind=int, doc=""):
    return property(lambda self: kind(self._number(field)),
                    lambda self, value: self._set_number(field, value), doc=doc)


def _read_only(field, kind=int, doc=""):
    return property(lambda self: kind(self._number(field)), doc=doc)


def _text_property(field, doc=""):
    return property(lambda self: self._text(field),
                    lambda self, value: self._set_text(field, value), doc=doc)


def _add_station_fields(cls):
    cls.domain = _number_property(Field.DOMAIN_NO, doc="Domain number (1 to 64, or 255).")
    cls.station = _number_property(Field.STN_NO, doc="Station number (1 to 64, or 255).")
    cls.type_id = _number_property(Field.STN_TYPE_ID)
    cls.group = _number_property(Field.GROUP, Group)
    cls.sub_groups = _number_property(Field.SUB_GROUPS, SubGroup)
    cls.kind = _number_property(Field.KIND, Kind)
    cls.redundancy = _number_property(Field.REDUNDANCY, Redundancy)
    cls.serial = _number_property(Field.SRI_SERIAL)
    cls.devmap = _read_only(Field.DEVMAP)
    cls.flags = _read_only(Field.FLAGS, lambda v: v & 0xFFFFFFFF)
    cls.type = _text_property(Field.STN_TYPE)
    cls.name = _text_property(Field.STN_NAME)
    cls.ether_host = _text_property(Field.ETHER_HOST)
    cls.ether_ip = _text_property(Field.ETHER_IP)
    cls.xnet_host = _text_property(Field.XNET_HOST)
    cls.xnet_ip = _text_property(Field.XNET_IP)
    return cls


@_add_station_fields
class Station(_StationBase):
    """A station of a TargetFile. Setting a field keeps the file one that loads: a value a
    load would refuse raises ZelcfgError with its parse code and changes nothing."""
    _prefix = "ZelcTgtStn"


@_add_station_fields
class ListStation(_StationBase):
    """A station of a StationList, with its monitoring attributes."""
    _prefix = "ZelcListStn"

    monitor_domain = _number_property(Field.MONITOR_DOMAIN_NO)
    monitor_station = _number_property(Field.MONITOR_STN_NO)
    disabled = property(lambda self: bool(self._number(Field.DISABLE)),
                        lambda self, v: self._set_number(Field.DISABLE, 1 if v else 0))
    computer_name = _text_property(Field.COMPUTER_NAME)
    log_path = _text_property(Field.LOG_PATH)
    remote = _text_property(Field.REMOTE)


class _StationFile(_Handle):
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
    def stations(self):
        """The stations in the file's order."""
        return [self._station(self, *self._address_at(i)) for i in range(len(self))]

    def station(self, domain, stn):
        """The station with this bus address; KeyError when there is none."""
        self._index_of(domain, stn)
        return self._station(self, domain, stn)

    def _header_text(self, which):
        return _text_out(self._fn("GetText"), self._h, which)

    def _set_header_text(self, which, text):
        check(self._fn("SetText")(self._h, which, _text_in(text)))


class TargetFile(_StationFile):
    """A target station file: its header and its stations in file order."""
    _kind = "TgtFile"
    _station = Station

    def __init__(self, path=None):
        super().__init__()
        if path is not None:
            self.load(path)

    def save(self, path, header=None):
        """Writes the file to `path`, with the header file `header` copied first."""
        check(lib.ZelcTgtFileSave(self._h, _path(path),
                                  _path(header) if header is not None else None),
              os.fsdecode(path))

    def report(self, path, report_path):
        """Checks the file at `path` and writes the library's text fault report to
        `report_path`. Returns the number of faulty lines."""
        return check(lib.ZelcTgtFileReport(self._h, _path(path), _path(report_path)))

    def _index_of(self, domain, stn):
        index = ctypes.c_uint32()
        code = lib.ZelcTgtFileFindStn(self._h, domain, stn, ctypes.byref(index))
        if code == Result.TARGET_NOT_FOUND:
            raise KeyError((domain, stn))
        check(code)
        return index.value

    def add_station(self, domain, stn, group, kind, redundancy):
        """Appends a station without sub-groups, units, elements and texts and returns it.
        Raises ZelcfgError (with a parse code) when a load would refuse it."""
        check(lib.ZelcTgtFileAddStn(self._h, domain, stn, int(group), int(kind),
                                    int(redundancy), None), "%d/%d" % (domain, stn),
              SETTER_GENERAL)
        return Station(self, domain, stn)

    def remove_station(self, station):
        check(lib.ZelcTgtFileRemoveStn(self._h, self._index_of(*station.address)))

    project = property(lambda s: s._header_text(TargetText.PROJECT),
                       lambda s, v: s._set_header_text(TargetText.PROJECT, v))
    log_path = property(lambda s: s._header_text(TargetText.LOG),
                        lambda s, v: s._set_header_text(TargetText.LOG, v))
    remote = property(lambda s: s._header_text(TargetText.REMOTE),
                      lambda s, v: s._set_header_text(TargetText.REMOTE, v))

    @property
    def version(self):
        version = ctypes.c_int32()
        check(lib.ZelcTgtFileInfo(self._h, ctypes.byref(version), None))
        return version.value

    @property
    def created(self):
        version = ctypes.c_int32()
        created = ZELC_TIME()
        check(lib.ZelcTgtFileInfo(self._h, ctypes.byref(version), ctypes.byref(created)))
        return _time(created)


class StationList(_StationFile):
    """A monitoring station list: its header and its stations in the station order."""
    _kind = "StnList"
    _station = ListStation

    def __init__(self, path=None):
        super().__init__()
        if path is not None:
            self.load(path)

    def save(self, path):
        check(lib.ZelcStnListSave(self._h, _path(path)), os.fsdecode(path))

    def _index_of(self, domain, stn):
        for index in range(len(self)):
            if self._address_at(index) == (domain, stn):
                return index
        raise KeyError((domain, stn))

    project = property(lambda s: s._header_text(ListText.PROJECT),
                       lambda s, v: s._set_header_text(ListText.PROJECT, v))
    comment = property(lambda s: s._header_text(ListText.COMMENT),
                       lambda s, v: s._set_header_text(ListText.COMMENT, v))
    info_text = property(lambda s: s._header_text(ListText.INFO),
                         lambda s, v: s._set_header_text(ListText.INFO, v))


def compare(local, remote, report):
    """Compares two target station files and writes the comparison report to `report`.
    Returns True when they agree, False when they differ; raises ZelcfgError when they could
    not be compared (the report then says why) or the report could not be written."""
    verdict = ctypes.c_int32()
    check(lib.ZelcCompareFiles(_path(report), _path(local), _path(remote),
                               ctypes.byref(verdict)), os.fsdecode(report))
    if verdict.value < 0:
        raise ZelcfgError(Result.UNSPECIFIED_ERROR, what="not compared (see %s)" %
                          os.fsdecode(report))
    return verdict.value == 1
