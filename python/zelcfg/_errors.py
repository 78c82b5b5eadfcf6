"""Result codes as exceptions, and the library's messages, in the user's language."""
import ctypes
import enum

from ._constants import Encoding, Limit, MessageTable, Parse, Result
from ._lib import lib

# The library's messages are ASCII in English and Shift-JIS in Japanese, and quote the
# files' own bytes, which are Shift-JIS too: code page 932 reads both.
_MESSAGE_ENCODING = "cp932"


def message(code, parse=False, utf8=True):
    """The library's message for a result code (or, with parse=True, a parse code), in the
    user's language, as str; None for a code outside the table. utf8=False gives the
    library's own bytes (Shift-JIS when Japanese) as bytes."""
    buffer = ctypes.create_string_buffer(Limit.ZELC_TEXT_MAX)
    table = MessageTable.PARSE if parse else MessageTable.RESULT
    if lib.ZelcMessage(table, code, Encoding.NATIVE, buffer, len(buffer)) != Result.OK:
        return None
    return buffer.value.decode(_MESSAGE_ENCODING, errors="replace") if utf8 else buffer.value


# Single bytes that code page 932 leaves unassigned and that Python's codec reads as
# characters of their own (U+0080, U+F8F0 to U+F8F3): the library reads them as none.
_UNASSIGNED = str.maketrans(dict.fromkeys("\x80\uf8f0\uf8f1\uf8f2\uf8f3", "\ufffd"))


def library_text(raw):
    """Bytes of the library (a message, a fault record, a field of a file) as str, read as
    code page 932 reads them; a byte that starts no character there (a file of another
    encoding, a text the library cut inside a character) reads as U+FFFD."""
    if not raw:
        return ""
    return raw.decode(_MESSAGE_ENCODING, errors="replace").translate(_UNASSIGNED)


def is_japanese():
    """Whether the library speaks Japanese to this user now. It is the library that decides
    (from the locale variables' names on POSIX, the user's default language on Windows), so it
    is asked: its messages are ASCII in English only."""
    return any(byte >= 0x80 for byte in message(Result.INVALID_ARGUMENT, utf8=False))


class ZelcfgError(Exception):
    """A call of the library failed. `code` is its result code (a Result, or a Parse code
    when a station was refused because a load would refuse it; `parse` tells which)."""

    def __init__(self, code, parse=False, what=""):
        self.code = Parse(code) if parse else named(Result, code)
        self.parse = parse
        text = message(code, parse=parse) or "code %d" % code
        super().__init__("%s%s (%d)" % (what + ": " if what else "", text, code))


class Problem(enum.Enum):
    """What the package's own checks found wrong with a value."""
    RANGE = "range"          # a number outside the C type it is passed as
    NUL = "nul"              # a NUL character, which would end the text early
    ENCODING = "encoding"    # a character that code page 932 cannot hold
    LENGTH = "length"        # more bytes than the field holds


# The package's own messages, English and Japanese, as the library's are.
_PROBLEM_TEXTS = {
    Problem.RANGE: ("{value} is outside {low} to {high}",
                    "{value} は {low} から {high} の範囲外です"),
    Problem.NUL: ("a text may not hold a NUL character",
                  "テキストに NUL 文字は使えません"),
    Problem.ENCODING: ("the character {character} (U+{point:04X}) cannot be written in code "
                       "page 932",
                       "文字 {character} (U+{point:04X}) はコードページ 932 で書けません"),
    Problem.LENGTH: ("{value!r} is {size} bytes in code page 932; the field holds at most "
                     "{limit} bytes",
                     "{value!r} はコードページ 932 で {size} バイトです。このフィールドは {limit} "
                     "バイトまでです"),
}


class FieldError(ZelcfgError, ValueError):
    """A value for a field was refused, and nothing was changed. `field` names the field
    (the attribute or argument), `value` is the value refused.

    Refused as a value the field cannot carry: `problem` says why (a Problem: a number
    outside the C type it is passed as, a NUL character, a character that code page 932
    cannot hold or a text longer than its field, as the library's text conversion and its
    limits of the fields find) and `code` is Result.INVALID_ARGUMENT. For a text too long, `limit` is the field's limit in bytes and
    `fitting` the longest start of the text that fits, cut after a whole character (None
    for bytes).

    Refused by the library: `problem` is None and `code` is its code (a Parse code when a
    load would refuse the changed station, see `parse`)."""

    def __init__(self, field, problem=None, code=Result.INVALID_ARGUMENT, parse=False,
                 value=None, **details):
        self.field = field
        self.problem = problem
        self.value = value
        self.limit = details.get("limit")
        self.fitting = details.get("fitting")
        if problem is None:
            ZelcfgError.__init__(self, code, parse=parse, what=field)
            return
        self.code = Result(code)
        self.parse = False
        if problem == Problem.ENCODING:
            details["point"] = ord(details["character"])
        template = _PROBLEM_TEXTS[problem][1 if is_japanese() else 0]
        Exception.__init__(self, "%s: %s" % (field, template.format(value=value, **details)))


class FaultsFound(ZelcfgError):
    """A file had faulty lines and was not loaded. `faults` holds the fault records."""

    def __init__(self, path, faults):
        self.path = path
        self.faults = faults
        errors = [f for f in faults if f.is_error]
        Exception.__init__(self, "%s: %d faulty line(s); first: %s" % (
            path, len(errors), errors[0] if errors else "?"))
        self.code = len(errors)
        self.parse = True


def named(enumeration, number):
    """The member of `enumeration` for `number`, or the plain int for a number it does not
    name (a code of a newer library)."""
    try:
        return enumeration(number)
    except ValueError:
        return number


def check(code, what="", general=None):
    """Raises ZelcfgError for a negative code; returns the code otherwise. `general` is the set
    of result codes the call gives as general codes when it can also refuse a station with a
    parse code (every other negative code is then read as a parse code); None: the call gives
    general codes only."""
    if code >= 0:
        return code
    raise ZelcfgError(code, parse=_is_parse(code, general), what=what)


def check_setter(code, field, general):
    """Raises for every code but 0 of a call that sets `field`: FieldError for a refused
    value, ZelcfgError when memory ran out. `general` as for check."""
    if code == Result.OK:
        return
    if code == Result.NO_MEMORY:
        raise ZelcfgError(code, what=field)
    raise FieldError(field, code=code, parse=_is_parse(code, general))


def _is_parse(code, general):
    return general is not None and code < 0 and code not in general


# The general codes of the calls that take or change a station of a file.
EDIT_GENERAL = frozenset({Result.NO_MEMORY, Result.INVALID_ARGUMENT})
SETTER_GENERAL = EDIT_GENERAL | {Result.NOT_IN_THIS_GROUP}   # kind, redundancy, sub-groups
