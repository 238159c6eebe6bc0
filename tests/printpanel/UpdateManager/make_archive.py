#!/usr/bin/env python3
"""Writes the hostile package archives of the update tests with tarfile:
make_archive.py OUT KIND [OUTSIDE]. OUTSIDE is an absolute path the archive
tries to reach."""
import io
import sys
import tarfile

out, kind = sys.argv[1], sys.argv[2]
outside = sys.argv[3] if len(sys.argv) > 3 else "/tmp/outside"


def add_file(tar, name, data=b"payload\n"):
    info = tarfile.TarInfo(name)
    info.size = len(data)
    info.mode = 0o644
    tar.addfile(info, io.BytesIO(data))


def add_link(tar, name, target, kind=tarfile.SYMTYPE):
    info = tarfile.TarInfo(name)
    info.type = kind
    info.linkname = target
    tar.addfile(info)


fmt = tarfile.PAX_FORMAT if kind.startswith("pax") else tarfile.GNU_FORMAT
with tarfile.open(out, "w:gz", format=fmt) as tar:
    add_file(tar, "ok.txt")
    if kind == "absolute":
        add_file(tar, outside + "/abs.txt")
    elif kind == "dotdot":
        add_file(tar, "../escape.txt")
    elif kind == "inner-dotdot":
        add_file(tar, "a/../../escape.txt")
    elif kind == "long-dotdot":
        add_file(tar, "d/" * 60 + "../" * 61 + "escape.txt")
    elif kind == "pax-dotdot":
        add_file(tar, "../" + "x" * 120 + ".txt")
    elif kind == "symlink-absolute":
        add_link(tar, "link", outside)
        add_file(tar, "link/through.txt")
    elif kind == "symlink-up":
        add_link(tar, "up", "..")
    elif kind == "symlink-chain":
        add_link(tar, "s", ".")
        add_link(tar, "x", "s/s/..")
    elif kind == "through-link":
        info = tarfile.TarInfo("sub")
        info.type = tarfile.DIRTYPE
        info.mode = 0o755
        tar.addfile(info)
        add_link(tar, "d", "sub")
        add_file(tar, "d/f.txt")
    elif kind == "hardlink-absolute":
        add_link(tar, "h", outside + "/victim", tarfile.LNKTYPE)
    elif kind == "hardlink-dotdot":
        add_link(tar, "h", "../victim", tarfile.LNKTYPE)
    elif kind == "fine-links":
        add_file(tar, "lib/libx.so.1")
        add_link(tar, "lib/libx.so", "libx.so.1")
        add_link(tar, "copy.txt", "ok.txt", tarfile.LNKTYPE)
    else:
        raise SystemExit("unknown kind " + kind)
