#include "lehrerzimmer/ErgebnisseSeite.h"

#include "lehrerzimmer/Aktion.h"
#include "lehrerzimmer/Einstellungen.h"
#include "lehrerzimmer/ErgebnisDiagramm.h"
#include "lehrerzimmer/ErgebnisDruck.h"
#include "lehrerzimmer/ErgebnisModell.h"
#include "lehrerzimmer/MatrixModell.h"
#include "lehrerzimmer/VerlaufDiagramm.h"
#include "protocol/Wortschatz.h"
#include "ui/Ablage.h"
#include "ui/Anzahl.h"
#include "ui/Datenordner.h"
#include "ui/Fensterdienste.h"
#include "ui/Klassenordner.h"
#include "ui/qt/Pdf.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using einstellungen::Ort;

namespace {

QString uebungen(qsizetype n) {
    return ui::anzahl(n, u"Übung"_s, u"Übungen"_s);
}

// The folder of a file as the teacher knows it: within a folder opened (the last one first),
// from that folder's name on; elsewhere the whole path.
QString ordnerAnzeige(const QString& datei, const QStringList& geoeffnet) {
    const QString ordner = QFileInfo(datei).absolutePath();
    for (auto o = geoeffnet.crbegin(); o != geoeffnet.crend(); ++o) {
        const QString innen = QDir(*o).relativeFilePath(ordner);
        if (!innen.startsWith(u".."_s) && !QDir::isAbsolutePath(innen)) {
            const QString name = QDir(*o).dirName();
            return QDir::toNativeSeparators(innen == u"."_s ? name : name + u'/' + innen);
        }
    }
    return QDir::toNativeSeparators(ordner);
}

// „A“, „B“ und „C“
QString ordnerliste(const QStringList& ordner) {
    QStringList namen;
    for (const QString& o : ordner)
        namen << u"„%1“"_s.arg(QDir::toNativeSeparators(o));
    if (namen.size() < 2)
        return namen.value(0);
    const QString letzter = namen.takeLast();
    return namen.join(u", "_s) + u" und "_s + letzter;
}

// "Der Ordner „A“ ist nicht erreichbar." or "Die Ordner „A“ und „B“ sind nicht erreichbar."
QString nichtErreichbar(const QStringList& ordner, const QString& einer = u"Ordner"_s) {
    return ordner.size() == 1 ? u"Der %1 %2 ist nicht erreichbar."_s.arg(einer, ordnerliste(ordner))
                              : u"Die %1 %2 sind nicht erreichbar."_s.arg(einer, ordnerliste(ordner));
}

struct Zahlfrage {
    QString titel;
    QString text;
    QString knopf;
    int hoechstens;
    int vorschlag;
};

// Asks for a number of words; empty when the teacher cancels.
std::optional<int> woerterzahlFragen(QWidget* besitzer, const Zahlfrage& z) {
    QDialog fenster(besitzer);
    fenster.setObjectName(u"Woerterzahl"_s);
    fenster.setWindowTitle(z.titel);
    auto* frage = new QLabel(z.text, &fenster);
    frage->setWordWrap(true);
    auto* anzahl = new QSpinBox(&fenster);
    anzahl->setObjectName(u"Anzahl"_s);
    anzahl->setRange(1, z.hoechstens);
    anzahl->setValue(std::min(z.vorschlag, z.hoechstens));
    anzahl->setSuffix(u" Wörter"_s);
    frage->setBuddy(anzahl);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenster);
    knoepfe->button(QDialogButtonBox::Ok)->setText(z.knopf);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(frage);
    layout->addWidget(anzahl);
    layout->addWidget(knoepfe);
    ui::dienste().modalZeigen(fenster);
    if (fenster.result() != QDialog::Accepted)
        return std::nullopt;
    return anzahl->value();
}

// Asks how many of the most frequent words to take; empty when the teacher cancels.
std::optional<int> woerterzahlFragen(QWidget* besitzer, int vorhanden) {
    return woerterzahlFragen(
        besitzer, {u"Übung aus Fehlerwörtern erstellen"_s,
                   u"Es wurde kein Wort ausgewählt. Wie viele der %1 Fehlerwörter sollen in die "
                   u"Übung, die häufigsten zuerst?\nEmpfohlen sind 15 bis 40 Wörter."_s.arg(vorhanden),
                   u"Übung erstellen"_s, vorhanden, ErgebnisseSeite::vorschlagWoerter});
}

} // namespace

