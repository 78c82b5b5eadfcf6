"""Fault records of a check, as Python objects."""
import ctypes
import dataclasses
from typing import List

from ._constants import Parse, Related, Severity, WarningCode
from ._lib import FAULT_SINK, lib


def _text(raw):
    return raw.decode("utf-8", errors="replace") if raw else ""


@dataclasses.dataclass(frozen=True)
class Fault:
    """One fault or warning of a check. `code` is a Parse code for an error and a
    WarningCode for a warning; columns are 1-based bytes of the line."""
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

    def __str__(self):
        kind = "Error" if self.is_error else "Warning"
        return '"%s"(%d):%s %s' % (self.file, self.line, kind, self.message)


def _fault_of(record):
    severity = Severity(record.lSeverity)
    code = Parse(record.lCode) if severity == Severity.ERROR else WarningCode(record.lCode)
    suggestions = [_text(record.apszSuggestions[i]) for i in range(record.dwSuggestionCount)]
    return Fault(severity, code, record.lLine, record.lColumn, record.lEndColumn,
                 record.lCaretColumn, record.lRelatedLine, Related(record.lRelatedKind),
                 _text(record.pszFile), _text(record.pszLineText), _text(record.pszField),
                 _text(record.pszMessageUtf8), suggestions, record.lLimit,
                 _text(record.pszKept))


def collect(run):
    """Calls run(sink, context) and returns (its result, the faults handed to the sink)."""
    faults = []

    def sink(record, _context):
        faults.append(_fault_of(record.contents))

    callback = FAULT_SINK(sink)   # kept alive until the call returns
    result = run(callback, ctypes.c_void_p())
    return result, faults
