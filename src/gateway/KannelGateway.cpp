#include "gateway/KannelGateway.h"

#include "context/Context.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "gateway/GsmTextOnly.h"
#include "sms/GsmText.h"

#include <QEventLoop>
#include <QHash>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace brio {

namespace {

constexpr auto kPath = "/cgi-bin/sendsms";

// Kannel splits "to" at blanks and silently drops a recipient it cannot
// read; only plain digits are handed to it.
bool isKannelNumber(const QString &number)
{
    if (number.isEmpty() || number.size() > 20)
        return false;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QByteArray field(const char *name, const QString &value)
{
    return QByteArray('&' + QByteArray(name) + '=') + QUrl::toPercentEncoding(value);
}

// What one answer of sendsms means for the messages of its request.
struct Verdict
{
    GatewayControl::Result result = GatewayControl::Result::NotSent;
    int error = 0; // an error number when the send cannot go on
    QString detail;
};

Verdict judge(int status, const QByteArray &body, const QString &failure, bool leftUs)
{
    const QString text = QString::fromUtf8(body.left(200)).trimmed();
    if (status == 0) {
        // A request that never left was not delivered; one that left and
        // got no answer may have been.
        return {leftUs ? GatewayControl::Result::Unknown : GatewayControl::Result::NotSent,
                ErrorNo::GatewayNoConnection, failure};
    }
    const QString detail = Texts::tr("Kannel ha risposto %1: %2").arg(status).arg(text);
    if (status >= 200 && status < 300) {
        // Only smsbox's own answers say that it took the messages:
        // "0: Accepted for delivery", "3: Queued for later delivery". Any
        // other page (a proxy's) says nothing of what became of them.
        if (text.startsWith(QLatin1String("0:")))
            return {GatewayControl::Result::Accepted, 0, text};
        if (text.startsWith(QLatin1String("3:")))
            return {GatewayControl::Result::Queued, 0, text};
        return {GatewayControl::Result::Unknown, ErrorNo::GatewayGeneric,
                Texts::tr("Risposta che non viene da Kannel (%1): l'esito dei messaggi è sconosciuto").arg(detail)};
    }
    if (status == 401 || status == 403)
        return {GatewayControl::Result::NotSent, ErrorNo::GatewayBadCredentials, detail};
    if (status == 400 && text.contains(QLatin1String("denied")))
        return {GatewayControl::Result::WrongNumber, 0, detail};
    if (status >= 400 && status < 500)
        return {GatewayControl::Result::NotSent, ErrorNo::GatewayBadParameters, detail};
    // A server failure may come after smsbox took the messages.
    return {GatewayControl::Result::Unknown, ErrorNo::GatewayServer, detail};
}

// Bounds of an answer of sendsms: a line of text, or an error page.
constexpr qsizetype kMaxHead = 16 * 1024;
constexpr qsizetype kMaxBody = 64 * 1024;

} // namespace

// One HTTP/1.1 connection to smsbox, one exchange at a time, kept open
// between them. It is the program's own because a request that hands
// messages over must never be sent twice: Qt's network layer repeats a
// request by itself when the connection closes before the answer, whatever
// its verb, and by then smsbox may have taken it.
class KannelGateway::Link final : public QObject
{
public:
    explicit Link(const Address &address)
        : m_address(address)
    {
    }

    // Who hears the answers, for one run of requests.
    void setDone(std::function<void(Link &)> done) { m_done = std::move(done); }

    // Sends `target` (path and query); the answer comes through `done`.
    void start(const QByteArray &target)
    {
        reply = {};
        reply.leftUs = false;
        m_in.clear();
        m_headDone = false;
        m_length = -1;
        m_busy = true;
        m_request = "GET " + target + " HTTP/1.1\r\nHost: " + QUrl::toAce(m_address.host) + ':'
            + QByteArray::number(m_address.port) + "\r\nConnection: keep-alive\r\n\r\n";
        const bool ready = m_socket && m_socket->state() == QAbstractSocket::ConnectedState
            && (!m_address.tls || m_socket->isEncrypted()) && m_keepAlive;
        if (ready)
            return write();
        open();
    }

    // The deadline passed: the exchange ends without an answer.
    void abandon(const QString &why)
    {
        if (!m_busy)
            return;
        reply.failure = why;
        reply.status = 0;
        m_keepAlive = false;
        end();
    }

    bool busy() const { return m_busy; }