ErgebnisseSeite::ErgebnisseSeite(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Ergebnisse"_s);

    const QString seiten = u"die Klassenübersicht oder das Kinderblatt, wenn die Auswahl einem Kind gehört"_s;
    ordnerAktion_ =
        aktion(this, u"Ordner öffnen…"_s, u"Liest alle Protokolle eines Ordners und seiner Unterordner"_s);
    dateienAktion_ = aktion(this, u"Dateien hinzufügen…"_s, u"Liest einzelne Protokolle dazu"_s);
    leerenAktion_ = aktion(this, u"Liste leeren"_s,
                           u"Nimmt alle gelesenen Protokolle von der Seite; die Dateien bleiben erhalten"_s);
    exportAktion_ =
        aktion(this, u"Tabelle exportieren"_s, u"Speichert die Tabelle für eine Tabellenkalkulation"_s);
    // The main window's "Drucken" (Ctrl+P) prints this page when it is shown.
    druckAktion_ = aktion(this, u"Drucken"_s, u"Druckt "_s + seiten);
    pdfAktion_ = aktion(this, u"Als PDF speichern"_s, u"Speichert als PDF "_s + seiten);
    klasseAktion_ = aktion(this, u"Ganze Klasse zeigen"_s,
                           u"Hebt Auswahl und Suche auf, das Fehlerprofil zeigt wieder die ganze Klasse"_s);
    uebungAktion_ =
        aktion(this, u"Übung aus Fehlerwörtern erstellen"_s,
               u"Die gewählten Fehlerwörter, sonst die häufigsten, als neue Liste unter „Übungen“"_s);
    connect(ordnerAktion_, &QAction::triggered, this, &ErgebnisseSeite::ordnerOeffnen);
    connect(dateienAktion_, &QAction::triggered, this, &ErgebnisseSeite::dateienHinzufuegen);
    connect(leerenAktion_, &QAction::triggered, this, &ErgebnisseSeite::leeren);
    connect(klasseAktion_, &QAction::triggered, this, &ErgebnisseSeite::ganzeKlasse);
    connect(exportAktion_, &QAction::triggered, this, &ErgebnisseSeite::tabelleExportieren);
    connect(druckAktion_, &QAction::triggered, this, &ErgebnisseSeite::drucken);
    connect(pdfAktion_, &QAction::triggered, this, &ErgebnisseSeite::alsPdfSpeichern);
    connect(uebungAktion_, &QAction::triggered, this, &ErgebnisseSeite::uebungAusFehlerwoertern);
    jedesKindAktion_ = aktion(this, u"Übungen für jedes Kind erstellen…"_s,
                              u"Speichert für jedes Kind der Auswahl eine Übung aus seinen eigenen "
                              u"Fehlerwörtern in einen Ordner"_s);
    connect(jedesKindAktion_, &QAction::triggered, this, &ErgebnisseSeite::uebungenFuerJedesKind);
    gruppenAktion_ = aktion(this, u"Übung für diese Gruppe"_s,
                            u"Wörter der schwächsten gewählten Fehlerart aus dem Wortschatz und die eigenen "
                            u"Fehlerwörter der Gruppe als neue Liste unter „Übungen“"_s);
    connect(gruppenAktion_, &QAction::triggered, this, &ErgebnisseSeite::uebungFuerGruppe);
    klassenordnerAktion_ = aktion(this, u"Klassenordner öffnen"_s,
                                  u"Liest die Protokolle im Protokollordner der Klasse (Einstellungen)"_s);
    aktualisierenAktion_ = aktion(this, u"Aktualisieren"_s,
                                  u"Liest den zuletzt geöffneten Ordner neu, mit den Protokollen, die "
                                  u"seitdem dazugekommen sind"_s,
                                  tasten(QKeySequence::Refresh, Qt::Key_F5));
    // The page's keys work wherever the focus is on the page.
    for (QAction* a : aktionen()) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(klassenordnerAktion_, &QAction::triggered, this, &ErgebnisseSeite::klassenordnerOeffnen);
    connect(aktualisierenAktion_, &QAction::triggered, this, &ErgebnisseSeite::aktualisieren);

    modell_ = new ErgebnisModell(this);
    filter_ = new ErgebnisFilter(this);
    filter_->setSourceModel(modell_);

    suche_ = new QLineEdit(this);
    suche_->setObjectName(u"Filter"_s);
    suche_->setPlaceholderText(u"Kind, Klasse oder Datum suchen"_s);
    suche_->setClearButtonEnabled(true);
    connect(suche_, &QLineEdit::textChanged, filter_, &ErgebnisFilter::setFilterFixedString);
    jeKind_ = new QCheckBox(u"Je Kind zusammenfassen"_s, this);
    connect(jeKind_, &QCheckBox::toggled, this, &ErgebnisseSeite::neuAufbauen);
    stand_ = new QLabel(u"Noch keine Protokolle gelesen."_s, this);
    stand_->setObjectName(u"Stand"_s);

    auto* oben = new QHBoxLayout;
    for (QAction* a : {ordnerAktion_, klassenordnerAktion_, dateienAktion_, aktualisierenAktion_}) {
        auto* knopf = new QToolButton(this);
        knopf->setDefaultAction(a);
        oben->addWidget(knopf);
    }
    oben->addWidget(suche_, 1);
    oben->addWidget(jeKind_);

    tabelle_ = new QTableView(this);
    tabelle_->setObjectName(u"Uebungen"_s);
    tabelle_->setModel(filter_);
    tabelle_->setSortingEnabled(true);
    tabelle_->sortByColumn(protocol::Klasse, Qt::AscendingOrder);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    connect(tabelle_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ErgebnisseSeite::auswahlGeaendert);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &ErgebnisseSeite::auswahlGeaendert);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &ErgebnisseSeite::auswahlGeaendert);
    connect(filter_, &QAbstractItemModel::modelReset, this, &ErgebnisseSeite::auswahlGeaendert);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &ErgebnisseSeite::auswahlGeaendert);

    diagramm_ = new ErgebnisDiagramm(this);
    profilRahmen_ = new QGroupBox(this);
    profilRahmen_->setObjectName(u"Profilrahmen"_s);
    auto* klasseKnopf = new QToolButton(this);
    klasseKnopf->setDefaultAction(klasseAktion_);
    auto* profilLayout = new QVBoxLayout(profilRahmen_);
    profilLayout->addWidget(diagramm_);
    profilLayout->addWidget(klasseKnopf, 0, Qt::AlignRight);

    woerter_ = new QStandardItemModel(0, 3, this);
    woerter_->setHorizontalHeaderLabels({u"Wort"_s, u"Fehler"_s, u"Kinder"_s});
    woerterListe_ = new QTableView(this);
    woerterListe_->setObjectName(u"Fehlerwoerter"_s);
    woerterListe_->setModel(woerter_);
    woerterListe_->setSelectionBehavior(QAbstractItemView::SelectRows);
    woerterListe_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    woerterListe_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    woerterListe_->verticalHeader()->hide();
    woerterListe_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    woerterListe_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* uebungKnopf = new QToolButton(this);
    uebungKnopf->setDefaultAction(uebungAktion_);
    auto* woerterRahmen = new QGroupBox(u"Fehlerwörter"_s, this);
    auto* woerterLayout = new QVBoxLayout(woerterRahmen);
    woerterLayout->addWidget(woerterListe_);
    woerterLayout->addWidget(uebungKnopf, 0, Qt::AlignRight);

    matrix_ = new MatrixModell(this);
    matrixSortierung_ = new MatrixSortierung(this);
    matrixSortierung_->setSourceModel(matrix_);
    matrixTabelle_ = new QTableView(this);
    matrixTabelle_->setObjectName(u"Klassenmatrix"_s);
    matrixTabelle_->setModel(matrixSortierung_);
    matrixTabelle_->setSortingEnabled(true);
    matrixTabelle_->sortByColumn(protocol::MatrixKlasse, Qt::AscendingOrder);
    // Cells, rows and whole columns: a column header chooses the children of one phenomenon.
    matrixTabelle_->setSelectionBehavior(QAbstractItemView::SelectItems);
    matrixTabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    matrixTabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matrixTabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    matrixTabelle_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The names stand in the row headers; the class column sorts by class, then name.
    matrixTabelle_->setColumnHidden(protocol::MatrixKind, true);
    // A sorting view no longer selects a column when its heading is clicked: the click on a
    // category sorts by it, the children who need it most on top, and chooses its children,
    // with Ctrl several categories.
    connect(matrixTabelle_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        if (protocol::artDerSpalte(spalte) >= 0 && spalte != matrixSortspalte_)
            matrixTabelle_->sortByColumn(spalte, Qt::DescendingOrder);
        matrixSortspalte_ = spalte;
        matrixTabelle_->selectColumn(spalte);
    });
    connect(matrixTabelle_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ErgebnisseSeite::gruppeGeaendert);
    connect(matrixSortierung_, &QAbstractItemModel::modelReset, this, &ErgebnisseSeite::gruppeGeaendert);
    gruppenText_ = new QLabel(this);
    gruppenText_->setObjectName(u"Gruppe"_s);
    gruppenText_->setWordWrap(true);
    auto* gruppenKnopf = new QToolButton(this);
    gruppenKnopf->setDefaultAction(gruppenAktion_);
    auto* gruppenZeile = new QHBoxLayout;
    gruppenZeile->addWidget(gruppenText_, 1);
    gruppenZeile->addWidget(gruppenKnopf, 0, Qt::AlignTop);
    auto* matrixRahmen =
        new QGroupBox(u"Wer braucht was: Fehler je %1 Aufgaben"_s.arg(protocol::matrixAufgaben), this);
    auto* matrixLayout = new QVBoxLayout(matrixRahmen);
    matrixLayout->addWidget(matrixTabelle_, 1);
    matrixLayout->addLayout(gruppenZeile);

    verlauf_ = new VerlaufDiagramm(this);
    verlaufRahmen_ = new QGroupBox(this);
    verlaufRahmen_->setObjectName(u"Verlaufsrahmen"_s);
    (new QVBoxLayout(verlaufRahmen_))->addWidget(verlauf_);
    verlaufRahmen_->hide();

    nichtGelesen_ = new QListWidget(this);
    nichtGelesen_->setObjectName(u"NichtGelesen"_s);
    auto* nichtGelesenRahmen = new QGroupBox(u"Nicht gelesen"_s, this);
    (new QVBoxLayout(nichtGelesenRahmen))->addWidget(nichtGelesen_);

    // Named, so that the main window remembers where the teacher put them.
    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->setObjectName(u"teilungErgebnisseRechts"_s);
    rechts->addWidget(profilRahmen_);
    rechts->addWidget(verlaufRahmen_);
    rechts->addWidget(woerterRahmen);
    auto* links = new QSplitter(Qt::Vertical, this);
    links->setObjectName(u"teilungErgebnisseLinks"_s);
    links->addWidget(tabelle_);
    links->addWidget(matrixRahmen);
    links->addWidget(nichtGelesenRahmen);
    links->setStretchFactor(0, 4);
    links->setStretchFactor(1, 3);
    links->setStretchFactor(2, 1);
    auto* mitte = new QSplitter(Qt::Horizontal, this);
    mitte->setObjectName(u"teilungErgebnisse"_s);
    mitte->addWidget(links);
    mitte->addWidget(rechts);
    mitte->setStretchFactor(0, 3);
    mitte->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(mitte, 1);
    layout->addWidget(stand_);

    neuAufbauen();
    klassenordnerPruefen();
}

