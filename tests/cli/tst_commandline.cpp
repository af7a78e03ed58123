// The command line as scripts and cron meet it: the real program, with and
// without a display, its exit codes and what it writes where.
#include "addressbook/ListEntries.h"
#include "app/BookDialogues.h"
#include "cli/CommandLine.h"
#include "gateway/GatewayFactory.h"
#include "gateway/Login.h"
#include "gateway/SandboxGateway.h"
#include "mock/Program.h"
#include "mock/TestEnv.h"
#include "plugins/Plugins.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

using namespace brio;
using namespace brio::test;

namespace {

struct Run
{
    int code = -1;
    QString out;
    QString err;
    QByteArray bytes; // standard output as written
    QString described;
};

// Without a display or a keyring, as under cron or on a server. A window, were
// one opened with a display, would keep the program running: the wait fails.
Run run(const QStringList &args, const QString &dataFolder, bool display, const QByteArray &input = {})
{
    Program program(dataFolder);
    if (display)
        program.offscreen();
    const ProgramRun r = program.run(args, input, 30000);
    return {r.code, r.outText(), r.errText(), r.out, r.describe()};
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void usage_data();
    void usage();
    void typedNumbersSentQuietly();
    void noSavedLogin();
    void damagedSandbox();
    void exportReadBackByImport();
    void passwordWithoutKeyring();
    void verboseLogKeepsSecrets();
};

void TestCommandLine::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a part of standard output; empty: nothing there
    QTest::addColumn<QString>("err"); // a part of standard error; empty: nothing there

    const QString version = QStringLiteral("briosms ") + programVersionText();
    const struct
    {
        const char *name;
        QStringList args;
        int code;
        QString out;
        QString err;
    } rows[] = {
        {"version", {"--version"}, ExitCode::Ok, version, {}},
        {"help", {"--help"}, ExitCode::Ok, "contacts", {}},
        {"send help", {"send", "--help"}, ExitCode::Ok, "--text-file", {}},
        {"contacts help", {"contacts", "-h"}, ExitCode::Ok, "export", {}},
        {"history help", {"history", "--help"}, ExitCode::Ok, "[N]", {}},
        {"settings before the command", {"--settings", "x.ini", "send", "--help"}, ExitCode::Ok, "--due", {}},
        {"misspelt command", {"sedn", "--to", "+393331234567"}, ExitCode::Usage, {}, "sedn"},
        {"unknown option of a command", {"send", "--bogus"}, ExitCode::Usage, {}, "bogus"},
        {"unknown option of the window", {"--bogus"}, ExitCode::Usage, {}, "bogus"},
        {"option of another command", {"history", "--to", "+393331234567"}, ExitCode::Usage, {}, "to"},
        {"missing value", {"send", "--to"}, ExitCode::Usage, {}, "to"},
        {"contacts without what", {"contacts"}, ExitCode::Usage, {}, "contacts list"},
        {"history of no number", {"history", "tre"}, ExitCode::Usage, {}, "tre"},
        {"word too many", {"send", "--text", "x", "ciao"}, ExitCode::Usage, {}, "ciao"},
        {"dry run", {"send", "--to", "3331234567", "--text", "ciao", "--at", "28-02-2099 10:00", "--dry-run"},
         ExitCode::Ok, "1", {}},
        {"dry run on a day February lacks",
         {"send", "--to", "3331234567", "--text", "ciao", "--at", "31-02-2099 10:00", "--dry-run"},
         ExitCode::Stopped, {}, "Data errata."},
    };
    for (const auto &row : rows) {
        for (const bool display : {false, true}) {
            QTest::addRow("%s, %s", row.name, display ? "display" : "no display")
                << row.args << row.code << row.out << row.err;
        }
    }
}

void TestCommandLine::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const bool display = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String(", display"));
    QTemporaryDir dir;
    const Run r = run(args, dir.filePath(QStringLiteral("BrioSMS")), display);
    QVERIFY2(r.code == code, qPrintable(r.described));
    QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.contains(out), qPrintable(r.described));
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), qPrintable(r.described));
}

