#!/usr/bin/env python3
"""Writes the hostile-shape seeds into fuzz/seeds: tags holding stray quotes, deep trees and wide trees,
floods of properties and CDATA, character references beyond Unicode, each as plain XML or the binary
value-tree form, packed as a "#zip#" chunk, and that chunk inside a
preset file. Run from anywhere: python3 fuzz/make_seeds.py. The document.* and preset.fxp seeds are
real saved states and are not made here.

Packed bodies are what the product writes: "#zip#", a zero byte, then a zlib stream (default level).
Plain texts stay a few KiB (the fuzzer's length limit is 64 KiB); packing makes the large shapes tiny.
"""

import pathlib
import struct
import zlib

SEEDS = pathlib.Path(__file__).resolve().parent / "seeds"
DECLARATION = b'<?xml version="1.0" encoding="UTF-8"?>\n'
# The readers' limits (src/services/StateDocumentLimits.h).
SIZE_LIMIT = 1 << 20
ITEM_LIMIT = 1 << 14


def xml(root_attributes, body):
    return DECLARATION + b"<PluginState " + root_attributes + b">" + body


def packed(document):
    return b"#zip#\0" + zlib.compress(document)


def bank_preset(chunk):
    """The 160-byte bank header the product writes in front of a state chunk."""
    header = b"CcnK" + struct.pack(">I", len(chunk) + 160 - 8) + b"FBCh" + struct.pack(">I", 1)
    header += b"QDW7" + struct.pack(">II", 0x00020009, 1) + bytes(128) + struct.pack(">I", len(chunk))
    return header + chunk


def program_preset(chunk):
    """The single-program layout: chunk size at byte 56, after a 28-byte program name."""
    header = b"CcnK" + struct.pack(">I", len(chunk) + 60 - 8) + b"FPCh" + struct.pack(">I", 1)
    header += b"QDW7" + struct.pack(">II", 0x00020009, 0) + b"Seed".ljust(28, b"\0")
    return header + struct.pack(">I", len(chunk)) + chunk


def compressed_int(value):
    """juce::MemoryOutputStream::writeCompressedInt: a byte count, then the little-endian bytes."""
    body = value.to_bytes(4, "little").rstrip(b"\0")
    return bytes([len(body)]) + body


def binary_tree(type_name, properties, children):
    out = type_name + b"\0" + compressed_int(len(properties))
    for name, text in properties:
        value = b"\x05" + text + b"\0"
        out += name + b"\0" + compressed_int(len(value)) + value
    return out + compressed_int(len(children)) + b"".join(children)


def binary_deep(depth):
    # Each level is a "b" with no properties and one child; the innermost has none.
    level = binary_tree(b"b", [], [b""])
    return binary_tree(b"PluginState", [(b"version", b"4")], [level * depth + binary_tree(b"b", [], [])])


def binary_wide(count):
    return binary_tree(b"PluginState", [(b"version", b"4")], [binary_tree(b"b", [], [])] * count)


def binary_properties(count):
    names = (b"p%07d" % number for number in reversed(range(count)))
    return binary_tree(b"PluginState", [(name, b"") for name in names], [])


def xml_attributes(count):
    names = b" ".join(b'p%07d=""' % number for number in reversed(range(count)))
    return xml(b'version="4"', b"<e " + names + b"/></PluginState>")


def shapes():
    """Name, plain form (kept small), large form (packed only)."""
    v4 = b'version="4"'
    # A quote in a tag outside any attribute value, before an unclosed run of elements.
    yield "quote-in-tag", xml(b'v="4"', b'<c"x>' + b"<b>" * 2000), xml(b'v="4"', b'<c"x>' + b"<b>" * 50000)
    yield "apostrophe-in-value", xml(v4, b"<c x=y'>" + b"<b>" * 2000), xml(v4, b"<c x=y'>" + b"<b>" * 50000)
    # '<' spelt as overlong UTF-8, which JUCE's decoder reads as '<'; closed as far as the bytes show.
    yield "overlong-brackets", xml(v4, b"<a>" + b"\xc0\xbcb>" * 2000 + b"</a></PluginState>"), xml(
        v4, b"<a>" + b"\xc0\xbcb>" * 50000 + b"</a></PluginState>"
    )
    yield "deep", xml(v4, b"<b>" * 2000 + b"</b>" * 2000 + b"</PluginState>"), xml(
        v4, b"<b>" * 50000 + b"</b>" * 50000 + b"</PluginState>"
    )
    # Four million empty siblings: 16 MB unpacked, far beyond the unpacked size limit.
    yield "wide", xml(v4, b"<b/>" * 2000 + b"</PluginState>"), xml(v4, b"<b/>" * 4000000 + b"</PluginState>")
    yield "binary-deep", binary_deep(2000), binary_deep(50000)
    yield "binary-wide", binary_wide(2000), binary_wide(1000000)
    # Properties of new names in falling order: JUCE files each into a sorted pool and checks it against
    # the node's others, so their count costs time by its square.
    yield "binary-properties", binary_properties(2000), binary_properties(ITEM_LIMIT - 1)
    yield "xml-attributes", xml_attributes(2000), xml_attributes(ITEM_LIMIT - 3)
    # CDATA sections, one large or many empty: each is an element of the parser's own.
    yield "cdata", xml(v4, b"<![CDATA[" + b"x" * 4000 + b"]]></PluginState>"), xml(
        v4, b"<![CDATA[" + b"x" * (SIZE_LIMIT - 100) + b"]]></PluginState>"
    )
    yield "cdata-sections", xml(v4, b"<![CDATA[]]>" * 2000 + b"</PluginState>"), xml(
        v4, b"<![CDATA[]]>" * 1000000 + b"</PluginState>"
    )
    # The saved document named by character references beyond Unicode and to a surrogate: JUCE appends a
    # text no UTF-8 reader takes back once saved.
    document = (SEEDS / "document.xml").read_bytes()
    for name, reference in (("beyond-unicode", b"&#x110000;"), ("surrogate", b"&#xD800;")):
        named = document.replace(b'ProgramName="Seed"', b'ProgramName="' + reference * 8 + b'"')
        yield f"name-{name}", named, named


def main():
    for name, plain, large in shapes():
        suffix = "bin" if name.startswith("binary") else "xml"
        (SEEDS / f"{name}.{suffix}").write_bytes(plain)
        (SEEDS / f"{name}.zip").write_bytes(packed(large))
        (SEEDS / f"{name}.fxp").write_bytes(bank_preset(packed(large)))
    (SEEDS / "quote-in-tag-program.fxp").write_bytes(program_preset(packed(next(shapes())[2])))


if __name__ == "__main__":
    main()
