"""A cross-promotion service on the loopback (docs/cross-promotion.md). Its video is none, so the tile shows its still."""

import json
import threading
from contextlib import contextmanager
from http.server import BaseHTTPRequestHandler, HTTPServer


class _Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        self._answer(b"no video")

    def do_POST(self):
        self.rfile.read(int(self.headers["Content-Length"]))
        material = dict(adId=1, videoHash="sample", videoUrl=f"http://{self.headers['Host']}/video")
        material |= dict(url="https://example.com", title="Sky Hoppers", description="Bounce to the moon and back!")
        advert = dict(siteId=1, adsetId=1, frequencyDuration=3600, frequencyLimit=9, material=material)
        data = ["Moregame_home"] if self.path.endswith("appLaunch") else advert
        self._answer(json.dumps({"code": 0, "data": data}).encode())

    def _answer(self, body):
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


@contextmanager
def promotion_service():
    """Yields its address."""
    with HTTPServer(("127.0.0.1", 0), _Handler) as server:
        threading.Thread(target=server.serve_forever).start()
        try:
            yield f"http://127.0.0.1:{server.server_port}"
        finally:
            server.shutdown()
