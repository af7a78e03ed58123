// BrioSMS against a real Kannel (bearerbox, smsbox and the fake SMSC started
// by the ctest fixture): the login check, a send from the command line and
// one from the main window, each message to be found in the fake SMSC's log
// exactly once with its text intact. A loopback stand-in for smsbox shows a
// send cut short and taken up again.
#include "SendFixture.h"

#include "gateway/GatewayFactory.h"
#include "gateway/KannelGateway.h"
#include "history/DeliveryReports.h"
#include "history/SentHistory.h"
#include "mock/Program.h"
#include "mock/TestEnv.h"
#include "mock/Widgets.h"
#include "refserver/ReferenceServer.h"
#include "store/Database.h"
#include "ui/main/MainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <algorithm>

using namespace brio;
using namespace brio::test;

namespace {

const QString kGsm160 = QStringLiteral("Riunione spostata a giovedì alle 18:30 in sala B. Portate il verbale di "
                                       "marzo, le ricevute e 5€ per la cena. Confermate con un SMS entro domani, grazie!!");
// ’ is outside GSM 03.38: the whole text goes as UCS-2, 70 characters.
const QString kUcs70 = QStringLiteral("L’appuntamento è confermato per le 9, portate i documenti. Ciao, Anna!");
const QString kAccents = QStringLiteral("Caffè più tardi? Così è, perché sì: à è é ì ò ù");
const QString kEuro = QStringLiteral("Totale 12€ [sconto] {ok} ~5% |fine|");

QString work()
{
    return qEnvironmentVariable("BRIOSMS_KANNEL_WORK");
}

// The Kannel of the fixture, or nothing when this machine has none.
std::optional<quint16> kannelPort()
{
    QFile ports(QDir(work()).filePath(QStringLiteral("ports")));
    if (!ports.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QRegularExpression re(QStringLiteral("SENDSMS_PORT=(\\d+)"));
    const auto m = re.match(QString::fromLatin1(ports.readAll()));
    return m.hasMatch() ? std::optional<quint16>(quint16(m.captured(1).toUInt())) : std::nullopt;
}

QString fromUtf16Be(const QByteArray &raw)
{
    QString text;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        text += QChar(char16_t((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
    return text;
}

// Every message the fake SMSC received, as (recipient, text); the parts of a
// concatenated message joined, as the phone joins them, once all are there.
QList<QPair<QString, QString>> delivered()
{
    QList<QPair<QString, QString>> out;
    QFile log(QDir(work()).filePath(QStringLiteral("fakesmsc.log")));
    if (!log.open(QIODevice::ReadOnly))
        return out;
    // "Got message N: <from to text DATA>" or "... ucs-2 DATA" with DATA
    // URL-encoded UTF-16BE; a part "... udh UDH data DATA", UDH 05 00 03
    // reference total number.
    const QRegularExpression re(QStringLiteral("Got message \\d+: <(\\S+) (\\S+) (text|ucs-2) (.*)>$"));
    const QRegularExpression partRe(QStringLiteral("Got message \\d+: <(\\S+) (\\S+) udh (\\S+) data (.*)>$"));
    QHash<QString, QMap<int, QByteArray>> parts; // by recipient and reference
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (const auto p = partRe.match(QString::fromUtf8(line)); p.hasMatch()) {
            const QByteArray udh = QByteArray::fromPercentEncoding(p.captured(3).toLatin1());
            if (udh.size() != 6 || udh[1] != 0 || udh[2] != 3)
                continue;
            const QString key = p.captured(2) + QLatin1Char('/') + QString::number(uchar(udh[3]));
            QMap<int, QByteArray> &got = parts[key];
            got.insert(uchar(udh[5]), QByteArray::fromPercentEncoding(p.captured(4).toLatin1().replace('+', ' ')));
            if (got.size() < uchar(udh[4]))
                continue;
            QByteArray whole;
            for (const QByteArray &data : std::as_const(got))
                whole += data;
            parts.remove(key);
            // Kannel hands a UCS-2 part over as UTF-16BE, a GSM one as UTF-8,
            // which has no bytes below the line feed.
            const bool utf16 = std::any_of(whole.cbegin(), whole.cend(), [](char c) { return uchar(c) < 0x0A; });
            out.append({p.captured(2), utf16 ? fromUtf16Be(whole) : QString::fromUtf8(whole)});
            continue;
        }
        const auto m = re.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        QString text = m.captured(4);
        if (m.captured(3) == QLatin1String("ucs-2"))
            text = fromUtf16Be(
                QByteArray::fromPercentEncoding(line.mid(line.indexOf(" ucs-2 ") + 7).chopped(1).replace('+', ' ')));
        out.append({m.captured(2), text});
    }
    return out;
}

// Waits (bounded) until the fake SMSC has printed `count` messages more than
// `before`, then returns them.
QList<QPair<QString, QString>> deliveredAfter(qsizetype before, qsizetype count)
{
    QList<QPair<QString, QString>> all;
    for (int i = 0; i < 200; ++i) {
        all = delivered();
        if (all.size() >= before + count)
            break;
        QTest::qWait(50);
    }
    QTest::qWait(300); // a duplicate would come right after
    return delivered().mid(before);
}

KannelGateway::Address address(quint16 port, const QString &user, const QString &password)
{
    KannelGateway::Address a;
    a.host = QStringLiteral("127.0.0.1");
    a.port = port;
    a.user = user;
    a.password = password;
    return a;
}

// As from cron: no display at all, the settings option before the command.
ProgramRun runProgram(const QStringList &args, const QString &home, const QString &gateway, const QByteArray &input = {})
{
    return Program(home)
        .set(QStringLiteral("BRIOSMS_GATEWAY"), gateway)
        .run(QStringList{QStringLiteral("--settings"), home + QStringLiteral(".ini")} + args, input);
}

} // namespace

class TestKannel : public QObject
{
    Q_OBJECT

private:
    quint16 m_port = 0;

private Q_SLOTS:
    void initTestCase();
    void loginCheckSendsNothing();
    void commandLineSend();
    void deliveryReportsAsked();
    void deliveryReportsReachTheHistory();
    void mainWindowSend();
    void longTextsArriveWhole();
    void sendCutShortIsTakenUpAgain();
    void answerOutcomes_data();
    void answerOutcomes();
    void overlappingDueRunsHandOverOnce();
};

void TestKannel::initTestCase()
{
    const auto port = kannelPort();
    if (!port && QFile::exists(QDir(work()).filePath(QStringLiteral("unavailable"))))
        QSKIP("Kannel is not installed");
    QVERIFY2(port, "the kannel_start fixture has not run");
    m_port = *port;
}

void TestKannel::loginCheckSendsNothing()
{
    // Kannel checks the account before the parameters.
    QNetworkAccessManager nam;
    const auto status = [&](const QString &user, const QString &password) {
        QUrl url(QStringLiteral("http://127.0.0.1:%1/cgi-bin/sendsms").arg(m_port));
        url.setQuery(QUrlQuery{{QStringLiteral("username"), user}, {QStringLiteral("password"), password}});
        QNetworkReply *reply = nam.get(QNetworkRequest(url));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    QCOMPARE(status(QStringLiteral("tester"), QStringLiteral("sbagliata")), 403);
    QCOMPARE(status(QStringLiteral("tester"), QStringLiteral("foobar")), 400);

    const qsizetype before = delivered().size();
    KannelGateway wrong(address(m_port, QStringLiteral("tester"), QStringLiteral("sbagliata")), 10, 4, QString());
    try {
        wrong.getCredit();
        QFAIL("a wrong password was accepted");
    } catch (const Error &e) {
        QCOMPARE(e.number(), ErrorNo::GatewayBadCredentials);
    }
    KannelGateway right(address(m_port, QStringLiteral("tester"), QStringLiteral("foobar")), 10, 4, QString());
    QCOMPARE(right.getCredit(), GatewayControl::kUnknownCredit);
    QTest::qWait(300);
    QCOMPARE(delivered().size(), before);
}

void TestKannel::commandLineSend()
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("BrioSMS"));
    const QString gateway = QStringLiteral("kannel://tester:foobar@127.0.0.1:%1").arg(m_port);
    const qsizetype before = delivered().size();

    const QStringList to{QStringLiteral("--to"), QStringLiteral("+393331110001"), QStringLiteral("--to"),
                         QStringLiteral("+393471110002")};
    ProgramRun r = runProgram(QStringList{QStringLiteral("send")} + to + QStringList{QStringLiteral("--text"), kAccents},
                       home, gateway);
    QCOMPARE(r.code, 0);
    // As from cron: a send that went through says nothing.
    QVERIFY2(r.errText().isEmpty(), qPrintable(r.errText()));
    // The text from standard input.
    r = runProgram(QStringList{QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+393331110001"),
                               QStringLiteral("-")},
                   home, gateway, (kUcs70 + QLatin1Char('\n')).toUtf8());
    QCOMPARE(r.code, 0);

    // What a script must see: a wrong number stops before anything is sent,
    // and a password on the command line is refused.
    r = runProgram({QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+39333"), QStringLiteral("--text"),
                    QStringLiteral("x")},
                   home, gateway);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.errText().contains(QStringLiteral("Il numero del destinatario non è corretto")), qPrintable(r.errText()));
    r = runProgram({QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+393331110001"),
                    QStringLiteral("--text"), QStringLiteral("x"), QStringLiteral("--gateway"), gateway},
                   home, QString());
    QCOMPARE(r.code, 1);

    const auto got = deliveredAfter(before, 3);
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.count({QStringLiteral("393331110001"), kAccents}), 1);
    QCOMPARE(got.count({QStringLiteral("393471110002"), kAccents}), 1);
    QCOMPARE(got.count({QStringLiteral("393331110001"), kUcs70}), 1);
}

