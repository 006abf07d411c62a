#pragma once

#include "lehrerzimmer/Protokolleinlesen.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Zeitraumwahl.h"

#include <QObject>
#include <QSet>
#include <QUndoStack>
#include <functional>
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

    // The period and the class shown (empty: all classes): the table, the matrix, the profile,
    // the paper and the CSV show only their practices.
    const protocol::Zeitraum& zeitraum() const { return zeitraum_; }
    void zeitraumSetzen(const protocol::Zeitraum& zeitraum);
    const QString& klasse() const { return klasse_; }
    void klasseWaehlen(const QString& klasse);
    // The classes of the practices read and of the class lists, in German order.
    QStringList klassen() const;
    // The classes of the rows shown, in German order.
    QStringList gezeigteKlassen() const;
    // The classes of the rows shown, and the period when one is chosen: "Klasse 2b, 07.12.2026 bis
    // 13.12.2026", "Klassen 2b und 3a".
    QString ueberschrift() const;

    // The rows of the table before the search, one per practice or one per child, and one for each
    // child of the class list without a practice ("noch nicht geübt", no practice behind it); they
    // point into stand().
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

    // Merging names: the practices of a child, under every name and class they were saved with,
    // belong to `zu` from now on. The assignment is written to the merged names of `ordner` (a
    // folder read), beside the lines already there, and taken back by undo, which restores the
    // file as it was unless someone changed it since; then only these lines are taken back.
    // False, with the reason in fehler, when the file could not be written.
    bool zuordnen(const QString& ordner, const QList<protocol::Listenkind>& von,
                  const protocol::Listenkind& zu, QString* fehler = nullptr);
    // The opened folder the practices of the child `schluessel` lie in; empty when none does.
    QString zuordnungsordner(const QString& schluessel) const;
    // The names and classes the practices were saved under, each once.
    static QList<protocol::Listenkind> geschriebeneKoepfe(const protocol::Auswahl& laeufe);
    // Whether the document has read every assignment of these.
    bool kennt(const QList<protocol::Zuordnung>& zuordnungen) const;
    QUndoStack& rueckgaengig() { return rueckgaengig_; }
    // How a merge's file access runs: on a thread of its own while the page waits (the page sets
    // it); false when the teacher stopped waiting. Without a page, right here.
    std::function<bool(std::function<void()>)> imHintergrund = [](const std::function<void()>& arbeit) {
        arbeit();
        return true;
    };
    // Takes the assignments alt away from the document and neu in; the practices are sorted anew.
    void zuordnungenUebernehmen(const QList<protocol::Zuordnung>& alt, const QList<protocol::Zuordnung>& neu);

    // A reading on a thread of its own; refused (false) while one runs. The thread gets a copy
    // of what was read before, and its result takes the place of the stand when it is done.
    bool lesen(protocol::Leseauftrag auftrag, Lesart art, const Protokolleinlesen::Leser& leser);
    bool liest() const { return lesen_ != nullptr; }
    // The stand read before stays.
    void abbrechen();

signals:
    void geaendert();
    void fortschritt(qsizetype fertig, qsizetype alle);
    // An undo or redo of a merge could not write its file.
    void schreibfehler(const QString& text);
    // After geaendert(), when a reading has come back.
    void gelesen(const protocol::Leseergebnis& ergebnis, Ergebnisdokument::Lesart art);

private:
    protocol::Auswahl gezeigteLaeufe() const;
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
    protocol::Zeitraum zeitraum_;
    QString klasse_;
    QUndoStack rueckgaengig_;
};