// A reading still running is told to stop and left to end on its own: a share that hangs
// cannot hold the window or the program.
ErgebnisseSeite::~ErgebnisseSeite() = default;

QList<QAction*> ErgebnisseSeite::aktionen() const {
    return {ordnerAktion_, klassenordnerAktion_, dateienAktion_,   aktualisierenAktion_,
            leerenAktion_, exportAktion_,        druckAktion_,     pdfAktion_,
            klasseAktion_, uebungAktion_,        jedesKindAktion_, gruppenAktion_};
}

void ErgebnisseSeite::klassenordnerOeffnen() {
    if (lesen_)
        return;
    // Only what is set is read here; whether it answers is asked on the reading thread.
    QStringList gesetzt;
    for (const QString& ordner : {ui::eigenerKlassenordner(ui::Klassenordner::Protokolle),
                                  ui::schulKlassenordner(ui::Klassenordner::Protokolle)})
        if (!ordner.isEmpty() && !gesetzt.contains(ordner))
            gesetzt << ordner;
    if (gesetzt.isEmpty()) {
        // Set in another program and removed there since the page looked.
        ui::dienste().hinweis(this,
                              u"Es ist kein Protokollordner eingestellt.\n"
                              u"Bitte wählen Sie ihn unter „Einstellungen“."_s,
                              u"Klassenordner öffnen"_s);
        klassenordnerPruefen();
        return;
    }
    protocol::Leseauftrag auftrag;
    auftrag.einerVon = gesetzt;
    lesenLassen(std::move(auftrag), Lesart::Klassenordner);
}