void TestKannel::deliveryReportsAsked()
{
    // Asked only of the requests that send; Kannel reads the address back
    // percent-decoded, its %-codes intact.
    ReferenceServer smsbox;
    smsbox.setHandler("/cgi-bin/sendsms", [](const HttpRequest &) { return HttpResponse{202, "0: Accepted for delivery"}; });
    KannelGateway gateway(address(smsbox.port(), QStringLiteral("tester"), QStringLiteral("foobar")), 5, 1, QString());
    const QString url = QStringLiteral("http://127.0.0.1:9/dlr?to=%p&stato=%d");
    gateway.setDeliveryReports(url, 8);
    QCOMPARE(gateway.getCredit(), GatewayControl::kUnknownCredit);
    gateway.addSMS(QStringLiteral("393331110009"), QStringLiteral("con ricevuta"), SendTime::now());
    gateway.transmit();
    gateway.closeConnection();
    const QList<HttpRequest> requests = smsbox.requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(!requests.first().query.contains("dlr"));
    const QUrlQuery sent(QString::fromLatin1(requests.last().query));
    QCOMPARE(sent.queryItemValue(QStringLiteral("dlr-mask")), QStringLiteral("8"));
    QCOMPARE(sent.queryItemValue(QStringLiteral("dlr-url"), QUrl::FullyDecoded), url);
    // A send's token and the program's own fields follow the address.
    gateway.setReportToken(QStringLiteral("0123456789abcdef0123456789abcdef"));
    gateway.addSMS(QStringLiteral("393331110009"), QStringLiteral("con ricevuta"), SendTime::now());
    gateway.transmit();
    const QUrlQuery withToken(QString::fromLatin1(smsbox.requests().last().query));
    QCOMPARE(withToken.queryItemValue(QStringLiteral("dlr-url"), QUrl::FullyDecoded),
             url + QStringLiteral("&t=0123456789abcdef0123456789abcdef&n=%p&s=%d"));
}

