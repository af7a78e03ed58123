#include "sms/GsmText.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <memory>

namespace brio {

namespace {

constexpr char16_t kEscape = 0x1B;

// GSM 03.38 basic table, by septet value; the escape's slot holds 0.
constexpr std::array<char16_t, 128> kBasic{
    u'@',    u'£',    u'$',    u'¥',    u'è',    u'é',    u'ù',    u'ì',    u'ò',    u'Ç',    u'\n',   u'Ø',
    u'ø',    u'\r',   u'Å',    u'å',    u'Δ',    u'_',    u'Φ',    u'Γ',    u'Λ',    u'Ω',    u'Π',    u'Ψ',
    u'Σ',    u'Θ',    u'Ξ',    0,       u'Æ',    u'æ',    u'ß',    u'É',    u' ',    u'!',    u'"',    u'#',
    u'¤',    u'%',    u'&',    u'\'',   u'(',    u')',    u'*',    u'+',    u',',    u'-',    u'.',    u'/',
    u'0',    u'1',    u'2',    u'3',    u'4',    u'5',    u'6',    u'7',    u'8',    u'9',    u':',    u';',
    u'<',    u'=',    u'>',    u'?',    u'¡',    u'A',    u'B',    u'C',    u'D',    u'E',    u'F',    u'G',
    u'H',    u'I',    u'J',    u'K',    u'L',    u'M',    u'N',    u'O',    u'P',    u'Q',    u'R',    u'S',
    u'T',    u'U',    u'V',    u'W',    u'X',    u'Y',    u'Z',    u'Ä',    u'Ö',    u'Ñ',    u'Ü',    u'§',
    u'¿',    u'a',    u'b',    u'c',    u'd',    u'e',    u'f',    u'g',    u'h',    u'i',    u'j',    u'k',
    u'l',    u'm',    u'n',    u'o',    u'p',    u'q',    u'r',    u's',    u't',    u'u',    u'v',    u'w',
    u'x',    u'y',    u'z',    u'ä',    u'ö',    u'ñ',    u'ü',    u'à',
};

struct Extension
{
    char16_t character;
    char code;
};

// GSM 03.38 extension table: reached through the escape.
constexpr std::array<Extension, 10> kExtension{{
    {u'\f', 0x0A},
    {u'^', 0x14},
    {u'{', 0x28},
    {u'}', 0x29},
    {u'\\', 0x2F},
    {u'[', 0x3C},
    {u'~', 0x3D},
    {u']', 0x3E},
    {u'|', 0x40},
    {u'€', 0x65},
}};

const QHash<char32_t, char> &basicCodes()
{
    static const QHash<char32_t, char> codes = [] {
        QHash<char32_t, char> h;
        for (int i = 0; i < int(kBasic.size()); ++i)
            if (i != kEscape)
                h.insert(kBasic[i], char(i));
        return h;
    }();
    return codes;
}

const QHash<char32_t, char> &extensionCodes()
{
    static const QHash<char32_t, char> codes = [] {
        QHash<char32_t, char> h;
        for (const Extension &e : kExtension)
            h.insert(e.character, e.code);
        return h;
    }();
    return codes;
}

// Look-alikes in the basic table for what word processors and phones type.
const QHash<char32_t, QString> &lookalikes()
{
    static const QHash<char32_t, QString> table{
        {U'\u2018', QStringLiteral("'")},   {U'\u2019', QStringLiteral("'")},   {U'\u201A', QStringLiteral("'")},
        {U'\u2032', QStringLiteral("'")},   {U'\u00B4', QStringLiteral("'")},   {U'\u0060', QStringLiteral("'")},
        {U'\u201C', QStringLiteral("\"")},  {U'\u201D', QStringLiteral("\"")},  {U'\u201E', QStringLiteral("\"")},
        {U'\u00AB', QStringLiteral("\"")},  {U'\u00BB', QStringLiteral("\"")},  {U'\u2033', QStringLiteral("\"")},
        {U'\u2026', QStringLiteral("...")}, {U'\u2013', QStringLiteral("-")},   {U'\u2014', QStringLiteral("-")},
        {U'\u2212', QStringLiteral("-")},   {U'\u00A0', QStringLiteral(" ")},   {U'\t', QStringLiteral(" ")},
        {U'\u00C8', QStringLiteral("E'")},  {U'\u00C0', QStringLiteral("A'")},  {U'\u00CC', QStringLiteral("I'")},
        {U'\u00D2', QStringLiteral("O'")},  {U'\u00D9', QStringLiteral("U'")},  {U'\u00C1', QStringLiteral("A'")},
        {U'\u00CD', QStringLiteral("I'")},  {U'\u00D3', QStringLiteral("O'")},  {U'\u00DA', QStringLiteral("U'")},
        {U'\u00E1', QStringLiteral("\u00E0")}, {U'\u00ED', QStringLiteral("\u00EC")}, {U'\u00F3', QStringLiteral("\u00F2")},
        {U'\u00FA', QStringLiteral("\u00F9")}, {U'\u00EA', QStringLiteral("e")},   {U'\u00E7', QStringLiteral("\u00C7")},
    };
    return table;
}

// Calls f(codePoint, utf16Length) for each character of the text.
template<typename F>
void forEachCharacter(const QString &text, F f)
{
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text.at(i + 1)), 2);
            i += 2;
        } else {
            f(char32_t(c.unicode()), 1);
            ++i;
        }
    }
}

