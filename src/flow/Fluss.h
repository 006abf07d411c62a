#pragma once

#include "protocol/Protokoll.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

class frmBegruessung;
class frmAuswahl;
class frmName;
class frmZeit;
class frmUebung;
class frmAuswertung;
namespace practice {
class Uebungslauf;
}

// A window that is loaded on first use and keeps its state until it is unloaded.
template <class F> class Fensterplatz {
public:
    // Builds the window and ties it into the flow.
    using Erzeugen = std::function<F*()>;
    explicit Fensterplatz(Erzeugen erzeugen) : erzeugen_(std::move(erzeugen)) {}

    // Loads the window if needed (its constructor runs Form_Load); it stays hidden.
    F& laden() {
        if (!fenster_)
            fenster_ = erzeugen_();
        return *static_cast<F*>(fenster_.data());
    }
    F* geladen() const { return static_cast<F*>(fenster_.data()); }
    void zeigen() const { setzeSichtbar(true); }
    void verbergen() const { setzeSichtbar(false); }
    // Unloads by the program: nothing is asked; the window and its state are gone. Its timers
    // stop at once, so that no tick reaches the state before the deferred deletion.
    void entladen() {
        if (QObject* f = fenster_.data()) {
            fenster_.clear();
            for (QTimer* timer : f->findChildren<QTimer*>())
                timer->stop();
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
    Erzeugen erzeugen_;
    QPointer<QObject> fenster_;
};

// The program's windows and the ways between them: which window follows which, written once.
// The windows only offer handlers and signals; the connections are made here as each window
// loads. Modal windows run inside the signal of the window that shows them, so the handler
// that emitted it continues once they have closed.
struct Formulare {
    Formulare();
    ~Formulare();

    Fensterplatz<frmBegruessung> Begruessung;
    Fensterplatz<frmAuswahl> Auswahl;
    Fensterplatz<frmName> Name;
    Fensterplatz<frmZeit> Zeit;
    Fensterplatz<frmUebung> Uebungsfenster;
    Fensterplatz<frmAuswertung> Auswertung;

    // The practice of the practice window; a new one with every practice window.
    practice::Uebungslauf& uebungslauf() const { return *uebungslauf_; }
    // The practice window is gone: an evaluation now reports no clock and no errors.
    void uebungslaufVorbei();

    void alleEntladen();

    // What the evaluation window reports when it loads.
    Laufergebnis ergebnis;

private:
    std::shared_ptr<practice::Uebungslauf> uebungslauf_;
};

Formulare& formulare();

// The start of the program: the start-up window.
void ProgrammStarten();
// The practice time's "Weiter": the practice window shown, not modal, with its start area
// visible and its messages area hidden.
void UebungOeffnen();
// The end of a practice: the practice window hidden, the evaluation of the result shown, not modal.
void AuswertungZeigen(const Laufergebnis& ergebnis);
// "Zurück zur Auswahl": the practice unloaded, the selection reset and shown, the evaluation unloaded.
void AuswahlZuruecksetzen();
