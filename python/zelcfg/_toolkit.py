"""The formatter, the comparison and the audit of the zelcfg tool, over the toolkit's C interface
(zelcfg_toolkit_c.h: libzelcfg_toolkit.so or zelcfg_toolkit.dll).

    import zelcfg
    canonical = zelcfg.format_bytes(open("plant.cfg", "rb").read())
    doc = zelcfg.differences("local.cfg", "remote.cfg")   # as `zelcfg compare --json`
    for f in zelcfg.audit(target="target.cfg", sysrev="SystemRevisionInf.txt"):
        print(f.file, f.line, f.id, f.message)

The toolkit library is found through ZELCFG_TOOLKIT_LIBRARY (a path), else in the tool's
folder beside the ZelCfg library that the package loaded (lib/zelcfg/, where the tool's package
installs it) or beside that library, else by the system's search; it is loaded at the first
call, so the rest of the package works without it.
"""
import collections
import ctypes
import ctypes.util
import json
import os
import sys

from ._lib import lib

_WINDOWS = sys.platform == "win32"
_NAME = "zelcfg_toolkit.dll" if _WINDOWS else "libzelcfg_toolkit.so"

# The results of zelcfg_toolkit_c.h.
_DONE, _DIFFERENT, _REFUSED, _FAILED = 0, 1, 2, 3


class Refused(Exception):
    """The toolkit would not format or compare: a file with faults, what formatting would
    lose (`refused` is True), or a file that cannot be read or is of the wrong kind (False).
    `text` is what the zelcfg tool writes on standard error for it."""

    def __init__(self, text, refused):
        super().__init__(text.rstrip("\n"))
        self.text = text
        self.refused = refused


def _candidates():
    explicit = os.environ.get("ZELCFG_TOOLKIT_LIBRARY")
    if explicit:
        return [explicit]
    names = []
    beside = getattr(lib, "_name", None)
    if beside and os.path.dirname(beside):
        # An installed tree keeps it in the tool's folder beside the library (lib/zelcfg/);
        # a build tree or Windows beside the library itself.
        names.append(os.path.join(os.path.dirname(beside), "zelcfg", _NAME))
        names.append(os.path.join(os.path.dirname(beside), _NAME))
    found = ctypes.util.find_library("zelcfg_toolkit")
    return names + ([found] if found else []) + [_NAME]


_P = ctypes.c_void_p
_PP = ctypes.POINTER(ctypes.c_void_p)
_PSIZE = ctypes.POINTER(ctypes.c_size_t)
_PROTOTYPES = {
    "ZeltFormatFile": [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int32, _PP, _PSIZE, _PP],
    "ZeltFormatBytes": [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_size_t, ctypes.c_char_p,
                        ctypes.c_int32, _PP, _PSIZE, _PP],
    "ZeltDifferences": [ctypes.c_char_p, ctypes.c_char_p, _PP, _PP],
    "ZeltAudit": [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p, _PP, _PP],
}
_toolkit = None


def _library():
    global _toolkit
    if _toolkit is not None:
        return _toolkit
    errors = []
    for name in _candidates():
        try:
            library = ctypes.CDLL(name)
            break
        except OSError as e:
            errors.append("%s: %s" % (name, e))
    else:
        raise ImportError("the ZelCfg toolkit library was not found (set "
                          "ZELCFG_TOOLKIT_LIBRARY to its path): " + "; ".join(errors))
    for function, argtypes in _PROTOTYPES.items():
        getattr(library, function).argtypes = argtypes
        getattr(library, function).restype = ctypes.c_int32
    library.ZeltFree.argtypes = [_P]
    library.ZeltFree.restype = None
    _toolkit = library
    return library


def _path(path):
    return os.fsencode(path)


def _kind(kind):
    return kind.encode("ascii") if kind else None


def _take(library, pointer, size=None):
    """The bytes at `pointer` (released afterwards), None for a null pointer."""
    if not pointer.value:
        return None
    try:
        if size is None:
            return ctypes.string_at(pointer.value)
        return ctypes.string_at(pointer.value, size)
    finally:
        library.ZeltFree(pointer.value)


def _call(name, *args, sized=True):
    """Calls the function `name` with `args` and its outputs; returns (result, bytes)."""
    library = _library()
    made, refusal, size = ctypes.c_void_p(), ctypes.c_void_p(), ctypes.c_size_t()
    outputs = [ctypes.byref(made)] + ([ctypes.byref(size)] if sized else [])
    result = getattr(library, name)(*args, *outputs, ctypes.byref(refusal))
    data = _take(library, made, size.value if sized else None)
    text = _take(library, refusal)
    if result in (_REFUSED, _FAILED):
        raise Refused((text or b"").decode("utf-8", errors="replace"), result == _REFUSED)
    return result, data


def format_bytes(data, kind=None, name=None, allow_loss=False):
    """The canonical form of the configuration file `data` (bytes) as `zelcfg fmt` writes
    it. `kind` "target" or "stations" (None: told from the content); `name` is the file's
    name in the refusal. Raises Refused naming the faults or what would be lost (unless
    allow_loss)."""
    data = bytes(data)
    return _call("ZeltFormatBytes", name.encode("utf-8") if name else None, data, len(data),
                 _kind(kind), 1 if allow_loss else 0)[1]


def format_file(path, kind=None, allow_loss=False):
    """format_bytes of the file at `path`, named by its path."""
    return _call("ZeltFormatFile", _path(path), _kind(kind), 1 if allow_loss else 0)[1]


def differences(local, remote):
    """The differences of the target station files `local` and `remote` as the document
    that `zelcfg compare --json` prints (docs/compare-json.md), as a dict; its "identical"
    says whether they are. Raises Refused when a file has faults or cannot be compared."""
    result, document = _call("ZeltDifferences", _path(local), _path(remote), sized=False)
    return json.loads(document.decode("utf-8"))


Finding = collections.namedtuple(
    "Finding", "id code file line message related_file related_line fix")
Finding.__doc__ = """One finding of an audit: its rule ("ZC155", code 55), the file and line it
is about, the English message, the other side's file and line (None and 0 when there is
none) and the fix in words ("" when none is clear)."""


def _optional_path(path):
    return _path(path) if path else None


def audit(target=None, list=None, sysrev=None, types=None):
    """The findings of `zelcfg audit` over two or more of a target station file, a station
    list, a system revision file and a station type file (paths), as a list of Finding in
    the order of the tool's output; empty when the files agree. Raises Refused for fewer
    than two files or one that cannot be used."""
    result, document = _call("ZeltAudit", _optional_path(target), _optional_path(list),
                             _optional_path(sysrev), _optional_path(types), sized=False)
    findings = []
    for checked in json.loads(document.decode("utf-8"))["files"]:
        for d in checked["diagnostics"]:
            related = d["related"] or {}
            findings.append(Finding(d["id"], d["code"], checked["path"], d["line"],
                                    d["message"], related.get("file"), related.get("line", 0),
                                    d.get("fix", "")))
    return findings
