#include "cli/CommandLine.h"

#include "app/DataFolder.h"
#include "app/Startup.h"
#include "cli/TerminalText.h"
#include "compose/NumberRules.h"
#include "compose/SendLog.h"
#include "compose/SendProcedure.h"
#include "context/Context.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "gateway/GatewayControl.h"
#include "gateway/GatewayFactory.h"
#include "gateway/GsmTextOnly.h"
#include "gateway/Login.h"
#include "history/SentHistory.h"
#include "sms/GsmText.h"
#include "store/Database.h"

#include <QDate>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace brio {

namespace {

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

void tell(const QString &text)
{
    err() << "briosms: " << terminalText(text, true) << Qt::endl;
}

// Message boxes as lines on standard error. The command itself is the
// answer to the send's confirmation.
class TerminalPrompter final : public Prompter
{
public:
    Answer show(Icon, Buttons buttons, const QString &, const QString &text) override
    {
        if (buttons == Buttons::YesNo)
            return Answer::Yes;
        tell(text);
        return buttons == Buttons::YesNoDefaultNo ? Answer::No : Answer::Ok;
    }
};

class TerminalShell final : public Shell
{
public:
    bool openUrl(const QString &url) override
    {
        tell(url);
        return true;
    }
};

QString readLine(bool hidden)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal && hidden) {
        err() << "Password Rubrica: " << Qt::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal && hidden) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err() << Qt::endl;
    }
    return QString::fromStdString(line);
}

// The windows a command cannot show: the book's password comes from the
// environment or the first line of standard input, never from an argument;
// the account from the login saved by the window.
class TerminalWindows final : public Windows
{
public:
    explicit TerminalWindows(Context &ctx)
        : m_ctx(ctx)
    {
    }

    void showPasswordWindow() override
    {
        m_ctx.state.DBPassword = qEnvironmentVariableIsSet("BRIOSMS_DB_PASSWORD")
            ? qEnvironmentVariable("BRIOSMS_DB_PASSWORD")
            : readLine(true);
    }

    void showLoginWindow() override
    {
        const SavedLogin login = loadSavedLogin(m_ctx.db());
        if (!login.saved) {
            tell(Texts::tr("Nessun accesso salvato: accedere una volta dalla finestra di BrioSMS con "
                           "\"Salva la password\"."));
            return;
        }
        m_ctx.state.LoginUser = login.user;
        m_ctx.state.LoginPassword = login.password;
        m_ctx.state.LoggedIn = true;
    }

    void showMainWindow() override {}

private:
    Context &m_ctx;
};

// The send's fields as the command line gives them; the status panel becomes
// a progress line when standard error is a terminal.
class TerminalSendView final : public SendView
{
public:
    TerminalSendView(Context &ctx, GatewayControl &gateway)
        : m_ctx(ctx)
        , m_gateway(gateway)
    {
    }
    ~TerminalSendView() override
    {
        if (m_progressShown)
            err() << Qt::endl;
    }

    bool wholeAddressBook() const override { return false; }
    int recipientEntries() const override { return 0; }
    QString messageText() const override { return text; }
    bool deferred() const override { return !date.isEmpty(); }
    QString dateText() const override { return date; }
    QString timeText() const override { return time; }
    void setDateText(const QString &t) override { date = t; }
    void setTimeText(const QString &t) override { time = t; }
    void focusField(Field, bool) override {}
    QString statusText() const override { return m_status; }
    void setStatusText(const QString &t) override
    {
        m_status = t;
        if (isatty(STDERR_FILENO)) {
            err() << '\r' << t << "\x1b[K" << Qt::flush;
            m_progressShown = true;
        }
    }
    void setBusy(bool) override {}
    void processEvents() override {}
    void showWaiting(const QString &t) override { tell(t); }
    void refreshStatus() override
    {
        // As the window's status refresh: the account is checked here.
        m_gateway.setUserName(m_ctx.state.LoginUser);
        m_gateway.setPassword(m_ctx.state.LoginPassword);
        m_gateway.getCredit();
    }
    void newMessage() override {}

    QString text;
    QString date;
    QString time;

private:
    Context &m_ctx;
    GatewayControl &m_gateway;
    QString m_status;
    bool m_progressShown = false;
};