// BrioSMS -> Kannel -> SMPP -> a simulated operator that acknowledges and
// then sends receipts (undeliverable for +393470000009) -> Kannel -> the
// receiver of "briosms reports" -> the history. Started by the kannel_dlr
// fixture, all on loopback.
void TestKannel::deliveryReportsReachTheHistory()
{
    const QDir dlr(qEnvironmentVariable("BRIOSMS_DLR_WORK"));
    QFile portsFile(dlr.filePath(QStringLiteral("ports")));
    if (!portsFile.open(QIODevice::ReadOnly) && QFile::exists(dlr.filePath(QStringLiteral("unavailable"))))
        QSKIP("Kannel, node or the npm package smpp are not available");
    QVERIFY2(portsFile.isOpen(), "the dlr_start fixture has not run");
    const QString ports = QString::fromLatin1(portsFile.readAll());
    const auto port = [&](const char *name) {
        return QRegularExpression(QLatin1String(name) + QStringLiteral("=(\\d+)")).match(ports).captured(1);
    };
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("BrioSMS"));
    QFile ini(home + QStringLiteral(".ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Reports]\nPort=" + port("RECEIVER_PORT").toLatin1() + '\n');
    ini.close();
    const QString gateway = QStringLiteral("kannel://tester:foobar@127.0.0.1:%1").arg(port("SENDSMS_PORT"));
    // The book exists before the receiver opens it.
    QCOMPARE(runProgram({QStringLiteral("history")}, home, gateway).code, 0);

    QProcess receiver;
    receiver.setReadChannel(QProcess::StandardError);
    Program(home).start(receiver, {QStringLiteral("--settings"), home + QStringLiteral(".ini"), QStringLiteral("reports")});
    QByteArray said;
    while (!said.contains("In ascolto") && receiver.waitForReadyRead(30000))
        said += receiver.readAllStandardError();
    QVERIFY2(said.contains("In ascolto"), said.constData());

    const ProgramRun sent = runProgram({QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+393331110001"),
                                 QStringLiteral("--to"), QStringLiteral("+393470000009"), QStringLiteral("--text"),
                                 QStringLiteral("Arrivato?")},
                                home, gateway);
    QCOMPARE(sent.code, 0);

    // Until both final reports are written (bounded).
    const auto states = [&] {
        QStringList out;
        auto db = Database::open(QDir(home).filePath(QStringLiteral("BrioSMS.MDB")));
        const QList<SentEntry> sends = readSends(*db, {});
        if (sends.isEmpty())
            return out;
        for (const SentRecipient &r : readSentRecipients(*db, sends.first().id))
            out << r.number + QLatin1Char(' ') + deliveryWord(r.outcome, r.report);
        return out;
    };
    const QStringList expected{QStringLiteral("+393331110001 consegnato"), QStringLiteral("+393470000009 non consegnato")};
    QElapsedTimer waited;
    waited.start();
    while (states() != expected && waited.elapsed() < 60000)
        QTest::qWait(200);
    QCOMPARE(states(), expected);

    receiver.terminate();
    QVERIFY(receiver.waitForFinished(30000));
    QCOMPARE(receiver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(receiver.exitCode(), 0);
    auto db = Database::open(QDir(home).filePath(QStringLiteral("BrioSMS.MDB")));
    const SentEntry e = readSends(*db, {}).first();
    QCOMPARE((QList<qint64>{e.accepted, e.delivered, e.failed, e.waiting}), (QList<qint64>{2, 1, 1, 0}));
}

void TestKannel::mainWindowSend()
{
    TestEnv env;
    env.session.setServerChecksDone(true);
    env.ctx->makeGateway = makeGatewayFactory(QStringLiteral("kannel://127.0.0.1:%1").arg(m_port), env.dataFolder(),
                                              *env.settings);
    MainWindow w(*env.ctx);
    env.windows.loginWith(QStringLiteral("tester"), QStringLiteral("foobar"));
    const qsizetype before = delivered().size();

    for (const QString &text : {kGsm160, kEuro, kUcs70}) {
        child<QComboBox>(w, "cb_prefisso")->setCurrentText(QStringLiteral("333"));
        child<QLineEdit>(w, "txt_numero")->setText(QStringLiteral("2220001"));
        child<QPushButton>(w, "cmd_singolo_aggiungi")->click();
        child<QComboBox>(w, "cb_prefisso")->setCurrentText(QStringLiteral("347"));
        child<QLineEdit>(w, "txt_numero")->setText(QStringLiteral("2220002"));
        child<QPushButton>(w, "cmd_singolo_aggiungi")->click();
        child<QPlainTextEdit>(w, "txt_messaggio")->setPlainText(text);
        env.prompter.clear();
        env.prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmd_invia")->click();
        QCOMPARE(env.prompter.last().text, QStringLiteral("Messaggio inoltrato con successo"));
    }
    QCOMPARE(env.windows.loginShown, 1);
    QCOMPARE(w.statusPanel(2)->text(), QStringLiteral("Credito residuo: —"));

    auto got = deliveredAfter(before, 6);
    QCOMPARE(got.size(), 6);
    for (const QString &text : {kGsm160, kEuro, kUcs70}) {
        QCOMPARE(got.count({QStringLiteral("393332220001"), text}), 1);
        QCOMPARE(got.count({QStringLiteral("393472220002"), text}), 1);
    }

    // Kannel cannot schedule: a deferred send waits in the book, and goes
    // out once its time has come, here by the command for cron.
    const QString later = QStringLiteral("Promemoria differito");
    child<QComboBox>(w, "cb_prefisso")->setCurrentText(QStringLiteral("333"));
    child<QLineEdit>(w, "txt_numero")->setText(QStringLiteral("2220003"));
    child<QPushButton>(w, "cmd_singolo_aggiungi")->click();
    child<QPlainTextEdit>(w, "txt_messaggio")->setPlainText(later);
    child<QRadioButton>(w, "opt_invio_differito")->setChecked(true);
    child<QLineEdit>(w, "msk_data")->setText(QStringLiteral("15-06-2026"));
    child<QLineEdit>(w, "msk_ora")->setText(QStringLiteral("11:00"));
    env.prompter.clear();
    env.prompter.answer(Answer::Yes);
    child<QPushButton>(w, "cmd_invia")->click();
    QVERIFY(env.prompter.last().text.startsWith(QStringLiteral("Il gateway non programma gli invii")));
    QTest::qWait(300);
    QCOMPARE(delivered().size(), before + 6);
    const QString gateway = QStringLiteral("kannel://tester:foobar@127.0.0.1:%1").arg(m_port);
    for (int i = 0; i < 2; ++i) // the second finds nothing left to do
        QCOMPARE(runProgram({QStringLiteral("send"), QStringLiteral("--due")}, env.dataFolder(), gateway).code, 0);
    got = deliveredAfter(before + 6, 1);
    QCOMPARE(got, (QList<QPair<QString, QString>>{{QStringLiteral("393332220003"), later}}));
}

// Kannel splits a long text into concatenated parts for the phone to join;
// past its sendsms-user max-messages (3 here, and so the setting) it would
// cut the text short, so such a text is refused before anything is sent.
void TestKannel::longTextsArriveWhole()
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("BrioSMS"));
    QFile ini(home + QStringLiteral(".ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Gateway]\nMaxParts=3\n");
    ini.close();
    const QString gateway = QStringLiteral("kannel://tester:foobar@127.0.0.1:%1").arg(m_port);
    const QString long400 =
        QStringLiteral("Riunione di giovedì alle 18:30 in sala [B]: portate il verbale e 5€ per la cena. ")
            .repeated(5)
            .left(400);
    const QString cyrillic200 = QStringLiteral("Встреча в четверг в 18:30, принесите документы. ").repeated(5).left(199)
        + QStringLiteral("😀");
    QCOMPARE(long400.size(), 400);
    QCOMPARE(cyrillic200.size(), 201); // 200 characters, the last outside the BMP
    const qsizetype before = delivered().size();
    const auto send = [&](const QString &text, const QStringList &extra = {}) {
        return runProgram(QStringList{QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+393331110005"),
                                      QStringLiteral("--text"), text}
                              + extra,
                          home, gateway);
    };

    const ProgramRun dry = runProgram({QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("+393331110005"),
                                       QStringLiteral("--to"), QStringLiteral("+393471110006"), QStringLiteral("--text"),
                                       long400, QStringLiteral("--dry-run")},
                                      home, gateway);
    QCOMPARE(dry.code, 0);
    QCOMPARE(dry.out.trimmed(), QByteArray("6"));

    QCOMPARE(send(long400).code, 0);
    QCOMPARE(send(cyrillic200).code, 0);
    const ProgramRun tooLong = send(QString(460, QLatin1Char('x')));
    QCOMPARE(tooLong.code, 2);
    QVERIFY2(tooLong.errText().contains(QStringLiteral("Il messaggio occupa 4 SMS")), qPrintable(tooLong.errText()));

    const auto got = deliveredAfter(before, 2);
    QCOMPARE(got, (QList<QPair<QString, QString>>{{QStringLiteral("393331110005"), long400},
                                                   {QStringLiteral("393331110005"), cyrillic200}}));
}