void ErgebnisseSeite::aktualisieren() {
    if (ordner_.isEmpty() || lesen_)
        return;
    gewaehlt_.clear();
    for (const QModelIndex& zeile : tabelle_->selectionModel()->selectedRows())
        gewaehlt_.insert(zeilenschluessel(zeile));
    // Files read from elsewhere are read again too; of the folders, what is in them now.
    protocol::Leseauftrag auftrag;
    auftrag.ordner = ordner_;
    auftrag.neu = true;
    lesenLassen(std::move(auftrag), Lesart::Neu);
}

QString ErgebnisseSeite::zeilenschluessel(const QModelIndex& zeile) const {
    const protocol::Tabellenzeile z = modell_->zeile(filter_->mapToSource(zeile).row());
    if (z.uebungen.isEmpty())
        return {};
    return jeKind_->isChecked() ? z.uebungen.constFirst()->schluessel : z.uebungen.constFirst()->datei;
}

void ErgebnisseSeite::ordnerOeffnen() {
    if (lesen_)
        return;
    const std::optional<QString> ordner = ui::dienste().ordnerWaehlen(
        this, u"Ordner mit Protokollen öffnen"_s, einstellungen::startordner(Ort::Protokolle));
    if (!ordner)
        return;
    einstellungen::merken(Ort::Protokolle, *ordner);
    protocol::Leseauftrag auftrag;
    auftrag.ordner = {*ordner};
    lesenLassen(std::move(auftrag), Lesart::Ordner);
}

void ErgebnisseSeite::leeren() {
    if (lesen_)
        return;
    auswertung_.leeren();
    ordner_.clear();
    suche_->clear();
    neuAufbauen();
    stand_->setText(u"Noch keine Protokolle gelesen."_s);
}

void ErgebnisseSeite::ganzeKlasse() {
    suche_->clear();
    tabelle_->clearSelection();
}

void ErgebnisseSeite::dateienHinzufuegen() {
    if (lesen_)
        return;
    const QStringList dateien =
        ui::dienste().dateienWaehlen(this, {u"Protokolle|*.txt|Alle Dateien|*"_s, u"Protokolle hinzufügen"_s,
                                            einstellungen::startordner(Ort::Protokolle), false});
    if (dateien.isEmpty())
        return;
    einstellungen::merken(Ort::Protokolle, dateien.constFirst());
    einlesen(dateien);
}

void ErgebnisseSeite::einlesen(const QStringList& dateien) {
    protocol::Leseauftrag auftrag;
    auftrag.dateien = dateien;
    lesenLassen(std::move(auftrag), Lesart::Hinzu);
}

