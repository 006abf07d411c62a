#include "practice/Aufgabenfolge.h"

namespace practice {

qint16 anzeigedauer(const QString& aufgabe) {
    return static_cast<qint16>(100 * aufgabe.size() + 1000);
}

QString aufgabennummer(qint16 nummer) {
    return QString::number(nummer) + QStringLiteral(". Aufgabe");
}

QString kachelText(const QStringList& beschriftungen, const QList<bool>& sichtbar) {
    QString text;
    for (qsizetype i = 0; i < beschriftungen.size(); ++i)
        text += sichtbar.value(i) ? beschriftungen.at(i) : QStringLiteral(" ");
    return text;
}

bool aufgabeFertig(const QString& kacheltext, const QString& aufgabe) {
    return kacheltext.contains(aufgabe, Qt::CaseSensitive);
}

QString zeitbegrenzungText(qint16 uebungszeit, qint16 aufgabenzahl) {
    if (uebungszeit == 0)
        return QString::number(aufgabenzahl) + QStringLiteral(" Aufgaben");
    if (uebungszeit == 1)
        return QStringLiteral("Übungszeit: eine Minute");
    return QStringLiteral("Übungszeit: ") + QString::number(uebungszeit) + QStringLiteral(" Minuten");
}

bool zeitAbgelaufen(qint16 uebungszeit, int minuten) {
    return uebungszeit > 0 && minuten >= uebungszeit;
}

} // namespace practice
