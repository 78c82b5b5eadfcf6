"""The files the library only reads: a control-system project's system revision file and the
station type definition file, with the built-in station type id table.

Their records are read out whole, under the object's lock, into immutable records whose
texts are bytes (`name_bytes`) and str through code page 932 (`name`); a later load does not
change records read before it."""
import ctypes
import dataclasses

from ._constants import Field, Group, Kind, Redundancy, Result, SubGroup, SysField, TextScope
from ._errors import FieldError, check, named
from ._fields import text_fields
from ._handles import CheckedFile, Handle, serialized, text_out
from ._lib import lib
from ._texts import shift_jis, text_str
from ._values import path_bytes, path_str


def _texts_as_str(attributes):
    """Adds to a record class, for each attribute whose bytes field is `attribute_bytes`, the
    str property `attribute`."""
    def add(cls):
        for attribute in attributes:
            setattr(cls, attribute, property(
                lambda self, a=attribute: text_str(getattr(self, a + "_bytes")),
                doc="`%s_bytes` read as code page 932." % attribute))
        return cls
    return add


def _numbers(get, handle, index, fields):
    """The number fields (field, conversion) of the record at `index`, read with `get`."""
    numbers = []
    for field, kind in fields:
        value = ctypes.c_int32()
        check(get(handle, index, field, ctypes.byref(value)))
        numbers.append(kind(value.value))
    return numbers


# The number fields of a system revision station, in SystemStation's order.
_SYS_NUMBERS = [(SysField.SERIAL, int), (SysField.DOMAIN_NO, int), (SysField.STN_NO, int)]

# The text fields of a system revision station: attribute, field.
_SYS_TEXTS = [
    ("name", SysField.STN_NAME),
    ("type", SysField.STN_TYPE),
    ("ether_host", SysField.ETHER_HOST),
    ("ether_ip", SysField.ETHER_IP),
    ("xnet_host", SysField.XNET_HOST),
    ("xnet_ip", SysField.XNET_IP),
]


@_texts_as_str([attribute for attribute, _ in _SYS_TEXTS])
@dataclasses.dataclass(frozen=True)
class SystemStation:
    """A station of the control system's project, as its STNI line of the system revision
    file says (numbers as in the file, not range-tested; texts of at most 15 bytes)."""
    serial: int
    domain: int
    station: int
    name_bytes: bytes
    type_bytes: bytes
    ether_host_bytes: bytes
    ether_ip_bytes: bytes
    xnet_host_bytes: bytes
    xnet_ip_bytes: bytes

    @property
    def address(self):
        """(domain number, station number)."""
        return self.domain, self.station


@text_fields(TextScope.SYS_PROJECT, [("project", 0)], writable=False)
class SystemRevision(Handle):
    """The system revision file of a control-system project: its project name and its
    stations in file order. Give `path` (a local file, or a share path
    `\\\\computer\\folder\\...`), or `computer` and `folder` as an engineering computer holds
    the file (see load_computer), or neither for an empty object. Its calls are serialized by
    its lock, so threads may share it."""
    _kind = "SysRev"

    def __init__(self, path=None, computer=None, folder=None):
        super().__init__()
        if path is not None:
            self.load(path)
        elif computer is not None or folder is not None:
            self.load_computer(computer, folder)

    @serialized
    def load(self, path):
        """Reads the file at `path`. Raises ZelcfgError: Result.FILE_OPEN_FAILED when it
        cannot be read, Result.INPUT_FORMAT_ERROR when its last station or project line is
        bad (the stations are then gone), Result.BUFFER_TOO_SMALL when it has more station
        lines than a load reads."""
        raw = path_bytes(path)
        check(lib.ZelcSysRevLoad(self._h, raw), path_str(raw))

    @serialized
    def load_computer(self, computer=None, folder=None):
        """Reads `\\\\<computer>\\<folder>\\ETC\\SystemRevisionInf.txt`, and when that fails
        or `folder` is None the file of the computer's default project folder. `computer`
        None or "" is this computer. Raises ZelcfgError as load, and with
        Result.COMPUTER_NAME_FAILED when this computer's name cannot be had."""
        names = [None if n is None else path_bytes(n) for n in (computer, folder)]
        check(lib.ZelcSysRevLoadComputer(self._h, *names),
              "\\\\%s\\%s" % (computer or "", folder if folder is not None else ""))

    def _text(self, _which):
        return text_out(lib.ZelcSysRevProject, self._h)

    @property
    @serialized
    def stations(self):
        """The stations (SystemStation records) in file order."""
        return [self._station_at(i) for i in range(len(self))]

    def _station_at(self, index):
        numbers = _numbers(lib.ZelcSysStnGetNumber, self._h, index, _SYS_NUMBERS)
        texts = [text_out(lib.ZelcSysStnGetText, self._h, index, field)
                 for _, field in _SYS_TEXTS]
        return SystemStation(*numbers, *texts)

    @serialized
    def station(self, domain, stn):
        """The first station with this bus address; KeyError when there is none."""
        for found in self.stations:
            if found.address == (domain, stn):
                return found
        raise KeyError((domain, stn))