// Septets of every BMP character (0: in neither table), looked up once: the
// counter runs at every key press on texts of ten parts.
const std::array<quint8, 0x10000> &septetTable()
{
    static const auto table = [] {
        auto t = std::make_unique<std::array<quint8, 0x10000>>();
        t->fill(0);
        for (int i = 0; i < int(kBasic.size()); ++i)
            if (i != kEscape)
                (*t)[kBasic[i]] = 1;
        for (const Extension &e : kExtension)
            (*t)[e.character] = 2;
        return t;
    }();
    return *table;
}

// One coding's layout: parts of a long message filled one after the other; a
// character is never split across two parts (neither an escape pair nor a
// surrogate pair).
struct Layout
{
    int perPart;
    int total = 0;
    int parts = 1;
    int used = 0;

    void add(int cost)
    {
        total += cost;
        if (used + cost > perPart) {
            ++parts;
            used = 0;
        }
        used += cost;
    }
};

} // namespace

int gsmSeptets(char32_t c)
{
    return c < 0x10000 ? septetTable()[c] : 0;
}

SmsSize smsSize(const QString &text)
{
    const auto &septets = septetTable();
    Layout gsm{153};
    Layout ucs2{67};
    bool isGsm = true;
    const qsizetype n = text.size();
    const QChar *data = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1].unicode());
        if (isGsm) {
            const int s = pair ? 0 : septets[c];
            if (s == 0)
                isGsm = false;
            else
                gsm.add(s);
        }
        ucs2.add(pair ? 2 : 1);
        if (pair)
            ++i;
    }
    SmsSize size = isGsm ? SmsSize{SmsCoding::Gsm7, gsm.total, 0, 160, 153, 0}
                         : SmsSize{SmsCoding::Ucs2, ucs2.total, 0, 70, 67, 0};
    const Layout &layout = isGsm ? gsm : ucs2;
    if (size.units <= size.single) {
        size.parts = size.units == 0 ? 0 : 1;
        size.left = size.single - size.units;
    } else {
        size.parts = layout.parts;
        size.left = size.perPart - layout.used;
    }
    return size;
}

bool fitsOneMessage(const QString &text)
{
    return smsSize(text).parts <= 1;
}

bool fitsParts(const QString &text, int maxParts)
{
    return smsSize(text).parts <= std::max(maxParts, 1);
}

std::optional<QByteArray> encodeGsm7(const QString &text)
{
    QByteArray out;
    bool gsm = true;
    forEachCharacter(text, [&](char32_t c, int) {
        if (const auto b = basicCodes().constFind(c); b != basicCodes().cend()) {
            out += *b;
        } else if (const auto e = extensionCodes().constFind(c); e != extensionCodes().cend()) {
            out += char(kEscape);
            out += *e;
        } else {
            gsm = false;
        }
    });
    if (!gsm)
        return std::nullopt;
    return out;
}

QString decodeGsm7(const QByteArray &septets)
{
    QString out;
    for (int i = 0; i < septets.size(); ++i) {
        const int code = septets.at(i) & 0x7F;
        if (code == kEscape && i + 1 < septets.size()) {
            const int next = septets.at(++i) & 0x7F;
            const auto it = std::find_if(kExtension.cbegin(), kExtension.cend(),
                                         [next](const Extension &e) { return e.code == next; });
            out += it != kExtension.cend() ? QChar(it->character) : QChar(kBasic[next] ? kBasic[next] : u' ');
        } else if (code != kEscape) {
            out += QChar(kBasic[code]);
        }
    }
    return out;
}

QList<Ucs2Cause> ucs2Causes(const QString &text)
{
    QList<Ucs2Cause> causes;
    int position = 0;
    forEachCharacter(text, [&](char32_t c, int) {
        ++position;
        if (gsmSeptets(c) == 0)
            causes.append({QString::fromUcs4(&c, 1), position, lookalikes().value(c)});
    });
    return causes;
}

QString replaceLookalikes(const QString &text, int *caret)
{
    QString out;
    out.reserve(text.size());
    int offset = 0; // UTF-16 position in text
    const int oldCaret = caret ? *caret : 0;
    int newCaret = oldCaret;
    forEachCharacter(text, [&](char32_t c, int length) {
        const auto it = lookalikes().constFind(c);
        if (it != lookalikes().cend() && gsmSeptets(c) == 0) {
            out += *it;
            if (offset < oldCaret)
                newCaret += int(it->size()) - length;
        } else {
            out += text.mid(offset, length);
        }
        offset += length;
    });
    if (caret)
        *caret = newCaret;
    return out;
}

} // namespace brio
