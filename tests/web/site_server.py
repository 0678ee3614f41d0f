"""A static web server for the built site on loopback, on a free port, that a test can stop.

Besides the site it serves the files of an extra folder under /extra/ (scripts a test writes),
and it counts the bytes it sends (the benchmark's download figures).
"""

import functools
import http.server
import os
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".txt": "text/plain",
    }

    def __init__(self, *args, site, extra, **kwargs):
        self._extra = extra
        super().__init__(*args, directory=site, **kwargs)

    def translate_path(self, path):
        if self._extra and path.startswith("/extra/"):
            name = os.path.basename(path.split("?", 1)[0])
            return os.path.join(self._extra, name)
        return super().translate_path(path)

    def copyfile(self, source, outputfile):
        start = source.tell()
        super().copyfile(source, outputfile)
        self.server.count_sent(self.path, source.tell() - start)

    def log_message(self, *args):
        pass


class _CountingServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self._lock = threading.Lock()
        self.sent = {}  # path → bytes sent, over every request for it

    def count_sent(self, path, size):
        with self._lock:
            self.sent[path] = self.sent.get(path, 0) + size


class SiteServer:
    def __init__(self, site, extra=None):
        handler = functools.partial(_Handler, site=site, extra=extra)
        self._server = _CountingServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def bytes_sent(self):
        """Bytes sent per path since the server started (or since the last reset)."""
        return dict(self._server.sent)

    def reset_count(self):
        self._server.sent = {}

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()
