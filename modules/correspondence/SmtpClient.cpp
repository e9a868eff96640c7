/*
 * Sends one e-mail message through libcurl's SMTP support and turns the outcome into a Failure
 * with the server's reply. send parses the server address and refuses sign-in without encryption.
 * It then sets TLS, certificate checks, timeouts and the EHLO name, builds the headers and a MIME
 * body (text, an optional HTML alternative, base64 attachments) and performs the transfer. A Trace
 * shared by the debug and progress callbacks records the server's replies and the last command
 * verb, and polls the caller's cancel function. classify maps curl's code and the recorded refusal
 * to a Failure, and explain turns that Failure into a translated sentence.
 */
#include "SmtpClient.h"

#include <QDateTime>
#include <QHostInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>
#include <mutex>

// One timeout shared by every send; send uses it as milliseconds for the connection and rounds it
// up to whole seconds for server replies and stalls.
int SmtpClient::stepTimeoutMs = SmtpClient::defaultStepTimeoutMs;

namespace {

const QByteArray crlf("\r\n");

// Only printable ASCII and tab pass. For example, "Zoé" fails because é is above 0x7e, so a name
// like that is encoded.
bool isAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t'))) return false;
    return true;
}

// Removing CR and LF keeps each value put into a header on that header's own line.
QString withoutLineBreaks(QString s)
{
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// One line per paragraph, CRLF, whatever the text used; trailing blanks go (mail systems do
// not keep them reliably, and they mean nothing in a letter).
QByteArray bodyBytes(const QString& body)
{
    QString t = body;
    // CRLF pairs are turned into LF before lone CRs. In the other order, "\r\n" would become two
    // LFs and add a blank line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out;
    for (const QString& line : t.split(QLatin1Char('\n'))) {
        QByteArray bytes = line.toUtf8();
        while (bytes.endsWith(' ') || bytes.endsWith('\t'))
            bytes.chop(1);
        // Every line ends in CRLF, the last one included, so an empty body gives a single CRLF.
        out += bytes + crlf;
    }
    return out;
}

QByteArray rfc2822Date(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    // The offset is in seconds, so dividing by 60 gives minutes. For example, 19800 s becomes 330
    // min and then "+0530", and -10800 s becomes "-0300".
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale keeps day and month names in English ("Mon", "Jan") whatever the user's
    // language.
    return QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           zone.toLatin1();
}

QByteArray displayName(const QString& name)
{
    // An empty name gives nothing, and the From header then holds only the bracketed address.
    if (name.isEmpty()) return QByteArray();
    if (!isAscii(name)) return SmtpClient::encodeHeaderText(name);
    static const QRegularExpression specials(QStringLiteral("[()<>\\[\\]:;@\\\\,.\"]"));
    // A name with one of these specials is quoted, with backslashes and quotes escaped first. For
    // example, Dupont, Jean becomes "Dupont, Jean".
    if (!name.contains(specials)) return name.toLatin1();
    QString quoted = name;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return '"' + quoted.toLatin1() + '"';
}

void globalInit()
{
    static std::once_flag once;
    // curl_global_init must run before any handle is made; call_once runs it a single time even
    // when sends start from several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// This lets one unique_ptr type free each kind of curl object with its matching function.
struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// What the dialogue showed of itself: the server's replies and the verb of the last command
// sent (never its arguments: AUTH carries the password).
struct Trace
{
    QByteArray lastReply;
    QByteArray lastVerb;
    // the first refusal and the command it answered (a QUIT's reply comes after it)
    QByteArray errorReply;
    QByteArray errorVerb;
    // This points at send's cancel function, which outlives the transfer the callbacks run in.
    const std::function<bool()>* cancelled = nullptr;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* t = static_cast<Trace*>(user);
    if (type == CURLINFO_HEADER_IN) {
        const QByteArray line = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
        // Lines shorter than a three-digit code do not replace the last reply.
        if (line.size() >= 3) t->lastReply = line;
        bool ok = false;
        // Only the first reply with a code of 400 or more is kept, together with the verb it
        // answered, so later replies do not overwrite it.
        if (t->errorReply.isEmpty() && line.left(3).toInt(&ok) >= 400 && ok) {
            t->errorReply = line;
            t->errorVerb = t->lastVerb;
        }
    } else if (type == CURLINFO_HEADER_OUT) {
        const QByteArray line(data, static_cast<qsizetype>(size));
        int end = 0;
        // The verb stops at a space, colon or CR. For example, "MAIL FROM:<a@b>" gives MAIL and
        // "AUTH PLAIN …" gives AUTH, so arguments are never stored.
        while (end < line.size() && line[end] != ' ' && line[end] != ':' && line[end] != '\r')
            ++end;
        t->lastVerb = line.left(end).toUpper();
    }
    // The debug callback must return 0.
    return 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* t = static_cast<Trace*>(user);
    // Returning non-zero makes curl stop the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // classify reports as Cancelled. Both a null pointer and an empty function mean the send
    // cannot be cancelled.
    return t->cancelled && *t->cancelled && (*t->cancelled)() ? 1 : 0;
}

// The server's "NNN text" line split into its code and its text.
int replyCode(const QByteArray& line)
{
    bool ok = false;
    const int n = line.left(3).toInt(&ok);
    // For example, "535 5.7.8 …" gives 535, while "abc" or "999 x" gives 0.
    return ok && n >= 200 && n <= 599 ? n : 0;
}

SmtpClient::Failure classify(CURLcode rc, const Trace& t, int code)
{
    using F = SmtpClient::Failure;
    // Success and cancellation are decided before any reply is looked at.
    if (rc == CURLE_OK) return F::None;
    if (rc == CURLE_ABORTED_BY_CALLBACK) return F::Cancelled;
    // the server's own refusal says best what went wrong
    if (code >= 400 && rc != CURLE_PEER_FAILED_VERIFICATION) {
        if (t.errorVerb == "AUTH" || code == 530 || code == 535) return F::SignIn;
        if (t.errorVerb == "RCPT") return F::Recipient;
        return F::Refused;
    }
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return F::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return F::Certificate;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return F::NoTls;
    case CURLE_LOGIN_DENIED:
        return F::SignIn;
    case CURLE_OPERATION_TIMEDOUT:
        return F::Timeout;
    default:
        break;
    }
    if (code >= 400) {
        if (t.errorVerb == "AUTH" || code == 530 || code == 535) return F::SignIn;
        if (t.errorVerb == "RCPT") return F::Recipient;
        return F::Refused;
    }
    // These curl codes mean the dialogue broke off without a refusal.
    if (rc == CURLE_GOT_NOTHING || rc == CURLE_RECV_ERROR || rc == CURLE_SEND_ERROR ||
        rc == CURLE_WEIRD_SERVER_REPLY || rc == CURLE_PARTIAL_FILE)
        return F::Closed;
    return F::Other;
}

} // namespace

