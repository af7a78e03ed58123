#include "gateway/KannelGateway.h"

#include "context/Context.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "gateway/GsmTextOnly.h"
#include "sms/GsmText.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

Verdict judge(int status, const QByteArray &body, const QString &failure)
{
    const QString text = QString::fromUtf8(body).trimmed();
    if (status == 0)
        return {GatewayControl::Result::NotSent, ErrorNo::GatewayNoConnection, failure};
    if (status >= 200 && status < 300) {
        // "0: Accepted for delivery", "3: Queued for later delivery".
        return {text.startsWith(QLatin1String("3:")) ? GatewayControl::Result::Queued
                                                     : GatewayControl::Result::Accepted,
                0, text};
    }
    const QString detail = Texts::tr("Kannel ha risposto %1: %2").arg(status).arg(text);
    if (status == 401 || status == 403)
        return {GatewayControl::Result::NotSent, ErrorNo::GatewayBadCredentials, detail};
    if (status == 400 && text.contains(QLatin1String("denied")))
        return {GatewayControl::Result::WrongNumber, 0, detail};
    if (status >= 400 && status < 500)
        return {GatewayControl::Result::NotSent, ErrorNo::GatewayBadParameters, detail};
    return {GatewayControl::Result::NotSent, ErrorNo::GatewayServer, detail};
}

} // namespace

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
    m_reportFields = url.isEmpty() || mask <= 0
        ? QByteArray()
        : "&dlr-mask=" + QByteArray::number(mask) + field("dlr-url", url);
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
    const Verdict v = judge(r.status, r.body, r.failure);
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

void KannelGateway::addSMS(const QString &number, const QString &text, const QString &when)
{
    if (when != QLatin1String("NOW")) {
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
    const QByteArray from = (m_sender.isEmpty() ? QByteArray() : field("from", m_sender)) + m_reportFields;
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
    Verdict failure;
    run(requests, [&](const Request &request, const Reply &reply) {
        const Verdict v = judge(reply.status, reply.body, reply.failure);
        for (const qsizetype i : request.messages) {
            Q_EMIT messageResult(i, v.result);
            if (v.result == Result::WrongNumber)
                Q_EMIT wrongNumber();
        }
        if (v.result == Result::Accepted || v.result == Result::Queued)
            accepted += request.messages.size();
        done += request.messages.size();
        Q_EMIT progress(done, total);
        if (v.error != 0 && failure.error == 0)
            failure = v;
        return failure.error == 0;
    });
    m_queue.clear();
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
    if (!m_nam)
        m_nam = std::make_unique<QNetworkAccessManager>();
    const QByteArray base = QByteArray(m_address.tls ? "https://" : "http://")
        + QUrl::toAce(m_address.host) + ':' + QByteArray::number(m_address.port) + kPath + '?';
    QEventLoop loop;
    qsizetype next = 0;
    int running = 0;
    bool go = true;
    std::function<void()> launch = [&] {
        while (go && running < m_parallel && next < requests.size()) {
            const Request *request = &requests.at(next++);
            QNetworkRequest nr(QUrl::fromEncoded(base + request->query, QUrl::StrictMode));
            nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            QNetworkReply *reply = m_nam->get(nr);
            ++running;
            // A whole request, however slowly it drips, is bounded.
            auto *deadline = new QTimer(reply);
            deadline->setSingleShot(true);
            QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
                reply->setProperty("brioTimedOut", true);
                reply->abort();
            });
            deadline->start(m_timeoutMs);
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, request] {
                Reply r;
                r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                r.body = reply->readAll();
                if (r.status == 0) {
                    r.failure = reply->property("brioTimedOut").toBool()
                        ? Texts::tr("Kannel %1 non ha risposto entro %2 secondi").arg(m_address.host).arg(m_timeoutMs / 1000)
                        : Texts::tr("Kannel %1 non raggiungibile: %2").arg(m_address.host, reply->errorString());
                }
                reply->deleteLater();
                --running;
                if (!done(*request, r))
                    go = false;
                launch();
                if (running == 0)
                    loop.quit();
            });
        }
    };
    launch();
    if (running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace brio
