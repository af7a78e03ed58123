#pragma once

#include "gateway/GatewayControl.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace brio {

// The driver for a Kannel smsbox (its sendsms HTTP interface), named by
// "kannel://user:password@host:port" or "kannels://" for TLS. Kannel tells
// nothing about credit, demo accounts or versions, and does not schedule:
// deferred messages are refused here and held by the program's own queue.
// A send goes out as requests of up to kPerRequest recipients sharing one
// text, at most `parallel` of them at a time; each recipient's outcome is
// reported through messageResult(), also when the send fails half-way.
class KannelGateway final : public GatewayControl
{
    Q_OBJECT
public:
    static constexpr qsizetype kPerRequest = 200;
    static constexpr int kMaxParallel = 6; // Qt's connections per host
    static constexpr quint16 kDefaultPort = 13013;

    struct Address
    {
        QString host;
        quint16 port = kDefaultPort;
        bool tls = false;
        QString user;     // used while nobody has logged in
        QString password;
    };

    // Throws Error 28376 when the address is not one this driver takes.
    static Address parse(const QString &url);
    static bool handles(const QString &url);

    KannelGateway(const Address &address, int timeoutSeconds, int parallel, const QString &sender,
                  QObject *parent = nullptr);
    ~KannelGateway() override;

    // Asks Kannel to post the delivery reports in `mask` to `url` (its %-codes
    // are Kannel's); an empty url asks for none. With a send's token the
    // program's own fields follow: the token, the recipient and the type.
    void setDeliveryReports(const QString &url, int mask);
    void setReportToken(const QString &token) override;
    bool postsReports() const override;

    void setUserName(const QString &user) override;
    QString userName() const override;
    void setPassword(const QString &password) override;
    void setAuthenticated(bool authenticated) override;
    void setAppCode(const QString &code) override;
    bool isDemo() override;
    qint64 getCredit() override;
    QString getVersion() override;
    bool schedules() const override;
    // Kannel splits a long text and the phone joins it; Kannel cannot be
    // asked for its sendsms-user max-messages, so the setting stands for it.
    TextLimits textLimits() const override;
    void addSMS(const QString &number, const QString &text, const SendTime &when) override;
    void transmit() override;
    void closeConnection() override;

private:
    struct Message
    {
        QString number;
        QString text;
    };
    struct Request
    {
        QList<qsizetype> messages; // indexes into the queue
        QByteArray query;
    };
    struct Reply
    {
        int status = 0;     // 0: no HTTP answer
        QByteArray body;
        QString failure;    // why there was no answer
        bool leftUs = true; // the request may have reached Kannel
    };

    QByteArray accountQuery() const;
    QByteArray reportFields() const;
    QList<Request> plan(QList<qsizetype> &refused) const;
    // Sends the requests, at most m_parallel at a time; `done` hears each
    // answer and returns false to launch no more.
    void run(const QList<Request> &requests, const std::function<bool(const Request &, const Reply &)> &done);
    Reply call(const QByteArray &query); // one request, waited for

    Address m_address;
    QString m_user;
    QString m_password;
    QString m_sender;
    QString m_reportUrl;
    QString m_reportToken;
    int m_reportMask = 0;
    int m_timeoutMs;
    int m_parallel;
    QList<Message> m_queue;
    class Link;
    std::vector<std::unique_ptr<Link>> m_links; // kept open between calls
    QString m_sendableText; // the last text found sendable
};

} // namespace brio