void TestCommandLine::typedNumbersSentQuietly()
{
    TestEnv env;
    storeLogin(env.db(), true, QStringLiteral("prova"), QStringLiteral("prova"));
    const QString settings = env.path(QStringLiteral("Brio2.ini"));
    // As people write them: the country of the settings (Italy) when none.
    Run r = run({QStringLiteral("--settings"), settings, QStringLiteral("send"), QStringLiteral("--to"),
                 QStringLiteral("3331234567"), QStringLiteral("--to"), QStringLiteral("+39 347 765 4321"),
                 QStringLiteral("--text"), QStringLiteral("Riunione alle 21")},
                env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Ok && r.out.isEmpty() && r.err.isEmpty(), qPrintable(r.described));

    r = run({QStringLiteral("--sandbox-outbox")}, env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Ok, qPrintable(r.described));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QStringList recipients;
    for (const QString &line : lines)
        recipients << line.section(QLatin1Char('\t'), 2, 2);
    recipients.sort();
    QCOMPARE(recipients, QStringList({QStringLiteral("+393331234567"), QStringLiteral("+393477654321")}));

    // A number that is not one stops the send, and says why.
    r = run({QStringLiteral("--settings"), settings, QStringLiteral("send"), QStringLiteral("--to"),
             QStringLiteral("333"), QStringLiteral("--text"), QStringLiteral("x")},
            env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Stopped && r.err.contains(QStringLiteral("non è corretto")), qPrintable(r.described));
}

void TestCommandLine::noSavedLogin()
{
    TestEnv env;
    const QString settings = env.path(QStringLiteral("Brio2.ini"));
    Run r = run({QStringLiteral("--settings"), settings, QStringLiteral("send"), QStringLiteral("--to"),
                 QStringLiteral("+393331234567"), QStringLiteral("--text"), QStringLiteral("x")},
                env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Stopped && r.err.contains(QStringLiteral("Nessun accesso salvato"))
                 && !r.err.contains(QStringLiteral("errata")),
             qPrintable(r.described));
    QVERIFY(SandboxGateway::outbox(sandboxFile(env.dataFolder())).isEmpty());
    // Nothing held: nothing to do, and nothing to say to cron.
    r = run({QStringLiteral("--settings"), settings, QStringLiteral("send"), QStringLiteral("--due")},
            env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Ok && r.err.isEmpty(), qPrintable(r.described));
}

