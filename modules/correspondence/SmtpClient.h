#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// The program's SMTP client, over libcurl: STARTTLS (required, never a silent fall back to
// plain text), implicit TLS or a plain connection as the centre's settings say; the server's
// certificate checked against the system's store and an optional CA file of the centre;
// sign-in with a user name and password (the mechanisms the server offers); a MIME message
// with a plain-text body, an HTML alternative and any number of attachments.
//
// send() blocks its thread and may run on any thread: the callers run it on a worker while
// the window goes on painting. It shows nothing and logs nothing; the password never leaves
// the call except towards the server.
class SmtpClient
{
    Q_DECLARE_TR_FUNCTIONS(SmtpClient)
public:
    // Milliseconds a connection or a server's answer may take; tests shorten it.
    static int stepTimeoutMs;
    static constexpr int defaultStepTimeoutMs = 30000;
    static constexpr quint16 defaultPort = 25;

    enum class Security
    {
        StartTls,
        Tls,
        None
    };
    // The port a security uses when the settings name none: 587, 465, 25.
    static quint16 portFor(Security s);
    // The names kept in the settings ("STARTTLS", "TLS", "NONE"); anything else is StartTls.
    static Security securityFromName(const QString& name);
    static QString securityName(Security s);

    struct Server
    {
        QString address;  // "host", "host:port", "[v6]" or "[v6]:port"
        quint16 port = 0; // 0: the port in address, else the security's port
        Security security = Security::StartTls;
        QString user; // empty: no sign-in
        QString password;
        QString caFile; // a centre's own certification authority, added to the system's
    };

    struct Attachment
    {
        QString fileName;
        QByteArray data;
        QByteArray mimeType = "application/pdf";
    };

    struct Message
    {
        QString fromAddress; // envelope sender and the address of the From header
        QString fromName;    // the From header's display name
        QString to;          // the one recipient
        QString subject;     // may be empty
        QString body;        // plain text; any line ending
        QString html;        // the same letter as HTML; empty: plain text only
        QList<Attachment> attachments;
    };

    enum class Failure
    {
        None,
        Settings,    // no server named, or a port out of range
        PlainSignIn, // a password asked to go over a connection without encryption
        Connect,     // no server answers at that address
        Certificate, // the server's certificate is not trusted
        NoTls,       // the server offers no encryption, or the handshake failed
        SignIn,      // user name or password refused, or sign-in required
        Recipient,   // the server refused the recipient's address
        Refused,     // the server refused the sender or the message
        Timeout,     // the server stopped answering
        Closed,      // the connection was lost
        Cancelled,   // the user stopped it
        Other
    };

    struct Result
    {
        Failure failure = Failure::None;
        int replyCode = 0; // the server's last reply code, 0 when none came
        QString reply;     // the server's last reply line, as it sent it
        QString detail;    // the library's own description (for the log)
        bool ok() const { return failure == Failure::None; }
    };

    // "host", "host:port", "[v6 address]" or "[v6 address]:port". False when no host is named
    // or the port is not a number from 1 to 65535; `*port` is `fallback` when none is named.
    static bool parseServer(const QString& server, QString* host, quint16* port,
                            quint16 fallback = defaultPort);
    // Encodes a header text: as it stands when plain ASCII, else as RFC 2047 encoded words.
    static QByteArray encodeHeaderText(const QString& text);
    // An attachment's file name kept to plain ASCII letters, digits and a few signs, so that
    // every mail program shows it as it is.
    static QString safeFileName(const QString& name);

    // Sends one message. `cancelled` is asked about once a second and more often while data
    // flows; true stops the transfer. Safe to call from any thread.
    static Result send(const Server& server, const Message& m,
                       const std::function<bool()>& cancelled = {});

    // What went wrong, in the user's language, with the server's own answer when it gave one.
    static QString explain(const Result& r);
};
