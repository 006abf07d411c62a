#include "practice/Uebungszeit.h"

#include <algorithm>
#include <cmath>

double Minutenwert(const QString& text) {
    qsizetype ende = 0;
    while (ende < text.size() && text.at(ende).isDigit())
        ++ende;
    if (ende < text.size() && text.at(ende) == QLatin1Char('.')) {
        ++ende;
        while (ende < text.size() && text.at(ende).isDigit())
            ++ende;
    }
    return text.left(ende).toDouble();
}

qint16 GanzeMinuten(double wert) {
    return static_cast<qint16>(std::nearbyint(wert));
}

Zeitwahl Minutenregel(const QString& text, int option) {
    Zeitwahl wahl{text, option};
    double wert = Minutenwert(wahl.text);
    if (wert > 0 && wahl.option == ohneZeitbegrenzung)
        wahl.option = keineOption;
    if (wert > hoechsteUebungszeit) {
        wahl.text.clear();
        wert = 0;
    }
    const auto fest = std::find(optionsminuten.begin(), optionsminuten.begin() + ohneZeitbegrenzung, wert);
    const int passend = fest == optionsminuten.begin() + ohneZeitbegrenzung
                            ? keineOption
                            : static_cast<int>(fest - optionsminuten.begin());
    if (passend != keineOption && passend != wahl.option) {
        wahl.option = passend;
        wahl.text = QString::number(optionsminuten.at(static_cast<std::size_t>(passend)));
    } else if (passend == keineOption && wahl.option != ohneZeitbegrenzung) {
        wahl.option = keineOption;
    }
    wahl.uebungszeit = GanzeMinuten(Minutenwert(wahl.text));
    wahl.weiter = wahl.uebungszeit != 0 || wahl.option == ohneZeitbegrenzung;
    return wahl;
}

Zeitwahl OptionGeklickt(int option) {
    const int minuten = optionsminuten.at(static_cast<std::size_t>(option));
    return Minutenregel(minuten > 0 ? QString::number(minuten) : QString(), option);
}