quint16 SmtpClient::portFor(Security s)
{
    // 587, 465 and 25 are the usual submission, implicit-TLS and plain SMTP ports.
    switch (s) {
    case Security::StartTls:
        return 587;
    case Security::Tls:
        return 465;
    case Security::None:
        break;
    }
    return 25;
}

SmtpClient::Security SmtpClient::securityFromName(const QString& name)
{
    // Case and surrounding spaces are ignored. Anything other than TLS or NONE, an empty name
    // included, gives StartTls.
    const QString n = name.trimmed().toUpper();
    if (n == QLatin1String("TLS")) return Security::Tls;
    if (n == QLatin1String("NONE")) return Security::None;
    return Security::StartTls;
}

QString SmtpClient::securityName(Security s)
{
    // This writes the same three names securityFromName reads.
    switch (s) {
    case Security::StartTls:
        break;
    case Security::Tls:
        return QStringLiteral("TLS");
    case Security::None:
        return QStringLiteral("NONE");
    }
    return QStringLiteral("STARTTLS");
}

bool SmtpClient::parseServer(const QString& server, QString* host, quint16* port, quint16 fallback)
{
    // The accepted forms are "host", "host:port", "[v6]" and "[v6]:port". An unbracketed address
    // with several colons is taken whole as the host. For example, "smtp.example.org:2525" gives
    // port 2525, and "[::1]" gives host ::1 with the fallback port. host and port are written only
    // on success.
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
    // A space, slash or @ rejects the host, for example when a URL or an e-mail address was typed.
    if (h.isEmpty() || h.contains(QLatin1Char(' ')) || h.contains(QLatin1Char('/')) ||
        h.contains(QLatin1Char('@')))
        return false;
    quint16 number = fallback;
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
    // Plain ASCII text is sent unchanged.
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
        // A surrogate pair is taken as one character, so the bytes of a character outside the BMP
        // are never split.
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, len).toUtf8();
        // 45 bytes encode to 60 base64 characters. With "=?UTF-8?B?" (10) and "?=" (2), each word
        // is at most 72 characters.
        if (chunk.size() + bytes.size() > 45) flush();
        chunk += bytes;
        i += len;
    }
    flush();
    // Words are joined by CRLF and a space, which folds them onto continuation lines of the same
    // header.
    return words.join("\r\n ");
}

