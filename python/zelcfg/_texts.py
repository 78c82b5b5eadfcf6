"""The texts of the files as str and as bytes. The library converts and measures them: a str
is written through its UTF-8 setters, which turn it into code page 932 by the library's own
rules and refuse, whole, a character the code page does not hold or a text longer than its
field; the limits of the fields are the library's (ZelcTextLimit). Python's cp932 codec
only reads a field's bytes back, which it reads as the library does."""
import ctypes
import functools

from ._constants import Result, TextResult
from ._errors import EDIT_GENERAL, FieldError, Problem, check, check_setter, library_text
from ._lib import lib

@functools.lru_cache(maxsize=None)
def limit(scope, which):
    """The size in bytes of a text field (a TextScope and the field's number); None for a
    field without a limit of its own."""
    size = ctypes.c_uint32()
    check(lib.ZelcTextLimit(scope, which, ctypes.byref(size)), "text limit")
    return size.value or None


def text_str(raw):
    """A field's bytes as str (see library_text)."""
    return library_text(raw)


def shift_jis(label, text):
    """The code page 932 bytes of str `text`, converted by the library. FieldError naming
    `label` for a NUL or a character the code page does not hold."""
    if "\0" in text:
        raise FieldError(label, Problem.NUL, value=text)
    code, raw = _from_utf8(_utf8(label, text))
    if code == TextResult.NOT_CP932:
        raise _not_in_code_page(label, text)
    check(code, label)
    return raw


def contents_bytes(data):
    """The contents of a file to check: bytes as they are (NUL bytes included), a str written
    in code page 932 (FieldError naming "data" for a character it cannot hold)."""
    if not isinstance(data, str):
        return bytes(data)
    return b"\0".join(shift_jis("data", piece) for piece in data.split("\0"))


def raw_text(label, value, size):
    """The bytes `value` for a field of `size` bytes (None: no limit), as they are: TypeError
    for a value that is not bytes, FieldError for a NUL or more bytes than the field holds
    (the library's byte setters would cut them)."""
    if not isinstance(value, (bytes, bytearray, memoryview)):
        raise TypeError("%s: bytes are needed, not %s" % (label, type(value).__name__))
    raw = bytes(value)
    if b"\0" in raw:
        raise FieldError(label, Problem.NUL, value=value)
    if size is not None and len(raw) > size:
        raise FieldError(label, Problem.LENGTH, value=value, size=len(raw), limit=size)
    return raw


def set_str(label, text, size, set_utf8):
    """Sets str `text` through the library's UTF-8 setter `set_utf8(utf8)` of a field of
    `size` bytes; FieldError naming `label` for what it refuses, nothing changed."""
    if "\0" in text:
        raise FieldError(label, Problem.NUL, value=text)
    code = set_utf8(_utf8(label, text))
    if code == TextResult.NOT_CP932:
        raise _not_in_code_page(label, text)
    if code == TextResult.TEXT_TOO_LONG:
        raise FieldError(label, Problem.LENGTH, value=text, size=len(shift_jis(label, text)),
                         limit=size, fitting=_fitting(text, size))
    check_setter(code, label, EDIT_GENERAL)


def _utf8(label, text):
    try:
        return text.encode("utf-8")
    except UnicodeEncodeError as e:   # a lone surrogate
        raise FieldError(label, Problem.ENCODING, value=text, character=text[e.start]) from None


def _from_utf8(utf8):
    """(code, bytes) of ZelcTextFromUtf8: code page 932 is never longer than UTF-8."""
    buffer = ctypes.create_string_buffer(len(utf8) + 1)
    code = lib.ZelcTextFromUtf8(utf8, buffer, len(buffer))
    return code, buffer.value if code == Result.OK else b""


def _not_in_code_page(label, text):
    refused = next(c for c in text if _from_utf8(c.encode("utf-8"))[0] != Result.OK)
    return FieldError(label, Problem.ENCODING, value=text, character=refused)


def _fitting(text, size):
    """The longest start of `text` whose code page 932 form fits `size` bytes."""
    while text and len(_from_utf8(text.encode("utf-8"))[1]) > size:
        text = text[:-1]
    return text
