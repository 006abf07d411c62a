#include "lehrerzimmer/Uebungserstellung.h"

#include "lehrerzimmer/Aktion.h"
#include "lehrerzimmer/Ergebnisdokument.h"
#include "lehrerzimmer/Gedaechtnis.h"
#include "lehrerzimmer/Woerterzahl.h"
#include "protocol/Wortschatz.h"
#include "ui/Ablage.h"
#include "ui/Anzahl.h"
#include "ui/Datenordner.h"
#include "ui/Fensterdienste.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTableView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using gedaechtnis::Ort;

namespace {

// Asks how many of the most frequent words to take; empty when the teacher cancels.
std::optional<int> woerterzahlFragen(QWidget* besitzer, int vorhanden) {
    return woerterzahlFragen(
        besitzer, {u"Übung aus Fehlerwörtern erstellen"_s,
                   u"Es wurde kein Wort ausgewählt. Wie viele der %1 Fehlerwörter sollen in die "
                   u"Übung, die häufigsten zuerst?\nEmpfohlen sind 15 bis 40 Wörter."_s.arg(vorhanden),
                   u"Übung erstellen"_s, vorhanden, Uebungserstellung::vorschlagWoerter});
}

} // namespace

Uebungserstellung::Uebungserstellung(Ergebnisdokument& dokument, QTableView* fehlerwoerter,
                                     const QString& wortschatzordner, QWidget* seite)
    : QObject(seite), dokument_(dokument), fehlerwoerter_(fehlerwoerter), wortschatzordner_(wortschatzordner),
      seite_(seite) {
    ausFehlerwoerternAktion =
        aktion(seite, u"Übung aus &Fehlerwörtern erstellen"_s,
               u"Die gewählten Fehlerwörter, sonst die häufigsten, als neue Liste unter „Übungen“"_s);
    connect(ausFehlerwoerternAktion, &QAction::triggered, this, &Uebungserstellung::uebungAusFehlerwoertern);
    jedesKindAktion = aktion(seite, u"Übungen für &jedes Kind erstellen …"_s,
                             u"Speichert für jedes Kind der Auswahl eine Übung zu seiner schwächsten "
                             u"Fehlerart in seinen eigenen Ordner"_s);
    connect(jedesKindAktion, &QAction::triggered, this, &Uebungserstellung::uebungenFuerJedesKind);
    gruppenAktion = aktion(seite, u"Übung für diese Gr&uppe"_s,
                           u"Die Wörter der Gruppe zu ihrer Fehlerart, aufgefüllt aus dem Wortschatz, als "
                           u"neue Liste unter „Übungen“"_s);
    connect(gruppenAktion, &QAction::triggered, this, &Uebungserstellung::uebungFuerGruppe);
}

void Uebungserstellung::pruefen() {
    const bool woerter = fehlerwoerter_->model()->rowCount() > 0;
    ausFehlerwoerternAktion->setEnabled(woerter);
    jedesKindAktion->setEnabled(woerter);
    gruppenAktion->setEnabled(dokument_.gruppe().art >= 0);
}

std::optional<int> Uebungserstellung::laengeFragen(const QString& titel, const QString& text,
                                                   const QString& knopf) {
    return woerterzahlFragen(seite_, {titel, text + u"\nEmpfohlen sind 10 bis 20 Wörter."_s, knopf,
                                      protocol::hoechsteLaenge, protocol::vorschlagLaenge});
}

void Uebungserstellung::uebungAusFehlerwoertern() {
    QList<int> zeilen;
    for (const QModelIndex& i : fehlerwoerter_->selectionModel()->selectedRows())
        zeilen << i.row();
    if (zeilen.isEmpty()) {
        // A few words are taken whole; of many, the teacher says how many of the most frequent.
        int anzahl = fehlerwoerter_->model()->rowCount();
        if (anzahl > vorschlagWoerter) {
            const std::optional<int> gewaehlt = woerterzahlFragen(seite_, anzahl);
            if (!gewaehlt)
                return;
            anzahl = *gewaehlt;
        }
        for (int r = 0; r < anzahl; ++r)
            zeilen << r;
    }
    std::sort(zeilen.begin(), zeilen.end());
    QStringList woerter;
    for (int r : std::as_const(zeilen))
        woerter << fehlerwoerter_->model()->index(r, 0).data().toString();
    if (!woerter.isEmpty())
        emit uebungAusWoertern(woerter);
}