struct Options
{
    QString command;
    QString sub;
    QStringList to;
    QStringList groups;
    QStringList texts; // --text values
    QString textFile;
    bool stdinText = false;
    QString at;
    QString gateway;
    QString settings;
    bool due = false;
    bool dryRun = false; // count the SMS, send nothing
    QString error;
};

Options parse(const QStringList &args)
{
    Options o;
    o.command = args.value(0);
    static const QStringList valued{"--to", "--group", "--text", "--text-file", "--at", "--gateway", "--settings"};
    for (int i = 1; i < args.size(); ++i) {
        QString a = args.at(i);
        QString value;
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); a.startsWith(QLatin1String("--")) && eq > 0) {
            value = a.mid(eq + 1);
            a = a.left(eq);
        } else if (valued.contains(a)) {
            if (i + 1 >= args.size()) {
                o.error = Texts::tr("Manca il valore di %1.").arg(a);
                return o;
            }
            value = args.at(++i);
        }
        if (a == QLatin1String("--to"))
            o.to << value;
        else if (a == QLatin1String("--group"))
            o.groups << value;
        else if (a == QLatin1String("--text"))
            o.texts << value;
        else if (a == QLatin1String("--text-file"))
            o.textFile = value;
        else if (a == QLatin1String("--at"))
            o.at = value;
        else if (a == QLatin1String("--gateway"))
            o.gateway = value;
        else if (a == QLatin1String("--settings"))
            o.settings = value;
        else if (a == QLatin1String("--due"))
            o.due = true;
        else if (a == QLatin1String("--dry-run"))
            o.dryRun = true;
        else if (a == QLatin1String("-"))
            o.stdinText = true;
        else if (!a.startsWith(QLatin1Char('-')) && o.sub.isEmpty())
            o.sub = a;
        else {
            o.error = Texts::tr("Argomento sconosciuto: %1").arg(a);
            return o;
        }
    }
    return o;
}

// "+393331234567" checked as the window checks a typed number.
std::optional<QString> typedNumber(Context &ctx, const QString &text)
{
    QString country;
    for (const QString &c : allowedCountries(ctx.db())) {
        if (text.startsWith(c) && c.size() > country.size())
            country = c;
    }
    const QString rest = text.mid(country.size());
    if (country.isEmpty() || !CheckPrefix(ctx, rest.left(kPrefixLength))) {
        ctx.message(Icon::Exclamation, Texts::tr("Prefisso errato. Selezionare un prefisso corretto."));
        return std::nullopt;
    }
    if (!CheckSubscriberNumber(ctx, rest.mid(kPrefixLength))) {
        ctx.message(Icon::Exclamation, Texts::tr("Il numero del destinatario non è corretto. Riprovare l'inserimento"));
        return std::nullopt;
    }
    return fullNumber(country, rest.left(kPrefixLength), rest.mid(kPrefixLength));
}

QList<qint64> groupIds(Context &ctx, const QStringList &names, bool &ok)
{
    QList<qint64> ids;
    ok = true;
    for (const QString &name : names) {
        const qint64 id = ctx.db().scalar(QStringLiteral("SELECT ID_Lista FROM tab_liste WHERE NomeLista = ?"), {name});
        if (id == 0) {
            ctx.message(Icon::Exclamation, Texts::tr("Il gruppo \"%1\" non esiste.").arg(name));
            ok = false;
            return ids;
        }
        ids << id;
    }
    return ids;
}

// Contacts by name, all of them or the members of the groups (each once).
Statement contactsOf(Database &db, const QList<qint64> &groups, const QString &columns)
{
    QString sql = QStringLiteral("SELECT %1 FROM tab_destinatari").arg(columns);
    if (!groups.isEmpty()) {
        QStringList marks(groups.size(), QStringLiteral("?"));
        sql += QStringLiteral(" WHERE IDDestinatario IN (SELECT ID_Membro FROM tab_membri WHERE ID_Lista IN (%1))")
                   .arg(marks.join(QLatin1Char(',')));
    }
    sql += QStringLiteral(" ORDER BY Nominativo COLLATE NOCASE, IDDestinatario");
    Statement st = db.prepare(sql);
    for (int i = 0; i < groups.size(); ++i)
        st.bind(i + 1, groups.at(i));
    return st;
}

