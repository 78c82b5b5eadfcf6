"""Finding and declaring the ZelCfg library (libzelcfg.so or zelcfg.dll) for ctypes."""
import ctypes
import ctypes.util
import os
import sys

from ._constants import Limit

_WINDOWS = sys.platform == "win32"
# The plain functions use the Windows standard calling convention on Windows.
_Library = ctypes.WinDLL if _WINDOWS else ctypes.CDLL
SINK_TYPE = ctypes.WINFUNCTYPE if _WINDOWS else ctypes.CFUNCTYPE


class ZELFAULT(ctypes.Structure):
    _fields_ = [
        ("lSeverity", ctypes.c_int32),
        ("lCode", ctypes.c_int32),
        ("lLine", ctypes.c_int32),
        ("lColumn", ctypes.c_int32),
        ("lEndColumn", ctypes.c_int32),
        ("lCaretColumn", ctypes.c_int32),
        ("lRelatedLine", ctypes.c_int32),
        ("lRelatedKind", ctypes.c_int32),
        ("pszFile", ctypes.c_char_p),
        ("pszLineText", ctypes.c_char_p),
        ("pszField", ctypes.c_char_p),
        ("pszMessage", ctypes.c_char_p),
        ("pszMessageUtf8", ctypes.c_char_p),
        ("dwSuggestionCount", ctypes.c_uint32),
        ("apszSuggestions", ctypes.c_char_p * Limit.ZEL_MAX_SUGGESTIONS),
        ("lLimit", ctypes.c_int32),
        ("pszKept", ctypes.c_char_p),
        ("pszKeptWhole", ctypes.c_char_p),
    ]


class ZELC_TIME(ctypes.Structure):
    _fields_ = [(name, ctypes.c_uint16) for name in (
        "wYear", "wMonth", "wDayOfWeek", "wDay", "wHour", "wMinute", "wSecond",
        "wMilliseconds")]


FAULT_SINK = SINK_TYPE(None, ctypes.POINTER(ZELFAULT), ctypes.c_void_p)

_H = ctypes.c_void_p
_I = ctypes.c_int32
_U = ctypes.c_uint32
_U16 = ctypes.c_uint16
_S = ctypes.c_char_p
_PI = ctypes.POINTER(ctypes.c_int32)
_PU = ctypes.POINTER(ctypes.c_uint32)
_PH = ctypes.POINTER(ctypes.c_void_p)
_PT = ctypes.POINTER(ZELC_TIME)
_BUF = ctypes.c_char_p   # an output buffer made with ctypes.create_string_buffer

# Every function of zelcfg_c.h returns int32_t; these are their arguments.
_PROTOTYPES = {
    "ZelcMessage": [_I, _I, _I, _BUF, _U],
    "ZelcElementName": [_U, _BUF, _U],
    "ZelcUnitName": [_I, _I, _BUF, _U],
    "ZelcCompareFiles": [_S, _S, _S, _PI],
    "ZelcTextLimit": [_I, _I, _PU],
    "ZelcTextToUtf8": [_S, _BUF, _U],
    "ZelcTextFromUtf8": [_S, _BUF, _U],
    "ZelcStnTypesFind": [_H, _S, _PU],
    "ZelcStnTypeIdFromName": [_S, _PI],
    "ZelcStnTypeIdName": [_I, _BUF, _U],
}
for _kind in ("TgtFile", "StnList", "StnTypes"):
    _PROTOTYPES.update({
        "Zelc%sCreate" % _kind: [_PH],
        "Zelc%sDestroy" % _kind: [_H],
        "Zelc%sLoad" % _kind: [_H, _S],
        "Zelc%sExamine" % _kind: [_H, _S, FAULT_SINK, ctypes.c_void_p],
        "Zelc%sExamineBuffer" % _kind: [_H, _S, ctypes.c_char_p, _U, FAULT_SINK,
                                        ctypes.c_void_p],
        "Zelc%sCount" % _kind: [_H, _PU],
    })
