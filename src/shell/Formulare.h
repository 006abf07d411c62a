#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class frmBegruessung;
class frmAuswahl;
class frmName;
class frmZeit;
class frmUebung;
class frmAuswertung;

// A window that is loaded on first use and keeps its state until it is unloaded.
template <class F> class Fensterplatz {
public:
    // Loads the window if needed (its constructor runs Form_Load); it stays hidden.
    F& laden() {
        if (!fenster_)
            fenster_ = new F;
        return *static_cast<F*>(fenster_.data());
    }
    F* geladen() const { return static_cast<F*>(fenster_.data()); }
    void zeigen() const { setzeSichtbar(true); }
    void verbergen() const { setzeSichtbar(false); }
    // Unloads by the program: nothing is asked; the window and its state are gone.
    void entladen() {
        if (QObject* f = fenster_.data()) {
            fenster_.clear();
            f->setProperty("visible", false);
            f->deleteLater();
        }
    }

    // At the very end of the program, when no event loop runs any more.
    void zerstoeren() { delete fenster_.data(); }

private:
    void setzeSichtbar(bool sichtbar) const {
        if (QObject* f = fenster_.data())
            f->setProperty("visible", sichtbar);
    }
    QPointer<QObject> fenster_;
};

// The program's windows, reachable from every window.
struct Formulare {
    Fensterplatz<frmBegruessung> Begruessung;
    Fensterplatz<frmAuswahl> Auswahl;
    Fensterplatz<frmName> Name;
    Fensterplatz<frmZeit> Zeit;
    Fensterplatz<frmUebung> Uebung;
    Fensterplatz<frmAuswertung> Auswertung;

    void alleEntladen();
};

Formulare& formulare();
