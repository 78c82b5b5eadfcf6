"""The control system's side of a plant: the system revision file of its project and the
station type file, read through the library's readers. Texts read as str through code page
932, as the other files' texts do."""
import ctypes
import dataclasses

from ._constants import Field, Group, Kind, Redundancy, SubGroup, SysField
from ._errors import check
from ._files import _Handle, _serialized, _text_out
from ._lib import lib
from ._values import path_bytes, path_str, text_bytes, text_str


@dataclasses.dataclass(frozen=True)
class StationType:
    """One station type of a type file."""
    name: str
    type_id: int
    group: Group
    sub_groups: SubGroup
    kind: Kind
    redundancy: Redundancy


@dataclasses.dataclass(frozen=True)
class SystemStation:
    """One station of a system revision file."""
    serial: int
    domain: int
    station: int
    name: str
    type: str
    ether_host: str
    ether_ip: str
    xnet_host: str
    xnet_ip: str

    @property
    def address(self):
        """(domain number, station number)."""
        return (self.domain, self.station)


class StationTypes(_Handle):
    """The station types of a station type file, in the order of its lines.

        with zelcfg.StationTypes("types.cfg") as types:
            print(types["FCSA01"].group)
    """
    _kind = "StnTypes"

    def __init__(self, path=None):
        super().__init__()
        if path is not None:
            self.load(path)

    def _number(self, index, field):
        value = ctypes.c_int32()
        check(lib.ZelcStnTypeGetNumber(self._h, index, field, ctypes.byref(value)))
        return value.value

    def _type(self, index):
        return StationType(
            name=text_str(_text_out(lib.ZelcStnTypeGetText, self._h, index, Field.STN_TYPE)),
            type_id=self._number(index, Field.STN_TYPE_ID),
            group=Group(self._number(index, Field.GROUP)),
            sub_groups=SubGroup(self._number(index, Field.SUB_GROUPS) & 0x3F),
            kind=Kind(self._number(index, Field.KIND)),
            redundancy=Redundancy(self._number(index, Field.REDUNDANCY)))

    @property
    @_serialized
    def types(self):
        """Every type, in file order (a name given twice appears twice)."""
        return [self._type(i) for i in range(len(self))]

    def __getitem__(self, name):
        """The first type of that name (compared without regard to case, as the library's
        lookups compare); KeyError when the file has none."""
        for t in self.types:
            if t.name.lower() == name.lower():
                return t
        raise KeyError(name)


class SystemRevision(_Handle):
    """The stations and the project name of a control system's system revision file.

        rev = zelcfg.SystemRevision("SystemRevisionInf.txt")
        rev = zelcfg.SystemRevision(computer="ENG01", folder="PROJ")   # from its share
    """
    _kind = "SysRev"

    def __init__(self, path=None, computer=None, folder=None):
        super().__init__()
        if path is not None:
            self.load(path)
        elif computer is not None or folder is not None:
            self.load_computer(computer, folder)

    @_serialized
    def load(self, path):
        """Reads the file at `path`. Raises ZelcfgError when it cannot be read or its last
        station or project line is bad."""
        raw = path_bytes(path)
        check(lib.ZelcSysRevLoad(self._h, raw), path_str(raw))

    @_serialized
    def load_computer(self, computer=None, folder=None):
        """Reads the file of `computer`'s share (this computer when None), from project
        `folder` first, then from the default folder."""
        check(lib.ZelcSysRevLoadComputer(
            self._h, None if computer is None else text_bytes("computer", computer),
            None if folder is None else text_bytes("folder", folder)),
            "%s %s" % (computer, folder))

    @property
    @_serialized
    def project(self):
        """The project name; "" when the file had no good PJTN line."""
        return text_str(_text_out(lib.ZelcSysRevProject, self._h))

    def _number(self, index, field):
        value = ctypes.c_int32()
        check(lib.ZelcSysStnGetNumber(self._h, index, field, ctypes.byref(value)))
        return value.value

    def _text(self, index, field):
        return text_str(_text_out(lib.ZelcSysStnGetText, self._h, index, field))

    def _station(self, i):
        return SystemStation(
            serial=self._number(i, SysField.SERIAL), domain=self._number(i, SysField.DOMAIN_NO),
            station=self._number(i, SysField.STN_NO), name=self._text(i, SysField.STN_NAME),
            type=self._text(i, SysField.STN_TYPE), ether_host=self._text(i, SysField.ETHER_HOST),
            ether_ip=self._text(i, SysField.ETHER_IP), xnet_host=self._text(i, SysField.XNET_HOST),
            xnet_ip=self._text(i, SysField.XNET_IP))

    @property
    @_serialized
    def stations(self):
        """Every station, in file order."""
        return [self._station(i) for i in range(len(self))]

    def station(self, domain, stn):
        """The first station with this bus address; KeyError when none has it."""
        for s in self.stations:
            if s.address == (domain, stn):
                return s
        raise KeyError((domain, stn))
