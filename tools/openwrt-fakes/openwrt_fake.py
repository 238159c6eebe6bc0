#!/usr/bin/env python3
"""Stand-ins for the OpenWrt network tools the panel drives (uci, wifi, iwinfo,
killall, swconfig, udhcpc and the network init script), for tests and the demo.

    openwrt_fake.py install ROOT      lays wrappers at the target's fixed paths under ROOT
    openwrt_fake.py --root ROOT --tool NAME ARGS...   what a wrapper runs

State lives under ROOT/tmp/openwrt-fake:
    calls.log   one JSON array per call: the tool's fixed path and its arguments
    uci.json    {"committed": {...}, "working": {...}}; config -> section -> options
    scan.txt    the scan report "iwinfo DEV scan" prints (a built-in one when absent)
    networks.json  the networks in reach that answer: ssid -> {"key", "accepts"}
    cable       "down" unplugs the Ethernet cable
    hold-restart  while it exists, a network restart hangs (at most 60 s), as
                a slow or stuck init script does; other tools keep answering
    netif       what the panel's interface seam reads: "name ipv4 mac" per line

A network restart brings up the addresses the committed configuration asks
for: the station on apcli0 when its SSID, key and encryption fit a network in
reach, eth0 as a DHCP WAN with the cable in, br-lan at the LAN address.
"""
import fcntl
import json
import os
import shlex
import stat
import sys
import time

TOOLS = {
    "uci": "/sbin/uci",
    "wifi": "/sbin/wifi",
    "iwinfo": "/usr/bin/iwinfo",
    "killall": "/usr/bin/killall",
    "swconfig": "/sbin/swconfig",
    "udhcpc": "/sbin/udhcpc",
    "network": "/etc/init.d/network",
}

MACS = {"apcli0": "9C:65:F9:1A:2B:3C", "eth0": "9C:65:F9:1A:2B:3D", "br-lan": "9C:65:F9:1A:2B:3E"}
STATION_ADDRESS = "192.168.50.23"
ETHERNET_ADDRESS = "192.168.1.77"

# What the built-in scan report lists; the keys let the demo join them.
DEFAULT_NETWORKS = {
    "Workshop": {"key": "printer-2024", "accepts": ["psk2"]},
    "工作室网络": {"key": "12345678", "accepts": ["psk2"]},
    "Cafe Guest": {"key": "", "accepts": ["none"]},
    "Lab WPA": {"key": "labkey123", "accepts": ["psk"]},
    "Office Mixed": {"key": "mixedkey1", "accepts": ["psk", "psk2"]},
    "Studio WPA3": {"key": "saekey123", "accepts": ["sae"]},
}

DEFAULT_SCAN = """Cell 01 - Address: 64:66:B3:10:20:01
          ESSID: "Workshop"
          Mode: Master  Channel: 6
          Signal: -48 dBm  Quality: 62/70
          Encryption: WPA2 PSK (CCMP)

Cell 02 - Address: 64:66:B3:10:20:02
          ESSID: "工作室网络"
          Mode: Master  Channel: 11
          Signal: -55 dBm  Quality: 55/70
          Encryption: WPA2 PSK (CCMP)

Cell 03 - Address: 64:66:B3:10:20:03
          ESSID: "Cafe Guest"
          Mode: Master  Channel: 1
          Signal: -70 dBm  Quality: 40/70
          Encryption: none

Cell 04 - Address: 64:66:B3:10:20:04
          ESSID: "Lab WPA"
          Mode: Master  Channel: 3
          Signal: -75 dBm  Quality: 35/70
          Encryption: WPA PSK (TKIP)

Cell 05 - Address: 64:66:B3:10:20:05
          ESSID: "Office Mixed"
          Mode: Master  Channel: 9
          Signal: -80 dBm  Quality: 30/70
          Encryption: mixed WPA/WPA2 PSK (TKIP, CCMP)

Cell 06 - Address: 64:66:B3:10:20:06
          ESSID: "Studio WPA3"
          Mode: Master  Channel: 13
          Signal: -85 dBm  Quality: 20/70
          Encryption: WPA3 SAE (CCMP)

Cell 07 - Address: 64:66:B3:10:20:07
          ESSID: unknown
          Mode: Master  Channel: 5
          Signal: -60 dBm  Quality: 50/70
          Encryption: WPA2 PSK (CCMP)

"""