std::optional<QString> messageText(const Options &o)
{
    const int sources = int(!o.texts.isEmpty()) + int(!o.textFile.isEmpty()) + int(o.stdinText);
    if (sources != 1 || o.texts.size() > 1) {
        tell(Texts::tr("Indicare il testo una volta: --text TESTO, --text-file FILE oppure - (standard input)."));
        return std::nullopt;
    }
    if (!o.texts.isEmpty())
        return o.texts.first();
    std::optional<QByteArray> bytes;
    if (o.stdinText) {
        std::string some(size_t(kMostTextBytes + 1), '\0');
        std::cin.read(some.data(), std::streamsize(some.size()));
        some.resize(size_t(std::cin.gcount()));
        if (some.size() <= size_t(kMostTextBytes))
            bytes = QByteArray::fromStdString(some);
    } else {
        QFile f(o.textFile);
        if (!f.open(QIODevice::ReadOnly)) {
            tell(Texts::tr("Impossibile leggere %1 (%2)").arg(o.textFile, f.errorString()));
            return std::nullopt;
        }
        bytes = readAtMost(f, kMostTextBytes);
    }
    if (!bytes) {
        tell(Texts::tr("Il testo da %1 è più lungo di quanto un messaggio possa contenere: letti %2 byte, "
                       "il resto non è stato letto.")
                 .arg(o.stdinText ? Texts::tr("standard input") : o.textFile)
                 .arg(kMostTextBytes));
        return std::nullopt;
    }
    QString text = QString::fromUtf8(*bytes);
    // The line end an editor or echo leaves is no part of the message.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// Whether the gateway carries the text; says why not. A gateway may tell what
// it takes only once the account is checked, so it is asked when the text is
// more than one plain SMS.
bool textSendable(Context &ctx, GatewayControl &gateway, const QString &text)
{
    try {
        try {
            requireSendable(text, gateway.textLimits());
        } catch (const Error &) {
            if (gateway.userName().isEmpty())
                ctx.windows().showLoginWindow();
            if (ctx.state.LoggedIn) {
                gateway.setUserName(ctx.state.LoginUser);
                gateway.setPassword(ctx.state.LoginPassword);
            }
            gateway.getCredit();
            requireSendable(text, gateway.textLimits());
        }
        return true;
    } catch (const Error &e) {
        ReportError(ctx, e);
        return false;
    }
}

int send(Context &ctx, const Options &o, const QString &folder)
{
    std::unique_ptr<GatewayControl> gateway;
    try {
        gateway = makeGatewayFactory(chooseGatewayUrl(o.gateway, ctx.settings), folder, ctx.settings)();
    } catch (const Error &e) {
        tell(e.description());
        return ExitCode::Usage;
    }
    gateway->setAppCode(QString::fromLatin1(GatewayControl::kAppCode));

    if (o.due) {
        try {
            gateway->setUserName(ctx.state.LoginUser);
            if (gateway->userName().isEmpty())
                ctx.windows().showLoginWindow();
            gateway->setUserName(ctx.state.LoginUser);
            gateway->setPassword(ctx.state.LoginPassword);
            const int sent = SendLog::deliverDue(ctx.db(), *gateway, ctx.clock.now(),
                                                    [](const QString &t) { tell(t); });
            tell(Texts::tr("Invii programmati inoltrati: %1").arg(sent));
            return ExitCode::Ok;
        } catch (const Error &e) {
            ReportError(ctx, e);
            return ExitCode::Failed;
        }
    }

    const std::optional<QString> text = messageText(o);
    if (!text)
        return ExitCode::Usage;
    if (!textSendable(ctx, *gateway, *text))
        return ExitCode::Stopped;

    QList<Recipient> recipients;
    try {
        QStringList seen;
        for (const QString &t : o.to) {
            const std::optional<QString> number = typedNumber(ctx, t.trimmed());
            if (!number)
                return ExitCode::Stopped;
            if (seen.contains(*number)) {
                ctx.message(Icon::Information,
                            Texts::tr("Numero già presente nell'invio corrente, per evitare invii duplicati alla "
                                      "stessa persona non verrà aggiunto."));
                continue;
            }
            seen << *number;
            recipients.append({*number, QString()});
        }
        bool ok = true;
        const QList<qint64> groups = groupIds(ctx, o.groups, ok);
        if (!ok)
            return ExitCode::Stopped;
        if (!groups.isEmpty()) {
            Statement st = contactsOf(ctx.db(), groups, QStringLiteral("Numero, Nominativo"));
            while (st.next())
                recipients.append({st.text(0), st.text(1)});
        }
    } catch (const Error &e) {
        ReportError(ctx, e);
        return ExitCode::Failed;
    }

    if (o.dryRun) {
        if (recipients.isEmpty()) {
            ctx.message(Icon::Exclamation, Texts::tr("Nessun destinatario inserito."));
            return ExitCode::Stopped;
        }
        // What the send's confirmation would announce.
        QTextStream(stdout) << recipients.size() * std::max(smsSize(*text).parts, 1) << '\n';
        return ExitCode::Ok;
    }

    TerminalSendView view(ctx, *gateway);
    view.text = *text;
    if (!o.at.isEmpty()) {
        const QStringList parts = o.at.simplified().split(QLatin1Char(' '));
        view.date = parts.value(0);
        view.time = parts.value(1);
    }
    SendProcedure procedure(ctx, view, *gateway);
    procedure.setRecipients(recipients);
    switch (procedure.run()) {
    case SendProcedure::Outcome::Sent:
        return procedure.numberErrorSeen() ? ExitCode::WrongNumbers : ExitCode::Ok;
    case SendProcedure::Outcome::Stopped:
    case SendProcedure::Outcome::Declined:
    case SendProcedure::Outcome::Busy:
        return ExitCode::Stopped;
    case SendProcedure::Outcome::Failed:
        break;
    }
    return ExitCode::Failed;
}

QString csvField(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

int contacts(Context &ctx, const Options &o)
{
    bool ok = true;
    const QList<qint64> groups = groupIds(ctx, o.groups, ok);
    if (!ok)
        return ExitCode::Stopped;
    QTextStream out(stdout);
    if (o.sub == QLatin1String("list")) {
        Statement st = contactsOf(ctx.db(), groups, QStringLiteral("Nominativo, Numero"));
        while (st.next())
            out << terminalText(st.text(0), false) << '\t' << terminalText(st.text(1), false) << '\n';
        return ExitCode::Ok;
    }
    static const QStringList columns{"Nominativo", "Numero", "Indirizzo", "CAP", "Citta", "Prov",
                                     "Regione", "e_mail", "DataNascita", "Sesso"};
    Statement st = contactsOf(ctx.db(), groups, columns.join(QLatin1String(", ")));
    out << columns.join(QLatin1Char(',')) << "\r\n";
    while (st.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i) {
            QString v = st.text(i);
            if (columns.at(i) == QLatin1String("DataNascita") && v.size() == 8) // shown as dd-mm-yyyy
                v = v.mid(6, 2) + QLatin1Char('-') + v.mid(4, 2) + QLatin1Char('-') + v.left(4);
            row << csvField(v);
        }
        out << row.join(QLatin1Char(',')) << "\r\n";
    }
    return ExitCode::Ok;
}

// One line a send, newest first; the text's line breaks, tabs and other
// control characters written escaped so that every field stays on its line
// and the terminal takes none of them as a command.
int history(Context &ctx, int count)
{
    QTextStream out(stdout);
    for (const SentEntry &e : readSends(ctx.db(), {}, 0, count)) {
        out << terminalText(e.date, false) << '\t' << terminalText(e.gateway, false) << '\t'
            << e.recipients << '\t' << e.accepted + e.queued << '\t' << e.refused << '\t' << e.unknown << '\t'
            << terminalText(e.text, false, true) << '\n';
    }
    return ExitCode::Ok;
}

} // namespace

