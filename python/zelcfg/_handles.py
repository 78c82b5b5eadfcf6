"""The handles of the C interface as Python objects: one handle per object, a lock per
object that serializes every call on it, and the calls every file of the library has."""
import ctypes
import functools
import threading

from ._constants import Limit, Result
from ._errors import FaultsFound, check
from ._faults import collect
from ._lib import lib
from ._texts import contents_bytes
from ._values import path_bytes, path_str


def serialized(method):
    """The method run under its object's lock (a station's is its file's)."""
    @functools.wraps(method)
    def run(self, *args, **kwargs):
        with self._lock:
            return method(self, *args, **kwargs)
    return run


def text_out(call, *args):
    """Calls a Get...Text function with a buffer that grows until the text fits; the bytes."""
    size = int(Limit.ZELC_TEXT_MAX)
    while True:
        buffer = ctypes.create_string_buffer(size)
        code = call(*args, buffer, size)
        if code != Result.BUFFER_TOO_SMALL:
            check(code)
            return buffer.value
        size *= 4


class Handle:
    """Owns one handle of the C interface; `_kind` names its functions (Zelc<kind>...).
    `_lock` serializes every call on the handle."""
    _kind = None

    def __init__(self):
        self._lock = threading.RLock()
        handle = ctypes.c_void_p()
        check(self._fn("Create")(ctypes.byref(handle)), "create")
        self._h = handle

    def _fn(self, name):
        return getattr(lib, "Zelc%s%s" % (self._kind, name))

    @property
    def lock(self):
        """The object's lock (a threading.RLock), which every call of the object and of its
        stations holds: hold it to make several calls one step for other threads."""
        return self._lock

    @serialized
    def close(self):
        if getattr(self, "_h", None):
            self._fn("Destroy")(self._h)
            self._h = None

    def __del__(self):
        if hasattr(self, "_lock"):
            self.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    @serialized
    def __len__(self):
        count = ctypes.c_uint32()
        check(self._fn("Count")(self._h, ctypes.byref(count)))
        return count.value


class CheckedFile(Handle):
    """A handle of a file the library checks line by line while it reads it."""

    @serialized
    def check_file(self, path):
        """The faults and warnings of the file at `path` (a list of Fault); the object is
        empty afterwards. Raises ZelcfgError when the file cannot be read."""
        raw = path_bytes(path)
        result, faults = collect(
            lambda sink, ctx: self._fn("Examine")(self._h, raw, sink, ctx))
        check(result, path_str(raw))
        return faults

    @serialized
    def check_text(self, name, data):
        """The same for `data` (bytes, or str written in code page 932), read as the contents
        of a file named `name`."""
        raw = contents_bytes(data)
        result, faults = collect(lambda sink, ctx: self._fn("ExamineBuffer")(
            self._h, path_bytes(name), raw, len(raw), sink, ctx))
        check(result, name)
        return faults

    @serialized
    def load(self, path):
        """Loads the file at `path`. Raises FaultsFound (with the fault records) when it has
        faulty lines, ZelcfgError when it cannot be read."""
        raw = path_bytes(path)
        result = self._fn("Load")(self._h, raw)
        if result > 0:
            raise FaultsFound(path_str(raw), self.check_file(path))
        check(result, path_str(raw))