QString SmtpClient::safeFileName(const QString& name)
{
    // Compatibility decomposition separates accents from their letters. For example, "Rapport /
    // Été.pdf" becomes "Rapport _ Ete.pdf": the marks are dropped and the slash becomes an
    // underscore.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    for (QChar c : decomposed) {
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            out += c;
        else if (c == QLatin1Char(' ') || (u < 0x80 && !c.isMark()))
            out += QLatin1Char(u == ' ' ? ' ' : '_');
    }
    out = out.simplified();
    // A name with nothing left after filtering, such as one made only of non-Latin letters,
    // becomes "document".
    return out.isEmpty() ? QStringLiteral("document") : out;
}

SmtpClient::Result SmtpClient::send(const Server& server, const Message& m,
                                    const std::function<bool()>& cancelled)
{
    Result r;
    QString host;
    quint16 port = 0;
    // An explicit port in the settings wins; otherwise the security's usual port is used.
    const quint16 fallback = server.port ? server.port : portFor(server.security);
    if (!parseServer(server.address, &host, &port, fallback)) {
        r.failure = Failure::Settings;
        return r;
    }
    if (server.port && !server.address.contains(QLatin1Char(':'))) port = server.port;
    // a password never travels in clear: sign-in needs STARTTLS or TLS
    if (server.security == Security::None && !server.user.isEmpty()) {
        r.failure = Failure::PlainSignIn;
        return r;
    }
    globalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        r.failure = Failure::Other;
        r.detail = QStringLiteral("curl_easy_init failed");
        return r;
    }
    CURL* c = curl.get();
    // A host that still contains a colon is an IPv6 literal and is bracketed in the URL.
    const bool v6 = host.contains(QLatin1Char(':'));
    // TLS uses smtps for encryption from the first byte. The other two use smtp, where USE_SSL
    // decides whether the connection is upgraded with STARTTLS.
    const QByteArray url = (server.security == Security::Tls ? "smtps://" : "smtp://") +
                           (v6 ? '[' + host.toUtf8() + ']' : host.toUtf8()) + ':' +
                           QByteArray::number(port);
    // Restricting the protocols keeps the URL from selecting anything but SMTP.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // This stops libcurl from using signals for its timeouts, which matters when send runs off the
    // main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // STARTTLS is required: a server that does not offer it is a failure, never plain text
    curl_easy_setopt(
        c, CURLOPT_USE_SSL,
        static_cast<long>(server.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    // The peer certificate must verify and match the host name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = server.caFile.trimmed().toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());

    const QByteArray user = server.user.toUtf8(), password = server.password.toUtf8();
    // A password is set only with a user name; an empty user means no sign-in.
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    // The milliseconds are rounded up to whole seconds, never below 1. For example, 30000 gives
    // 30, 1500 gives 2 and 0 gives 1.
    const long seconds = qMax(1, (stepTimeoutMs + 999) / 1000);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(stepTimeoutMs));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // a transfer that stalls (a server that stops reading) gives up as a silent server does
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, seconds);

    QString me = QHostInfo::localHostName();
    // An unusable local name is replaced by localhost so the EHLO greeting stays one ASCII word.
    if (me.isEmpty() || !isAscii(me) || me.contains(QLatin1Char(' ')))
        me = QStringLiteral("localhost");
    const QByteArray ehlo = '/' + me.toLatin1();
    // the URL's path is the name the client gives in its EHLO greeting
    const QByteArray urlWithName = url + ehlo;
    curl_easy_setopt(c, CURLOPT_URL, urlWithName.constData());

    const QByteArray from = m.fromAddress.trimmed().toLatin1();
    const QByteArray to = m.to.trimmed().toLatin1();
    const QByteArray mailFrom = '<' + from + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());
    const QByteArray rcptTo = '<' + to + '>';
    // The message has exactly one recipient.
    std::unique_ptr<curl_slist, CurlDeleter> rcpt(curl_slist_append(nullptr, rcptTo.constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray name = displayName(withoutLineBreaks(m.fromName).trimmed());
    const QByteArray domain = from.mid(from.indexOf('@') + 1);
    // The Message-ID joins the send time in milliseconds and a random 64-bit hex number, which
    // makes a repeat unlikely.
    const QList<QByteArray> headerLines = {
        "Date: " + rfc2822Date(now),
        "From: " + (name.isEmpty() ? QByteArray() : name + ' ') + '<' + from + '>',
        "To: " + to,
        "Subject: " + encodeHeaderText(withoutLineBreaks(m.subject)),
        "Message-ID: <" + QByteArray::number(now.toMSecsSinceEpoch()) + '.' +
            QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '@' + domain + '>',
        "X-Mailer: Velmarin"};
    curl_slist* headers = nullptr;
    for (const QByteArray& h : headerLines)
        headers = curl_slist_append(headers, h.constData());
    std::unique_ptr<curl_slist, CurlDeleter> headerList(headers);
    // With a MIME post, libcurl sends this list as the message's top-level headers.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    // the message: the text (with its HTML alternative), then each attachment
    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    const QByteArray text = bodyBytes(m.body);
    const auto addText = [](curl_mime* into, const QByteArray& data, const char* type) {
        curl_mimepart* part = curl_mime_addpart(into);
        curl_mime_data(part, data.constData(), static_cast<size_t>(data.size()));
        curl_mime_type(part, type);
        // Quoted-printable keeps mostly-ASCII letters readable and their lines short.
        curl_mime_encoder(part, "quoted-printable");
    };
    if (m.html.isEmpty()) {
        addText(mime.get(), text, "text/plain; charset=UTF-8");
    } else {
        curl_mime* alt = curl_mime_init(c);
        addText(alt, text, "text/plain; charset=UTF-8");
        // Plain text comes first and HTML last, since a multipart/alternative reader shows the
        // last part it can display.
        addText(alt, m.html.toUtf8(), "text/html; charset=UTF-8");
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_subparts(part, alt); // owned by the message from here
        curl_mime_type(part, "multipart/alternative");
        curl_slist* inline_ = curl_slist_append(nullptr, "Content-Disposition: inline");
        // The final 1 hands the header list to the part, which frees it.
        curl_mime_headers(part, inline_, 1);
    }
    for (const Attachment& a : m.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        // Each attachment is base64 encoded, with its file name passed through safeFileName.
        curl_mime_data(part, a.data.constData(), static_cast<size_t>(a.data.size()));
        curl_mime_type(part, a.mimeType.constData());
        curl_mime_filename(part, safeFileName(a.fileName).toLatin1().constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    Trace trace;
    trace.cancelled = &cancelled;
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L); // the debug function below gets the dialogue
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &trace);
    // Progress must be switched on for curl to call the progress function that checks for
    // cancellation.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &trace);
    // curl writes its detailed error here; when it stays empty, the generic text for the code is
    // used instead.
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);

    const CURLcode rc = curl_easy_perform(c);
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    r.replyCode = static_cast<int>(code);
    // A recorded refusal takes priority over the last reply, so a QUIT sent after the failure does
    // not hide what was refused.
    if (!trace.errorReply.isEmpty()) {
        r.replyCode = replyCode(trace.errorReply);
        r.reply = QString::fromUtf8(trace.errorReply);
    } else {
        // When curl reports no code, the code is read from the last reply line.
        if (!r.replyCode) r.replyCode = replyCode(trace.lastReply);
        r.reply = QString::fromUtf8(trace.lastReply);
    }
    // detail is filled even on success, from curl's text for CURLE_OK.
    r.detail = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    r.failure = classify(rc, trace, r.replyCode);
    return r;
}