void ErgebnisseSeite::lesenLassen(protocol::Leseauftrag auftrag, Lesart art) {
    if (lesen_)
        return;
    // The thread gets a copy: the table keeps pointing into the practices shown until the
    // results come back here.
    auftrag.bisher = auswertung_;
    lesart_ = art;
    lesen_ = new Protokolleinlesen(std::move(auftrag), leser, this);
    connect(lesen_, &Protokolleinlesen::fertig, this, &ErgebnisseSeite::gelesen);
    anzeige_ = ui::dienste().fortschritt(this, u"Protokolle werden gelesen …"_s, u"Ergebnisse"_s);
    // Later, not inside the dialog's own signal: the dialog goes when the reading does.
    anzeige_->beiAbbruch = [this] {
        QMetaObject::invokeMethod(this, &ErgebnisseSeite::lesenAbbrechen, Qt::QueuedConnection);
    };
    connect(lesen_, &Protokolleinlesen::fortschritt, this, [this](qsizetype fertig, qsizetype alle) {
        if (anzeige_)
            anzeige_->setzen(fertig, alle);
    });
    stand_->setText(u"Protokolle werden gelesen …"_s);
    aktionenPruefen();
    lesen_->starten();
}

void ErgebnisseSeite::lesenAbbrechen() {
    if (!lesen_)
        return;
    // The thread stops before its next file, or ends with the program when a share holds it;
    // what it read is not waited for.
    delete lesen_;
    lesen_ = nullptr;
    anzeige_.reset();
    stand_->setText(u"Abgebrochen. Gezeigt werden die zuletzt gelesenen Ergebnisse."_s);
    aktionenPruefen();
    emit eingelesen();
}

