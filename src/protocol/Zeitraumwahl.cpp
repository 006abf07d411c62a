#include "protocol/Zeitraumwahl.h"

using namespace Qt::Literals::StringLiterals;

namespace protocol {

Zeitraum zeitraumFuer(Zeitraumart art, const QDate& heute, const QDate& seit) {
    switch (art) {
    case Zeitraumart::Alle:
        return {};
    case Zeitraumart::DieseWoche: {
        const QDate montag = heute.addDays(1 - heute.dayOfWeek());
        return {montag, montag.addDays(6)};
    }
    case Zeitraumart::VierWochen:
        return {heute.addDays(-27), heute};
    case Zeitraumart::Seit:
        return {seit, heute};
    }
    return {};
}

bool offen(const Zeitraum& zeitraum) {
    return !zeitraum.von.isValid() && !zeitraum.bis.isValid();
}

QString zeitraumText(const Zeitraum& zeitraum) {
    const QString format = u"dd.MM.yyyy"_s;
    if (zeitraum.von.isValid() && zeitraum.bis.isValid())
        return u"%1 bis %2"_s.arg(zeitraum.von.toString(format), zeitraum.bis.toString(format));
    if (zeitraum.von.isValid())
        return u"ab "_s + zeitraum.von.toString(format);
    if (zeitraum.bis.isValid())
        return u"bis "_s + zeitraum.bis.toString(format);
    return {};
}

QString klassenText(QStringList klassen) {
    klassen.removeAll(QString());
    klassen.removeDuplicates();
    deutschSortieren(klassen);
    if (klassen.size() < 2)
        return klassen.isEmpty() ? QString() : u"Klasse "_s + klassen.constFirst();
    const QString letzte = klassen.takeLast();
    return u"Klassen "_s + klassen.join(u", "_s) + u" und "_s + letzte;
}

QString ueberschrift(const QStringList& klassen, const Zeitraum& zeitraum) {
    QStringList teile{klassenText(klassen), zeitraumText(zeitraum)};
    teile.removeAll(QString());
    return teile.join(u", "_s);
}

} // namespace protocol
