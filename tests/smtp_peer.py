#!/usr/bin/env python3
"""An SMTP peer for the e-mail tests, on 127.0.0.1 and a free port.

usage: smtp_peer.py MODE RECORD_FILE [OPTION...]
  ok           answers like a mail server and records each session
  reject-rcpt  answers 550 to RCPT TO
  reject-some  answers 550 to RCPT TO of an address that contains "refuse"
  close        greets, then closes the connection
  close-data   closes the connection in the middle of the message's data
  slow-data    waits a second before taking each message's data (a batch to cancel)
  silent       accepts the connection and never answers
  aiosmtpd     the distribution's aiosmtpd server (exits when it is not installed), with
               the options:
      --starttls     offers STARTTLS and requires it before MAIL
      --tls          implicit TLS from the first byte (as on port 465)
      --auth U:P     requires sign-in as U with the password P (after TLS)
    A certificate for 127.0.0.1, made here with openssl, is written beside RECORD_FILE as
    ca.pem (its own authority).

Prints the port on its first line once it listens. Each session is appended to RECORD_FILE as
one JSON line: the commands in order, and for an accepted message its From, To and Subject
headers (decoded) and its body as the recipient reads it.
"""
import base64
import email
import email.header
import os
import ssl
import subprocess
import email.policy
import json
import socket
import sys
import time


def decoded(value):
    if value is None:
        return None
    return str(email.header.make_header(email.header.decode_header(value)))


def parts(msg):
    """The message as the recipient reads it: the text, the HTML and each attachment."""
    out = {"body": "", "html": None, "attachments": []}
    found_text = False
    for part in msg.walk():
        if part.is_multipart():
            continue
        ctype = part.get_content_type()
        payload = part.get_payload(decode=True) or b""
        filename = part.get_filename()
        if filename:
            out["attachments"].append({
                "filename": filename,
                "type": ctype,
                "base64": base64.b64encode(payload).decode("ascii"),
            })
        elif ctype == "text/plain" and not found_text:
            out["body"] = payload.decode(part.get_content_charset() or "us-ascii")
            out["textType"] = part.get("Content-Type")
            found_text = True
        elif ctype == "text/html":
            out["html"] = payload.decode(part.get_content_charset() or "us-ascii")
    return out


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
                refused = mode == "reject-rcpt" or (mode == "reject-some" and "refuse" in cmd)
                reply("550 5.1.1 no such user" if refused else "250 OK")
            elif verb == "DATA":
                reply("354 end with .")
                raw = []
                while True:
                    if mode == "close-data" and len(raw) == 3:
                        conn.close()
                        raise OSError("closed on purpose")
                    if mode == "slow-data" and not raw:
                        time.sleep(1)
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
                if msg.is_multipart():
                    out.update(parts(msg))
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


def make_certificate(folder):
    cert, key = os.path.join(folder, "ca.pem"), os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
         cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


def serve_aiosmtpd(record, options):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            msg = email.message_from_bytes(envelope.original_content, policy=email.policy.compat32)
            out = {
                "commands": ["MAIL FROM:<%s>" % envelope.mail_from]
                + ["RCPT TO:<%s>" % r for r in envelope.rcpt_tos],
                "from": decoded(msg["From"]),
                "to": decoded(msg["To"]),
                "subject": decoded(msg["Subject"]),
                "rawSubject": msg["Subject"],
                "tls": session.ssl is not None
                or server.transport.get_extra_info("ssl_object") is not None,
                "login": session.auth_data,
            }
            out.update(parts(msg))
            if not msg.is_multipart():
                out["body"] = (msg.get_payload(decode=True) or b"").decode(
                    msg.get_content_charset() or "us-ascii")
            with open(record, "a", encoding="utf-8") as r:
                r.write(json.dumps(out) + "\n")
            return "250 Message accepted for delivery"

    kwargs = {}
    if "--starttls" in options or "--tls" in options:
        context = make_certificate(os.path.dirname(record))
        if "--tls" in options:
            kwargs["ssl_context"] = context
        else:
            kwargs["tls_context"] = context
            kwargs["require_starttls"] = True
    if "--auth" in options:
        user, password = options[options.index("--auth") + 1].split(":", 1)

        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login.decode() == user and auth_data.password.decode() == password
            if ok:
                return AuthResult(success=True, auth_data=auth_data.login.decode())
            return AuthResult(success=False, handled=False,
                              message="535 5.7.8 Authentication credentials invalid")

        kwargs["authenticator"] = authenticator
        kwargs["auth_required"] = True
        kwargs["auth_require_tls"] = "--starttls" in options
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print(port, flush=True)
    while True:
        time.sleep(3600)


def main():
    mode, record = sys.argv[1], sys.argv[2]
    if mode == "aiosmtpd":
        serve_aiosmtpd(record, sys.argv[3:])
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