// smsbox refuses the second of two requests: the user learns how many went
// out, and the same send again goes only to the others.
void TestKannel::sendCutShortIsTakenUpAgain()
{
    ReferenceServer smsbox;
    QAtomicInt broken = 1;
    smsbox.setHandler("/cgi-bin/sendsms", [&](const HttpRequest &request) {
        HttpResponse r{202, "0: Accepted for delivery"};
        if (request.query.contains("&to=39347") && broken.loadAcquire() == 1)
            r = HttpResponse{400, "Missing receiver number"};
        return r;
    });
    KannelGateway gateway(address(smsbox.port(), QStringLiteral("tester"), QStringLiteral("foobar")), 5, 1, QString());
    SendFixture f(&gateway);
    f.logIn();
    Transaction tx(f.env.db());
    for (int i = 0; i < KannelGateway::kPerRequest; ++i)
        f.addTypedNumber(QStringLiteral("+39333%1").arg(i, 7, 10, QLatin1Char('0')));
    for (int i = 0; i < 10; ++i)
        f.addTypedNumber(QStringLiteral("+39347%1").arg(i, 7, 10, QLatin1Char('0')));
    tx.commit();

    QCOMPARE(f.sendAnswering(), SendProcedure::Outcome::Failed);
    QVERIFY(f.env.prompter.texts().contains(
        QStringLiteral("Inoltrati 200 messaggi su 210. Inviando di nuovo lo stesso messaggio, andrà soltanto ai "
                       "destinatari che non l'hanno ricevuto.")));
    f.verifyMessageKept(210);

    f.env.prompter.clear();
    broken.storeRelease(0);
    QCOMPARE(f.sendAnswering(), SendProcedure::Outcome::Sent);
    QVERIFY(f.env.prompter.texts().contains(
        QStringLiteral("Questo messaggio è già stato inoltrato a 200 destinatari su 210 in un invio interrotto: ora va "
                       "soltanto ai 10 restanti.")));
    QList<QByteArray> to; // of each request that sent something
    for (const HttpRequest &r : smsbox.requests()) {
        if (const qsizetype at = r.query.indexOf("&to="); at >= 0)
            to << r.query.mid(at + 4).split('&').first();
    }
    QCOMPARE(to.count(to.first()), 1); // the 200 once
    QCOMPARE(to.first().split('+').size(), 200);
    QCOMPARE(to.last().split('+').size(), 10);
    QCOMPARE(f.env.db().scalar(QStringLiteral("SELECT count(*) FROM tab_invii")), 1);
    QCOMPARE(f.env.db().scalar(QStringLiteral("SELECT count(*) FROM tab_invii_dest WHERE Esito = 'A'")), 210);
}

