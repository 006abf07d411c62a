#include "protocol/Fehlerarten.h"

#include <array>

namespace protocol {

namespace {

// Rules compare ignoring case unless they say otherwise.
char16_t klein(QChar c) {
    return c.toLower().unicode();
}

// The lower-case letter of W at position i, or 0 outside W.
char16_t bei(const Fehlerstelle& f, qsizetype i) {
    return i >= 0 && i < f.wort.size() ? klein(f.wort.at(i)) : 0;
}

bool paar(const Fehlerstelle& f, char16_t a, char16_t b) {
    const char16_t t = klein(f.erwartet), c = klein(f.gelegt);
    return (t == a && c == b) || (t == b && c == a);
}

bool beideAus(const Fehlerstelle& f, std::u16string_view menge) {
    return menge.find(klein(f.erwartet)) != std::u16string_view::npos &&
           menge.find(klein(f.gelegt)) != std::u16string_view::npos;
}

bool vokal(char16_t c) {
    return std::u16string_view(u"aeiouäöü").find(c) != std::u16string_view::npos;
}

// t at i is one of the two letters of the pair "ab" in W.
bool teilVon(const Fehlerstelle& f, char16_t a, char16_t b) {
    const qsizetype i = f.stelle;
    return (bei(f, i) == a && bei(f, i + 1) == b) || (bei(f, i - 1) == a && bei(f, i) == b);
}

bool grossKlein(const Fehlerstelle& f) {
    return f.gelegt != f.erwartet && klein(f.gelegt) == klein(f.erwartet);
}

bool umlaute(const Fehlerstelle& f) {
    return paar(f, u'ä', u'a') || paar(f, u'ä', u'e') || paar(f, u'ö', u'o') || paar(f, u'ü', u'u');
}

bool esZett(const Fehlerstelle& f) {
    return beideAus(f, u"sß");
}

bool ie(const Fehlerstelle& f) {
    return teilVon(f, u'i', u'e');
}

bool doppelt(const Fehlerstelle& f) {
    const char16_t t = klein(f.erwartet);
    return QChar(t).isLetter() && !vokal(t) && (bei(f, f.stelle - 1) == t || bei(f, f.stelle + 1) == t);
}

bool ckTz(const Fehlerstelle& f) {
    return teilVon(f, u'c', u'k') || teilVon(f, u't', u'z');
}

bool dehnungsH(const Fehlerstelle& f) {
    return klein(f.erwartet) == u'h' && vokal(bei(f, f.stelle - 1));
}

bool aehnlich(const Fehlerstelle& f) {
    return paar(f, u'd', u't') || paar(f, u'g', u'k') || paar(f, u'b', u'p');
}

bool fvw(const Fehlerstelle& f) {
    return beideAus(f, u"fvw");
}

bool satzzeichen(const Fehlerstelle& f) {
    const std::u16string_view zeichen = u".,!";
    return zeichen.find(klein(f.erwartet)) != std::u16string_view::npos ||
           zeichen.find(klein(f.gelegt)) != std::u16string_view::npos;
}

bool sonstige(const Fehlerstelle&) {
    return true;
}

constexpr std::array<Fehlerart, 11> tabelle{{
    {u"Groß- und Kleinschreibung", grossKlein},
    {u"Umlaute", umlaute},
    {u"s, ss und ß", esZett},
    {u"ie", ie},
    {u"Doppelte Mitlaute", doppelt},
    {u"ck und tz", ckTz},
    {u"Dehnungs-h", dehnungsH},
    {u"Ähnliche Mitlaute (d/t, g/k, b/p)", aehnlich},
    {u"f, v und w", fvw},
    {u"Satzzeichen", satzzeichen},
    {u"Sonstige", sonstige},
}};

} // namespace

std::optional<Fehlerstelle> fehlerstelle(QStringView eintrag) {
    // Neither the attempt nor the task can hold a bracket: the keyboard has none.
    const qsizetype auf = eintrag.indexOf(u'(');
    if (auf < 2 || eintrag.indexOf(u'(', auf + 1) >= 0 || !eintrag.endsWith(u')') ||
        eintrag.at(auf - 1) != u' ')
        return std::nullopt;
    const QStringView versuch = eintrag.first(auf - 1);
    const QStringView wort = eintrag.sliced(auf + 1, eintrag.size() - auf - 2);
    const qsizetype i = versuch.size() - 1;
    if (wort.isEmpty() || wort.contains(u')') || i >= wort.size() || versuch.first(i) != wort.first(i) ||
        versuch.at(i) == wort.at(i))
        return std::nullopt;
    return Fehlerstelle{wort.toString(), i, wort.at(i), versuch.at(i)};
}

bool eintragsform(QStringView zeile) {
    const qsizetype auf = zeile.indexOf(u" (");
    if (auf < 1)
        return false;
    QStringView wort = zeile.sliced(auf + 2);
    if (wort.endsWith(u')'))
        wort.chop(1);
    return !wort.isEmpty() && auf <= wort.size();
}

std::span<const Fehlerart> fehlerarten() {
    return tabelle;
}

qsizetype fehlerart(const std::optional<Fehlerstelle>& stelle) {
    if (!stelle)
        return static_cast<qsizetype>(tabelle.size());
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (tabelle[i].trifft(*stelle))
            return static_cast<qsizetype>(i);
    }
    return static_cast<qsizetype>(tabelle.size());
}

QString fehlerartName(qsizetype index) {
    if (index >= 0 && index < static_cast<qsizetype>(tabelle.size()))
        return QString::fromUtf16(tabelle[static_cast<std::size_t>(index)].name);
    return QString::fromUtf16(nichtAuswertbar);
}

} // namespace protocol