    Reply reply;

private:
    void open()
    {
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
        }
        m_socket = new QSslSocket(this);
        m_keepAlive = true;
        connect(m_socket, &QSslSocket::readyRead, this, &Link::readable);
        connect(m_socket, &QSslSocket::disconnected, this, &Link::closed);
        connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) { closed(); });
        if (m_address.tls) {
            connect(m_socket, &QSslSocket::encrypted, this, &Link::write);
            m_socket->connectToHostEncrypted(m_address.host, m_address.port);
        } else {
            connect(m_socket, &QSslSocket::connected, this, &Link::write);
            m_socket->connectToHost(m_address.host, m_address.port);
        }
    }

    void write()
    {
        if (!m_busy || m_request.isEmpty())
            return;
        // From here on the request may reach smsbox.
        reply.leftUs = true;
        m_socket->write(std::exchange(m_request, {}));
    }

    void readable()
    {
        m_in += m_socket->readAll();
        if (!m_busy)
            return; // nothing was asked: dropped
        if (!m_headDone) {
            const qsizetype end = m_in.indexOf("\r\n\r\n");
            if (end < 0) {
                if (m_in.size() > kMaxHead)
                    return fail(Texts::tr("intestazioni della risposta oltre %1 byte").arg(kMaxHead));
                return;
            }
            const QList<QByteArray> lines = m_in.left(end).split('\n');
            const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
            bool ok = false;
            const int status = statusLine.value(1).toInt(&ok);
            if (!statusLine.first().startsWith("HTTP/1.") || !ok || status < 100 || status > 599)
                return fail(Texts::tr("risposta non HTTP"));
            reply.status = status;
            m_keepAlive = statusLine.first() == "HTTP/1.1";
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed().toLower();
                if (name == "content-length")
                    m_length = value.toLongLong(&ok);
                else if (name == "connection")
                    m_keepAlive = value == "keep-alive";
                else if (name == "transfer-encoding")
                    return fail(Texts::tr("risposta a pezzi non attesa"));
            }
            if (m_length > kMaxBody)
                return fail(Texts::tr("risposta oltre %1 byte").arg(kMaxBody));
            m_in.remove(0, end + 4);
            m_headDone = true;
            if (m_length < 0)
                m_keepAlive = false; // the body ends with the connection
        }
        if (m_in.size() > kMaxBody)
            return fail(Texts::tr("risposta oltre %1 byte").arg(kMaxBody));
        if (m_length >= 0 && m_in.size() >= m_length) {
            reply.body = m_in.left(m_length);
            end();
        }
    }

    void closed()
    {
        if (!m_busy)
            return;
        m_in += m_socket->readAll();
        if (m_headDone && m_length < 0) {
            reply.body = m_in;
            return end();
        }
        const QAbstractSocket::SocketError e = m_socket->error();
        // Refused, unknown host, a refused certificate: nothing left us.
        if (e == QAbstractSocket::ConnectionRefusedError || e == QAbstractSocket::HostNotFoundError
            || e == QAbstractSocket::SslHandshakeFailedError || !reply.leftUs)
            reply.leftUs = false;
        fail(Texts::tr("Kannel %1 non raggiungibile: %2").arg(m_address.host, m_socket->errorString()), false);
    }

    void fail(const QString &why, bool prefixed = true)
    {
        reply.status = 0;
        reply.failure = prefixed ? Texts::tr("Kannel %1: %2").arg(m_address.host, why) : why;
        m_keepAlive = false;
        end();
    }

    void end()
    {
        m_busy = false;
        m_request.clear();
        if (!m_keepAlive && m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
            m_socket = nullptr;
        }
        if (m_done)
            m_done(*this);
    }

    Address m_address;
    std::function<void(Link &)> m_done;
    QSslSocket *m_socket = nullptr;
    QByteArray m_request;
    QByteArray m_in;
    bool m_busy = false;
    bool m_headDone = false;
    bool m_keepAlive = true;
    qint64 m_length = -1;
};

bool KannelGateway::handles(const QString &url)
{
    const QString u = url.trimmed();
    return u.startsWith(QLatin1String("kannel://"), Qt::CaseInsensitive)
        || u.startsWith(QLatin1String("kannels://"), Qt::CaseInsensitive);
}

KannelGateway::Address KannelGateway::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString path = url.path();
    if (!url.isValid() || (scheme != QLatin1String("kannel") && scheme != QLatin1String("kannels"))
        || url.host().isEmpty() || (!path.isEmpty() && path != QLatin1String("/")) || url.hasQuery()
        || url.hasFragment())
        throw Error(ErrorNo::GatewayBadParameters,
                    Texts::tr("Indirizzo del gateway Kannel non valido (atteso kannel://utente:password@host:porta)"));
    Address a;
    a.host = url.host();
    a.tls = scheme == QLatin1String("kannels");
    a.port = quint16(url.port(kDefaultPort));
    a.user = url.userName(QUrl::FullyDecoded);
    a.password = url.password(QUrl::FullyDecoded);
    return a;
}