void ErgebnisseSeite::gelesen(const protocol::Leseergebnis& ergebnis) {
    lesen_->deleteLater();
    lesen_ = nullptr;
    anzeige_.reset();
    const Lesart art = lesart_;
    // The table points into the practices shown: it lets go of them before they are replaced.
    modell_->setzen({}, jeKind_->isChecked());
    auswertung_ = ergebnis.auswertung;
    for (const QString& o : ergebnis.ordner)
        if (!ordner_.contains(o))
            ordner_ << o;
    neuAufbauen();
    if (art == Lesart::Neu) {
        for (int r = 0; r < filter_->rowCount(); ++r) {
            const QModelIndex zeile = filter_->index(r, 0);
            if (gewaehlt_.contains(zeilenschluessel(zeile)))
                tabelle_->selectionModel()->select(zeile,
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    QStringList text;
    if (art == Lesart::Neu && !ergebnis.unerreichbar.isEmpty())
        text << nichtErreichbar(ergebnis.unerreichbar) +
                    (ergebnis.unerreichbar.size() == 1
                         ? u" Gezeigt werden die zuletzt aus ihm gelesenen Ergebnisse."_s
                         : u" Gezeigt werden die zuletzt aus ihnen gelesenen Ergebnisse."_s);
    text << u"%1 gelesen, %2 nicht gelesen."_s.arg(
        ui::anzahl(auswertung_.uebungen().size(), u"Protokoll"_s, u"Protokolle"_s),
        ui::anzahl(auswertung_.nichtGelesen().size(), u"Datei"_s, u"Dateien"_s));
    const qsizetype doppelt = ergebnis.gelesen - ergebnis.neu;
    if (doppelt > 0)
        text << (doppelt == 1 ? u"1 Datei war schon gelesen."_s
                              : u"%1 Dateien waren schon gelesen."_s.arg(doppelt));
    stand_->setText(text.join(u' '));
    aktionenPruefen();
    emit eingelesen();

    // A folder the teacher has just asked for and cannot have: said at once.
    if (art == Lesart::Klassenordner && ergebnis.ordner.isEmpty() && !ergebnis.unerreichbar.isEmpty())
        ui::dienste().hinweis(this,
                              nichtErreichbar(ergebnis.unerreichbar, u"Protokollordner"_s) +
                                  u"\nBitte prüfen Sie die Verbindung zum Schulnetz, oder wählen Sie "
                                  u"den Ordner unter „Einstellungen“."_s,
                              u"Klassenordner öffnen"_s);
    else if (art == Lesart::Ordner && !ergebnis.unerreichbar.isEmpty())
        ui::dienste().hinweis(this,
                              nichtErreichbar(ergebnis.unerreichbar) +
                                  u"\nBitte prüfen Sie die Verbindung zum Schulnetz."_s,
                              u"Ordner öffnen"_s);
}

void ErgebnisseSeite::neuAufbauen() {
    // The reset of the table brings the profile and the words up to date.
    modell_->setzen(auswertung_.uebungen(), jeKind_->isChecked());
    nichtGelesen_->clear();
    for (const protocol::NichtGelesen& n : auswertung_.nichtGelesen()) {
        auto* eintrag = new QListWidgetItem(u"%1 im Ordner „%2“: %3"_s.arg(
            QFileInfo(n.datei).fileName(), ordnerAnzeige(n.datei, ordner_), protocol::grund(n.ergebnis)));
        eintrag->setToolTip(QDir::toNativeSeparators(QFileInfo(n.datei).absoluteFilePath()));
        nichtGelesen_->addItem(eintrag);
    }
}

QList<protocol::Tabellenzeile> ErgebnisseSeite::sichtbareZeilen() const {
    QList<protocol::Tabellenzeile> zeilen;
    for (int r = 0; r < filter_->rowCount(); ++r)
        zeilen << modell_->zeile(filter_->mapToSource(filter_->index(r, 0)).row());
    return zeilen;
}

protocol::Auswahl ErgebnisseSeite::auswahl() const {
    QList<int> zeilen;
    for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows())
        zeilen << filter_->mapToSource(i).row();
    if (zeilen.isEmpty())
        return sichtbareUebungen();
    std::sort(zeilen.begin(), zeilen.end());
    protocol::Auswahl auswahl;
    for (int r : std::as_const(zeilen))
        auswahl << modell_->uebungenDerZeile(r);
    return auswahl;
}

protocol::Auswahl ErgebnisseSeite::sichtbareUebungen() const {
    protocol::Auswahl auswahl;
    for (int r = 0; r < filter_->rowCount(); ++r)
        auswahl << modell_->uebungenDerZeile(filter_->mapToSource(filter_->index(r, 0)).row());
    return auswahl;
}

void ErgebnisseSeite::auswahlGeaendert() {
    const protocol::Auswahl a = auswahl();
    // The heading says whose profile it is: a click on a row changes it.
    if (tabelle_->selectionModel()->hasSelection())
        profilRahmen_->setTitle(u"Fehlerprofil: Auswahl (%1)"_s.arg(uebungen(a.size())));
    else if (!suche_->text().isEmpty())
        profilRahmen_->setTitle(u"Fehlerprofil: Suche „%1“ (%2)"_s.arg(suche_->text(), uebungen(a.size())));
    else
        profilRahmen_->setTitle(u"Fehlerprofil: ganze Klasse"_s);
    diagramm_->setzen(protocol::profil(a));
    matrix_->setzen(protocol::klassenmatrix(a));
    const bool einKind = einKindGewaehlt(a);
    verlaufRahmen_->setVisible(einKind);
    verlauf_->setzen(einKind ? protocol::verlauf(a) : QList<protocol::Verlaufspunkt>());
    if (einKind)
        verlaufRahmen_->setTitle(u"Verlauf: %1"_s.arg(a.constFirst()->name));
    woerter_->removeRows(0, woerter_->rowCount());
    for (const protocol::Fehlerwort& w : protocol::fehlerwoerter(a)) {
        auto* fehler = new QStandardItem(QString::number(w.fehler));
        auto* kinder = new QStandardItem(QString::number(w.kinder));
        fehler->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kinder->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        woerter_->appendRow({new QStandardItem(w.wort), fehler, kinder});
    }
    aktionenPruefen();
}

void ErgebnisseSeite::aktionenPruefen() {
    const bool etwas = filter_->rowCount() > 0;
    const bool frei = !lesen_;
    leerenAktion_->setEnabled(frei &&
                              (!auswertung_.uebungen().isEmpty() || !auswertung_.nichtGelesen().isEmpty()));
    ordnerAktion_->setEnabled(frei);
    dateienAktion_->setEnabled(frei);
    klassenordnerAktion_->setEnabled(frei && klassenordnerGesetzt_);
    klasseAktion_->setEnabled(tabelle_->selectionModel()->hasSelection() || !suche_->text().isEmpty());
    exportAktion_->setEnabled(etwas);
    druckAktion_->setEnabled(etwas);
    pdfAktion_->setEnabled(etwas);
    uebungAktion_->setEnabled(woerter_->rowCount() > 0);
    jedesKindAktion_->setEnabled(woerter_->rowCount() > 0);
    gruppenAktion_->setEnabled(gruppe().art >= 0);
    aktualisierenAktion_->setEnabled(frei && !ordner_.isEmpty());
}

void ErgebnisseSeite::klassenordnerPruefen() {
    // Only whether one is set: whether it can be reached is asked at the click, on the reading
    // thread, so that a server gone for a while neither holds the window nor disables the action.
    klassenordnerGesetzt_ = ui::klassenordnerGesetzt(ui::Klassenordner::Protokolle);
    aktionenPruefen();
}

protocol::Gruppe ErgebnisseSeite::gruppe() const {
    QList<protocol::Matrixzelle> zellen;
    for (const QModelIndex& i : matrixTabelle_->selectionModel()->selectedIndexes())
        zellen << protocol::Matrixzelle{matrixSortierung_->mapToSource(i).row(),
                                        protocol::artDerSpalte(i.column())};
    return protocol::gruppe(matrix_->zeilen(), zellen);
}

void ErgebnisseSeite::gruppeGeaendert() {
    const protocol::Gruppe g = gruppe();
    if (g.art >= 0)
        gruppenText_->setText(u"Gruppe „%1“: %2"_s.arg(protocol::fehlerartName(g.art),
                                                       protocol::gruppennamen(matrix_->zeilen(), g)));
    else if (std::ranges::any_of(
                 matrixTabelle_->selectionModel()->selectedIndexes(),
                 [](const QModelIndex& i) { return protocol::artDerSpalte(i.column()) >= 0; }))
        gruppenText_->setText(u"Kein gewähltes Kind hat Fehler dieser Art."_s);
    else
        gruppenText_->setText(
            u"Eine Spalte oder einzelne Felder wählen: die Kinder mit Fehlern dieser Art bilden eine Gruppe."_s);
    gruppenAktion_->setEnabled(g.art >= 0);
}

bool ErgebnisseSeite::einKindGewaehlt(const protocol::Auswahl& auswahl) const {
    if (!tabelle_->selectionModel()->hasSelection() || auswahl.isEmpty())
        return false;
    return std::all_of(auswahl.cbegin(), auswahl.cend(), [&](const protocol::Uebungsprotokoll* u) {
        return u->schluessel == auswahl.constFirst()->schluessel;
    });
}

void ErgebnisseSeite::tabelleExportieren() {
    const std::optional<ui::Dateiwahl> wahl =
        ui::dienste().speichern(this, {u"CSV-Tabellen|*.csv"_s, u"Tabelle exportieren"_s,
                                       einstellungen::vorschlag(Ort::Tabellen, u"Ergebnisse.csv"_s), true});
    if (!wahl || wahl->dateiname.isEmpty())
        return;
    const QString ziel = ui::mitEndung(wahl->dateiname, u"csv"_s);
    if (const ui::Schreibergebnis geschrieben =
            ui::dienste().schreiben(ziel, protocol::tabelleCsv(sichtbareZeilen()));
        !geschrieben)
        ui::dienste().hinweis(this, u"Die Tabelle konnte nicht gespeichert werden.\n"_s + geschrieben.fehler,
                              u"Tabelle exportieren"_s);
    else
        einstellungen::merken(Ort::Tabellen, ziel);
}

int ErgebnisseSeite::seitenZeichnen(QPagedPaintDevice& geraet) const {
    const protocol::Auswahl a = auswahl();
    if (!einKindGewaehlt(a)) {
        const protocol::Auswahl alle = sichtbareUebungen();
        return ergebnisdruck::klassenuebersicht(geraet, protocol::klassenUndZeitraum(alle), sichtbareZeilen(),
                                                protocol::profil(alle), protocol::fehlerwoerter(alle));
    }
    const QList<protocol::Tabellenzeile> uebungen = protocol::jeUebung(a);
    const protocol::Tabellenzeile& kind = uebungen.constFirst();
    const QString titel = kind.klasse.isEmpty() ? kind.name : u"%1, Klasse %2"_s.arg(kind.name, kind.klasse);
    return ergebnisdruck::kinderblatt(geraet, titel, uebungen, protocol::verlauf(a), protocol::profil(a),
                                      protocol::fehlerwoerter(a));
}

void ErgebnisseSeite::drucken() {
    const std::unique_ptr<QPrinter> drucker = ui::dienste().seitendruckerWaehlen(this);
    // No page drawn means the printer could not be opened.
    if (drucker && seitenZeichnen(*drucker) == 0)
        ui::dienste().hinweis(this,
                              u"Die Ergebnisse konnten nicht gedruckt werden.\n"
                              "Bitte prüfen Sie den Drucker, oder speichern Sie die Ergebnisse als PDF."_s,
                              u"Drucken"_s);
}

void ErgebnisseSeite::alsPdfSpeichern() {
    const std::optional<ui::Dateiwahl> wahl =
        ui::dienste().speichern(this, {u"PDF-Dokumente|*.pdf"_s, u"Als PDF speichern"_s,
                                       einstellungen::vorschlag(Ort::Pdf, u"Ergebnisse.pdf"_s), true});
    if (!wahl || wahl->dateiname.isEmpty())
        return;
    const QString ziel = ui::mitEndung(wahl->dateiname, u"pdf"_s);
    const std::optional<QByteArray> pdf =
        ui::pdfDokument(u"Morvilo Ergebnisse"_s, QMarginsF(15, 15, 15, 15),
                        [this](QPagedPaintDevice& geraet) { return seitenZeichnen(geraet) > 0; });
    const ui::Schreibergebnis geschrieben =
        pdf ? ui::dienste().schreiben(ziel, *pdf)
            : ui::Schreibergebnis{u"Das PDF-Dokument konnte nicht erzeugt werden."_s};
    if (!geschrieben)
        ui::dienste().hinweis(this,
                              u"Das PDF-Dokument konnte nicht gespeichert werden.\n"_s + geschrieben.fehler,
                              u"Als PDF speichern"_s);
    else
        einstellungen::merken(Ort::Pdf, ziel);
}

void ErgebnisseSeite::uebungAusFehlerwoertern() {
    QList<int> zeilen;
    for (const QModelIndex& i : woerterListe_->selectionModel()->selectedRows())
        zeilen << i.row();
    if (zeilen.isEmpty()) {
        // A few words are taken whole; of many, the teacher says how many of the most frequent.
        int anzahl = woerter_->rowCount();
        if (anzahl > vorschlagWoerter) {
            const std::optional<int> gewaehlt = woerterzahlFragen(this, anzahl);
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
        woerter << woerter_->item(r, 0)->text();
    if (!woerter.isEmpty())
        emit uebungAusWoertern(woerter);
}

void ErgebnisseSeite::uebungenFuerJedesKind() {
    const QString titel = u"Übungen für jedes Kind erstellen"_s;
    const protocol::Auswahl gewaehlt = auswahl();
    if (protocol::kinduebungen(gewaehlt, 1).isEmpty()) {
        ui::dienste().hinweis(
            this, u"Kein Kind der Auswahl hat ein Wort falsch geschrieben, das sich üben lässt."_s, titel);
        return;
    }
    const std::optional<int> hoechstens = woerterzahlFragen(
        this, {titel,
               u"Jedes Kind bekommt eine eigene Übung mit den Wörtern, die es falsch geschrieben hat, "
               u"die häufigsten zuerst. Wie viele Wörter soll eine Übung höchstens haben?\n"
               u"Empfohlen sind 15 bis 40 Wörter."_s,
               u"Weiter"_s, protocol::hoechsteKinduebung, protocol::vorschlagKinduebung});
    if (!hoechstens)
        return;
    const std::optional<QString> ordner = ui::dienste().ordnerWaehlen(
        this, u"Ordner für die Übungen wählen"_s, einstellungen::startordner(Ort::Uebungen));
    if (!ordner)
        return;
    einstellungen::merken(Ort::Uebungen, *ordner);

    const QList<protocol::Kinduebung> kinder = protocol::kinduebungen(gewaehlt, *hoechstens);
    std::unique_ptr<ui::Fortschrittsanzeige> fortschritt;
    ui::Ablageweg weg;
    weg.dienste = &ui::dienste();
    weg.ersetzen = [&](qsizetype vorhanden) {
        const QString frage =
            (vorhanden == 1
                 ? u"Eine der Übungen gibt es in diesem Ordner schon. Soll sie ersetzt werden?"_s
                 : u"%1 der Übungen gibt es in diesem Ordner schon. Sollen sie ersetzt werden?"_s.arg(
                       vorhanden)) +
            u"\n\nBei „Nein“ bleiben die vorhandenen Dateien, wie sie sind, und nur die übrigen "
            u"Übungen werden gespeichert."_s;
        return ui::dienste().frage(this, frage, titel) == ui::Antwort::Ja;
    };
    weg.weiter = [&](qsizetype fertig, qsizetype alle) {
        if (!fortschritt)
            fortschritt = ui::dienste().fortschritt(this, u"Die Übungen werden gespeichert …"_s, titel);
        return fortschritt->weiter(fertig, alle);
    };
    const ui::Ablagebericht ablage = protocol::kinduebungenAblegen(kinder, *ordner, weg);
    const qsizetype geschrieben = ablage.geschrieben();
    const qsizetype erledigt = ablage.dateien.size();
    const bool ueberschreiben = ablage.ersetzt;
    QStringList fehler;
    for (const ui::Ablageergebnis& e : ablage.dateien) {
        const QString datei = ui::pfadAnzeige(e.name);
        if (e.stand == ui::Abgelegt::KeineDatei)
            fehler << datei + u": Das ist keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner "
                              u"oder Ähnliches; es wurde nicht ersetzt."_s;
        else if (e.stand == ui::Abgelegt::Fehlgeschlagen && e.schreiben.grund == ui::Schreibfehler::Vergeben)
            fehler
                << datei +
                       u": Die Datei wurde eben erst von jemand anderem angelegt; sie wurde nicht ersetzt."_s;
        else if (e.stand == ui::Abgelegt::Fehlgeschlagen)
            fehler << datei + u": "_s + e.schreiben.fehler;
    }
    // The progress goes before the report comes.
    fortschritt.reset();
    QString bericht =
        geschrieben == 0
            ? u"Es wurde keine Übung gespeichert."_s
            : ui::anzahl(geschrieben, u"Übung wurde"_s, u"Übungen wurden"_s) +
                  u" im Ordner „%1“ gespeichert."_s.arg(ui::pfadAnzeige(QDir(*ordner).dirName()));
    if (!ueberschreiben && ablage.vorhanden > 0)
        bericht +=
            u"\n"_s +
            ui::anzahl(ablage.vorhanden, u"vorhandene Datei blieb"_s, u"vorhandene Dateien blieben"_s) +
            u" unverändert."_s;
    if (erledigt < kinder.size())
        bericht += u"\nAbgebrochen: "_s +
                   ui::anzahl(kinder.size() - erledigt, u"Übung wurde"_s, u"Übungen wurden"_s) +
                   u" nicht mehr gespeichert."_s;
    if (fehler.isEmpty()) {
        ui::dienste().hinweis(this, bericht, titel);
        return;
    }
    bericht +=
        u"\n"_s + ui::anzahl(fehler.size(), u"Übung wurde"_s, u"Übungen wurden"_s) + u" nicht gespeichert:"_s;
    ui::dienste().bericht(this, bericht, fehler, titel);
}

void ErgebnisseSeite::uebungFuerGruppe() {
    const protocol::Gruppe g = gruppe();
    if (g.art < 0)
        return;
    const protocol::Wortschatz bank = protocol::wortschatzLaden(
        wortschatzordner.isEmpty() ? ui::datenpfad(u"wortschatz"_s) : wortschatzordner);
    const QStringList woerter =
        protocol::gruppenuebung(matrix_->zeilen(), g, bank.woerter, *QRandomGenerator::global());
    if (woerter.isEmpty()) {
        ui::dienste().hinweis(this,
                              u"Für „%1“ gibt es weder Wörter im Wortschatz noch Fehlerwörter der Gruppe, "
                              u"die sich üben lassen."_s.arg(protocol::fehlerartName(g.art)),
                              u"Übung für diese Gruppe"_s);
        return;
    }
    emit uebungAusWoertern(woerter);
}
