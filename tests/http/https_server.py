#!/usr/bin/env python3
"""HTTPS server for the transfer tests: files with byte ranges and a set of
misbehaviours chosen per request by query parameters. Every request is logged
as one JSON line."""
import argparse
import email.utils
import html
import json
import os
import socket
import ssl
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
COUNTERS = {}
ARGS = None


def bump(key):
    with LOCK:
        COUNTERS[key] = COUNTERS.get(key, 0) + 1
        return COUNTERS[key]


def error_page(code):
    return ("<html><head><title>%d</title></head><body><h1>Error %d</h1>"
            "<p>This page is not the file.</p></body></html>\n" % (code, code)).encode()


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

    def read_body(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        return self.rfile.read(length) if length else b""

    def do_GET(self):
        self.dispatch(b"")

    def do_POST(self):
        self.dispatch(self.read_body())

    do_PUT = do_POST

    def send(self, code, body, ctype="text/html", extra=None):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def dispatch(self, body):
        self.record(body)
        url = urllib.parse.urlsplit(self.path)
        q = dict(urllib.parse.parse_qsl(url.query))
        if url.path.startswith("/files/"):
            return self.serve_file(url.path[len("/files/"):], q)
        if url.path == "/status":
            code = int(q.get("code", "500"))
            page = q.get("body")
            return self.send(code, error_page(code) if page is None else page.encode())
        if url.path == "/echo":
            code = int(q.get("code", "200"))
            if code == 204:
                self.send_response(204)
                self.end_headers()
                return
            answer = json.dumps({"method": self.command, "body": body.decode("latin-1"),
                                 "headers": {k.lower(): v for k, v in self.headers.items()}})
            return self.send(code, answer.encode(), "application/json")
        if url.path in ("/update", "/download/feedback"):
            return self.update_server(url.path)
        if url.path == "/text":
            return self.send(int(q.get("code", "200")), q.get("body", "").encode("latin-1"), "text/plain")
        if url.path == "/flood":
            # A hostile answer: the status, the length and the range it
            # announces (each optional), then as many bytes as asked, then close.
            self.send_response(int(q.get("code", "200")))
            self.send_header("Content-Type", "text/plain")
            if "length" in q:
                self.send_header("Content-Length", q["length"])
            self.end_headers()
            return self.flood(int(q.get("bytes", "0")))
        if url.path == "/pieces":
            # The answer leaves in several TLS records with pauses between them.
            parts = q.get("parts", "").split(",")
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(sum(len(p) for p in parts)))
            self.end_headers()
            for p in parts:
                self.wfile.write(p.encode())
                self.wfile.flush()
                time.sleep(0.05)
            return
        self.send(404, error_page(404))

    def flood(self, count):
        block = b"x" * 65536
        while count > 0:
            try:
                self.wfile.write(block[:count])
            except OSError:
                break
            count -= len(block)
        self.close_connection = True
        try:
            self.wfile.flush()
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def update_server(self, path):
        # The update server's JSON exchanges: the answer, and an optional delay
        # before it, come from a file the test writes beside the served files.
        name = "update.json" if path == "/update" else "feedback.json"
        config = os.path.join(os.path.dirname(ARGS.root), name)
        answer, delay = {"ErrorCode": 200}, 0
        if os.path.isfile(config):
            with open(config) as f:
                spec = json.load(f)
            answer, delay = spec.get("answer", answer), spec.get("delay", 0)
        if delay:
            time.sleep(delay)
        body = answer if isinstance(answer, str) else json.dumps(answer)
        return self.send(200, body.encode(), "application/json")

    def serve_file(self, name, q):
        path = os.path.join(ARGS.root, os.path.basename(name))
        key = q.get("key", self.path)
        count = bump(key)
        if count <= int(q.get("failfirst", "0")):
            return self.send(503, error_page(503))
        if q.get("failcounts"):
            low, high = (int(x) for x in q["failcounts"].split("-"))
            if low <= count <= high:
                return self.send(503, error_page(503))
        if not os.path.isfile(path):
            return self.send(404, error_page(404))
        st = os.stat(path)
        size = st.st_size
        etag = '"%x-%x"' % (size, st.st_mtime_ns)
        modified = email.utils.formatdate(st.st_mtime, usegmt=True)
        validators = {} if q.get("novalidators") else {"ETag": etag, "Last-Modified": modified}

        start = None
        rng = self.headers.get("Range")
        if rng and rng.startswith("bytes=") and not q.get("norange"):
            if_range = self.headers.get("If-Range")
            if if_range is None or if_range in (etag, modified):
                start = int(rng[len("bytes="):].split("-")[0])
        if start is not None and (start >= size or q.get("always416")):
            return self.send(416, error_page(416), extra={"Content-Range": "bytes */%d" % size})

        first = start or 0
        overrun = int(q.get("overrun", "0")) if start is not None else 0
        self.send_response(206 if start is not None else 200)
        self.send_header("Content-Type", "application/octet-stream")
        if not overrun:
            self.send_header("Content-Length", str(size - first))
        if start is not None:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, size - 1, size))
        for k, v in validators.items():
            self.send_header(k, v)
        self.end_headers()

        if overrun:
            # The range says the file ends where it does; the body runs on past it.
            with open(path, "rb") as f:
                f.seek(first)
                self.wfile.write(f.read())
            return self.flood(overrun)

        cut = int(q.get("cut", "-1"))
        if q.get("cutonce") and count == 1:
            cut = int(q["cutonce"])
        stall = int(q.get("stall", "-1"))
        if q.get("stallonce") and count == 1:
            stall = int(q["stallonce"])
        rate = int(q.get("rate", "0"))
        chunk = max(1, rate // 50) if rate else 1 << 20
        sent = 0
        with open(path, "rb") as f:
            f.seek(first)
            while True:
                want = chunk
                for limit in (cut, stall):
                    if limit >= 0:
                        want = min(want, limit - sent)
                data = f.read(want) if want > 0 else b""
                if data:
                    self.wfile.write(data)
                    sent += len(data)
                    if rate:
                        self.wfile.flush()
                        time.sleep(len(data) / rate)
                    continue
                if sent == stall:
                    self.wfile.flush()
                    time.sleep(3600)
                if sent == cut:
                    self.wfile.flush()
                    self.connection.shutdown(socket.SHUT_RDWR)
                    self.close_connection = True
                return


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass  # clients that go away mid-answer are what these tests are about


def main():
    global ARGS
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--port-file", required=True)
    ARGS = p.parse_args()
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
