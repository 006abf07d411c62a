#include "protocol/Kinder.h"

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

} // namespace

QString kindDateiname(const QString& name, const QString& klasse, const QString& rest) {
    // Room for the class and the rest within the 255 bytes most file systems allow.
    constexpr qsizetype hoechstzeichen = 80;
    QString teil = name.left(hoechstzeichen);
    if (!klasse.isEmpty())
        teil += (teil.isEmpty() ? u""_s : u" "_s) + klasse.left(hoechstzeichen);
    static const QString verboten = u"/\\:*?\"<>|"_s;
    for (QChar& c : teil)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || verboten.contains(c))
            c = u'_';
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