namespace {

// The "to" field of every request that handed messages over.
QList<QByteArray> handOvers(const ReferenceServer &smsbox)
{
    QList<QByteArray> to;
    for (const HttpRequest &r : smsbox.requests()) {
        if (const qsizetype at = r.query.indexOf("&to="); at >= 0)
            to << r.query.mid(at + 4).split('&').first();
    }
    return to;
}

} // namespace

// What each answer of smsbox means for the messages of its request. Only
// smsbox's own acceptance counts; a request that may have reached it is sent
// once, never again by the network layer, and its messages are recorded as
// unknown, which the same send again leaves out unless the user says so.
void TestKannel::answerOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("fault"); // applied after smsbox took the request
    QTest::addColumn<QString>("outcome");
    const QByteArray accepted = "0: Accepted for delivery";
    QTest::newRow("accepted") << 202 << accepted << int(Fault::None) << "accettato";
    QTest::newRow("queued") << 202 << QByteArray("3: Queued for later delivery") << int(Fault::None) << "in coda";
    QTest::newRow("closed after accepting") << 202 << accepted << int(Fault::CloseEarly) << "esito sconosciuto";
    QTest::newRow("reset after accepting") << 202 << accepted << int(Fault::Reset) << "esito sconosciuto";
    QTest::newRow("no answer within the time-out") << 202 << accepted << int(Fault::Hang) << "esito sconosciuto";
    QTest::newRow("a proxy's page") << 200 << QByteArray("<html><body>Benvenuto</body></html>") << int(Fault::None)
                                    << "esito sconosciuto";
    QTest::newRow("server error") << 503 << QByteArray("Temporal failure, try again later.") << int(Fault::None)
                                  << "esito sconosciuto";
    QTest::newRow("account refused") << 403 << QByteArray("Authorization failed for sendsms") << int(Fault::None)
                                     << "non inviato";
}