KannelGateway::KannelGateway(const Address &address, int timeoutSeconds, int parallel, const QString &sender,
                             QObject *parent)
    : GatewayControl(parent)
    , m_address(address)
    , m_user(address.user)
    , m_password(address.password)
    , m_sender(sender)
    , m_timeoutMs((timeoutSeconds > 0 ? timeoutSeconds : 20) * 1000)
    , m_parallel(std::clamp(parallel, 1, kMaxParallel))
{
}

KannelGateway::~KannelGateway() = default;

void KannelGateway::setDeliveryReports(const QString &url, int mask)
{
    m_reportUrl = mask > 0 ? url : QString();
    m_reportMask = mask;
}

void KannelGateway::setReportToken(const QString &token)
{
    m_reportToken = token;
}

bool KannelGateway::postsReports() const
{
    return !m_reportUrl.isEmpty();
}

QByteArray KannelGateway::reportFields() const
{
    if (m_reportUrl.isEmpty())
        return {};
    QString url = m_reportUrl;
    // Kannel fills in %p (the recipient) and %d (the report's type) for
    // each message; the token names the send.
    if (!m_reportToken.isEmpty())
        url += QLatin1Char(url.contains(QLatin1Char('?')) ? '&' : '?') + QStringLiteral("t=%1&n=%p&s=%d").arg(m_reportToken);
    return "&dlr-mask=" + QByteArray::number(m_reportMask) + field("dlr-url", url);
}

void KannelGateway::setUserName(const QString &user)
{
    // Nobody logged in: the account written in the address stays.
    m_user = user.isEmpty() ? m_address.user : user;
}

QString KannelGateway::userName() const
{
    return m_user;
}

void KannelGateway::setPassword(const QString &password)
{
    m_password = password.isEmpty() ? m_address.password : password;
}

void KannelGateway::setAuthenticated(bool)
{
    // Kannel checks the account on every request.
}

void KannelGateway::setAppCode(const QString &)
{
    // Kannel has no use for it.
}

bool KannelGateway::isDemo()
{
    return false;
}

qint64 KannelGateway::getCredit()
{
    // Kannel checks the account before the parameters: a request that names
    // no receiver sends nothing, and answers 403 for a wrong account, 400 for
    // a right one.
    const Reply r = call(accountQuery());
    const Verdict v = judge(r.status, r.body, r.failure, r.leftUs);
    if (v.error == ErrorNo::GatewayBadCredentials || v.error == ErrorNo::GatewayNoConnection
        || v.error == ErrorNo::GatewayServer)
        throw Error(v.error, v.detail);
    return kUnknownCredit;
}

QString KannelGateway::getVersion()
{
    return QStringLiteral("%1 (Kannel %2)").arg(programVersionText(), m_address.host);
}

bool KannelGateway::schedules() const
{
    return false;
}

GatewayControl::TextLimits KannelGateway::textLimits() const
{
    return {maxParts(), true};
}

void KannelGateway::addSMS(const QString &number, const QString &text, const SendTime &when)
{
    if (!when.isNow()) {
        m_queue.clear();
        throw Error(ErrorNo::GatewayDate, Texts::tr("Kannel non programma invii differiti"));
    }
    if (text != m_sendableText) {
        try {
            requireSendable(text, textLimits());
        } catch (const Error &) {
            m_queue.clear();
            throw;
        }
        m_sendableText = text;
    }
    m_queue.append({number, text});
}

QByteArray KannelGateway::accountQuery() const
{
    QByteArray q = field("username", m_user) + field("password", m_password);
    q.remove(0, 1); // the first field has no '&'
    return q;
}

QList<KannelGateway::Request> KannelGateway::plan(QList<qsizetype> &refused) const
{
    QList<Request> requests;
    const QByteArray account = accountQuery();
    const QByteArray from = (m_sender.isEmpty() ? QByteArray() : field("from", m_sender)) + reportFields();
    QString text;
    QByteArray textFields;
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        const Message &m = m_queue.at(i);
        if (!isKannelNumber(m.number)) {
            refused.append(i);
            continue;
        }
        const bool sameText = !requests.isEmpty() && m.text == text;
        if (!sameText) {
            text = m.text;
            textFields = field("text", text) + "&charset=UTF-8" + (smsSize(text).coding == SmsCoding::Gsm7 ? "" : "&coding=2");
        }
        if (!sameText || requests.last().messages.size() >= kPerRequest) {
            Request r;
            r.query = account + from + textFields + "&to=";
            requests.append(r);
        } else {
            requests.last().query += '+';
        }
        requests.last().query += m.number.toLatin1();
        requests.last().messages.append(i);
    }
    return requests;
}

