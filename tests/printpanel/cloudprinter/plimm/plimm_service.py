#!/usr/bin/env python3
"""The maker's cloud service for the tests, over HTTPS: registration, status
reports and job files with byte ranges. How it answers is read per request
from files in the served folder:
  "regmode"  registration: "ok" (default), "notoken", "refuse", "garbage", "drop";
  "token", "name", "code"  what the registration and the status answers carry;
  "answers"  a folder of status answers to give, one JSON text a file, taken in
             name order;
             a line "drop" closes the connection without an answer, "garbage"
             answers text that is no JSON, "slow" answers after 3 s; when none is left the answer is
             {"ErrorCode":200,"AuthToken":token,"PrinterName":name,"Command":""};
  "filemode" job files: "200" (default), "404", "slow" (a trickle), "cut"
             (the first request of a file stops half way), "html" (an error
             page answered with 200 and text/html).
Job files are served from the folder "jobs" under the path "/jobs/<name>".
Every request is logged as one JSON line."""
import argparse
import json
import os
import ssl
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
ARGS = None
CUT = set()


def setting(name, default):
    try:
        with open(os.path.join(ARGS.root, name)) as f:
            return f.read().strip() or default
    except OSError:
        return default


def next_answer():
    # The test moves each answer in as a file of its own; the lowest name is next.
    folder = os.path.join(ARGS.root, "answers")
    with LOCK:
        try:
            names = sorted(n for n in os.listdir(folder) if not n.startswith("."))
        except OSError:
            return None
        if not names:
            return None
        path = os.path.join(folder, names[0])
        with open(path) as f:
            line = f.read().strip()
        os.unlink(path)
        return line


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, body):
        entry = {"method": self.command, "path": self.path,
                 "headers": {k.lower(): v for k, v in self.headers.items()},
                 "body": body.decode("latin-1")}
        with LOCK:
            with open(ARGS.log, "a") as log:
                log.write(json.dumps(entry) + "\n")

    def send(self, code, body, ctype="application/json", extra=None):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def drop(self):
        self.close_connection = True
        try:
            self.connection.shutdown(2)
        except OSError:
            pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length else b""
        self.record(body)
        path = urllib.parse.urlsplit(self.path).path
        token = setting("token", "tok-maker-1")
        name = setting("name", "Bench Printer")
        if path == "/printer/register":
            mode = setting("regmode", "ok")
            if mode == "drop":
                return self.drop()
            if mode == "garbage":
                return self.send(200, b"<html>busy</html>", "text/html")
            if mode == "refuse":
                return self.send(200, json.dumps({"ErrorCode": 401, "Message": "unknown printer"}).encode())
            answer = {"ErrorCode": 200, "RegistrationCode": setting("code", "K7Q2ZP"), "PrinterName": name}
            if mode != "notoken":
                answer["AuthToken"] = token
            return self.send(200, json.dumps(answer).encode())
        if path == "/printer/status":
            line = next_answer()
            if line == "drop":
                return self.drop()
            if line == "garbage":
                return self.send(200, b"not json at all", "text/plain")
            if line == "slow":
                time.sleep(3)
                line = None
            if line is None:
                # Read now: the test may have changed them meanwhile.
                token = setting("token", "tok-maker-1")
                name = setting("name", "Bench Printer")
                line = json.dumps({"ErrorCode": 200, "AuthToken": token, "PrinterName": name, "Command": ""})
            return self.send(200, line.encode())
        return self.send(404, b"<html>Not found</html>", "text/html")

    def do_GET(self):
        self.record(b"")
        path = urllib.parse.urlsplit(self.path).path
        if not path.startswith("/jobs/"):
            return self.send(404, b"<html>Not found</html>", "text/html")
        mode = setting("filemode", "200")
        if mode == "404":
            return self.send(404, b"<html>No such job</html>", "text/html")
        if mode == "html":
            return self.send(200, b"<!DOCTYPE html>\n<html><body><h1>Service error</h1>"
                             b"<p>Try again later.</p></body></html>\n", "text/html")
        name = urllib.parse.unquote(path[len("/jobs/"):]).replace("/", "_")
        try:
            with open(os.path.join(ARGS.root, "jobs", name), "rb") as f:
                data = f.read()
        except OSError:
            return self.send(404, b"<html>No such job</html>", "text/html")
        start = 0
        rng = self.headers.get("Range")
        if rng and rng.startswith("bytes=") and rng.endswith("-"):
            start = int(rng[len("bytes="):-1])
        if start >= len(data) and start > 0:
            return self.send(416, b"", "text/plain", {"Content-Range": "bytes */%d" % len(data)})
        part = data[start:]
        self.send_response(206 if start else 200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(part)))
        self.send_header("ETag", '"job-%d"' % len(data))
        if start:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))
        self.end_headers()
        if mode == "slow":
            for i in range(0, len(part), 64):
                self.wfile.write(part[i:i + 64])
                self.wfile.flush()
                time.sleep(0.02)
            return
        if mode == "cut" and name not in CUT:
            CUT.add(name)
            self.wfile.write(part[:len(part) // 2])
            self.wfile.flush()
            return self.drop()
        self.wfile.write(part)


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass


def main():
    global ARGS
    p = argparse.ArgumentParser()
    for name in ("--cert", "--key", "--root", "--log", "--port-file"):
        p.add_argument(name, required=True)
    ARGS = p.parse_args()
    os.makedirs(os.path.join(ARGS.root, "jobs"), exist_ok=True)
    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(ARGS.cert, ARGS.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    tmp = ARGS.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, ARGS.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