void TestCommandLine::damagedSandbox()
{
    TestEnv env;
    QFile file(sandboxFile(env.dataFolder()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const Run r = run({QStringLiteral("--sandbox-outbox")}, env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Unexpected && r.err.contains(QStringLiteral("gateway di prova")),
             qPrintable(r.described));
}

void TestCommandLine::exportReadBackByImport()
{
    TestEnv from;
    from.db().run(QStringLiteral("INSERT INTO tab_destinatari (Nominativo, Numero, Indirizzo, CAP, Citta, Prov, Regione, "
                                 "e_mail, DataNascita, Sesso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QStringLiteral("Rossi; Niccolò, \"Nico\""), QStringLiteral("+393331234567"),
                   QStringLiteral("Via dei Mille, 9; scala \"B\""), QStringLiteral("47121"), QStringLiteral("Forlì"),
                   QStringLiteral("FC"), QStringLiteral("Emilia-Romagna"), QStringLiteral("n@example.it"),
                   QStringLiteral("19800203"), QStringLiteral("M")});
    const qint64 anna = from.addContact(QStringLiteral("Anna"), QStringLiteral("+393477654321"));
    from.addContact(QStringLiteral("Zoe"), QStringLiteral("+39340111222"));
    // Accents and case: the engine's NOCASE would put Èrica after Zoe.
    from.addContact(QStringLiteral("Èrica"), QStringLiteral("+393401111444"));
    from.addContact(QStringLiteral("bruno"), QStringLiteral("+393401111333"));
    from.addContact(QStringLiteral("Fabio"), QStringLiteral("+393401111555"));
    from.addGroup(QStringLiteral("Amici"), {anna});
    const QString settings = from.path(QStringLiteral("Brio2.ini"));

    // The list, the export and the windows' lists, in one order.
    QStringList windowOrder;
    for (const ListEntry &e : memberEntries(from.db(), kWholeAddressBook))
        windowOrder << e.text.section(QLatin1Char(','), -1);
    QVERIFY(windowOrder.indexOf(QStringLiteral("+393401111444")) < windowOrder.indexOf(QStringLiteral("+393401111555")));
    Run r = run({QStringLiteral("--settings"), settings, QStringLiteral("contacts"), QStringLiteral("list")},
                from.dataFolder(), false);
    QStringList listOrder;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        listOrder << line.section(QLatin1Char('\t'), -1);
    QCOMPARE(listOrder, windowOrder);

    r = run({QStringLiteral("--settings"), settings, QStringLiteral("contacts"), QStringLiteral("export")},
            from.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Ok && r.err.isEmpty(), qPrintable(r.described));
    QStringList exportOrder = windowOrder;
    std::sort(exportOrder.begin(), exportOrder.end(),
              [&r](const QString &a, const QString &b) { return r.out.indexOf(a) < r.out.indexOf(b); });
    QCOMPARE(exportOrder, windowOrder);
    const QString file = from.path(QStringLiteral("rubrica.csv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(r.bytes);
    out.close();

    // The shipped import takes it back whole.
    TestEnv to;
    QProcess import;
    import.start(QDir(shippedPluginsFolder()).filePath(QStringLiteral("briosms-importa-csv")),
                 {to.state.book.path(), file, QStringLiteral("--batch")});
    import.write("\n");
    import.closeWriteChannel();
    QVERIFY(import.waitForFinished(60000));
    QVERIFY2(import.exitCode() == 0, import.readAllStandardError().constData());
    QCOMPARE(bookRows(to.db()), bookRows(from.db()));

    // One group only.
    r = run({QStringLiteral("--settings"), settings, QStringLiteral("contacts"), QStringLiteral("export"),
             QStringLiteral("--group"), QStringLiteral("Amici")},
            from.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Ok, qPrintable(r.described));
    QCOMPARE(r.out.count(QLatin1String("\r\n")), 2);
    QVERIFY(r.out.contains(QStringLiteral("+393477654321")) && !r.out.contains(QStringLiteral("+393331234567")));
}

void TestCommandLine::passwordWithoutKeyring()
{
    TestEnv env;
    // Written by hand, readable by all: the program narrows it.
    const QString settings = env.path(QStringLiteral("a-mano.ini"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Gateway]\nURL=kannel://tester:segreta@127.0.0.1:9\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // Port 9 refuses: the failure brings out what the command had to say.
    const Run r = run({QStringLiteral("--settings"), settings, QStringLiteral("send"), QStringLiteral("--to"),
                       QStringLiteral("+393331234567"), QStringLiteral("--text"), QStringLiteral("x")},
                      env.dataFolder(), false);
    QVERIFY2(r.code == ExitCode::Failed && r.err.contains(QStringLiteral("nel file delle impostazioni")),
             qPrintable(r.described));
    QCOMPARE(QFileInfo(settings).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                                  | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("kannel://tester:segreta@127.0.0.1:9"));
}

// --verbose writes the start-up steps to the log, and the gateway's
// failure as an error with its number; the gateway's password, the book's key and the
// message stay out of it.
void TestCommandLine::verboseLogKeepsSecrets()
{
    TestEnv env;
    QCOMPARE(ChangeDatabasePassword(*env.ctx, QStringLiteral("ChiaveRubrica9"), QStringLiteral("ChiaveRubrica9")),
             PasswordChangeResult::Enabled);
    const QString settings = env.path(QStringLiteral("Brio2.ini"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Gateway]\nURL=kannel://tester:PassGateway7@127.0.0.1:9\n");
    file.close();

    const Run r = run({QStringLiteral("--verbose"), QStringLiteral("--settings"), settings, QStringLiteral("send"),
                       QStringLiteral("--to"), QStringLiteral("+393331234567"), QStringLiteral("--text"),
                       QStringLiteral("Riunione riservata")},
                      env.dataFolder(), false, "ChiaveRubrica9\n");
    QVERIFY2(r.code == ExitCode::Failed, qPrintable(r.described));
    QFile log(QDir(env.dataFolder()).filePath(QStringLiteral("BrioSMS.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    for (const char *expected : {"briosms.cli", "briosms.app", "address book open", "error 28379"})
        QVERIFY2(text.contains(expected), text.constData());
    for (const char *secret : {"PassGateway7", "ChiaveRubrica9", "Riunione riservata"}) {
        QVERIFY2(!text.contains(secret), text.constData());
        QVERIFY2(!r.err.contains(QLatin1String(secret)), qPrintable(r.err));
    }
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
