// Stand-in reader until the exercise reader lands; removed with the merge.
#include "exercise/Uebungsdatei.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"

bool UebungsdateiLesen(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    const auto inhalt = ui::dienste().lesen(pfad);
    if (!inhalt)
        return false;
    QByteArray s = *inhalt;
    s.replace("\r\n", "").replace('\r', "");
    if (s.size() > 32766)
        return false;
    QString d;
    for (const char b : s) {
        const int c = static_cast<unsigned char>(b) - 2;
        if (c < 0)
            return false;
        d += QChar(c);
    }
    Variablen& v = variablen();
    v.intAufgabenzahl = static_cast<qint16>(1 + d.count(QLatin1Char('\r')));
    v.strAufgabe = QStringList(v.intAufgabenzahl + 1);
    v.intReihenfolge = QVector<qint16>(v.intAufgabenzahl + 1);
    QString aufgabe;
    int zaehler = 0;
    for (const QChar c : d) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            aufgabe += c;
        if (c == QLatin1Char('\r') && !aufgabe.isEmpty()) {
            v.strAufgabe[++zaehler] = aufgabe;
            aufgabe.clear();
        }
    }
    if (!aufgabe.isEmpty())
        v.strAufgabe[zaehler + 1] = aufgabe;
    return true;
}
