"""A minimal language server protocol client for the server tests: starts the server, frames
messages with Content-Length headers and collects what the server sends back."""

import json
import os
import subprocess
import threading
import queue


class LspClient:
    """Talks to one server process. `command` is the argument list that starts it."""

    def __init__(self, command, env=None, **popen):
        self.proc = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=env, **popen)
        self.messages = queue.Queue()
        self.next_id = 1
        self.reader = threading.Thread(target=self._read_all, daemon=True)
        self.reader.start()

    def _read_all(self):
        out = self.proc.stdout
        while True:
            length = None
            while True:
                line = out.readline()
                if not line:
                    self.messages.put(None)
                    return
                line = line.rstrip(b"\r\n")
                if not line:
                    break
                name, _, value = line.partition(b":")
                if name.strip().lower() == b"content-length":
                    length = int(value.strip())
            body = out.read(length)
            self.messages.put(json.loads(body.decode("utf-8")))

    def send_raw(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def send_body(self, body):
        self.send_raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def send(self, message):
        message = dict(message, jsonrpc="2.0")
        self.send_body(json.dumps(message).encode("utf-8"))

    def notify(self, method, params=None):
        self.send({"method": method, "params": params if params is not None else {}})

    def request(self, method, params=None, timeout=60):
        """Sends a request and returns its response (the whole message), keeping the
        notifications that came before it."""
        rid = self.next_id
        self.next_id += 1
        self.send({"id": rid, "method": method, "params": params if params is not None else {}})
        return self.wait_for(lambda m: m.get("id") == rid and "method" not in m, timeout)

    def wait_for(self, match, timeout=60):
        self.pending = getattr(self, "pending", [])
        for i, m in enumerate(self.pending):
            if match(m):
                return self.pending.pop(i)
        while True:
            m = self.messages.get(timeout=timeout)
            if m is None:
                raise EOFError("the server closed its output")
            if match(m):
                return m
            self.pending.append(m)

    def diagnostics(self, uri, timeout=60):
        m = self.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                          and m["params"]["uri"] == uri, timeout)
        return m["params"]["diagnostics"]

    def initialize(self, capabilities=None, options=None):
        params = {"processId": os.getpid(), "rootUri": None, "capabilities": capabilities or {}}
        if options is not None:
            params["initializationOptions"] = options
        response = self.request("initialize", params)
        self.notify("initialized")
        return response

    def open(self, uri, text):
        self.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "zelcfg", "version": 1, "text": text}})
        return self.diagnostics(uri)

    def wait(self, timeout=60):
        """Waits for the server to end, closes its pipes and returns its exit status."""
        status = self.proc.wait(timeout)
        self.reader.join(timeout)
        for pipe in (self.proc.stdin, self.proc.stdout, self.proc.stderr):
            try:
                pipe.close()
            except BrokenPipeError:
                pass
        return status

    def stop(self, timeout=60):
        """Closes the input and returns the exit status."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        return self.wait(timeout)