namespace {

// "briosms --settings F send ..." as well as "briosms send ... --settings F":
// the options both ways of starting take may come before the command.
QStringList commandFirst(const QStringList &args)
{
    QStringList leading;
    qsizetype i = 0;
    for (; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if ((a == QLatin1String("--gateway") || a == QLatin1String("--settings")) && i + 1 < args.size())
            leading << a << args.at(++i);
        else if (a.startsWith(QLatin1String("--gateway=")) || a.startsWith(QLatin1String("--settings=")))
            leading << a;
        else
            break;
    }
    return args.mid(i) + leading;
}

} // namespace

bool isCommand(const QStringList &args)
{
    const QString first = commandFirst(args).value(0);
    return first == QLatin1String("send") || first == QLatin1String("contacts") || first == QLatin1String("history")
        || first == QLatin1String("--help")
        || first == QLatin1String("-h");
}

QString helpText()
{
    return Texts::tr(
        "Uso: briosms [--gateway URL] [--settings FILE]            apre la finestra\n"
        "     briosms send --to +393331234567 [--to ...] [--group NOME ...]\n"
        "                  (--text TESTO | --text-file FILE | -) [--at \"gg-mm-aaaa hh:mm\"]\n"
        "                  [--gateway URL] [--settings FILE]\n"
        "     briosms send --due                                   inoltra gli invii differiti giunti all'ora\n"
        "     briosms contacts list [--group NOME]                 nome e numero, uno per riga\n"
        "     briosms contacts export [--group NOME]               tutti i campi in CSV\n"
        "     briosms history [N]                                  gli ultimi N invii (20), uno per riga:\n"
        "                  data, gateway, destinatari, accettati, rifiutati, esito sconosciuto, testo\n"
        "                  (separati da tabulazioni)\n"
        "\n"
        "Il gateway: --gateway URL, altrimenti $BRIOSMS_GATEWAY, altrimenti Gateway/URL nelle impostazioni\n"
        "(sandbox:, https://host/base, kannel://utente:password@host:porta, kannels://...). Una password\n"
        "nell'indirizzo non va scritta con --gateway. La password della rubrica si legge da\n"
        "$BRIOSMS_DB_PASSWORD o dalla prima riga dello standard input, mai da un argomento.\n"
        "I messaggi vanno sullo standard error.\n"
        "\n"
        "Codici di uscita:\n"
        "  0  fatto: il gateway ha accettato ogni messaggio\n"
        "  1  riga di comando errata\n"
        "  2  un controllo ha fermato l'invio (destinatario, testo, data o gruppo): nulla è stato inviato\n"
        "  3  impossibile aprire la rubrica (password errata o file illeggibile)\n"
        "  4  il gateway non ha accettato l'invio, o solo una parte (il messaggio dice quanti);\n"
        "     ripetendo lo stesso invio si raggiungono solo i destinatari mancanti\n"
        "  5  inviato, ma il gateway ha rifiutato uno o più numeri\n")
        + Texts::tr("\nsend --dry-run scrive soltanto quanti SMS costerebbe l'invio (le parti del testo per i\n"
                    "destinatari) e non invia nulla.\n");
}

