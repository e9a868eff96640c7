#!/usr/bin/env python3
"""An SMTP peer for the e-mail tests, on 127.0.0.1 and a free port.

usage: smtp_peer.py MODE RECORD_FILE
  ok           answers like a mail server and records each session
  reject-rcpt  answers 550 to RCPT TO
  close        greets, then closes the connection
  silent       accepts the connection and never answers
  aiosmtpd     the distribution's aiosmtpd server (exits when it is not installed)

Prints the port on its first line once it listens. Each session is appended to RECORD_FILE as
one JSON line: the commands in order, and for an accepted message its From, To and Subject
headers (decoded) and its body as the recipient reads it.
"""
import email
import email.header
import email.policy
import json
import socket
import sys
import time


def decoded(value):
    if value is None:
        return None
    return str(email.header.make_header(email.header.decode_header(value)))


def session(conn, mode, record):
    commands = []
    out = {"commands": commands}
    f = conn.makefile("rb")

    def reply(text):
        conn.sendall(text.encode() + b"\r\n")

    if mode == "silent":
        time.sleep(3600)
        return
    reply("220 peer ESMTP ready")
    if mode == "close":
        conn.close()
        return
    try:
        while True:
            line = f.readline()
            if not line:
                break
            cmd = line.decode("latin-1").rstrip("\r\n")
            commands.append(cmd)
            verb = cmd.split(" ", 1)[0].split(":", 1)[0].upper()
            if verb == "HELO":
                reply("250 peer")
            elif verb == "EHLO":
                reply("250-peer")
                reply("250 8BITMIME")
            elif verb == "RSET":
                reply("250 OK")
            elif verb == "MAIL":
                reply("250 OK")
            elif verb == "RCPT":
                reply("550 no such user" if mode == "reject-rcpt" else "250 OK")
            elif verb == "DATA":
                reply("354 end with .")
                raw = []
                while True:
                    l = f.readline()
                    if not l or l == b".\r\n":
                        break
                    if l.startswith(b"."):
                        l = l[1:]  # the transparency rule: a doubled stop arrives single
                    raw.append(l)
                data = b"".join(raw)
                msg = email.message_from_bytes(data, policy=email.policy.compat32)
                payload = msg.get_payload(decode=True) or b""
                charset = msg.get_content_charset() or "us-ascii"
                out["raw"] = data.decode("utf-8", "replace")
                out["from"] = decoded(msg["From"])
                out["to"] = decoded(msg["To"])
                out["subject"] = decoded(msg["Subject"])
                out["hasSubject"] = "Subject" in msg
                out["contentType"] = msg.get("Content-Type")
                out["body"] = payload.decode(charset)
                reply("250 accepted")
            elif verb == "QUIT":
                with open(record, "a", encoding="utf-8") as r:
                    r.write(json.dumps(out) + "\n")
                reply("221 bye")
                conn.close()
                return
            else:
                reply("500 unknown")
    except OSError:
        pass
    with open(record, "a", encoding="utf-8") as r:
        r.write(json.dumps(out) + "\n")


def serve_aiosmtpd(record):
    from aiosmtpd.controller import Controller

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            msg = email.message_from_bytes(envelope.original_content, policy=email.policy.compat32)
            payload = msg.get_payload(decode=True) or b""
            out = {
                "commands": ["MAIL FROM:<%s>" % envelope.mail_from]
                + ["RCPT TO:<%s>" % r for r in envelope.rcpt_tos],
                "from": decoded(msg["From"]),
                "to": decoded(msg["To"]),
                "subject": decoded(msg["Subject"]),
                "body": payload.decode(msg.get_content_charset() or "us-ascii"),
            }
            with open(record, "a", encoding="utf-8") as r:
                r.write(json.dumps(out) + "\n")
            return "250 Message accepted for delivery"

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Handler(), hostname="127.0.0.1", port=port)
    controller.start()
    print(port, flush=True)
    while True:
        time.sleep(3600)


def main():
    mode, record = sys.argv[1], sys.argv[2]
    if mode == "aiosmtpd":
        serve_aiosmtpd(record)
        return
    srv = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", 0))
    srv.listen(5)
    print(srv.getsockname()[1], flush=True)
    while True:
        conn, _ = srv.accept()
        try:
            session(conn, mode, record)
        finally:
            try:
                conn.close()
            except OSError:
                pass


if __name__ == "__main__":
    main()
