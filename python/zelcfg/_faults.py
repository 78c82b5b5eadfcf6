"""Fault records of a check, as Python objects."""
import ctypes
import dataclasses
from typing import List

from ._constants import Parse, Related, Severity, WarningCode
from ._errors import library_text as _text, named
from ._lib import FAULT_SINK, lib
from ._values import path_str


@dataclasses.dataclass(frozen=True)
class Fault:
    """One fault or warning of a check. `code` is a Parse code for an error and a
    WarningCode for a warning. The texts are str: the message in the user's language, the
    line, field, suggestions and kept texts read from the file's code page 932 (a byte that
    is no character there reads as U+FFFD). Columns are 1-based bytes of the line, whose
    bytes `line_bytes` holds.

    For a text cut to its field (WarningCode.TEXT_CUT), `kept` is what the load keeps and
    `kept_whole` the same text cut at its last whole character: when the cut splits a
    double-byte character, `kept` ends in that character's first byte (U+FFFD in the str)
    and `kept_whole` goes without it (`kept_whole_bytes` holds its bytes)."""
    severity: Severity
    code: int
    line: int
    column: int
    end_column: int
    caret_column: int
    related_line: int
    related_kind: Related
    file: str
    line_text: str
    field: str
    message: str
    suggestions: List[str]
    limit: int
    kept: str
    line_bytes: bytes = b""
    kept_whole: str = ""
    kept_whole_bytes: bytes = b""

    @property
    def is_error(self):
        return self.severity == Severity.ERROR

    @property
    def id(self):
        """The rule code, "ZC003" (errors) or "ZC101" (warnings), as the tool, SARIF and the
        language server name it (`zelcfg explain ZC003` says what it means)."""
        row = lib.ZelCodeInfo(self.severity, self.code)
        if row:
            return row.contents.pszId.decode("ascii")
        return "ZC%03d" % (-self.code if self.is_error else 100 + self.code)

    @property
    def fixes(self):
        """The texts that may replace the faulty field, best first: for a text cut to its
        field, the kept text cut at its last whole character (so that the field holds no half
        a character); else the nearest valid keywords (`suggestions`)."""
        if self.code == WarningCode.TEXT_CUT and not self.is_error:
            return [self.kept_whole]
        return list(self.suggestions)

    def __str__(self):
        kind = "Error" if self.is_error else "Warning"
        return '"%s"(%d):%s %s' % (self.file, self.line, kind, self.message)


def _fault_of(record):
    severity = Severity(record.lSeverity)
    code = named(Parse if severity == Severity.ERROR else WarningCode, record.lCode)
    suggestions = [_text(record.apszSuggestions[i]) for i in range(record.dwSuggestionCount)]
    return Fault(severity, code, record.lLine, record.lColumn, record.lEndColumn,
                 record.lCaretColumn, record.lRelatedLine, named(Related, record.lRelatedKind),
                 path_str(record.pszFile or b""), _text(record.pszLineText),
                 _text(record.pszField), _text(record.pszMessage), suggestions, record.lLimit,
                 _text(record.pszKept), record.pszLineText or b"",
                 _text(record.pszKeptWhole), record.pszKeptWhole or b"")


def collect(run):
    """Calls run(sink, context) and returns (its result, the faults handed to the sink)."""
    faults = []

    def sink(record, _context):
        faults.append(_fault_of(record.contents))

    callback = FAULT_SINK(sink)   # kept alive until the call returns
    result = run(callback, ctypes.c_void_p())
    return result, faults
