#!/usr/bin/env python3
"""Takes the compile time out of a compiled help document, so that the
same pages always give the same bytes (a reproducible package).

chmcmd writes the time it ran twice: in the ITSF header (the 4 bytes at
0x10) and in the #SYSTEM file's entry of code 10. Both become 0. #SYSTEM is
found as a reader finds it: the header's directory (ITSP), its listing
chunks (PMGL), the entry's place in the uncompressed content section.

Usage: chm-without-dates.py FILE
"""
import struct
import sys


def encint(data, at):
    """A CHM variable-length integer: 7 bits a byte, high bit set on all
    but the last. Returns the value and the place after it."""
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at


def system_file(data):
    """The offset and length of #SYSTEM's bytes in the file."""
    directory, = struct.unpack_from("<Q", data, 0x48)
    content, = struct.unpack_from("<Q", data, 0x58)
    if data[directory:directory + 4] != b"ITSP":
        raise ValueError("no ITSP directory where the header says")
    header_length, chunk_size = struct.unpack_from("<I4xI", data, directory + 8)
    chunks, = struct.unpack_from("<I", data, directory + 0x2C)
    for chunk in range(chunks):
        start = directory + header_length + chunk * chunk_size
        if data[start:start + 4] != b"PMGL":
            continue
        free, = struct.unpack_from("<I", data, start + 4)
        at, end = start + 0x14, start + chunk_size - free
        while at < end:
            length, at = encint(data, at)
            name = data[at:at + length]
            at += length
            section, at = encint(data, at)
            offset, at = encint(data, at)
            size, at = encint(data, at)
            if name == b"/#SYSTEM" and section == 0:
                return content + offset, size
    raise ValueError("no /#SYSTEM in the directory")


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if data[:4] != b"ITSF":
        sys.exit(f"{path}: not a compiled help document")
    data[0x10:0x14] = bytes(4)
    start, size = system_file(data)
    at, cleared = start + 4, 0  # after the #SYSTEM version
    while at + 4 <= start + size:
        code, length = struct.unpack_from("<HH", data, at)
        if code == 10:
            data[at + 4:at + 4 + length] = bytes(length)
            cleared += 1
        at += 4 + length
    if cleared != 1:
        sys.exit(f"{path}: {cleared} time entries in #SYSTEM, expected one")
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
