#include "protocol/Kinder.h"

#include "ui/Dateien.h"

#include <QCollator>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

const QCollator& deutsch() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

// Text safe in a file name: separators, characters Windows forbids and control characters become
// "_"; format characters (bidi overrides and isolates, joiners, soft hyphens), which would show
// the name in another order than it is sorted and typed, and halves of characters are left out.
QString dateinamenteil(QStringView text) {
    static const QString verboten = u"/\\:*?\"<>|"_s;
    QString teil;
    teil.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t zeichen = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::category(zeichen) != QChar::Other_Format)
                teil += text.sliced(i, 2);
            ++i;
            continue;
        }
        if (c.isSurrogate() || c.category() == QChar::Other_Format)
            continue;
        const bool steuerzeichen = c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) ||
                                   c.category() == QChar::Separator_Line ||
                                   c.category() == QChar::Separator_Paragraph;
        teil += steuerzeichen || verboten.contains(c) ? QChar(u'_') : c;
    }
    return teil;
}

} // namespace

QString kindDateiname(const QString& name, const QString& klasse, const QString& rest) {
    // Room for " (10000)", which a taken name gets, within the bytes a file system takes.
    constexpr qsizetype nummernraum = 8;
    constexpr qsizetype klassenbytes = 40;
    const qsizetype raum = ui::hoechsteNamensbytes - nummernraum - rest.toUtf8().size() - 1;
    const QString k = ui::aufBytesGekuerzt(dateinamenteil(klasse), klassenbytes);
    QString teil =
        ui::aufBytesGekuerzt(dateinamenteil(name), raum - (k.isEmpty() ? 0 : k.toUtf8().size() + 1));
    if (!k.isEmpty())
        teil += (teil.isEmpty() ? u""_s : u" "_s) + k;
    for (QChar& c : teil) {
        if (c != u'.')
            break;
        c = u'_';
    }
    return (teil.isEmpty() ? QString() : teil + u' ') + rest;
}

Kopf kopfTeilen(QStringView kopf) {
    static const QRegularExpression muster(u"^(.*?)\\s+(?:Klasse\\s*|Kl\\.\\s*)?(\\d{1,2}\\s?\\p{L}?)$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const QString text = kopf.trimmed().toString();
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch() || treffer.capturedView(1).trimmed().isEmpty())
        return {text.simplified(), {}};
    return {treffer.captured(1).simplified(), klasseNormalisieren(treffer.capturedView(2))};
}

QString klasseNormalisieren(QStringView klasse) {
    QString text;
    for (const QChar c : klasse)
        if (!c.isSpace())
            text += c.toLower();
    return text;
}

QString namensschluessel(QStringView name) {
    QString schluessel;
    for (const QChar c : name)
        if (!c.isSpace())
            schluessel += c;
    return schluessel.toCaseFolded();
}

QString kindschluessel(const Kopf& kopf) {
    return kopf.klasse + u'\n' + namensschluessel(kopf.name);
}

QString Schreibweisen::haeufigste() const {
    QString beste;
    int besteAnzahl = 0;
    for (auto it = anzahl_.cbegin(); it != anzahl_.cend(); ++it) {
        const auto gross = [](const QString& s) { return !s.isEmpty() && s.front().isUpper(); };
        const bool besser = it.value() != besteAnzahl         ? it.value() > besteAnzahl
                            : gross(it.key()) != gross(beste) ? gross(it.key())
                                                              : deutschVor(it.key(), beste);
        if (besser) {
            beste = it.key();
            besteAnzahl = it.value();
        }
    }
    return beste;
}

int deutschVergleichen(QStringView a, QStringView b) {
    return deutsch().compare(a, b);
}

void deutschSortieren(QStringList& liste) {
    std::sort(liste.begin(), liste.end(),
              [](const QString& a, const QString& b) { return deutschVor(a, b); });
}

} // namespace protocol
