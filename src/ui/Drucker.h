#pragma once

#include <QString>

namespace ui {

// A chosen printer with a page coordinate system, as the protocol printout uses it.
class Drucker {
public:
    virtual ~Drucker() = default;
    virtual void skalieren(double breite, double hoehe) = 0;
    virtual void schrift(const QString& name, double punkte) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setzeX(double x) = 0;
    virtual void setzeY(double y) = 0;
    // Prints one character as the reader sees it (a letter with its accents, a surrogate
    // pair) at (x, y); x advances by its width. A carriage return moves to x = 0 and one line
    // height down instead.
    virtual void zeichen(const QString& c) = 0;
    virtual void neueSeite() = 0;
    // Hands the document to the printer; false when that failed.
    virtual bool beenden() = 0;
};

} // namespace ui