int runCommand(const QStringList &args)
{
    const Options o = parse(commandFirst(args));
    if (o.command == QLatin1String("--help") || o.command == QLatin1String("-h")) {
        QTextStream(stdout) << helpText();
        return ExitCode::Ok;
    }
    const bool contactsCommand = o.command == QLatin1String("contacts");
    const bool historyCommand = o.command == QLatin1String("history");
    bool countOk = true;
    const int count = o.sub.isEmpty() ? 20 : o.sub.toInt(&countOk);
    if (!o.error.isEmpty() || (contactsCommand && o.sub != QLatin1String("list") && o.sub != QLatin1String("export"))
        || (historyCommand && (!countOk || count < 1))
        || (!contactsCommand && !historyCommand && !o.sub.isEmpty())) {
        tell(o.error.isEmpty() ? Texts::tr("Comando non valido.") : o.error);
        err() << helpText();
        return ExitCode::Usage;
    }

    Settings settings(o.settings);
    AppState state;
    state.InstallDir = resolveDataFolder();
    TerminalPrompter prompter;
    TerminalShell shell;
    SystemClock clock;
    Context ctx{state, settings, prompter, shell, clock, {}};
    TerminalWindows windows(ctx);
    ctx.windowsImpl = &windows;
    try {
        provisionDataFolder(state.InstallDir);
    } catch (const Error &e) {
        ReportError(ctx, e);
        return ExitCode::Book;
    }
    if (!OpenBook(ctx))
        return ExitCode::Book;
    if (historyCommand)
        return history(ctx, count);
    return contactsCommand ? contacts(ctx, o) : send(ctx, o, state.InstallDir);
}

} // namespace brio
