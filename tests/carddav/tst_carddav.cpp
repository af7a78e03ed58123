// The address book synced with a real Radicale: two data folders and a
// "phone" (the client writing straight to the server) share one address
// book; first sync both ways, edits, deletes, a conflict, a 412, the server
// stopped mid-sync, 1,000 contacts, `briosms sync` through the real program
// (also on an encrypted book), and the account set in Opzioni with the sync
// run from the main window's menu and by its timer.
#include "addressbook/Contacts.h"
#include "app/BookDialogues.h"
#include "carddav/CardDavClient.h"
#include "carddav/CardDavSync.h"
#include "carddav/VCard.h"
#include "cli/CommandLine.h"
#include "core/Error.h"
#include "groups/Groups.h"
#include "Radicale.h"
#include "mock/Program.h"
#include "mock/TestEnv.h"
#include "mock/WindowRun.h"
#include "settings/Settings.h"
#include "store/Database.h"
#include "store/DatabasePassword.h"
#include "ui/addressbook/BookSync.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace brio;
using namespace brio::test;

namespace {

// A card as a phone writes it.
QByteArray phoneCard(const QString &uid, const QString &name, const QString &tel, const QString &extra = QString())
{
    QString card = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\n").arg(uid, name);
    if (!tel.isEmpty())
        card += QStringLiteral("TEL;TYPE=CELL:%1\r\n").arg(tel);
    card += extra + QStringLiteral("END:VCARD\r\n");
    return card.toUtf8();
}

QStringList names(Database &db)
{
    QStringList out;
    for (const QString &row : bookRows(db))
        out << row.section(QLatin1Char('|'), 0, 1);
    out.sort();
    return out;
}

} // namespace

