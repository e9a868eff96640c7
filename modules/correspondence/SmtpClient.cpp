#include "SmtpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>
#include <QTimer>

int SmtpClient::stepTimeoutMs = SmtpClient::defaultStepTimeoutMs;

namespace {

const QByteArray crlf("\r\n");
// SMTP lines are at most 1000 octets with their CRLF.
constexpr int maxLineOctets = 998;

bool isAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t'))) return false;
    return true;
}

// One line break per paragraph, CRLF, whatever the text used.
QStringList bodyLines(const QString& body)
{
    QString t = body;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QByteArray quotedPrintableLine(const QByteArray& line)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    int col = 0;
    auto put = [&](const QByteArray& piece) {
        if (col + piece.size() > 75) { // a soft break keeps every line within 76
            out += "=\r\n";
            col = 0;
        }
        out += piece;
        col += piece.size();
    };
    for (int i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line.at(i));
        const bool last = i == line.size() - 1;
        const bool literal =
            (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        if (literal)
            put(QByteArray(1, static_cast<char>(c)));
        else
            put(QByteArray("=") + hex[c >> 4] + hex[c & 15]);
    }
    return out;
}

QByteArray rfc2822Date(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           zone.toLatin1();
}

QByteArray displayName(const QString& name)
{
    if (name.isEmpty()) return QByteArray();
    if (!isAscii(name)) return SmtpClient::encodeHeaderText(name);
    static const QRegularExpression specials(QStringLiteral("[()<>\\[\\]:;@\\\\,.\"]"));
    if (!name.contains(specials)) return name.toLatin1();
    QString quoted = name;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return '"' + quoted.toLatin1() + '"';
}

QString withoutLineBreaks(QString s)
{
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

} // namespace

bool SmtpClient::parseServer(const QString& server, QString* host, quint16* port)
{
    const QString s = server.trimmed();
    QString h = s, p;
    if (s.startsWith(QLatin1Char('['))) {
        const int end = s.indexOf(QLatin1Char(']'));
        if (end < 0) return false;
        h = s.mid(1, end - 1);
        const QString rest = s.mid(end + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) return false;
            p = rest.mid(1);
        }
    } else if (s.count(QLatin1Char(':')) == 1) {
        const int colon = s.indexOf(QLatin1Char(':'));
        h = s.left(colon);
        p = s.mid(colon + 1);
    }
    if (h.isEmpty() || h.contains(QLatin1Char(' '))) return false;
    quint16 number = defaultPort;
    if (!p.isEmpty()) {
        bool ok = false;
        const uint v = p.toUInt(&ok);
        if (!ok || v < 1 || v > 65535) return false;
        number = static_cast<quint16>(v);
    }
    *host = h;
    *port = number;
    return true;
}

QByteArray SmtpClient::encodeHeaderText(const QString& text)
{
    if (isAscii(text)) return text.toLatin1();
    // encoded words of at most 75 characters, never splitting a character's bytes
    QList<QByteArray> words;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty()) return;
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, len).toUtf8();
        if (chunk.size() + bytes.size() > 45) flush();
        chunk += bytes;
        i += len;
    }
    flush();
    return words.join("\r\n ");
}

QByteArray SmtpClient::compose(const Message& m, const QDateTime& now)
{
    const QString fromName = withoutLineBreaks(m.fromName).trimmed();
    const QString subject = withoutLineBreaks(m.subject);
    const QByteArray from = m.fromAddress.toLatin1();
    const QByteArray domain = from.mid(from.indexOf('@') + 1);

    QByteArray body;
    bool eightBit = false, longLine = false;
    QList<QByteArray> lines;
    for (const QString& line : bodyLines(m.body)) {
        QByteArray bytes = line.toUtf8();
        // trailing blanks are not kept reliably by mail systems and mean nothing in a letter
        while (bytes.endsWith(' ') || bytes.endsWith('\t'))
            bytes.chop(1);
        if (!isAscii(line)) eightBit = true;
        if (bytes.size() > maxLineOctets) longLine = true;
        lines << bytes;
    }
    const char* encoding = longLine ? "quoted-printable" : eightBit ? "8bit" : "7bit";
    for (const QByteArray& line : lines)
        body += (longLine ? quotedPrintableLine(line) : line) + crlf;

    QByteArray h;
    h += "Date: " + rfc2822Date(now) + crlf;
    const QByteArray name = displayName(fromName);
    h += "From: " + (name.isEmpty() ? QByteArray() : name + ' ') + '<' + from + '>' + crlf;
    h += "To: " + m.to.toLatin1() + crlf;
    h += "Subject: " + encodeHeaderText(subject) + crlf;
    h += "Message-ID: <" + QByteArray::number(now.toMSecsSinceEpoch()) + '.' +
         QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '@' + domain + '>' +
         crlf;
    h += "MIME-Version: 1.0" + crlf;
    h += "Content-Type: text/plain; charset=UTF-8" + crlf;
    h += QByteArray("Content-Transfer-Encoding: ") + encoding + crlf;
    h += "X-Mailer: Velmarin" + crlf;
    return h + crlf + body;
}