QString SmtpClient::explain(const Result& r)
{
    QString why;
    // Settings, PlainSignIn and Cancelled return at once. The other failures add the server's
    // answer when its code is 400 or more; for example, SignIn with "535 Authentication failed"
    // gives two lines.
    switch (r.failure) {
    case Failure::None:
        return QString();
    case Failure::Settings:
        return tr("The mail server's name or port in the settings is not valid.");
    case Failure::PlainSignIn:
        return tr("A password is never sent without encryption: choose STARTTLS or TLS in the "
                  "mail settings, or leave the user name empty.");
    case Failure::Connect:
        why = tr("No mail server answers at that address and port.");
        break;
    case Failure::Certificate:
        why = tr("The mail server's certificate is not trusted by this computer (give the "
                 "centre's certificate file in the settings if it has its own).");
        break;
    case Failure::NoTls:
        why = tr("The mail server offers no encrypted connection with these settings (check "
                 "the security and the port).");
        break;
    case Failure::SignIn:
        why = tr("The mail server refused the user name or the password.");
        break;
    case Failure::Recipient:
        why = tr("The mail server refused the recipient's address.");
        break;
    case Failure::Refused:
        why = tr("The mail server refused the message.");
        break;
    case Failure::Timeout:
        why = tr("The mail server stopped answering.");
        break;
    case Failure::Closed:
        why = tr("The connection to the mail server was lost.");
        break;
    case Failure::Cancelled:
        return tr("Sending was cancelled.");
    case Failure::Other:
        why = tr("The message could not be sent.");
        break;
    }
    if (!r.reply.isEmpty() && r.replyCode >= 400)
        why += QLatin1Char('\n') + tr("The server answered: %1").arg(r.reply);
    return why;
}
