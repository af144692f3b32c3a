#!/usr/bin/env python3
"""Serves the browser build (build-web/) on the local network, so a phone on
the same network can open it; prints the address to open.

    serve.py DIR [--port N] [--host ADDR] [--board PELTO_RANKD]

With --board, a pelto-rankd is started beside it on port 8787 (the page's
default board: its host, port 8787), allowing this page's origin, its
database in DIR/rank.db; it stops with the server.

Only the page's own files (those directly in DIR) are served, gzip-compressed
when the browser takes it (once per file, kept in memory), never cached by
the browser across builds (each answer carries the file's modification time
as its ETag).
"""
import argparse
import gzip
import http.server
import os
import signal
import socket
import subprocess
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".ttf": "font/ttf",
}


def lan_address():
    """The address other machines reach this one at (no packet is sent)."""
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("10.255.255.255", 1))
        return s.getsockname()[0]
    except OSError:
        return "127.0.0.1"
    finally:
        s.close()


def make_handler(root):
    compressed = {}  # (path, mtime) -> gzip bytes

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.answer(send_body=True)

        def do_HEAD(self):
            self.answer(send_body=False)

        def answer(self, send_body):
            name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
            ext = os.path.splitext(name)[1]
            path = os.path.join(root, name)
            # One file name directly in the folder, of a kind the page uses.
            if "/" in name or "\\" in name or name.startswith(".") or ext not in TYPES or not os.path.isfile(path):
                self.send_error(404)
                return
            mtime = os.stat(path).st_mtime_ns
            etag = '"%x"' % mtime
            if self.headers.get("If-None-Match") == etag:
                self.send_response(304)
                self.end_headers()
                return
            with open(path, "rb") as f:
                body = f.read()
            gz = "gzip" in self.headers.get("Accept-Encoding", "")
            if gz:
                key = (path, mtime)
                if key not in compressed:
                    compressed[key] = gzip.compress(body, 6)
                body = compressed[key]
            self.send_response(200)
            self.send_header("Content-Type", TYPES[ext])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", etag)
            if gz:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            if send_body:
                self.wfile.write(body)

        def log_message(self, fmt, *args):
            if os.environ.get("PELTO_SERVE_QUIET") != "1":
                super().log_message(fmt, *args)

    return Handler


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("dir")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--host", default="0.0.0.0")
    ap.add_argument("--board", help="a pelto-rankd to start beside the page")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve: no build in {a.dir} (run scripts/web first)")
    server = http.server.ThreadingHTTPServer((a.host, a.port), make_handler(os.path.abspath(a.dir)))
    port = server.server_address[1]
    host = lan_address() if a.host == "0.0.0.0" else a.host
    # Stopped by a signal as by Ctrl-C: the board stops with it.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    board = None
    if a.board:
        board = subprocess.Popen([a.board, "--host", a.host, "--port", "8787", "--db",
                                  os.path.join(a.dir, "rank.db"), "--cors-origin", f"http://{host}:{port}"])
        print(f"leaderboard: http://{host}:8787/ (pelto-rankd, pid {board.pid})", flush=True)
    else:
        print(f"(a leaderboard for it: pelto-rankd --host 0.0.0.0 --cors-origin http://{host}:{port})", flush=True)
    print(f"serving {a.dir}: open http://{host}:{port}/ on a phone on this network", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        if board:
            board.terminate()
            board.wait()


if __name__ == "__main__":
    main()
