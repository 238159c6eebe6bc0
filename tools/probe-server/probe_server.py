#!/usr/bin/env python3
"""Plain HTTP on a free loopback port, a stand-in for the internet that the
panel's reachability probe asks (tests and the demo): serves the files of a
folder, writes its port to a file once listening, and appends each request's
path to a log.  Usage: probe_server.py DIR PORTFILE LOG"""
import functools
import http.server
import os
import socketserver
import sys

folder, port_file, log_file = sys.argv[1:4]


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        with open(log_file, "a") as log:
            log.write(self.path + "\n")
        super().do_GET()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def server_bind(self):
        # No name lookup of the address: nothing leaves the machine.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = "localhost", self.server_address[1]


server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
tmp = port_file + ".tmp"
with open(tmp, "w") as f:
    f.write(str(server.server_address[1]))
os.replace(tmp, port_file)
server.serve_forever()
