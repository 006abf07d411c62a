#include "practice/Kacheln.h"

namespace practice {

QString kachelText(const QStringList& beschriftungen, const QList<bool>& sichtbar) {
    QString text;
    for (qsizetype i = 0; i < beschriftungen.size(); ++i)
        text += sichtbar.value(i) ? beschriftungen.at(i) : QStringLiteral(" ");
    return text;
}

bool aufgabeFertig(const QString& kacheltext, const QString& aufgabe) {
    return kacheltext.contains(aufgabe, Qt::CaseSensitive);
}

} // namespace practice
