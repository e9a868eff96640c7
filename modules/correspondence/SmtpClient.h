#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTcpSocket>
#include <functional>

// The program's SMTP client: one plain-text message per connection, without authentication
// or encryption (the centre's server accepts mail from its workstations). Each send connects,
// greets with HELO, resets, gives the sender, the one recipient and the data, then says QUIT.
//
// It runs on the user-interface thread and returns only when the server accepted the message
// or the attempt failed; meanwhile timers and painting go on, keyboard and mouse input waits.
// Every step (connection, each reply, each write) gives up after stepTimeoutMs, so a silent
// server ends in a failure rather than a window that never comes back.
class SmtpClient
{
public:
    // Milliseconds each step may take; tests shorten it.
    static int stepTimeoutMs;
    static constexpr int defaultStepTimeoutMs = 30000;
    static constexpr quint16 defaultPort = 25;

    struct Message
    {
        QString fromAddress; // envelope sender and the address of the From header
        QString fromName;    // the From header's display name
        QString to;          // the one recipient
        QString subject;     // may be empty
        QString body;        // plain text; any line ending
    };

    // "host", "host:port", "[v6 address]" or "[v6 address]:port". False when no host is named
    // or the port is not a number from 1 to 65535.
    static bool parseServer(const QString& server, QString* host, quint16* port);
    // The headers and body as sent after DATA, before dot-stuffing: CRLF line endings, the
    // body declared UTF-8 (8bit, or quoted-printable when a line is too long for SMTP), a
    // subject or display name outside ASCII as RFC 2047 encoded words.
    static QByteArray compose(const Message& m, const QDateTime& now);
    // Doubles the full stop that begins a line and adds the line that ends the data.
    static QByteArray dotStuffed(const QByteArray& data);
    // Encodes a header text: as it stands when plain ASCII, else as encoded words.
    static QByteArray encodeHeaderText(const QString& text);

    // True when the server accepted the message. `server` as for parseServer.
    bool send(const QString& server, const Message& m);
    // What went wrong in the last send (for the developer; the user is told only that it
    // failed).
    QString lastError() const { return m_error; }

private:
    bool fail(const QString& why);
    bool waitFor(const std::function<bool()>& done);
    bool readReply(int* code);
    bool write(const QByteArray& data);
    bool command(const QByteArray& line, int expectedFirst, int expectedSecond = 0);

    QTcpSocket* m_socket = nullptr;
    QByteArray m_buffer;
    QString m_error;
};
