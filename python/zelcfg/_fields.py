"""The fields of the files' objects as properties: each text as str and as bytes, each
number as an int or its enumeration."""
from ._handles import serialized
from ._texts import limit, raw_text, set_str, text_str


def text_fields(scope, fields, writable=True):
    """Adds to a class, for each (attribute, field number) of a field of `scope` (a
    TextScope), the str property `attribute` and the bytes property `attribute_bytes`, with
    the field's limit as the library gives it. The class reads a field's bytes with
    `_text(field)`; when `writable`, it writes them with `_set_text(attribute, field, raw)`
    and a str with `_set_text_utf8(field, utf8)`, which returns the library's code."""
    def add(cls):
        for attribute, field in fields:
            size = limit(scope, field)
            setattr(cls, attribute, _str_property(attribute, field, size, writable))
            setattr(cls, attribute + "_bytes",
                    _bytes_property(attribute, field, size, writable))
        return cls
    return add


def _bound(size):
    return "at most %d bytes" % size if size is not None else "no limit of its own"


def _str_property(attribute, field, size, writable):
    def get(self):
        return text_str(self._text(field))

    def put(self, value):
        if isinstance(value, str):
            set_str(attribute, value, size, lambda utf8: self._set_text_utf8(field, utf8))
        elif isinstance(value, (bytes, bytearray, memoryview)):
            self._set_text(attribute, field, raw_text(attribute, value, size))
        else:
            raise TypeError("%s: a str or bytes is needed, not %s" % (attribute,
                                                                      type(value).__name__))
    doc = ("str through code page 932 (%s; `%s_bytes` for the bytes; bytes are taken as "
           "they are)." % (_bound(size), attribute))
    return property(serialized(get), serialized(put) if writable else None, doc=doc)


def _bytes_property(attribute, field, size, writable):
    def get(self):
        return self._text(field)

    def put(self, value):
        self._set_text(attribute, field, raw_text(attribute, value, size))
    doc = "The bytes of `%s` as the file holds them (%s)." % (attribute, _bound(size))
    return property(serialized(get), serialized(put) if writable else None, doc=doc)


def number_property(attribute, field, kind=int, doc=""):
    return property(lambda self: kind(self._number(field)),
                    lambda self, value: self._set_number(attribute, field, value), doc=doc)


def read_only(field, kind=int, doc=""):
    return property(lambda self: kind(self._number(field)), doc=doc)
