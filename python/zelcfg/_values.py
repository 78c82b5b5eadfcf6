"""What the package checks of a number or path before the library sees it: that a number
fits the C type it is passed as and that a path holds no NUL character. Everything else
(the ranges of each field) is the library's to refuse; texts are _texts.py's."""
import operator
import os
import sys

from ._errors import FieldError, Problem

# The narrow paths of the C interface: the file system's encoding on POSIX, the ANSI code
# page on Windows (the DLL opens files through the ...A calls).
_WINDOWS = sys.platform == "win32"

INT32 = (-2 ** 31, 2 ** 31 - 1)
UINT32 = (0, 2 ** 32 - 1)
UINT16 = (0, 2 ** 16 - 1)


def number(label, value, bounds=INT32):
    """`value` as an int within `bounds` (the C type it is passed as); TypeError for a value
    that is no integer, FieldError naming `label` for one outside the bounds."""
    value = operator.index(value)
    low, high = bounds
    if not low <= value <= high:
        raise FieldError(label, Problem.RANGE, value=value, low=low, high=high)
    return value


def path_bytes(path):
    """A path as the C interface takes it; ValueError for a NUL, which would end it early."""
    if isinstance(path, str) and _WINDOWS:
        raw = path.encode("mbcs")
    else:
        raw = os.fsencode(path)
    if b"\0" in raw:
        raise ValueError("embedded null character in path %r" % (path,))
    return raw


def path_str(raw):
    """A path the library hands back (a fault record's file name) as str."""
    return raw.decode("mbcs", errors="replace") if _WINDOWS else os.fsdecode(raw)
