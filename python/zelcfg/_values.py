"""What the package checks of a value before the library sees it: that a number fits the C
type it is passed as, that a text or path holds no NUL character, and that a text can be
written in code page 932 and fits its field. Everything else (line feeds, commas, the
ranges of each field) is the library's to refuse."""
import operator
import os
import sys

from ._errors import FieldError, Problem

# The files' texts are code page 932 (Shift-JIS with the Windows extensions): Python's cp932
# codec reads and writes them as the library does.
FILE_ENCODING = "cp932"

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


def text_bytes(label, text, limit=None):
    """The bytes of a field's text: a str written in code page 932, bytes as they are.
    FieldError naming `label` for a NUL, a character code page 932 cannot hold, or more than
    `limit` bytes (None: the field has no limit of its own); the text is never cut."""
    if isinstance(text, str):
        raw = _in_code_page(label, text)
    elif isinstance(text, (bytes, bytearray, memoryview)):
        raw = bytes(text)
    else:
        raise TypeError("%s: a str or bytes is needed, not %s" % (label, type(text).__name__))
    if b"\0" in raw:
        raise FieldError(label, Problem.NUL, value=text)
    if limit is not None and len(raw) > limit:
        raise FieldError(label, Problem.LENGTH, value=text, size=len(raw), limit=limit)
    return raw


def contents_bytes(data):
    """The contents of a file to check: bytes as they are (NUL bytes included), a str written
    in code page 932 (FieldError naming "data" for a character it cannot hold)."""
    return _in_code_page("data", data) if isinstance(data, str) else bytes(data)


def _in_code_page(label, text):
    try:
        return text.encode(FILE_ENCODING)
    except UnicodeEncodeError as e:
        raise FieldError(label, Problem.ENCODING, value=text, character=text[e.start]) from None


def text_str(raw):
    """A field's bytes read as code page 932; a byte that is no character there (a file of
    another encoding, a text the library cut inside a character) reads as U+FFFD."""
    return raw.decode(FILE_ENCODING, errors="replace")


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
