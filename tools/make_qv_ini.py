#!/usr/bin/env python3
"""Writes the option file "qv.ini" that ships with QVCOM (resources/qv.ini).

A binary file of fixed-offset records, little-endian, texts in CP932. The
program never creates it; it reads and rewrites the records it knows.
Usage: tools/make_qv_ini.py [output path]
"""
import struct
import sys
from pathlib import Path

FILE_SIZE = 3196  # the analog scale record of UnitModel 10 ends here


def put(image, offset, data):
    image[offset:offset + len(data)] = data


def text_field(text, size):
    data = text.encode("cp932")
    assert len(data) < size, text
    return data + bytes(size - len(data))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "qv.ini"
    image = bytearray(FILE_SIZE)
    # Display font: the program's Japanese sans-serif face, 12 pixels high.
    put(image, 0, text_field("ＭＳ Ｐゴシック", 20))
    put(image, 50, struct.pack("<H", 120))
    put(image, 100, text_field("COM1", 20))
    # Graph selection: marker, traces on channels 0-7, 100 ms sampling, 50 s shown.
    put(image, 150, b"?" + bytes(range(8)) + bytes([4, 3]))
    # The logging card's configuration file on drive A:, 15 characters, no NUL.
    put(image, 300, b"A:\\qvorxcrd.cfg")
    # Averaging levels of the 20 sensor types stay 0 (no averaging).
    # Sensor types of AN1-AN4.
    put(image, 850, struct.pack("<4i", 0, 1, 2, 3))
    # No scale records: every unit model starts from its channel table's scales.
    out.write_bytes(bytes(image))


if __name__ == "__main__":
    main()