void TestKannel::answerOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, fault);
    QFETCH(QString, outcome);
    ReferenceServer smsbox;
    smsbox.setHandler("/cgi-bin/sendsms", [&](const HttpRequest &request) {
        if (!request.query.contains("&to="))
            return HttpResponse{400, "Missing receiver number"}; // the account check
        return HttpResponse{status, body, Fault(fault)};
    });
    KannelGateway gateway(address(smsbox.port(), QStringLiteral("tester"), QStringLiteral("foobar")), 1, 2, QString());
    SendFixture f(&gateway);
    f.logIn();
    f.addTypedNumber(QStringLiteral("+393331110001"));
    f.addTypedNumber(QStringLiteral("+393471110002"));

    const bool delivered = outcome == QLatin1String("accettato") || outcome == QLatin1String("in coda");
    QCOMPARE(f.sendAnswering(), delivered ? SendProcedure::Outcome::Sent : SendProcedure::Outcome::Failed);
    QCOMPARE(handOvers(smsbox), QList<QByteArray>{"393331110001+393471110002"});
    QCOMPARE(historyOfOnlySend(f.env.db()),
             (QStringList{QStringLiteral("+393331110001 ") + outcome, QStringLiteral("+393471110002 ") + outcome}));
    if (outcome != QLatin1String("esito sconosciuto"))
        return;
    QCOMPARE(readSends(f.env.db(), {}).first().unknown, 2);

    // The same message again: asked whether to include them, the user keeps
    // the default, and nothing is handed over twice.
    f.env.prompter.clear();
    f.env.prompter.answer({Answer::Yes, Answer::No});
    QCOMPARE(f.send.run(), SendProcedure::Outcome::Sent);
    QCOMPARE(f.env.prompter.shown.at(1).buttons, Buttons::YesNoDefaultNo);
    QVERIFY(f.env.prompter.shown.at(1).text.startsWith(QStringLiteral("Di 2 destinatari su 2 non si sa")));
    QCOMPARE(handOvers(smsbox).size(), 1);
    QCOMPARE(readSends(f.env.db(), {}).size(), 1);
}

