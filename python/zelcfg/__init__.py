"""ZelCfg for Python: load, check, edit, save and compare the configuration files of the
Zelmont manager, over the library's plain C interface (libzelcfg.so or zelcfg.dll, found
through ZELCFG_LIBRARY or the system's library search).

    import zelcfg
    plant = zelcfg.TargetFile("target_plant.cfg")
    stn = plant.station(1, 3)
    stn.add_unit(zelcfg.Unit.RIO1_2)
    stn.set_element(zelcfg.Unit.RIO1_2, zelcfg.Element.FAN_D2)
    plant.save("edited.cfg")

Texts are str through code page 932 (`name`) or the field's bytes (`name_bytes`); a value
refused, by the package's checks or by the library, raises FieldError (a ZelcfgError and a
ValueError) naming the field. One lock per file object serializes its calls and its
stations' calls, so threads may share an object.
"""
from ._constants import (Element, Encoding, Field, Flag, Group, Kind, Limit, ListText,
                         MessageTable, Parse, Redundancy, Related, Result, Severity, SubGroup,
                         SysField, TargetText, TextResult, TextScope, Unit, WarningCode)
from ._errors import FaultsFound, FieldError, Problem, ZelcfgError, message
from ._faults import Fault
from ._files import ListStation, Station, StationList, TargetFile, compare
from ._readers import StationType, StationTypes, SystemRevision, SystemStation
from ._toolkit import Refused, differences, format_bytes, format_file
from ._toolkit import Finding, audit
from ._version import __version__

__all__ = [
    "FieldError", "Problem",
    "Element", "Encoding", "Fault", "FaultsFound", "Field", "Flag", "Group", "Kind", "Limit",
    "ListStation", "ListText", "MessageTable", "Parse", "Redundancy", "Related", "Result",
    "Severity", "Station", "StationList", "StationType", "StationTypes", "SubGroup", "SysField",
    "SystemRevision", "SystemStation", "TargetFile", "TargetText",
    "TextResult", "TextScope", "Unit", "WarningCode", "ZelcfgError", "compare", "message",
    "Refused", "differences", "format_bytes", "format_file",
    "Finding", "audit",
]
