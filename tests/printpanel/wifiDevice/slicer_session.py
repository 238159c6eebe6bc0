#!/usr/bin/env python3
"""A slicer's whole LAN session against printpanel on the simulated board.

Written from the command protocol: it takes control, reads the printer's
state, jogs, uploads a real slicer file, lists and previews it, prints it and
checks on the board's trace that the file's moves arrived in order, then
cancels and gives control back. Runs in a network namespace of its own (the
command port is the product's fixed 8899), so it needs root; without it the
test is skipped.
"""
import argparse
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77


def wait_for(condition, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


class Slicer:
    def __init__(self, port):
        self.sock = None
        end = time.time() + 60
        while time.time() < end:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                time.sleep(0.2)
        if self.sock is None:
            raise AssertionError("the printer's command port never opened")
        self.sock.settimeout(30)
        self.pending = b""

    def read_until(self, marker):
        while marker not in self.pending:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise AssertionError("connection closed; got %r" % self.pending)
            self.pending += chunk
        at = self.pending.index(marker) + len(marker)
        got, self.pending = self.pending[:at], self.pending[at:]
        return got

    def read_exact(self, n):
        while len(self.pending) < n:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise AssertionError("connection closed")
            self.pending += chunk
        got, self.pending = self.pending[:n], self.pending[n:]
        return got

    def command(self, line):
        self.sock.sendall(b"~" + line.encode() + b"\r\n")
        return self.read_until(b"ok\r\n").decode("utf-8", "replace")


def list_files(slicer):
    slicer.sock.sendall(b"~M661\r\n")
    slicer.read_until(b"CMD M661 Received.\r\nok\r\n")
    magic, count = struct.unpack(">4sI", slicer.read_exact(8))
    expect(magic == b"\x44\xaa\xaa\x44", "list block")
    names = []
    for _ in range(count):
        mark, length = struct.unpack(">4sI", slicer.read_exact(8))
        expect(mark == b"\x3a\x3a\xa3\xa3", "list entry")
        names.append(slicer.read_exact(length).decode("utf-8", "replace"))
    return names


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def trace_codes(trace):
    if not os.path.exists(trace):
        return []
    codes = []
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            # Host frames only: "> code".
            if line.startswith(">"):
                codes.append(line[1:].strip())
    return codes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--printpanel", required=True)
    ap.add_argument("--boardsim", required=True)
    ap.add_argument("--demoroot", required=True)
    ap.add_argument("--gcode", required=True)
    args = ap.parse_args()
    if os.geteuid() != 0:
        print("needs root for a network namespace of its own; skipped")
        return SKIP
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)

    root = tempfile.mkdtemp(prefix="slicer-session-")
    procs = []
    try:
        subprocess.run([args.demoroot, root], check=True)
        trace = os.path.join(root, "board.trace")
        procs.append(subprocess.Popen([args.boardsim, "--root", root, "--command-us", "0", "--heat-rate", "0",
                                       "--trace", trace]))
        wait_for(lambda: os.path.exists(os.path.join(root, "dev/ttyS1")), 20, "the board")
        env = dict(os.environ, TESSARO_ROOT=root, TESSARO_TIME_SCALE="0.1", QT_QPA_PLATFORM="offscreen")
        panel = subprocess.Popen([args.printpanel, "-1", "-D"], env=env)
        procs.insert(0, panel)

        slicer = Slicer(8899)
        expect("Control Success V2.1." in slicer.command("M601 S1"), "control")
        identity = slicer.command("M115")
        expect("Machine Type: Vantrel Tessaro III\r\n" in identity and "Firmware: v1.3.7\r\n" in identity, identity)
        expect(re.search(r"T0:\d+/0 B:\d+/\d+\r\n", slicer.command("M105")), "temperatures")
        status = slicer.command("M119")
        expect("MachineStatus: READY\r\n" in status and "CurrentFile: \r\n" in status, status)
        expect(slicer.command("M114").endswith(" B:0\r\nok\r\n"), "position")

        slicer.command("G91")
        slicer.command("G1 X5 F600")
        slicer.command("G90")
        wait_for(lambda: "G1 X5 F600" in trace_codes(trace), 10, "the jog on the board")

        with open(args.gcode, "rb") as f:
            body = f.read()
        reply = slicer.command("M28 %d 0:/user/ring.gcode" % len(body))
        expect("Writing to file: /data/ring.gcode\r\n" in reply, reply)
        started = time.time()
        slicer.sock.sendall(body)
        saved = slicer.command("M29")
        seconds = time.time() - started
        expect("Done saving file." in saved, saved)
        stored = os.path.join(root, "data", "ring.gcode")
        with open(stored, "rb") as f:
            expect(f.read() == body, "the stored file differs from the upload")
        print("upload: %d bytes in %.2f s" % (len(body), seconds))

        names = list_files(slicer)
        expect("/data/ring.gcode" in names, names)

        # A second slicer can neither take over nor end a running upload, nor
        # take its result; the file data never runs as commands.
        other = Slicer(8899)
        name_before = re.search(r"Machine Name: (.*)\r\n", slicer.command("M115")).group(1)
        injected = body[:4000] + b"\n~M610 Injected-From-File-Data\r\n" + body[4000:]
        reply = slicer.command("M28 %d 0:/user/copy.gcode" % len(injected))
        expect("Writing to file: /data/copy.gcode\r\n" in reply, reply)
        slicer.sock.sendall(injected[:3000])
        reply = other.command("M28 11000 0:/user/ring.gcode")
        expect("open failed, File: /data/ring.gcode\r\n" in reply, reply)
        expect("Save file failed." in other.command("M29"), "M29 of a connection that uploaded nothing")
        slicer.sock.sendall(injected[3000:])
        saved = slicer.command("M29")
        expect("Done saving file." in saved, saved)
        with open(stored, "rb") as f:
            expect(f.read() == body, "the stored ring.gcode changed")
        with open(os.path.join(root, "data", "copy.gcode"), "rb") as f:
            expect(f.read() == injected, "the upload of the first slicer is not whole")
        name_after = re.search(r"Machine Name: (.*)\r\n", other.command("M115")).group(1)
        expect(name_after == name_before, "file data renamed the printer: " + name_after)
        leftovers = [n for n in os.listdir(os.path.join(root, "data")) if n.endswith(".part")]
        expect(not leftovers, leftovers)

        # "~" in motion arguments would frame a second board command.
        for line in ("G1 X10 ~M104 S300", "G92 E0 ~M140 S150"):
            reply = other.command(line)
            expect("Invalid args." in reply, reply)
        other.command("M105")
        codes = trace_codes(trace)
        expect(not any("M104 S300" in c or "M140 S150" in c or c == "G1 X10" for c in codes), codes[-10:])

        # Links are neither listed nor opened; names keep their backslashes;
        # a 255-byte name uploads.
        outside = os.path.join(root, "outside.gx")
        with open(outside, "wb") as f:
            f.write(b"x" * 6000)
        os.symlink(outside, os.path.join(root, "data", "link.gx"))
        with open(os.path.join(root, "data", "a\\b.gcode"), "wb") as f:
            f.write(b"G28\n")
        names = list_files(other)
        expect("/data/link.gx" not in names and "/data/a\\b.gcode" in names, names)
        reply = other.command("M23 0:/user/link.gx")
        expect("open failed, File: /data/link.gx\r\n" in reply and "6000" not in reply, reply)
        long_name = "n" * 249 + ".gcode"
        reply = other.command("M28 5 0:/user/" + long_name)
        expect("Writing to file: /data/" + long_name in reply, reply)
        other.sock.sendall(b"hello")
        expect("Done saving file." in other.command("M29"), "the 255-byte name")
        expect(os.path.getsize(os.path.join(root, "data", long_name)) == 5, "the 255-byte file")

        # A name the print page could not open is not stored at all; a line
        # too long to take in whole is answered all the same.
        raw = b"bad\xff\xfe.gcode"
        other.sock.sendall(b"~M28 927 0:/user/" + raw + b"\r\n")
        reply = other.read_until(b"ok\r\n")
        expect(reply == b"CMD M28 Received.\r\nopen failed, File: /data/" + raw + b"\r\nok\r\n", reply)
        expect("Save file failed." in other.command("M29"), "M29 after a refused name")
        stored_names = os.listdir(os.path.join(root.encode(), b"data"))
        expect(raw not in stored_names and not any(n.endswith(b".part") for n in stored_names), stored_names)
        reply = other.command("M28 5 0:/user/" + "n" * 5000 + ".gcode")
        expect(reply.startswith("CMD M28 Received.\r\nopen failed, File: /data/nnn"), reply[:80])
        expect("Save file failed." in other.command("M29"), "M29 after a name too long")
        reply = other.command("M115 " + "x" * 5000)
        expect(reply == "CMD M115 Error.\r\nok\r\n", reply)
        other.sock.close()

        slicer.sock.sendall(b"~M662 /data/ring.gcode\r\n")
        slicer.read_until(b"CMD M662 Received.\r\nok\r\n")
        magic, length = struct.unpack(">4sI", slicer.read_exact(8))
        picture = slicer.read_exact(length)
        expect(magic == b"\x2a\x2a\xa2\xa2" and picture.startswith(b"\x89PNG"), "preview")

        selected = slicer.command("M23 0:/user/ring.gcode")
        expect("File opened: ring.gcode Size: %d\r\nFile selected\r\n" % len(body) in selected, selected)
        wait_for(lambda: "CurrentFile: ring.gcode\r\n" in slicer.command("M119"), 30, "the print page")

        # The file's first moves reach the board in the file's order.
        moves = [l.split(";")[0].strip() for l in body.decode().splitlines()]
        moves = [m for m in moves if m.startswith("G1 ")][:40]
        def printed_in_order():
            slicer.command("M105")  # a slicer polls while it waits: the link stays alive
            codes = trace_codes(trace)
            at = 0
            for code in codes:
                if at < len(moves) and code == moves[at]:
                    at += 1
            return at == len(moves)
        wait_for(printed_in_order, 120, "the file's first moves on the board")
        progress = slicer.command("M27")
        expect(re.search(r"SD printing byte \d+/100\r\n", progress), progress)

        slicer.command("M26")
        wait_for(lambda: "MachineStatus: READY\r\n" in slicer.command("M119"), 60, "the print to end")
        expect("Control Release." in slicer.command("M602"), "release")
        print("slicer session: passed")
        return 0
    finally:
        for p in procs:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
