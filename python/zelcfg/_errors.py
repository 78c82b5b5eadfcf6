"""Result codes as exceptions, and the library's messages."""
import ctypes

from ._constants import Encoding, Limit, MessageTable, Parse, Result
from ._lib import lib


def message(code, parse=False, utf8=True):
    """The library's message for a result code (or, with parse=True, a parse code), in the
    user's language; None for a code outside the table. utf8=False gives the library's own
    bytes (Shift-JIS when Japanese) as bytes."""
    buffer = ctypes.create_string_buffer(Limit.ZELC_TEXT_MAX)
    table = MessageTable.PARSE if parse else MessageTable.RESULT
    encoding = Encoding.UTF8 if utf8 else Encoding.NATIVE
    if lib.ZelcMessage(table, code, encoding, buffer, len(buffer)) != Result.OK:
        return None
    return buffer.value.decode("utf-8") if utf8 else buffer.value


class ZelcfgError(Exception):
    """A call of the library failed. `code` is its result code (a Result, or a Parse code
    when a station was refused because a load would refuse it; `parse` tells which)."""

    def __init__(self, code, parse=False, what=""):
        self.code = Parse(code) if parse else _result_or_int(code)
        self.parse = parse
        text = message(code, parse=parse) or "code %d" % code
        super().__init__("%s%s (%d)" % (what + ": " if what else "", text, code))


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


def _result_or_int(code):
    try:
        return Result(code)
    except ValueError:
        return code


def check(code, what="", general=None):
    """Raises ZelcfgError for a negative code; returns the code otherwise. `general` is the set
    of result codes the call gives as general codes when it can also refuse a station with a
    parse code (every other negative code is then read as a parse code); None: the call gives
    general codes only."""
    if code >= 0:
        return code
    parse = general is not None and code not in general
    raise ZelcfgError(code, parse=parse, what=what)


# The general codes of the calls that take or change a station of a file.
EDIT_GENERAL = frozenset({Result.NO_MEMORY, Result.INVALID_ARGUMENT})
SETTER_GENERAL = EDIT_GENERAL | {Result.NOT_IN_THIS_GROUP}   # kind, redundancy, sub-groups
