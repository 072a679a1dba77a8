#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 (make web-run): the page's files in SITE_DIR, gzip-
compressed for browsers that take it, as any static web host would. Prints the address to open.

usage: serve.py SITE_DIR [PORT]     (PORT 0: any free port; the address line names it)
"""
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = "."
    compressed = {}  # path -> (mtime, gzip bytes)

    def log_message(self, format, *args):
        if os.environ.get("BT_SERVE_LOG"):
            super().log_message(format, *args)

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def serve(self, body):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        # Only the site's own files, never a path out of it or into the build folders beside it.
        path = os.path.join(self.site, name)
        if "/" in name or name.startswith(".") or not os.path.isfile(path):
            self.send_error(404)
            return
        kind = TYPES.get(os.path.splitext(name)[1])
        if kind is None:
            self.send_error(404)
            return
        with open(path, "rb") as f:
            data = f.read()
        encoding = None
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            mtime = os.path.getmtime(path)
            cached = self.compressed.get(path)
            if not cached or cached[0] != mtime:
                cached = (mtime, gzip.compress(data, 6))
                self.compressed[path] = cached
            data = cached[1]
            encoding = "gzip"
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        # The page is rebuilt under the same names: the browser asks again each time.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve.py: no index.html in {site}: run make web first")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    SiteHandler.site = site
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), SiteHandler)
    print(f"Brick Town is served at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
