#include "flow/Fluss.h"

#include "exercise/Uebungsdatei.h"
#include "practice/Uebungslauf.h"
#include "protocol/Klassenliste.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"
#include "ui/Klassenordner.h"
#include "ui/Sprecher.h"

namespace {

std::shared_ptr<practice::Uebungslauf> neuerUebungslauf() {
    return std::make_shared<practice::Uebungslauf>(variablen(), [] { return ui::dienste().zufall(); });
}

} // namespace

Formulare::Formulare()
    : Begruessung([this] {
          auto* f = new frmBegruessung;
          QObject::connect(f, &frmBegruessung::abgelaufen, f, [this] {
              Auswahl.laden();
              Auswahl.zeigen();
              Begruessung.entladen();
          });
          // Closed before the selection came up: no other window follows.
          QObject::connect(f, &ui::Formular::vomBenutzerGeschlossen, f, [] { ui::dienste().ende(); });
          return f;
      }),
      Auswahl([this] {
          auto* f = new frmAuswahl;
          QObject::connect(f, &frmAuswahl::dateiGewaehlt, f, [f](const QString& pfad, const QString& titel) {
              // A file on a share whose server hangs is read while the window stays alive.
              const auto gelesen = ui::imHintergrund<std::optional<exercise::Uebungsdateiergebnis>>(
                  f,
                  [pfad] {
                      return exercise::uebungsdateiLesen(pfad, [](const QString& datei, qint64 hoechstens) {
                          return ui::dienste().lesen(datei, hoechstens);
                      });
                  },
                  ui::wartetextKind, QStringLiteral("Übungsdatei öffnen"));
              exercise::Ablehnung grund = exercise::Ablehnung::AntwortetNicht;
              if (gelesen && AufgabenlisteUebernehmen(variablen(), pfad, *gelesen, &grund))
                  f->dateiGelesen(titel, variablen().intAufgabenzahl);
              else
                  f->dateiAbgelehnt(grund);
          });
          QObject::connect(f, &frmAuswahl::weiter, f, [this] { ui::dienste().modalZeigen(Name.laden()); });
          return f;
      }),
      Name([this] {
          auto* f = new frmName(variablen().strName, variablen().strKlasse);
          // The names of the class list, when the class folder answers: read off this thread, as
          // the folder lies on a share.
          const QString ordner = ui::klassenordner(ui::Klassenordner::Protokolle);
          if (!ordner.isEmpty()) {
              const std::optional<QList<protocol::Listenkind>> kinder =
                  ui::imHintergrund<QList<protocol::Listenkind>>(
                      f, [ordner] { return protocol::klassenlisteLesen(ordner).kinder; }, ui::wartetextKind,
                      QStringLiteral("Klassenliste lesen"));
              if (kinder && !kinder->isEmpty())
                  f->setzeKlassenliste(*kinder);
          }
          QObject::connect(f, &frmName::weiter, f, [this](const QString& name, const QString& klasse) {
              variablen().strName = name;
              variablen().strKlasse = klasse;
              variablen().strProtokoll = Protokollkopf(name, klasse);
              ui::dienste().modalZeigen(Zeit.laden());
          });
          QObject::connect(f, &frmName::zurueck, f, [](const QString& name, const QString& klasse) {
              variablen().strName = name;
              variablen().strKlasse = klasse;
          });
          QObject::connect(f, &frmName::abbrechen, f, [this] { Name.entladen(); });
          return f;
      }),
      Zeit([this] {
          auto* f = new frmZeit;
          variablen().intUebungszeit = f->uebungszeit();
          QObject::connect(f, &frmZeit::uebungszeitGewaehlt, f,
                           [](qint16 minuten) { variablen().intUebungszeit = minuten; });
          QObject::connect(f, &frmZeit::weiter, f, [this] {
              Auswahl.verbergen();
              UebungOeffnen();
          });
          QObject::connect(f, &frmZeit::zurueck, f, [this] { Auswahl.zeigen(); });
          QObject::connect(f, &frmZeit::abbrechen, f, [this] { Zeit.entladen(); });
          return f;
      }),
      Uebungsfenster([this] {
          uebungslauf_ = neuerUebungslauf();
          const ui::Uebungsweise weise = ui::uebungsweise();
          ui::sprecher().setzeAufnahmeordner(
              weise.vorgabe == ui::Vorgabeart::Sehen ? QString() : ui::aufnahmeordner(variablen().strDatei));
          auto* f = new frmUebung(*uebungslauf_, weise);
          // The practice lives as long as its window, even when a new practice has begun.
          QObject::connect(f, &QObject::destroyed, [bleibt = uebungslauf_] {});
          QObject::connect(f, &frmUebung::uebungBeendet, f,
                           [](const Laufergebnis& ergebnis) { AuswertungZeigen(ergebnis); });
          return f;
      }),
      Auswertung([this] {
          auto* f = new frmAuswertung(ergebnis);
          QObject::connect(f, &frmAuswertung::zurueckZurAuswahl, f, [] { AuswahlZuruecksetzen(); });
          return f;
      }),
      uebungslauf_(neuerUebungslauf()) {}

Formulare::~Formulare() = default;

void Formulare::uebungslaufVorbei() {
    uebungslauf_ = neuerUebungslauf();
}

Formulare& formulare() {
    static Formulare instanz;
    return instanz;
}

void Formulare::alleEntladen() {
    Begruessung.zerstoeren();
    Auswahl.zerstoeren();
    Name.zerstoeren();
    Zeit.zerstoeren();
    Uebungsfenster.zerstoeren();
    Auswertung.zerstoeren();
}

void ProgrammStarten() {
    formulare().Begruessung.laden();
    formulare().Begruessung.zeigen();
}

void UebungOeffnen() {
    formulare().Uebungsfenster.laden().startbereitZeigen();
}

void AuswertungZeigen(const Laufergebnis& ergebnis) {
    formulare().ergebnis = ergebnis;
    formulare().Auswertung.laden();
    // The practice window stays loaded and its clock runs on until "Zurück zur Auswahl".
    formulare().Uebungsfenster.verbergen();
    formulare().Auswertung.zeigen();
}

void AuswahlZuruecksetzen() {
    // Unloaded first: the practice window's clock must not tick into the reset state.
    formulare().Uebungsfenster.entladen();
    variablen().uebungZuruecksetzen();
    formulare().uebungslaufVorbei();
    formulare().Auswahl.laden().Zuruecksetzen();
    formulare().Auswahl.zeigen();
    formulare().Auswertung.entladen();
}