// Two runs of "send --due" at once, the second started while the first is
// handing over: each held message goes out once.
void TestKannel::overlappingDueRunsHandOverOnce()
{
    ReferenceServer smsbox;
    smsbox.setHandler("/cgi-bin/sendsms", [](const HttpRequest &request) {
        if (!request.query.contains("&to="))
            return HttpResponse{400, "Missing receiver number"};
        return HttpResponse{202, "0: Accepted for delivery"};
    });
    TestEnv env;
    KannelGateway gateway(address(smsbox.port(), QStringLiteral("tester"), QStringLiteral("foobar")), 5, 2, QString());
    const QList<Recipient> recipients{{QStringLiteral("+393331110001"), QString()}, {QStringLiteral("+393471110002"), QString()}};
    for (int i = 0; i < 3; ++i)
        SendLog::open(env.db(), gateway, QStringLiteral("Promemoria %1").arg(i), SendTime::at(QDateTime(QDate(2020, 1, 1), QTime(10, 0))),
                      recipients, env.clock.now(), SendLog::State::Held);

    QProcess second;
    const QString log = QDir(env.dataFolder()).filePath(QStringLiteral("BrioSMS.log"));
    const auto waited = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("send lock: another send");
    };
    bool launched = false;
    const auto started = QObject::connect(&gateway, &GatewayControl::progress, [&] {
        if (std::exchange(launched, true))
            return;
        Program(env.dataFolder())
            .set(QStringLiteral("BRIOSMS_GATEWAY"), QStringLiteral("kannel://tester:foobar@127.0.0.1:%1").arg(smsbox.port()))
            .start(second, {QStringLiteral("--settings"), env.dataFolder() + QStringLiteral(".ini"), QStringLiteral("send"),
                            QStringLiteral("--due")});
        // Until it waits for this run (its log says so), or has done all it would do.
        QElapsedTimer clock;
        clock.start();
        while (!waited() && second.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            second.waitForFinished(20);
    });
    QCOMPARE(SendLog::deliverDue(env.db(), gateway, env.clock.now()), 3);
    QObject::disconnect(started);
    QVERIFY(second.waitForFinished(30000));
    QVERIFY(waited());
    QCOMPARE(second.exitCode(), 0);
    // Nothing was left for it: a run from cron that did nothing is silent.
    QCOMPARE(second.readAllStandardError(), QByteArray());

    const QList<QByteArray> to = handOvers(smsbox);
    QCOMPARE(to, QList<QByteArray>(3, "393331110001+393471110002"));
    QCOMPARE(env.db().scalar(QStringLiteral("SELECT count(*) FROM tab_invii WHERE Stato = 'C' AND Accettati = 2")), 3);
}

QTEST_MAIN(TestKannel)
#include "tst_kannel.moc"