void Uebungserstellung::uebungenFuerJedesKind() {
    const QString titel = u"Übungen für jedes Kind erstellen"_s;
    const protocol::Auswahl gewaehlt = dokument_.auswahl();
    if (!protocol::hatKinduebung(gewaehlt)) {
        ui::dienste().hinweis(
            seite_, u"Kein Kind der Auswahl hat ein Wort falsch geschrieben, das sich üben lässt."_s, titel);
        return;
    }
    const std::optional<int> laenge = laengeFragen(
        titel,
        u"Jedes Kind bekommt eine eigene Übung zu der Fehlerart, in der es die meisten Fehler gemacht hat: "
        u"zuerst seine eigenen Wörter, dann Wörter aus dem Wortschatz. Wie viele Wörter soll eine Übung "
        u"haben?"_s,
        u"Weiter"_s);
    if (!laenge)
        return;
    const std::optional<QString> ordner = ui::dienste().ordnerWaehlen(
        seite_, u"Ordner für die Übungen wählen"_s, gedaechtnis::startordner(Ort::Uebungen));
    if (!ordner)
        return;
    gedaechtnis::merken(Ort::Uebungen, *ordner);

    const protocol::Wortschatz bank = protocol::wortschatzLaden(
        wortschatzordner_.isEmpty() ? ui::datenpfad(u"wortschatz"_s) : wortschatzordner_);
    const QList<protocol::Kinduebung> kinder = protocol::kinduebungen(gewaehlt, *laenge, bank.woerter);
    std::unique_ptr<ui::Fortschrittsanzeige> fortschritt;
    ui::Ablageweg weg;
    weg.dienste = &ui::dienste();
    weg.weiter = [&](qsizetype fertig, qsizetype alle) {
        if (!fortschritt)
            fortschritt = ui::dienste().fortschritt(seite_, u"Die Übungen werden gespeichert …"_s, titel);
        return fortschritt->weiter(fertig, alle);
    };
    const QDate heute = QDate::currentDate();
    const ui::Ablagebericht ablage = protocol::kinduebungenAblegen(kinder, *ordner, heute, weg);
    const qsizetype geschrieben = ablage.geschrieben();
    const qsizetype erledigt = ablage.dateien.size();
    QStringList fehler;
    for (const ui::Ablageergebnis& e : ablage.dateien) {
        const QString datei = ui::pfadAnzeige(e.name);
        if (e.stand == ui::Abgelegt::KeinOrdner)
            fehler << ui::pfadAnzeige(e.name.section(u'/', 0, 0)) +
                          u": Das ist kein gewöhnlicher Ordner, sondern eine Verknüpfung, eine Datei oder "
                          u"Ähnliches; darin wurde nichts gespeichert."_s;
        else if (e.stand == ui::Abgelegt::Fehlgeschlagen)
            fehler << datei + u": "_s + e.schreiben.fehler;
    }
    // The progress goes before the report comes.
    fortschritt.reset();
    QString bericht =
        geschrieben == 0
            ? u"Es wurde keine Übung gespeichert."_s
            : ui::anzahl(geschrieben, u"Übung wurde"_s, u"Übungen wurden"_s) +
                  u" im Ordner „%1“ gespeichert, jede im Ordner des Kindes als „%2“."_s.arg(
                      ui::pfadAnzeige(QDir(*ordner).dirName()), protocol::meineWoerterDatei(heute));
    if (erledigt < kinder.size())
        bericht += u"\nAbgebrochen: "_s +
                   ui::anzahl(kinder.size() - erledigt, u"Übung wurde"_s, u"Übungen wurden"_s) +
                   u" nicht mehr gespeichert."_s;
    if (fehler.isEmpty()) {
        ui::dienste().hinweis(seite_, bericht, titel);
        return;
    }
    bericht +=
        u"\n"_s + ui::anzahl(fehler.size(), u"Übung wurde"_s, u"Übungen wurden"_s) + u" nicht gespeichert:"_s;
    ui::dienste().bericht(seite_, bericht, fehler, titel);
}

void Uebungserstellung::uebungFuerGruppe() {
    const protocol::Gruppe g = dokument_.gruppe();
    if (g.art < 0)
        return;
    const std::optional<int> laenge = laengeFragen(
        u"Übung für diese Gruppe"_s,
        u"Die Übung für „%1“ beginnt mit den Wörtern, in denen die Kinder der Gruppe diese "
        u"Schreibung verfehlt haben, und wird mit Wörtern aus dem Wortschatz aufgefüllt. Wie viele "
        u"Wörter soll sie haben?"_s.arg(protocol::fehlerartName(g.art)),
        u"Übung erstellen"_s);
    if (!laenge)
        return;
    const protocol::Wortschatz bank = protocol::wortschatzLaden(
        wortschatzordner_.isEmpty() ? ui::datenpfad(u"wortschatz"_s) : wortschatzordner_);
    const QStringList woerter =
        protocol::gruppenuebung(dokument_.matrix(), g, bank.woerter, *laenge, *QRandomGenerator::global());
    if (woerter.isEmpty()) {
        ui::dienste().hinweis(seite_,
                              u"Für „%1“ gibt es weder Wörter im Wortschatz noch Fehlerwörter der Gruppe, "
                              u"die sich üben lassen."_s.arg(protocol::fehlerartName(g.art)),
                              u"Übung für diese Gruppe"_s);
        return;
    }
    emit uebungAusWoertern(woerter);
}
