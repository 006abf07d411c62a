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

bool aus(char16_t c, std::u16string_view menge) {
    return c != 0 && menge.find(c) != std::u16string_view::npos;
}

bool vokal(char16_t c) {
    return aus(c, u"aeiouäöü");
}

bool mitlaut(char16_t c) {
    return QChar(c).isLetter() && !vokal(c);
}

// What a rule looks at: the letter expected (t) and placed (c) and the letters of W around the
// position. The letter before was placed right, so vor is also the child's last letter.
struct Blick {
    char16_t t, c, vor, nach;
    bool imWort; // a letter of the same word comes before

    explicit Blick(const Fehlerstelle& f)
        : t(klein(f.erwartet)), c(klein(f.gelegt)), vor(bei(f, f.stelle - 1)), nach(bei(f, f.stelle + 1)),
          imWort(QChar(vor).isLetter()) {}

    bool paar(char16_t a, char16_t b) const { return (t == a && c == b) || (t == b && c == a); }
    // The second letter of a pair in W, when the child has placed the first.
    bool zweiterVon(char16_t a, char16_t b) const { return vor == a && t == b; }
    // The child placed b right after a where W goes on differently.
    bool gelegtNach(char16_t a, char16_t b) const { return vor == a && c == b; }
};

bool satzzeichen(const Fehlerstelle& f) {
    return f.erwartet.isPunct() || f.gelegt.isPunct();
}

bool grossKlein(const Fehlerstelle& f) {
    return f.gelegt != f.erwartet && klein(f.gelegt) == klein(f.erwartet);
}

bool esLaute(const Fehlerstelle& f) {
    const Blick b(f);
    return b.t == u'ß' || b.c == u'ß' || b.zweiterVon(u's', u's') || b.gelegtNach(u's', u's');
}

bool ckTzZuviel(const Blick& b) {
    return (b.imWort && ((b.c == u'c' && b.t == u'k') || (b.c == u't' && b.t == u'z'))) ||
           b.gelegtNach(u'c', u'k') || b.gelegtNach(u't', u'z');
}

bool ckTz(const Fehlerstelle& f) {
    const Blick b(f);
    const bool ausgelassen = (b.t == u'c' && b.nach == u'k') || b.zweiterVon(u'c', u'k') ||
                             (b.t == u't' && b.nach == u'z') || b.zweiterVon(u't', u'z');
    return ausgelassen || ckTzZuviel(b);
}

bool umlaute(const Fehlerstelle& f) {
    const Blick b(f);
    const std::u16string_view umlaut = u"äöü";
    return (aus(b.t, umlaut) && vokal(b.c)) || (aus(b.c, umlaut) && vokal(b.t));
}

bool ieZuviel(const Blick& b) {
    return b.gelegtNach(u'i', u'e') || (b.t == u'e' && b.nach == u'i' && b.c == u'i');
}

bool ie(const Fehlerstelle& f) {
    const Blick b(f);
    const bool ausgelassen = b.zweiterVon(u'i', u'e') || (b.t == u'i' && b.nach == u'e');
    return ausgelassen || ieZuviel(b);
}

bool dehnungsH(const Fehlerstelle& f) {
    const Blick b(f);
    return vokal(b.vor) && (b.t == u'h' || (b.c == u'h' && b.nach != u'h'));
}

bool doppelt(const Fehlerstelle& f) {
    const Blick b(f);
    return (mitlaut(b.t) && b.vor == b.t) || (mitlaut(b.c) && b.vor == b.c);
}

bool aehnlich(const Fehlerstelle& f) {
    const Blick b(f);
    return b.paar(u'd', u't') || b.paar(u'g', u'k') || b.paar(u'b', u'p');
}

bool fvw(const Fehlerstelle& f) {
    const Blick b(f);
    return aus(b.t, u"fvw") && aus(b.c, u"fvw");
}

bool sonstige(const Fehlerstelle&) {
    return true;
}

// The order reports show. Each rule sees a letter left out (the expected spelling missing)
// and a spelling over-used (placed where it does not belong).
enum Art : std::size_t {
    GrossKlein,
    Umlaute,
    EsLaute,
    Ie,
    Doppelt,
    CkTz,
    DehnungsH,
    Aehnlich,
    Fvw,
    Satzzeichen,
    Sonstige,
    Arten
};

