#include "flow/Fluss.h"

#include "exercise/Uebungsdatei.h"
#include "practice/Uebung.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"

namespace {

std::shared_ptr<practice::Uebung> neueUebung() {
    return std::make_shared<practice::Uebung>(variablen(), [] { return ui::dienste().zufall(); });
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
              exercise::Ablehnung grund{};
              if (AufgabenlisteLesen(variablen(), pfad, &grund))
                  f->dateiGelesen(titel, variablen().intAufgabenzahl);
              else
                  f->dateiAbgelehnt(grund);
          });
          QObject::connect(f, &frmAuswahl::weiter, f, [this] { ui::dienste().modalZeigen(Name.laden()); });
          return f;
      }),
      Name([this] {
          auto* f = new frmName(variablen().strName, variablen().strKlasse);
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
      Uebung([this] {
          uebung_ = neueUebung();
          auto* f = new frmUebung(*uebung_);
          // The practice lives as long as its window, even when a new practice has begun.
          QObject::connect(f, &QObject::destroyed, [bleibt = uebung_] {});
          QObject::connect(f, &frmUebung::uebungBeendet, f,
                           [](const Uebungsergebnis& ergebnis) { AuswertungZeigen(ergebnis); });
          return f;
      }),
      Auswertung([this] {
          auto* f = new frmAuswertung(ergebnis_);
          QObject::connect(f, &frmAuswertung::zurueckZurAuswahl, f, [] { AuswahlZuruecksetzen(); });
          return f;
      }),
      uebung_(neueUebung()) {}

Formulare::~Formulare() = default;

void Formulare::uebungVorbei() {
    uebung_ = neueUebung();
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
    Uebung.zerstoeren();
    Auswertung.zerstoeren();
}

void ProgrammStarten() {
    formulare().Begruessung.laden();
    formulare().Begruessung.zeigen();
}

void UebungOeffnen() {
    formulare().Uebung.laden().startbereitZeigen();
}

void AuswertungZeigen(const Uebungsergebnis& ergebnis) {
    formulare().ergebnis_ = ergebnis;
    formulare().Auswertung.laden();
    // The practice window stays loaded and its clock runs on until "Zurück zur Auswahl".
    formulare().Uebung.verbergen();
    formulare().Auswertung.zeigen();
}

void AuswahlZuruecksetzen() {
    // Unloaded first: the practice window's clock must not tick into the reset state.
    formulare().Uebung.entladen();
    variablen().neueUebung();
    formulare().uebungVorbei();
    formulare().Auswahl.laden().Zuruecksetzen();
    formulare().Auswahl.zeigen();
    formulare().Auswertung.entladen();
}