void KannelGateway::transmit()
{
    const qsizetype total = m_queue.size();
    if (total == 0)
        return;
    QList<qsizetype> refused;
    const QList<Request> requests = plan(refused);
    qsizetype done = 0;
    for (const qsizetype i : std::as_const(refused)) {
        Q_EMIT messageResult(i, Result::WrongNumber);
        Q_EMIT wrongNumber();
        ++done;
    }
    Q_EMIT progress(done, total);

    qsizetype accepted = 0;
    qsizetype unknown = 0;
    Verdict failure;
    run(requests, [&](const Request &request, const Reply &reply) {
        const Verdict v = judge(reply.status, reply.body, reply.failure, reply.leftUs);
        for (const qsizetype i : request.messages) {
            Q_EMIT messageResult(i, v.result);
            if (v.result == Result::WrongNumber)
                Q_EMIT wrongNumber();
        }
        if (v.result == Result::Accepted || v.result == Result::Queued)
            accepted += request.messages.size();
        else if (v.result == Result::Unknown)
            unknown += request.messages.size();
        done += request.messages.size();
        Q_EMIT progress(done, total);
        if (v.error != 0 && failure.error == 0)
            failure = v;
        return failure.error == 0;
    });
    m_queue.clear();
    if (failure.error != 0 && unknown > 0)
        throw Error(failure.error, Texts::tr("%1 (accettati %2 messaggi su %3, %4 con esito sconosciuto)")
                                       .arg(failure.detail)
                                       .arg(accepted)
                                       .arg(total)
                                       .arg(unknown));
    if (failure.error != 0)
        throw Error(failure.error, Texts::tr("%1 (accettati %2 messaggi su %3)").arg(failure.detail).arg(accepted).arg(total));
}

void KannelGateway::closeConnection()
{
    // Every request has been answered in transmit().
}

KannelGateway::Reply KannelGateway::call(const QByteArray &query)
{
    Reply out;
    run({Request{{}, query}}, [&out](const Request &, const Reply &r) {
        out = r;
        return true;
    });
    return out;
}

void KannelGateway::run(const QList<Request> &requests,
                        const std::function<bool(const Request &, const Reply &)> &done)
{
    const QByteArray base = QByteArray(kPath) + '?';
    QEventLoop loop;
    qsizetype next = 0;
    int running = 0;
    bool go = true;
    std::function<void()> launch;
    QHash<Link *, const Request *> current;
    const auto answered = [&](Link &link) {
        const Request *request = current.take(&link);
        if (!request)
            return;
        --running;
        // Handed on later: the link may be reused from inside `done`.
        QMetaObject::invokeMethod(&loop, [&, request, reply = link.reply] {
            if (!done(*request, reply))
                go = false;
            launch();
            if (running == 0)
                loop.quit();
        }, Qt::QueuedConnection);
    };
    while (qsizetype(m_links.size()) < m_parallel)
        m_links.push_back(std::make_unique<Link>(m_address));
    for (const auto &link : m_links)
        link->setDone(answered);
    std::vector<std::unique_ptr<QTimer>> deadlines;
    launch = [&] {
        for (const auto &link : m_links) {
            if (!go || next >= requests.size())
                return;
            if (link->busy() || current.contains(link.get()))
                continue;
            const Request *request = &requests.at(next++);
            current.insert(link.get(), request);
            ++running;
            // A whole request, however slowly it drips, is bounded.
            auto deadline = std::make_unique<QTimer>();
            deadline->setSingleShot(true);
            Link *l = link.get();
            QObject::connect(deadline.get(), &QTimer::timeout, l, [this, l, request, &current] {
                if (current.value(l) == request)
                    l->abandon(Texts::tr("Kannel %1 non ha risposto entro %2 secondi").arg(m_address.host).arg(m_timeoutMs / 1000));
            });
            deadline->start(m_timeoutMs);
            deadlines.push_back(std::move(deadline));
            link->start(base + request->query);
        }
    };
    launch();
    if (running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The connections stay open for the next call; their answers no longer
    // reach this one.
    for (const auto &link : m_links)
        link->setDone({});
}

} // namespace brio
