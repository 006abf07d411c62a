#pragma once

#include <QString>
#include <array>

// The value of a minutes text: the decimal number the text begins with, 0 when it begins
// with none. "015" is 15, "" and "ohne Zeitbegrenzung" are 0, "30 min" is 30.
double Minutenwert(const QString& text);

// A minutes value as whole minutes: to the nearest, a half to the even neighbour.
qint16 GanzeMinuten(double wert);

// The highest practice time that can be typed.
constexpr int hoechsteUebungszeit = 60;

// The minutes of the practice time's options: nine fixed times, then "ohne Zeitbegrenzung".
constexpr std::array<int, 10> optionsminuten = {5, 10, 15, 20, 25, 30, 35, 40, 45, 0};
constexpr int ohneZeitbegrenzung = 9;
constexpr int keineOption = -1;

// The practice time window as the minutes rule leaves it.
struct Zeitwahl {
    QString text;             // the minutes box
    int option = keineOption; // the selected option, or none
    qint16 uebungszeit = 0;   // the practice time in minutes, 0 for no limit
    bool weiter = false;      // whether the practice can begin
    bool operator==(const Zeitwahl&) const = default;
};

// The minutes rule once the box holds `text` while `option` is selected: a number clears "ohne
// Zeitbegrenzung", one above the limit empties the box, a fixed time selects its option (whose
// click writes its minutes back, so 015 becomes 15), and "Weiter" needs a time or no limit.
Zeitwahl Minutenregel(const QString& text, int option);

// An option clicked: its minutes go into the box, and the minutes rule follows.
Zeitwahl OptionGeklickt(int option);
