#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// What the windows ask of the platform: questions, file and print dialogs, the printer,
// files, random numbers, help and the end of the program. The program runs on the Qt
// implementation; tests install a scripted double, so no test waits for a real dialog.
namespace ui {

// Message box results, as the windows compare them.
enum Antwort { Ja = 6, Nein = 7 };

struct Dateidialog {
    QString filter; // "Beschreibung|Muster", e.g. "*.mvl|*.mvl"
    QString titel;
    QString startordner; // empty: the dialog chooses
    bool ueberschreibenFragen = true;
};

struct Dateiwahl {
    QString dateiname;  // full path
    QString dateititel; // name without its folder
};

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
    // Prints one character at (x, y); x advances by its width. A carriage return moves to
    // x = 0 and one line height down instead.
    virtual void zeichen(QChar c) = 0;
    virtual void neueSeite() = 0;
    // Hands the document to the printer; false when that failed.
    virtual bool beenden() = 0;
};

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;

    // Modal Yes/No question, Yes being the default, no icon; returns Ja or Nein.
    virtual int frage(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Modal notice with an OK button.
    virtual void hinweis(QWidget* besitzer, const QString& text, const QString& titel) = 0;

    // Shows a window modally: returns once the window has been hidden or closed.
    virtual void modalZeigen(QDialog& fenster) = 0;

    // Empty when the dialog was cancelled.
    virtual std::optional<Dateiwahl> oeffnen(QWidget* besitzer, const Dateidialog& dialog) = 0;
    virtual std::optional<Dateiwahl> speichern(QWidget* besitzer, const Dateidialog& dialog) = 0;
    // The print dialog without page ranges and without printing to a file; null when cancelled.
    virtual std::unique_ptr<Drucker> druckerWaehlen(QWidget* besitzer) = 0;

    // Whole files; empty optional / false when they cannot be read or written. Writing
    // replaces the file only once everything has been written.
    virtual std::optional<QByteArray> lesen(const QString& pfad) = 0;
    virtual bool schreiben(const QString& pfad, const QByteArray& inhalt) = 0;

    // Random numbers, uniform in [0, 1), from a generator seeded from the time of day.
    virtual double zufall() = 0;

    // Opens the help at a topic; an empty topic opens its start page.
    virtual void hilfe(const QString& thema) = 0;

    // Ends the program at once: every window closes, nothing more is asked.
    virtual void ende() = 0;

    // --- Teachers' room ---

    enum class Sichern { Speichern, Verwerfen, Abbrechen };
    // Modal question before unsaved changes would be lost, with the standard buttons Save,
    // Discard and Cancel; Save is the default, closing the box cancels.
    virtual Sichern aenderungenSichern(QWidget* besitzer, const QString& text, const QString& titel) = 0;
};

// The services in use; the program or a test installs them before any window exists.
Fensterdienste& dienste();
void setzeDienste(Fensterdienste* dienste);

} // namespace ui