for _prefix in ("ZelcTgtStn", "ZelcListStn"):
    _PROTOTYPES.update({
        _prefix + "GetNumber": [_H, _U, _I, _PI],
        _prefix + "GetText": [_H, _U, _I, _BUF, _U],
        _prefix + "SetNumber": [_H, _U, _I, _I],
        _prefix + "SetText": [_H, _U, _I, _S],
        _prefix + "SetTextUtf8": [_H, _U, _I, _S],
        _prefix + "GetElement": [_H, _U, _I, _U, _PI],
        _prefix + "SetElement": [_H, _U, _I, _U, _I],
        _prefix + "NextElement": [_H, _U, _PI, _PU],
        _prefix + "NextUnit": [_H, _U, _PI],
        _prefix + "AddUnit": [_H, _U, _I],
        _prefix + "RemoveUnit": [_H, _U, _I],
    })
_PROTOTYPES.update({
    "ZelcTgtFileReport": [_H, _S, _S],
    "ZelcTgtFileSave": [_H, _S, _S],
    "ZelcTgtFileInfo": [_H, _PI, _PT],
    "ZelcTgtFileGetText": [_H, _I, _BUF, _U],
    "ZelcTgtFileSetText": [_H, _I, _S],
    "ZelcTgtFileSetTextUtf8": [_H, _I, _S],
    "ZelcTgtFileFindStn": [_H, _U16, _U16, _PU],
    "ZelcTgtFileAddStn": [_H, _U16, _U16, _U16, _I, _I, _PU],
    "ZelcTgtFileRemoveStn": [_H, _U],
    "ZelcStnListReport": [_H, _S, _S],
    "ZelcStnListSave": [_H, _S],
    "ZelcStnListInfo": [_H, _PI, _PT, _PT],
    "ZelcStnListGetText": [_H, _I, _BUF, _U],
    "ZelcStnListSetText": [_H, _I, _S],
    "ZelcStnListSetTextUtf8": [_H, _I, _S],
    "ZelcStnTypeGetNumber": [_H, _U, _I, _PI],
    "ZelcStnTypeGetText": [_H, _U, _I, _BUF, _U],
    "ZelcSysRevCreate": [_PH],
    "ZelcSysRevDestroy": [_H],
    "ZelcSysRevLoad": [_H, _S],
    "ZelcSysRevLoadComputer": [_H, _S, _S],
    "ZelcSysRevCount": [_H, _PU],
    "ZelcSysRevProject": [_H, _BUF, _U],
    "ZelcSysStnGetNumber": [_H, _U, _I, _PI],
    "ZelcSysStnGetText": [_H, _U, _I, _BUF, _U],
})


def _candidates():
    """Where the library is looked for, first hit wins: ZELCFG_LIBRARY (a path), then the
    system's search (ctypes.util.find_library), then the plain file name."""
    explicit = os.environ.get("ZELCFG_LIBRARY")
    if explicit:
        return [explicit]
    found = ctypes.util.find_library("zelcfg")
    names = [found] if found else []
    return names + (["zelcfg.dll"] if _WINDOWS else ["libzelcfg.so", "libzelcfg.so.0"])


def _load():
    errors = []
    for name in _candidates():
        try:
            return _Library(name)
        except OSError as e:
            errors.append("%s: %s" % (name, e))
    raise ImportError("the ZelCfg library was not found (set ZELCFG_LIBRARY to its path): " +
                      "; ".join(errors))


def _declare(library):
    for name, argtypes in _PROTOTYPES.items():
        function = getattr(library, name)
        function.argtypes = argtypes
        function.restype = ctypes.c_int32
    return library


class ZELCODEINFO(ctypes.Structure):
    """One row of the library's code table (zelcfg_faults.h)."""
    _fields_ = [("lSeverity", ctypes.c_int32), ("lCode", ctypes.c_int32),
                ("pszId", ctypes.c_char_p), ("pszName", ctypes.c_char_p),
                ("pszSummary", ctypes.c_char_p), ("pszHelp", ctypes.c_char_p)]


def _declare_code_table(library):
    library.ZelCodeInfo.argtypes = [ctypes.c_int32, ctypes.c_int32]
    library.ZelCodeInfo.restype = ctypes.POINTER(ZELCODEINFO)
    return library


lib = _declare_code_table(_declare(_load()))
