#pragma once

#include "lehrerzimmer/Protokolleinlesen.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"

#include <QObject>
#include <QSet>
#include <memory>
#include <utility>

// The results of the teachers' room, as Uebungsdokument is its word list: the practices read,
// the folders they came from, the files that could not be read, and one view state (the search,
// the rows chosen, the group chosen in the matrix). The table, the profile, the matrix, the words,
// the chart, the paper and the CSV are all derived from it, and every change says so once, by
// geaendert(). The practices read are never changed in place: a reading or "Liste leeren" puts a
// new stand in place, and whatever still points into the old one holds it alive.
class Ergebnisdokument final : public QObject {
    Q_OBJECT
public:
    // How a reading was asked for: what is said when it comes back depends on it.
    enum class Lesart { Hinzu, Ordner, Klassenordner, Neu };
    using Stand = std::shared_ptr<const protocol::Klassenauswertung>;

    explicit Ergebnisdokument(QObject* parent = nullptr);
    // A reading still running is told to stop and left to end on its own: a share that hangs
    // cannot hold the window or the program.
    ~Ergebnisdokument() override;

    const protocol::Klassenauswertung& auswertung() const { return *stand_; }
    const Stand& stand() const { return stand_; }
    // The folders opened: the "nicht gelesen" list names folders within them, F5 reads them again.
    const QStringList& ordner() const { return ordner_; }

    // Each file not read, "lisa.txt im Ordner „klasse/montag“: …", with its whole path.
    QList<std::pair<QString, QString>> nichtGelesenTexte() const;
    // What a reading brought, for the status line: "3 Protokolle gelesen, 1 Datei nicht gelesen."
    QString lesebericht(const protocol::Leseergebnis& ergebnis, Lesart art) const;
    // "Der Ordner „A“ ist nicht erreichbar." or "Die Ordner „A“ und „B“ sind nicht erreichbar."
    static QString nichtErreichbar(const QStringList& ordner,
                                   const QString& einer = QStringLiteral("Ordner"));

    // The rows of the table before the search, one per practice or one per child; they point
    // into stand().
    const QList<protocol::Tabellenzeile>& zeilen() const { return zeilen_; }
    // Counts up whenever zeilen() is made anew.
    int zeilennummer() const { return zeilennummer_; }
    const QString& suche() const { return suche_; }
    bool jeKind() const { return jeKind_; }
    // Whether a row shows under a search: its child, class or date holds the text.
    static bool passt(const protocol::Tabellenzeile& zeile, const QString& suche);
    bool sichtbar(const protocol::Tabellenzeile& zeile) const { return passt(zeile, suche_); }
    bool gewaehlt(const protocol::Tabellenzeile& zeile) const;
    // Whether a shown row is chosen.
    bool hatAuswahl() const;
    bool etwasSichtbar() const;

    // The practices of the rows shown, and of the rows chosen (all shown when none is).
    protocol::Auswahl sichtbareLaeufe() const;
    const protocol::Auswahl& auswahl() const { return auswahl_; }
    // Whether the chosen rows are one child's: then its progress shows and the child sheet prints.
    bool einKindGewaehlt() const;
    // The matrix of auswahl(); auswahlnummer() counts up whenever the two are made anew.
    const QList<protocol::Kindzeile>& matrix() const { return matrix_; }
    int auswahlnummer() const { return auswahlnummer_; }
    // The cells chosen in the matrix, by its rows, and the group they make.
    const QList<protocol::Matrixzelle>& gruppenzellen() const { return zellen_; }
    protocol::Gruppe gruppe() const;
    // The most children a group takes.
    int gruppengroesse() const { return gruppengroesse_; }
    void gruppengroesseSetzen(int groesse);

    // The changes. A new search lets go of the rows chosen in the old one.
    void suchen(const QString& text);
    // The rows chosen, by the names zeilenschluessel() gives them.
    void waehlen(const QSet<QString>& schluessel);
    QString zeilenschluessel(const protocol::Tabellenzeile& zeile) const;
    void jeKindSetzen(bool jeKind);
    // No search, no row chosen.
    void ganzeKlasse();
    void gruppeWaehlen(const QList<protocol::Matrixzelle>& zellen);
    // Nothing read, nothing searched or chosen; refused while reading.
    void leeren();

    // A reading on a thread of its own; refused (false) while one runs. The thread gets a copy
    // of what was read before, and its result takes the place of the stand when it is done.
    bool lesen(protocol::Leseauftrag auftrag, Lesart art, const Protokolleinlesen::Leser& leser);
    bool liest() const { return lesen_ != nullptr; }
    // The stand read before stays.
    void abbrechen();

signals:
    void geaendert();
    void fortschritt(qsizetype fertig, qsizetype alle);
    // After geaendert(), when a reading has come back.
    void gelesen(const protocol::Leseergebnis& ergebnis, Ergebnisdokument::Lesart art);

private:
    void zeilenBilden();
    void auswahlBilden();
    void fertig(const protocol::Leseergebnis& ergebnis);

    Stand stand_;
    QStringList ordner_;
    QList<protocol::Tabellenzeile> zeilen_;
    int zeilennummer_ = 0;
    QString suche_;
    bool jeKind_ = false;
    QSet<QString> gewaehlt_;
    protocol::Auswahl auswahl_;
    QList<protocol::Kindzeile> matrix_;
    int auswahlnummer_ = 0;
    QList<protocol::Matrixzelle> zellen_;
    int gruppengroesse_ = protocol::standardGruppengroesse;
    Protokolleinlesen* lesen_ = nullptr;
    Lesart lesart_ = Lesart::Hinzu;
};