class TestCardDav final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<test::Radicale> m_server;
    std::unique_ptr<CardDavClient> m_phone;

    SyncSummary syncOf(TestEnv &env, CardDavSync::Progress progress = {})
    {
        // Radicale's first listing of a thousand files takes long on a loaded machine.
        CardDavClient client(m_server->base(), test::kRadicaleUser, test::kRadicalePassword, 120000);
        CardDavSync sync(env.db(), client, m_server->book());
        sync.setProgress(std::move(progress));
        return sync.run();
    }
    QList<FetchedCard> serverCards()
    {
        const CardListing l = m_phone->list(m_server->book(), QString());
        QStringList hrefs;
        for (const auto &i : l.items)
            hrefs << i.href;
        QList<FetchedCard> out;
        for (qsizetype at = 0; at < hrefs.size(); at += CardDavClient::kBatch)
            out << m_phone->fetch(m_server->book(), hrefs.mid(at, CardDavClient::kBatch));
        return out;
    }
    FetchedCard serverCard(const QString &name)
    {
        for (const FetchedCard &c : serverCards()) {
            if (readCard(c.card).name == name)
                return c;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // No desktop keyring: the passwords stay in the settings file.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty())
            QSKIP("radicale is not installed (scripts/setup.sh --test installs it)");
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<test::Radicale>(m_dir->path());
        QVERIFY(m_server->start());
        m_phone = std::make_unique<CardDavClient>(m_server->base(), test::kRadicaleUser, test::kRadicalePassword, 30000);
    }
    void cleanup()
    {
        m_phone.reset();
        m_server.reset();
        m_dir.reset();
    }

    // Discovery from the server's address, first sync both ways, an edit and a
    // delete on each side, and a second data folder that ends with the same book.
    void twoFoldersConverge()
    {
        QVERIFY(m_server->mkBook());
        CardDavAccount account;
        account.url = m_server->base();
        QCOMPARE(chooseAddressBook(*m_phone, account), m_server->book());

        const QString longName = QStringLiteral("Bartolomeo Ferdinando Alessandro Maria Giuseppe Rossi di Montelupo");
        m_phone->put(m_server->book(), QStringLiteral("anna.vcf"),
                     phoneCard(QStringLiteral("anna"), QStringLiteral("Anna Neri"), QStringLiteral("+39 347 1111111"),
                               QStringLiteral("CATEGORIES:Clienti,Fornitori\r\nX-PHONE-APP:keep me\r\n")),
                     QByteArray());
        m_phone->put(m_server->book(), QStringLiteral("long.vcf"),
                     phoneCard(QStringLiteral("long"), longName, QStringLiteral("3482222222")), QByteArray());
        m_phone->put(m_server->book(), QStringLiteral("fisso.vcf"),
                     phoneCard(QStringLiteral("fisso"), QStringLiteral("Ufficio Tecnico"), QStringLiteral("06 1234567")),
                     QByteArray());
        // The same number as a contact of the first folder, another name.
        m_phone->put(m_server->book(), QStringLiteral("mario.vcf"),
                     phoneCard(QStringLiteral("mario"), QStringLiteral("Mario Rossi (cell)"),
                               QStringLiteral("0039 333 1234567")),
                     QByteArray());

        TestEnv a;
        const qint64 mario = a.addContact(QStringLiteral("Mario Rossi"), QStringLiteral("+393331234567"));
        a.addContact(QStringLiteral("Luca Bianchi"), QStringLiteral("+393394444444"));
        setGroupsOf(a.db(), mario, {QStringLiteral("Amici")});
        SyncSummary s = syncOf(a);
        QCOMPARE(s.addedHere, 2);
        QCOMPARE(s.linked, 1);
        QCOMPARE(s.serverOnly, 1);
        QCOMPARE(s.addedThere, 1);
        QVERIFY(s.conflicts.isEmpty());
        QCOMPARE(names(a.db()), (QStringList{QStringLiteral("Anna Neri|+393471111111"),
                                             longName.left(50) + QStringLiteral("|+393482222222"),
                                             QStringLiteral("Luca Bianchi|+393394444444"),
                                             QStringLiteral("Mario Rossi (cell)|+393331234567")}));
        QCOMPARE(groupNamesOf(a.db(), *contactWithNumber(a.db(), QStringLiteral("+393471111111"))),
                 (QStringList{QStringLiteral("Clienti"), QStringLiteral("Fornitori")}));
        // Linked, not doubled: the book's group went up on the server's card.
        QCOMPARE(serverCards().size(), 5);
        QCOMPARE(readCard(serverCard(QStringLiteral("Mario Rossi (cell)")).card).categories,
                 QStringList{QStringLiteral("Amici")});
        QCOMPARE(readCard(serverCard(longName).card).name, longName);

        // Nothing changed: nothing moves.
        s = syncOf(a);
        QCOMPARE(s.addedHere + s.changedHere + s.deletedHere + s.addedThere + s.changedThere + s.deletedThere, 0);

        // An edit here: only the field changed reaches the card, the phone's own line stays.
        const qint64 anna = *contactWithNumber(a.db(), QStringLiteral("+393471111111"));
        Contact edited = *loadContact(a.db(), anna);
        edited.city = QStringLiteral("Bologna");
        updateContactRow(a.db(), anna, edited);
        // An edit on the phone; a delete on each side.
        FetchedCard luca = serverCard(QStringLiteral("Luca Bianchi"));
        QByteArray changed = luca.card;
        changed.replace("FN:Luca Bianchi", "FN:Luca Bianchi Jr");
        m_phone->put(m_server->book(), luca.href, changed, luca.etag);
        const FetchedCard longCard = serverCard(longName);
        m_phone->remove(m_server->book(), longCard.href, longCard.etag);
        deleteContactRows(a.db(), mario);

        s = syncOf(a);
        QCOMPARE(s.changedThere, 1);
        QCOMPARE(s.deletedThere, 1);
        QCOMPARE(s.changedHere, 1);
        QCOMPARE(s.deletedHere, 1);
        const QByteArray annaCard = serverCard(QStringLiteral("Anna Neri")).card;
        const CardFields annaFields = readCard(annaCard);
        QCOMPARE(annaFields.city, QStringLiteral("Bologna"));
        QVERIFY(annaCard.contains("X-PHONE-APP:keep me"));
        QCOMPARE(annaFields.categories, (QStringList{QStringLiteral("Clienti"), QStringLiteral("Fornitori")}));
        QCOMPARE(names(a.db()), (QStringList{QStringLiteral("Anna Neri|+393471111111"),
                                             QStringLiteral("Luca Bianchi Jr|+393394444444")}));

        // A second desk syncs and holds the same book.
        TestEnv b;
        s = syncOf(b);
        QCOMPARE(s.addedHere, 2);
        QCOMPARE(bookRows(b.db()), bookRows(a.db()));
        // A contact added there reaches here; a delete there too.
        const qint64 newOne = b.addContact(QStringLiteral("Giulia Verdi"), QStringLiteral("+393405555555"));
        syncOf(b);
        syncOf(a);
        QCOMPARE(bookRows(a.db()), bookRows(b.db()));
        deleteContactRows(b.db(), newOne);
        syncOf(b);
        syncOf(a);
        QCOMPARE(bookRows(a.db()), bookRows(b.db()));
        QCOMPARE(names(a.db()).size(), 2);
    }

    // Changed on both sides: the server's version is kept, the local one is
    // saved as a copy and named in the summary. A card changed on the server
    // while the sync runs (412) is settled by the next sync.
    void conflictAnd412()
    {
        QVERIFY(m_server->mkBook());
        TestEnv a;
        const qint64 id = a.addContact(QStringLiteral("Paola Gialli"), QStringLiteral("+393476666666"));
        a.addContact(QStringLiteral("Sergio Blu"), QStringLiteral("+393477777777"));
        syncOf(a);
        Contact here = *loadContact(a.db(), id);
        here.name = QStringLiteral("Paola Gialli (qui)");
        updateContactRow(a.db(), id, here);
        FetchedCard there = serverCard(QStringLiteral("Paola Gialli"));
        m_phone->put(m_server->book(), there.href, QByteArray(there.card).replace("FN:Paola Gialli", "FN:Paola G."),
                     there.etag);
        SyncSummary s = syncOf(a);
        QCOMPARE(s.conflicts.size(), 1);
        QVERIFY(s.conflicts.first().contains(QStringLiteral("Paola Gialli (qui)")));
        QVERIFY(s.text().contains(QStringLiteral("Conflitto")));
        QCOMPARE(loadContact(a.db(), id)->name, QStringLiteral("Paola G."));
        QCOMPARE(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tab_carddav_copie WHERE Nominativo = ?"),
                               {QStringLiteral("Paola Gialli (qui)")}),
                 1);

        // The phone changes Sergio after the listing, before our PUT.
        const qint64 sergio = *contactWithNumber(a.db(), QStringLiteral("+393477777777"));
        Contact mine = *loadContact(a.db(), sergio);
        mine.email = QStringLiteral("sergio@example.com");
        updateContactRow(a.db(), sergio, mine);
        int calls = 0;
        s = syncOf(a, [&](int, int) {
            // The second call comes after the listing.
            if (++calls == 2) {
                const FetchedCard c = serverCard(QStringLiteral("Sergio Blu"));
                m_phone->put(m_server->book(), c.href, QByteArray(c.card).replace("FN:Sergio Blu", "FN:Sergio B."),
                             c.etag);
            }
            return true;
        });
        QCOMPARE(s.notes.size(), 1);
        QCOMPARE(s.changedThere, 0);
        s = syncOf(a);
        QCOMPARE(loadContact(a.db(), sergio)->name, QStringLiteral("Sergio B."));
        QCOMPARE(s.conflicts.size(), 1);
    }

    // 1,000 cards come, 150 contacts of the book go up; the server stops
    // mid-sync: the batches already applied stay whole, the failure is
    // named, and the next sync completes without doubling anything.
    void thousandAndRestart()
    {
        QVERIFY(m_server->mkBook());
        // Written as the server's files: a thousand PUTs would take minutes.
        QList<QByteArray> cards;
        for (int i = 0; i < 1000; ++i) {
            cards << phoneCard(QStringLiteral("c%1").arg(i), QStringLiteral("Cliente %1").arg(i),
                               QStringLiteral("+39 349 ") + QString::number(1000000 + i));
        }
        m_server->writeBook(cards);
        TestEnv a;
        constexpr int kOurs = 150; // three batches of uploads
        for (int i = 0; i < kOurs; ++i)
            a.addContact(QStringLiteral("Nostro %1").arg(i), QStringLiteral("+39347") + QString::number(2000000 + i));
        try {
            syncOf(a, [&](int done, int total) {
                // The first batch of uploads is recorded: the server goes.
                if (total == kOurs && done > 0)
                    m_server->stop();
                return true;
            });
            QFAIL("the sync went on without its server");
        } catch (const Error &e) {
            QVERIFY2(e.number() == ErrorNo::CardDavNetwork, qPrintable(e.description()));
        }
        QCOMPARE(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tab_destinatari")), 1000 + kOurs);
        const qint64 partial = a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tab_carddav")) - 1000;
        QVERIFY2(partial > 0 && partial < kOurs, qPrintable(QString::number(partial) + QStringLiteral(" sent")));

        QVERIFY(m_server->start());
        SyncSummary s = syncOf(a);
        QCOMPARE(s.addedHere, 0);
        QCOMPARE(s.linked + s.addedThere, kOurs - int(partial));
        QCOMPARE(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tab_destinatari")), 1000 + kOurs);
        QCOMPARE(serverCards().size(), 1000 + kOurs);
        s = syncOf(a);
        QCOMPARE(s.addedHere + s.changedHere + s.addedThere + s.changedThere, 0);
    }

    void unusableAddressIsNamed()
    {
        TestEnv a;
        for (const char *url : {"ftp://io:segreto@server/", "io:segreto@", "https://io:segreto@", "http://[::1"}) {
            a.settings->set(Key::CardDavURL, QString::fromLatin1(url));
            try {
                CardDavAccount::fromSettings(*a.settings);
                QFAIL(url);
            } catch (const Error &e) {
                QCOMPARE(e.number(), ErrorNo::CardDavSetup);
                QVERIFY2(e.description().contains(QStringLiteral("non è valido")), qPrintable(e.description()));
                QVERIFY(!e.description().contains(QStringLiteral("segreto")));
            }
        }
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("bookPassword");
        QTest::newRow("plain book") << QString();
        QTest::newRow("encrypted book") << QStringLiteral("Chiave della rubrica 7");
    }
    void commandLine()
    {
        QFETCH(QString, bookPassword);
        QVERIFY(m_server->mkBook());
        TestEnv a;
        a.addContact(QStringLiteral("Anna Neri"), QStringLiteral("+393471111111"));
        if (!bookPassword.isEmpty()) {
            changeDatabaseKey(*a.ctx, bookPassword);
            QVERIFY(isEncryptedDatabaseFile(a.state.book.path()));
        }
        auto run = [&](const QString &password) {
            QUrl url = m_server->base();
            url.setUserName(test::kRadicaleUser);
            url.setPassword(password);
            a.settings->set(Key::CardDavURL, url.toString());
            a.settings->sync();
            const ProgramRun r =
                Program(a.dataFolder())
                    .run({QStringLiteral("--settings"), a.path(QStringLiteral("Brio2.ini")), QStringLiteral("--verbose"),
                          QStringLiteral("sync")},
                         // The book's password as a person types it, on standard input.
                         bookPassword.isEmpty() ? QByteArray() : (bookPassword + QLatin1Char('\n')).toUtf8(), 120000);
            return std::make_tuple(r.code, r.outText(), r.errText());
        };
        auto [code, out, err] = run(QStringLiteral("sbagliata"));
        QCOMPARE(code, ExitCode::Failed);
        QVERIFY2(err.contains(QStringLiteral("rifiuta l'accesso")), qPrintable(err));
        QVERIFY(!err.contains(QStringLiteral("sbagliata")));
        std::tie(code, out, err) = run(test::kRadicalePassword);
        QCOMPARE(code, ExitCode::Ok);
        QVERIFY2(out.contains(QStringLiteral("Server: 1 aggiunti")), qPrintable(out));
        QCOMPARE(serverCards().size(), 1);

        QFile log(QDir(a.dataFolder()).filePath(QStringLiteral("BrioSMS.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll() + err.toUtf8();
        QVERIFY(!logged.isEmpty());
        for (const QString &secret : {test::kRadicalePassword, QStringLiteral("sbagliata"), bookPassword}) {
            if (!secret.isEmpty())
                QVERIFY2(!logged.contains(secret.toUtf8()), qPrintable(secret));
        }
        if (!bookPassword.isEmpty())
            QVERIFY(isEncryptedDatabaseFile(a.state.book.path()));
    }

    // The account set in Opzioni (discovery included), the sync run from the
    // main window's menu, stopped half-way by its stop button and run again,
    // then by the timer: the open picker's list follows each change.
    void windows()
    {
        QList<QByteArray> cards{phoneCard(QStringLiteral("anna"), QStringLiteral("Anna Neri"),
                                          QStringLiteral("+39 347 1111111"), QStringLiteral("CATEGORIES:Clienti\r\n"))};
        // Three batches, so that a stop during the second leaves the third.
        constexpr int kCards = 3 * CardDavClient::kBatch;
        for (int i = 1; i < kCards; ++i) {
            cards << phoneCard(QStringLiteral("c%1").arg(i), QStringLiteral("Cliente %1").arg(i),
                               QStringLiteral("+39 349 ") + QString::number(1000000 + i));
        }
        m_server->writeBook(cards);
        WindowRun run;
        TestEnv &env = run.env;
        env.addContact(QStringLiteral("Luca Bianchi"), QStringLiteral("+393394444444"));

        run.command("mnuOpzioni");
        QWidget *options = WindowRun::shown("frmOpzioni");
        requireControl(options, "frmOpzioni");
        auto *url = child<QLineEdit>(*options, "txtCardDavUrl");
        auto *user = child<QLineEdit>(*options, "txtCardDavUtente");
        auto *password = child<QLineEdit>(*options, "txtCardDavPassword");
        auto *books = child<QComboBox>(*options, "cbCardDavRubrica");
        auto *minutes = child<QSpinBox>(*options, "spinCardDavMinuti");
        for (QWidget *field : QList<QWidget *>{url, user, password, books, minutes}) {
            bool labelled = false;
            for (const QLabel *l : options->findChildren<QLabel *>())
                labelled = labelled || l->buddy() == field;
            QVERIFY2(labelled, qPrintable(field->objectName()));
        }
        QTest::keyClicks(url, m_server->base().toString());
        QTest::keyClicks(user, test::kRadicaleUser);
        QTest::keyClicks(password, test::kRadicalePassword);
        QTest::mouseClick(child<QPushButton>(*options, "cmdCardDavCerca"), Qt::LeftButton);
        QCOMPARE(itemTexts(books), QStringList{QStringLiteral("Ufficio")});
        minutes->setValue(5);
        screenshot(*options, "opzioni-carddav");
        QTest::mouseClick(child<QPushButton>(*options, "cmdOk"), Qt::LeftButton);
        QVERIFY(!options->isVisible());
        QCOMPARE(env.settings->text(Key::CardDavAddressBook), m_server->book().toString());
        QCOMPARE(env.settings->integer(Key::CardDavMinutes), 5);
        // No keyring here: the password stays in the owner's settings file.
        QCOMPARE(QFile::permissions(env.path(QStringLiteral("Brio2.ini")))
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(CardDavAccount::fromSettings(*env.settings).password, test::kRadicalePassword);

        run.command("mnuContatti");
        QWidget *picker = WindowRun::shown("frmTrovaDestinatari");
        requireControl(picker, "frmTrovaDestinatari");
        auto *list = child<QListView>(*picker, "lst_elenco");
        QCOMPARE(itemTexts(list), QStringList{QStringLiteral("Luca Bianchi,+393394444444")});
        list->setCurrentIndex(list->model()->index(0, 0));

        // Stopped once a batch is in, before the next one (the cards came
        // with the listing); meanwhile the menu cannot start another.
        bool stopped = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *progress = qobject_cast<QProgressDialog *>(WindowRun::shown("frmSincronizza"));
            if (!progress || stopped || progress->value() < CardDavClient::kBatch)
                return;
            stopped = true;
            screenshot(*progress, "sincronizza-rubrica");
            BookSync::of(run.main.get())->syncNow();
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            QVERIFY(progress->isVisible()); // until the batch under way ends
        });
        poll.start(0);
        run.command("mnuSincronizzaRubrica");
        poll.stop();
        QVERIFY(stopped);
        const QStringList told = env.prompter.texts();
        QVERIFY2(told.size() >= 2 && told.at(told.size() - 2).contains(QStringLiteral("già in corso")),
                 qPrintable(told.join(QLatin1Char('|'))));
        QVERIFY2(told.last().startsWith(QStringLiteral("Sincronizzazione interrotta")), qPrintable(told.last()));
        const qint64 partial = run.contacts() - 1;
        QVERIFY(partial > 0 && partial < kCards);
        QCOMPARE(partial % CardDavClient::kBatch, 0);
        QCOMPARE(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tab_carddav WHERE IDDestinatario IS NOT NULL")),
                 partial);
        QCOMPARE(rowCount(list), int(partial) + 1);

        run.command("mnuSincronizzaRubrica");
        QVERIFY2(env.prompter.last().text.contains(QStringLiteral("Server: 1 aggiunti")),
                 qPrintable(env.prompter.last().text));
        QCOMPARE(run.contacts(), kCards + 1);
        QCOMPARE(rowCount(list), kCards + 1);
        QVERIFY(itemTexts(list).contains(QStringLiteral("Anna Neri,+393471111111")));
        // Updated in place, not filled again: the chosen entry stays.
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Luca Bianchi,+393394444444"));
        QVERIFY(itemTexts(child<QComboBox>(*picker, "cb_gruppi")).contains(QStringLiteral("Clienti")));

        // The timer: nothing before the period, then a quiet sync.
        m_phone->put(m_server->book(), QStringLiteral("giulia.vcf"),
                     phoneCard(QStringLiteral("giulia"), QStringLiteral("Giulia Verdi"), QStringLiteral("+39 340 5555555")),
                     QByteArray());
        const qsizetype messages = env.prompter.shown.size();
        auto *timer = run.main->findChild<QTimer *>(QStringLiteral("tmrSincronizzaRubrica"));
        QVERIFY(timer && timer->isActive());
        BookSync::of(run.main.get())->tick();
        QCOMPARE(rowCount(list), kCards + 1);
        env.clock.current = env.clock.current.addSecs(6 * 60);
        timer->start(0);
        QTRY_COMPARE(rowCount(list), kCards + 2);
        QVERIFY(itemTexts(list).contains(QStringLiteral("Giulia Verdi,+393405555555")));
        QCOMPARE(env.prompter.shown.size(), messages);

        // A refused password: Italian words first, the engine's text as detail.
        QUrl wrong = m_server->base();
        wrong.setUserName(test::kRadicaleUser);
        wrong.setPassword(QStringLiteral("sbagliata"));
        env.settings->set(Key::CardDavURL, wrong.toString());
        run.command("mnuSincronizzaRubrica");
        const QString failure = env.prompter.last().text;
        QVERIFY2(failure.startsWith(QStringLiteral("Sincronizzazione della rubrica non riuscita: il server CardDAV "
                                                   "rifiuta il nome utente o la password.")),
                 qPrintable(failure));
        QVERIFY(failure.contains(QStringLiteral("Dettaglio: Il server CardDAV")));
        QCOMPARE(run.contacts(), kCards + 2);
    }
};

QTEST_MAIN(TestCardDav)
#include "tst_carddav.moc"
