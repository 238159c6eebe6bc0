#!/usr/bin/env python3
"""The MyMiniFactory web API for the tests, over HTTPS: printer registration
and the print-file download. How it answers is read per request from the file
"mode" in the served folder: "200", "201", "403", "500", "stall" for the
registration, and the print file's answer from "filemode" ("200", "404",
"slow"). Every request is logged as one JSON line."""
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


def setting(name, default):
    try:
        with open(os.path.join(ARGS.root, name)) as f:
            return f.read().strip() or default
    except OSError:
        return default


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

    def send(self, code, body, ctype):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length else b""
        self.record(body)
        if urllib.parse.urlsplit(self.path).path != "/api/v2/printer":
            return self.send(404, b"<html>Not found</html>", "text/html")
        mode = setting("mode", "201")
        if mode == "stall":
            time.sleep(3600)
            return
        if mode == "403":
            return self.send(403, b'{"error":"Invalid API key"}', "application/json")
        if mode == "500":
            return self.send(500, b"<html><body><h1>Internal Server Error</h1></body></html>", "text/html")
        answer = {"code": setting("code", "R2D2C3"), "printer_token": setting("token", "tok-123"),
                  "qr_url": setting("qr_url", "https://pair.example/p?c=R2D2C3"),
                  "qr_image_url": "https://pair.example/qr.png"}
        return self.send(int(mode), json.dumps(answer).encode(), "application/json")

    def do_GET(self):
        self.record(b"")
        url = urllib.parse.urlsplit(self.path)
        if url.path != "/api/v2/print-file":
            return self.send(404, b"<html>Not found</html>", "text/html")
        mode = setting("filemode", "200")
        if mode == "404":
            return self.send(404, b"Task not found\n", "text/plain")
        q = dict(urllib.parse.parse_qsl(url.query))
        path = os.path.join(ARGS.root, "job-" + q.get("task_id", "").replace("/", "_") + ".gcode")
        if not os.path.isfile(path):
            return self.send(404, b"Task missing\n", "text/plain")
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if mode == "slow":
            # A trickle that keeps the transfer alive until the client stops it.
            for i in range(len(data)):
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
                time.sleep(0.05)
            return
        self.wfile.write(data)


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
