#include "lehrerzimmer/Wortlistenblatt.h"

#include "ui/Drucker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace wortlistenblatt {

namespace {

// The page in millimetres of an A4 sheet.
constexpr double seitenbreite = 210;
constexpr double seitenhoehe = 297;
constexpr double rand = 20;
constexpr double spaltenabstand = 10;
constexpr int hoechstensSpalten = 4;
constexpr double millimeterJePunkt = 25.4 / 72;
// Lines of the tasks, with room for writing under them on a sheet for the class.
constexpr double aufgabenzeile = aufgabenpunkte * millimeterJePunkt * 1.8;

QString nummeriert(int nr, const QString& aufgabe) {
    return QStringLiteral("%1. %2").arg(nr).arg(aufgabe);
}

// One character as the reader sees it at a time, so a file name with an emoji is printed whole.
void schreiben(ui::Drucker& drucker, double x, double y, const QString& text) {
    drucker.setzeX(x);
    drucker.setzeY(y);
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype anfang = 0; anfang < text.size();) {
        const qsizetype ende = std::max(grenzen.toNextBoundary(), anfang + 1);
        drucker.zeichen(text.sliced(anfang, ende - anfang));
        anfang = ende;
    }
}

} // namespace

int spaltenzahl(double breite) {
    const double nutzbar = seitenbreite - 2 * rand;
    const int spalten = static_cast<int>((nutzbar + spaltenabstand) / (breite + spaltenabstand));
    return std::clamp(spalten, 1, hoechstensSpalten);
}

double spaltenbreite(const QStringList& aufgaben) {
    // Measured at 72 dots per inch, where a pixel is a point, whatever the screen.
    QImage flaeche(1, 1, QImage::Format_RGB32);
    const int punkteJeMeter = qRound(72 / 0.0254);
    flaeche.setDotsPerMeterX(punkteJeMeter);
    flaeche.setDotsPerMeterY(punkteJeMeter);
    QFont schrift(schriftart);
    schrift.setPointSizeF(aufgabenpunkte);
    const QFontMetricsF masse(schrift, &flaeche);
    double breite = 0;
    for (qsizetype i = 0; i < aufgaben.size(); ++i)
        breite =
            std::max(breite, masse.horizontalAdvance(nummeriert(static_cast<int>(i + 1), aufgaben.at(i))));
    return breite * millimeterJePunkt;
}

void drucken(ui::Drucker& drucker, const QString& titel, const QString& dateiname,
             const QStringList& aufgaben) {
    drucker.skalieren(seitenbreite, seitenhoehe);
    drucker.schrift(schriftart, 20);
    schreiben(drucker, rand, rand, titel);
    drucker.schrift(schriftart, 11);
    schreiben(drucker, rand, rand + 10, dateiname);
    drucker.schrift(schriftart, aufgabenpunkte);

    const double breite = spaltenbreite(aufgaben);
    const int spalten = spaltenzahl(breite);
    const double erste = rand + 25;
    double oben = erste;
    qsizetype nr = 0;
    while (nr < aufgaben.size()) {
        const int zeilen = std::max(1, static_cast<int>((seitenhoehe - rand - oben) / aufgabenzeile));
        for (int spalte = 0; spalte < spalten && nr < aufgaben.size(); ++spalte)
            for (int zeile = 0; zeile < zeilen && nr < aufgaben.size(); ++zeile, ++nr)
                schreiben(drucker, rand + spalte * (breite + spaltenabstand), oben + zeile * aufgabenzeile,
                          nummeriert(static_cast<int>(nr + 1), aufgaben.at(nr)));
        if (nr < aufgaben.size()) {
            drucker.neueSeite();
            oben = rand;
        }
    }
}

} // namespace wortlistenblatt