QByteArray SmtpClient::dotStuffed(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size() + 16);
    bool lineStart = true;
    for (char c : data) {
        if (lineStart && c == '.') out += '.';
        out += c;
        lineStart = c == '\n';
    }
    if (!out.endsWith(crlf)) out += crlf;
    return out + ".\r\n";
}

bool SmtpClient::fail(const QString& why)
{
    m_error = why;
    if (m_socket) m_socket->abort();
    return false;
}

bool SmtpClient::waitFor(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection c[] = {
        QObject::connect(m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit),
        QObject::connect(m_socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit),
        QObject::connect(m_socket, &QTcpSocket::bytesWritten, &loop, &QEventLoop::quit),
        QObject::connect(m_socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit),
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit)};
    timer.start(stepTimeoutMs);
    bool ok = false;
    for (;;) {
        if (done()) {
            ok = true;
            break;
        }
        if (!timer.isActive() || m_socket->state() == QAbstractSocket::UnconnectedState) break;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    for (const auto& conn : c)
        QObject::disconnect(conn);
    return ok;
}

bool SmtpClient::readReply(int* code)
{
    // a reply is complete with its line "NNN text" (or "NNN"); "NNN-text" lines go before it
    for (;;) {
        const int eol = m_buffer.indexOf('\n');
        if (eol < 0) {
            if (m_buffer.size() > 4096) return fail(QStringLiteral("reply line too long"));
            if (!waitFor([this] { return m_socket->bytesAvailable() > 0; })) {
                return fail(m_socket->state() == QAbstractSocket::UnconnectedState
                                ? QStringLiteral("connection closed")
                                : QStringLiteral("no reply in time"));
            }
            m_buffer += m_socket->readAll();
            continue;
        }
        const QByteArray line = m_buffer.left(eol).trimmed();
        m_buffer.remove(0, eol + 1);
        bool ok = false;
        const int n = line.left(3).toInt(&ok);
        if (!ok || n < 100 || n > 599 || (line.size() > 3 && line[3] != ' ' && line[3] != '-'))
            return fail(QStringLiteral("malformed reply: ") + QString::fromLatin1(line));
        if (line.size() > 3 && line[3] == '-') continue;
        *code = n;
        return true;
    }
}

bool SmtpClient::write(const QByteArray& data)
{
    if (m_socket->write(data) != data.size()) return fail(QStringLiteral("write failed"));
    if (!waitFor([this] { return m_socket->bytesToWrite() == 0; }))
        return fail(QStringLiteral("could not write in time"));
    return true;
}

bool SmtpClient::command(const QByteArray& line, int expectedFirst, int expectedSecond)
{
    if (!write(line + crlf)) return false;
    int code = 0;
    if (!readReply(&code)) return false;
    if (code != expectedFirst && code != expectedSecond)
        return fail(QStringLiteral("%1 answered %2").arg(QString::fromLatin1(line)).arg(code));
    return true;
}

bool SmtpClient::send(const QString& server, const Message& m)
{
    m_error.clear();
    m_buffer.clear();
    QString host;
    quint16 port = defaultPort;
    if (!parseServer(server, &host, &port)) {
        m_error = QStringLiteral("no mail server");
        return false;
    }
    QTcpSocket socket;
    m_socket = &socket;
    const auto done = qScopeGuard([this] { m_socket = nullptr; });

    socket.connectToHost(host, port);
    if (!waitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }))
        return fail(QStringLiteral("could not connect: ") + socket.errorString());
    int code = 0;
    if (!readReply(&code)) return false;
    if (code != 220) return fail(QStringLiteral("greeting %1").arg(code));

    QString me = QHostInfo::localHostName();
    if (me.isEmpty() || !isAscii(me) || me.contains(QLatin1Char(' ')))
        me = QStringLiteral("localhost");
    const QByteArray from = m.fromAddress.toLatin1(), to = m.to.toLatin1();
    const bool sent =
        command("HELO " + me.toLatin1(), 250) && command("RSET", 250) &&
        command("MAIL FROM:<" + from + '>', 250) && command("RCPT TO:<" + to + '>', 250, 251) &&
        command("DATA", 354) && write(dotStuffed(compose(m, QDateTime::currentDateTime()))) &&
        readReply(&code) && (code == 250 || fail(QStringLiteral("data %1").arg(code)));
    if (!sent) return false;
    // the message is the server's now: a QUIT that goes wrong does not make it unsent
    if (write("QUIT\r\n")) {
        readReply(&code);
        socket.disconnectFromHost();
    }
    socket.abort();
    return true;
}