@_texts_as_str(["name"])
@dataclasses.dataclass(frozen=True)
class StationType:
    """A station type of the station type definition file: its name (at most 8 bytes), the
    id of its designation in the built-in table (0 when the designation is not in it) and
    the group, sub-groups, kind and redundancy a station of the type has."""
    name_bytes: bytes
    type_id: int
    group: Group
    sub_groups: SubGroup
    kind: Kind
    redundancy: Redundancy

    @property
    def designation(self):
        """The designation of `type_id` in the built-in table; None for type id 0."""
        return StationTypes.designation_of(self.type_id)


# The number fields of a station type, in StationType's order after the name.
# A number the enumeration does not name stays a plain int.
_TYPE_NUMBERS = [
    (Field.STN_TYPE_ID, int),
    (Field.GROUP, lambda v: named(Group, v)),
    (Field.SUB_GROUPS, SubGroup),
    (Field.KIND, lambda v: named(Kind, v)),
    (Field.REDUNDANCY, lambda v: named(Redundancy, v)),
]


class StationTypes(CheckedFile):
    """A station type definition file: its types in file order, found by name as the library
    finds them. Its calls are serialized by its lock, so threads may share it. The built-in
    station type id table is read through the static methods id_of, designation_of and
    designations."""
    _kind = "StnTypes"

    def __init__(self, path=None):
        super().__init__()
        if path is not None:
            self.load(path)

    @property
    @serialized
    def types(self):
        """The types (StationType records) in file order."""
        return [self._type_at(i) for i in range(len(self))]

    def _type_at(self, index):
        numbers = _numbers(lib.ZelcStnTypeGetNumber, self._h, index, _TYPE_NUMBERS)
        name = text_out(lib.ZelcStnTypeGetText, self._h, index, Field.STN_TYPE)
        return StationType(name, *numbers)

    @serialized
    def find(self, name):
        """The first type named `name` (str or bytes; ASCII letters in either case), or None."""
        raw = _name_bytes(name)
        if raw is None:
            return None
        index = ctypes.c_uint32()
        code = lib.ZelcStnTypesFind(self._h, raw, ctypes.byref(index))
        if code == Result.TARGET_NOT_FOUND:
            return None
        check(code, "find")
        return self._type_at(index.value)

    def __getitem__(self, name):
        """The first type named `name`, as find; KeyError when there is none."""
        found = self.find(name)
        if found is None:
            raise KeyError(name)
        return found

    @staticmethod
    def id_of(designation):
        """The type id of a designation of the built-in table ("ZEL_STNTYPE_T012" is 12,
        letters in either case); 0 for a text that is none."""
        raw = _name_bytes(designation)
        if raw is None:
            return 0
        value = ctypes.c_int32()
        check(lib.ZelcStnTypeIdFromName(raw, ctypes.byref(value)), "id_of")
        return value.value

    @staticmethod
    def designation_of(type_id):
        """The designation of a type id of the built-in table; None for an id it has not."""
        buffer = ctypes.create_string_buffer(64)
        try:
            code = lib.ZelcStnTypeIdName(type_id, buffer, len(buffer))
        except ctypes.ArgumentError:   # no int, or outside 32 bits
            return None
        if code == Result.TARGET_NOT_FOUND:
            return None
        check(code, "designation_of")
        return buffer.value.decode("ascii")

    @staticmethod
    def designations():
        """The built-in table as a dict of type id to designation, in rising id."""
        table = {}
        while True:
            found = StationTypes.designation_of(len(table) + 1)
            if found is None:
                return table
            table[len(table) + 1] = found


def _name_bytes(name):
    """A name to look up as the library takes it; None for one that no entry can have (a NUL,
    a character outside code page 932)."""
    if isinstance(name, str):
        try:
            return shift_jis("name", name)
        except FieldError:
            return None
    raw = bytes(name)
    return None if b"\0" in raw else raw