constexpr std::array<Fehlerart, Arten> tabelle{{
    // The same letter in the other case: "h (Haus)", "Sp (spielen)".
    {u"Groß- und Kleinschreibung", grossKlein},
    // An umlaut against another vowel, either way: a for ä in "Ka (Käse)", e for ä in "Be (Bär)",
    // ä for e in "Lä (Leute)".
    {u"Umlaute", umlaute},
    // The s-sounds are one topic: ß expected or placed, a single s for ss ("Wase (Wasser)"),
    // ss for a single s ("Ross (Rose)"), s and ß swapped ("Stras (Straße)").
    {u"s, ss und ß", esLaute},
    // Missing: any other letter at the i or the e of ie ("Lid (Lied)"). Over-used: an e after i
    // where W goes on differently ("Tie (Tiger)"), or ie for ei ("Bi (Bein)").
    {u"ie", ie},
    // Missing: a doubled consonant seen at its second letter ("Hüte (Hütte)"); at the first
    // letter the child wrote the sound wrong, and the letters decide ("Flak (Flagge)").
    // Over-used: a consonant placed twice that W has once ("Brudd (Bruder)").
    {u"Doppelte Mitlaute", doppelt},
    // Missing: anything else at the c or k of ck, the t or z of tz ("Zuk (Zucker)",
    // "Kaz (Katze)"). Over-used: c for k or t for z inside a word ("Hac (Haken)",
    // "Kreut (Kreuz)"), or the pair placed where W goes on differently ("Hütz (Hütte)").
    {u"ck und tz", ckTz},
    // Missing: another letter where W has an h after a vowel ("far (fahren)"). Over-used: an h
    // placed after a vowel where none belongs ("Schah (Schal)"), unless the child just skipped
    // a letter before W's own h.
    {u"Dehnungs-h", dehnungsH},
    // d/t, g/k, b/p swapped, either way: "Hunt (Hund)", "Brod (Brot)".
    {u"Ähnliche Mitlaute (d/t, g/k, b/p)", aehnlich},
    // f, v and w for one another: "F (Vogel)", "V (Fisch)".
    {u"f, v und w", fvw},
    // A punctuation mark expected or placed: "Komm her, (Komm her!)", "Stop. (Stopp)".
    {u"Satzzeichen", satzzeichen},
    {u"Sonstige", sonstige},
}};

// The order the rules are asked in, so that the most specific phenomenon wins: punctuation
// and case first, the s-sounds before any doubling, ck and tz before doubling and d/t, g/k,
// the vowel spellings before the consonant rules that could also read them.
constexpr std::array<Art, Arten> frageordnung{Satzzeichen, GrossKlein, EsLaute,  CkTz, Umlaute, Ie,
                                              DehnungsH,   Doppelt,    Aehnlich, Fvw,  Sonstige};

constexpr bool jedeArtEinmal() {
    std::array<bool, Arten> gesehen{};
    for (const Art a : frageordnung) {
        if (gesehen[a])
            return false;
        gesehen[a] = true;
    }
    return frageordnung.back() == Sonstige;
}
static_assert(jedeArtEinmal(), "every category is asked once, Sonstige last");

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
    for (const Art a : frageordnung) {
        if (tabelle[a].trifft(*stelle))
            return static_cast<qsizetype>(a);
    }
    return Sonstige;
}

bool uebergebrauch(const Fehlerstelle& stelle) {
    const Blick b(stelle);
    switch (static_cast<Art>(fehlerart(stelle))) {
    case GrossKlein:
        return stelle.gelegt.isUpper();
    case Umlaute:
        return aus(b.c, u"äöü");
    case EsLaute:
        return b.c == u'ß' || b.gelegtNach(u's', u's');
    case Ie:
        return ieZuviel(b);
    case Doppelt:
        return mitlaut(b.c) && b.vor == b.c;
    case CkTz:
        return ckTzZuviel(b);
    case DehnungsH:
        return b.c == u'h';
    case Aehnlich:
        return aus(b.c, u"dgb");
    case Fvw:
        return b.c == u'v';
    case Satzzeichen:
    case Sonstige:
    case Arten:
        break;
    }
    return false;
}

QString fehlerartName(qsizetype index) {
    if (index >= 0 && index < static_cast<qsizetype>(tabelle.size()))
        return QString::fromUtf16(tabelle[static_cast<std::size_t>(index)].name);
    return QString::fromUtf16(nichtAuswertbar);
}

} // namespace protocol