DEFAULT_CONFIG = {
    "wireless": {
        "radio0": {".type": "wifi-device", "linkit_mode": "ap"},
        "ap": {".type": "wifi-iface", "ssid": "Tessaro3-2B3C", "key": "12345678", "encryption": "psk2"},
        "sta": {".type": "wifi-iface", "disabled": "1"},
    },
    "network": {
        "lan": {".type": "interface", "proto": "static", "ipaddr": "10.10.100.254"},
        "wan": {".type": "interface", "ifname": "eth0", "proto": "dhcp"},
    },
    "dhcp": {"lan": {".type": "dhcp", "ignore": "0"}},
}


class State:
    def __init__(self, root):
        self.root = root
        self.dir = os.path.join(root, "tmp", "openwrt-fake")
        os.makedirs(self.dir, exist_ok=True)
        self.lock = open(os.path.join(self.dir, ".lock"), "a")
        fcntl.flock(self.lock, fcntl.LOCK_EX)

    def path(self, name):
        return os.path.join(self.dir, name)

    def log(self, argv):
        with open(self.path("calls.log"), "a", encoding="utf-8") as f:
            f.write(json.dumps(argv, ensure_ascii=False) + "\n")

    def load_json(self, name, default):
        try:
            with open(self.path(name), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return json.loads(json.dumps(default))

    def save_json(self, name, value):
        tmp = self.path(name + ".tmp")
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False, indent=1)
        os.replace(tmp, self.path(name))

    def read_text(self, name, default=""):
        try:
            with open(self.path(name), encoding="utf-8") as f:
                return f.read()
        except OSError:
            return default

    def write_text(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(text)


# ---- uci ----

def uci(state, args):
    store = state.load_json("uci.json", {"committed": DEFAULT_CONFIG, "working": DEFAULT_CONFIG})
    work = store["working"]
    if not args:
        return 1
    cmd, rest = args[0], args[1:]

    def split(ref):
        parts = ref.split(".", 2)
        return parts + [None] * (3 - len(parts))

    if cmd == "set" and len(rest) == 1 and "=" in rest[0]:
        ref, value = rest[0].split("=", 1)
        pkg, sec, opt = split(ref)
        if sec is None:
            return 1
        section = work.setdefault(pkg, {}).setdefault(sec, {})
        if opt is None:
            section[".type"] = value
        else:
            section.setdefault(".type", "interface")
            section[opt] = value
    elif cmd == "delete" and len(rest) == 1:
        pkg, sec, opt = split(rest[0])
        section = work.get(pkg, {}).get(sec)
        if section is None or (opt is not None and opt not in section):
            sys.stderr.write("uci: Entry not found\n")
            return 1
        if opt is None:
            del work[pkg][sec]
        else:
            del section[opt]
    elif cmd == "get" and len(rest) == 1:
        pkg, sec, opt = split(rest[0])
        section = work.get(pkg, {}).get(sec)
        value = None
        if section is not None:
            value = section.get(".type") if opt is None else section.get(opt)
        if value is None:
            sys.stderr.write("uci: Entry not found\n")
            return 1
        sys.stdout.write(value + "\n")
        return 0
    elif cmd == "show":
        want = rest[0].split(".") if rest else []
        for pkg in sorted(work):
            if want and pkg != want[0]:
                continue
            for sec, options in work[pkg].items():
                if len(want) > 1 and sec != want[1]:
                    continue
                sys.stdout.write("%s.%s=%s\n" % (pkg, sec, options.get(".type", "")))
                for opt, value in options.items():
                    if opt != ".type":
                        sys.stdout.write("%s.%s.%s='%s'\n" % (pkg, sec, opt, value.replace("'", "'\\''")))
        return 0
    elif cmd == "commit":
        if rest:
            store["committed"][rest[0]] = work.get(rest[0], {})
        else:
            store["committed"] = json.loads(json.dumps(work))
    else:
        sys.stderr.write("uci: unknown command\n")
        return 1
    state.save_json("uci.json", store)
    return 0


# ---- the network as the committed configuration makes it ----

def bring_up(state, radio_up):
    store = state.load_json("uci.json", {"committed": DEFAULT_CONFIG, "working": DEFAULT_CONFIG})
    conf = store["committed"]
    wireless, network = conf.get("wireless", {}), conf.get("network", {})
    sta, radio = wireless.get("sta", {}), wireless.get("radio0", {})
    wan, lan = network.get("wan", {}), network.get("lan", {})
    lines = []
    if radio_up and radio.get("linkit_mode") == "sta" and sta.get("disabled", "0") != "1":
        known = state.load_json("networks.json", DEFAULT_NETWORKS)
        net = known.get(sta.get("ssid", "\0"))
        encryption = sta.get("encryption", "none")
        if net is not None and encryption in net["accepts"] and \
                (encryption == "none" or sta.get("key", "") == net["key"]):
            lines.append("apcli0 %s %s" % (STATION_ADDRESS, MACS["apcli0"]))
    cable = state.read_text("cable", "up").strip() != "down"
    if cable and wan.get("ifname") == "eth0" and wan.get("proto") == "dhcp":
        lines.append("eth0 %s %s" % (ETHERNET_ADDRESS, MACS["eth0"]))
    else:
        lines.append("eth0 - %s" % MACS["eth0"])
    if lan.get("ipaddr"):
        lines.append("br-lan %s %s" % (lan["ipaddr"], MACS["br-lan"]))
    state.write_text("radio", "up" if radio_up else "down")
    state.write_text("netif", "\n".join(lines) + "\n")


def hold_restart(state):
    if not os.path.exists(state.path("hold-restart")):
        return
    # The other tools must not wait on this one's lock meanwhile.
    fcntl.flock(state.lock, fcntl.LOCK_UN)
    end = time.time() + 60
    while os.path.exists(state.path("hold-restart")) and time.time() < end:
        time.sleep(0.02)
    fcntl.flock(state.lock, fcntl.LOCK_EX)


def radio_is_up(state):
    return state.read_text("radio", "up").strip() == "up"


def main_tool(root, tool, args):
    state = State(root)
    # A test reading the configuration back does not count as a call of the panel.
    if not os.environ.get("TESSARO_FAKE_NO_LOG"):
        state.log([TOOLS.get(tool, tool)] + args)
    # A test makes a tool hang after its call is logged: "hang-TOOL" holds the seconds.
    hang = state.read_text("hang-" + tool, "").strip()
    if hang:
        time.sleep(float(hang))
    if tool == "uci":
        return uci(state, args)
    if tool == "wifi":
        if args[:1] == ["down"]:
            bring_up(state, False)
        else:
            bring_up(state, True)
        return 0
    if tool == "network":
        if args[:1] in (["restart"], ["start"], ["reload"]):
            hold_restart(state)
            bring_up(state, True)
            return 0
        return 1
    if tool == "iwinfo":
        if len(args) == 2 and args[1] == "scan":
            try:
                with open(state.path("scan.txt"), "rb") as f:
                    report = f.read()
            except OSError:
                report = DEFAULT_SCAN.encode("utf-8")
            sys.stdout.buffer.write(report)
            return 0
        return 1
    if tool == "swconfig":
        link = "down" if state.read_text("cable", "up").strip() == "down" else "up speed:100baseT full-duplex"
        sys.stdout.write("Global attributes:\n\tenable_vlan: 1\nPort 0:\n\tlink: port:0 link:%s\n"
                         "Port 1:\n\tlink: port:1 link:down\n" % link)
        return 0
    if tool in ("killall", "udhcpc"):
        return 0
    return 127


def install(root):
    here = os.path.abspath(__file__)
    root = os.path.abspath(root)
    for tool, fixed in TOOLS.items():
        target = root + fixed
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            # The interpreter itself, not a launcher shim that may take a second to start.
            f.write("#!/bin/sh\nexec %s -S %s --root %s --tool %s \"$@\"\n"
                    % (shlex.quote(sys.executable), shlex.quote(here), shlex.quote(root), tool))
        os.chmod(target, os.stat(target).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    State(root)  # the state folder
    return 0


if __name__ == "__main__":
    argv = sys.argv[1:]
    if len(argv) == 2 and argv[0] == "install":
        sys.exit(install(argv[1]))
    if len(argv) >= 4 and argv[0] == "--root" and argv[2] == "--tool":
        sys.exit(main_tool(argv[1], argv[3], argv[4:]))
    sys.stderr.write(__doc__)
    sys.exit(2)
