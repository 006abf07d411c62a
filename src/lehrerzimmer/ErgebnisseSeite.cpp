#include "lehrerzimmer/ErgebnisseSeite.h"

#include "lehrerzimmer/Aktion.h"
#include "lehrerzimmer/ErgebnisDiagramm.h"
#include "lehrerzimmer/ErgebnisDruck.h"
#include "lehrerzimmer/ErgebnisModell.h"
#include "lehrerzimmer/Gedaechtnis.h"
#include "lehrerzimmer/MatrixModell.h"
#include "lehrerzimmer/SpeichernAls.h"
#include "lehrerzimmer/Uebungserstellung.h"
#include "lehrerzimmer/VerlaufDiagramm.h"
#include "ui/Anzahl.h"
#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"
#include "ui/Klassenordner.h"
#include "ui/qt/Pdf.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using gedaechtnis::Ort;

namespace {

QString laeufe(qsizetype n) {
    return ui::anzahl(n, u"Übung"_s, u"Übungen"_s);
}

QString matrixueberschrift() {
    return u"Wer braucht was: Fehler je %1 Aufgaben"_s.arg(protocol::matrixAufgaben);
}

// A child a row can be merged into.
struct Zuordnungsziel {
    protocol::Listenkind kind;
    QString text;
};

// "Lisa Berg, 2b"
QString kindText(const protocol::Listenkind& kind) {
    return kind.klasse.isEmpty() ? kind.name : u"%1, %2"_s.arg(kind.name, kind.klasse);
}

// The children of the class list first, then the other children read, each in German order and
// each once, without the child `ohne`.
QList<Zuordnungsziel> zuordnungsziele(const protocol::Klassenauswertung& auswertung, const QString& ohne) {
    QSet<QString> gesehen{ohne};
    const auto sortiert = [](QList<Zuordnungsziel> ziele) {
        std::ranges::sort(ziele, [](const Zuordnungsziel& a, const Zuordnungsziel& b) {
            return protocol::deutschVor(a.text, b.text);
        });
        return ziele;
    };
    QList<Zuordnungsziel> liste, gelesen;
    for (const protocol::Listenkind& k : auswertung.klassenliste())
        if (!gesehen.contains(protocol::kindschluessel({k.name, k.klasse}))) {
            gesehen.insert(protocol::kindschluessel({k.name, k.klasse}));
            liste << Zuordnungsziel{k, kindText(k) + u" (Klassenliste)"_s};
        }
    for (const protocol::Tabellenzeile& z : protocol::jeKind(protocol::alle(auswertung.laeufe())))
        if (!gesehen.contains(z.laeufe.constFirst()->schluessel)) {
            gesehen.insert(z.laeufe.constFirst()->schluessel);
            gelesen << Zuordnungsziel{{z.name, z.klasse}, kindText({z.name, z.klasse})};
        }
    return sortiert(liste) + sortiert(gelesen);
}

} // namespace

ErgebnisseSeite::ErgebnisseSeite(QWidget* parent) : ErgebnisseSeite(*new Ergebnisdokument, parent) {
    dokument_.setParent(this);
}

ErgebnisseSeite::ErgebnisseSeite(Ergebnisdokument& dokument, QWidget* parent)
    : QWidget(parent), dokument_(dokument) {
    setObjectName(u"Ergebnisse"_s);

    ordnerAktion_ =
        aktion(this, u"&Ordner öffnen …"_s, u"Liest alle Protokolle eines Ordners und seiner Unterordner"_s);
    dateienAktion_ = aktion(this, u"Dateien &hinzufügen …"_s, u"Liest einzelne Protokolle dazu"_s);
    leerenAktion_ = aktion(this, u"Liste &leeren"_s,
                           u"Nimmt alle gelesenen Protokolle von der Seite; die Dateien bleiben erhalten"_s);
    klasseAktion_ = aktion(this, u"&Ganze Klasse zeigen"_s,
                           u"Hebt Auswahl und Suche auf, das Fehlerprofil zeigt wieder die ganze Klasse"_s);
    connect(ordnerAktion_, &QAction::triggered, this, &ErgebnisseSeite::ordnerOeffnen);
    connect(dateienAktion_, &QAction::triggered, this, &ErgebnisseSeite::dateienHinzufuegen);
    connect(leerenAktion_, &QAction::triggered, this, &ErgebnisseSeite::leeren);
    connect(klasseAktion_, &QAction::triggered, this, &ErgebnisseSeite::ganzeKlasse);
    zuordnenAktion_ =
        aktion(this, u"Namen &zuordnen …"_s,
               u"Ordnet die Übungen des gewählten Kindes einem Kind der Klassenliste oder einem "
               u"anderen Namen zu, etwa „Finn S.“ zu „Finn Schwarz“"_s);
    connect(zuordnenAktion_, &QAction::triggered, this, &ErgebnisseSeite::namenZuordnen);
    zuordnungZurueckAktion_ = dokument_.rueckgaengig().createUndoAction(this, u"Zuordnung &rückgängig"_s);
    zuordnungWiederAktion_ = dokument_.rueckgaengig().createRedoAction(this, u"Zuordnung &wiederholen"_s);
    // A merge's file may lie on a share that hangs: the window stays alive meanwhile.
    dokument_.imHintergrund = [this](std::function<void()> arbeit) {
        return ui::imHintergrund(this, std::move(arbeit), ui::wartetextLehrer, u"Namen zuordnen"_s);
    };
    connect(&dokument_, &Ergebnisdokument::schreibfehler, this,
            [this](const QString& text) { ui::dienste().hinweis(this, text, u"Namen zuordnen"_s); });
    klassenordnerAktion_ = aktion(this, u"&Klassenordner öffnen"_s,
                                  u"Liest die Protokolle im Protokollordner der Klasse (Einstellungen)"_s);
    aktualisierenAktion_ = aktion(this, u"&Aktualisieren"_s,
                                  u"Liest den zuletzt geöffneten Ordner neu, mit den Protokollen, die "
                                  u"seitdem dazugekommen sind"_s,
                                  tasten(QKeySequence::Refresh, Qt::Key_F5));
    // The list of words with errors comes first: the commands that make exercises read it.
    woerter_ = new QStandardItemModel(0, 3, this);
    woerter_->setHorizontalHeaderLabels({u"Wort"_s, u"Fehler"_s, u"Kinder"_s});
    woerterListe_ = new QTableView(this);
    erstellung_ = new Uebungserstellung(dokument_, woerterListe_, wortschatzordner, this);
    connect(erstellung_, &Uebungserstellung::uebungAusWoertern, this, &ErgebnisseSeite::uebungAusWoertern);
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
    // Ctrl+F goes to the search from anywhere on the page.
    auto* suchen = new QAction(this);
    suchen->setShortcuts(tasten(QKeySequence::Find, Qt::CTRL | Qt::Key_F));
    suchen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(suchen);
    connect(suchen, &QAction::triggered, this, [this] {
        suche_->setFocus(Qt::ShortcutFocusReason);
        suche_->selectAll();
    });
    connect(suche_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!abgleich_)
            dokument_.suchen(text);
    });
    jeKind_ = new QCheckBox(u"Je Kind zusammenfassen"_s, this);
    connect(jeKind_, &QCheckBox::toggled, this, [this](bool an) {
        if (!abgleich_)
            dokument_.jeKindSetzen(an);
    });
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

    // The period and the class: everything on the page, on paper and in the CSV follows them.
    zeitraumWahl_ = new QComboBox(this);
    zeitraumWahl_->setObjectName(u"Zeitraum"_s);
    zeitraumWahl_->addItem(u"alle"_s, static_cast<int>(protocol::Zeitraumart::Alle));
    zeitraumWahl_->addItem(u"diese Woche"_s, static_cast<int>(protocol::Zeitraumart::DieseWoche));
    zeitraumWahl_->addItem(u"letzte vier Wochen"_s, static_cast<int>(protocol::Zeitraumart::VierWochen));
    zeitraumWahl_->addItem(u"seit …"_s, static_cast<int>(protocol::Zeitraumart::Seit));
    seit_ = new QDateEdit(this);
    seit_->setObjectName(u"Seit"_s);
    seit_->setCalendarPopup(true);
    seit_->setDisplayFormat(u"dd.MM.yyyy"_s);
    seit_->setDate(heute().addDays(-27));
    seit_->hide();
    connect(zeitraumWahl_, &QComboBox::currentIndexChanged, this, &ErgebnisseSeite::zeitraumGewaehlt);
    connect(seit_, &QDateEdit::dateChanged, this, &ErgebnisseSeite::zeitraumGewaehlt);
    klassenWahl_ = new QComboBox(this);
    klassenWahl_->setObjectName(u"Klassenfilter"_s);
    connect(klassenWahl_, &QComboBox::currentIndexChanged, this, [this] {
        if (!abgleich_)
            dokument_.klasseWaehlen(klassenWahl_->currentData().toString());
    });
    ueberschrift_ = new QLabel(this);
    ueberschrift_->setObjectName(u"Ueberschrift"_s);
    QFont gross = ueberschrift_->font();
    gross.setBold(true);
    ueberschrift_->setFont(gross);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(ueberschrift_, 1);
    wahl->addWidget(new QLabel(u"Zeitraum:"_s, this));
    wahl->addWidget(zeitraumWahl_);
    wahl->addWidget(seit_);
    wahl->addWidget(new QLabel(u"Klasse:"_s, this));
    wahl->addWidget(klassenWahl_);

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
    tabelle_->setContextMenuPolicy(Qt::ActionsContextMenu);
    tabelle_->addActions({zuordnenAktion_, zuordnungZurueckAktion_, zuordnungWiederAktion_});
    connect(tabelle_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ErgebnisseSeite::zeilenGewaehlt);

    diagramm_ = new ErgebnisDiagramm(this);
    profilRahmen_ = new QGroupBox(this);
    profilRahmen_->setObjectName(u"Profilrahmen"_s);
    auto* klasseKnopf = new QToolButton(this);
    klasseKnopf->setDefaultAction(klasseAktion_);
    auto* profilLayout = new QVBoxLayout(profilRahmen_);
    profilLayout->addWidget(diagramm_);
    profilLayout->addWidget(klasseKnopf, 0, Qt::AlignRight);

    woerterListe_->setObjectName(u"Fehlerwoerter"_s);
    woerterListe_->setModel(woerter_);
    woerterListe_->setSelectionBehavior(QAbstractItemView::SelectRows);
    woerterListe_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    woerterListe_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    woerterListe_->verticalHeader()->hide();
    woerterListe_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    woerterListe_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* uebungKnopf = new QToolButton(this);
    uebungKnopf->setDefaultAction(erstellung_->ausFehlerwoerternAktion);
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
    // The categories share the width, so that all are in view; a sort indicator would make a
    // column sized to its content wider than its heading needs.
    matrixTabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (const int s : {protocol::MatrixKlasse, protocol::MatrixAufgaben})
        matrixTabelle_->horizontalHeader()->setSectionResizeMode(s, QHeaderView::ResizeToContents);
    matrixTabelle_->horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance(u"10,0"_s) * 3 /
                                                              2);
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
            &ErgebnisseSeite::zellenGewaehlt);
    gruppenText_ = new QLabel(this);
    gruppenText_->setObjectName(u"Gruppe"_s);
    gruppenText_->setWordWrap(true);
    auto* gruppenKnopf = new QToolButton(this);
    gruppenKnopf->setDefaultAction(erstellung_->gruppenAktion);
    gruppengroesse_ = new QSpinBox(this);
    gruppengroesse_->setObjectName(u"Gruppengroesse"_s);
    gruppengroesse_->setRange(1, protocol::groessteGruppe);
    gruppengroesse_->setValue(dokument_.gruppengroesse());
    gruppengroesse_->setPrefix(u"höchstens "_s);
    gruppengroesse_->setSuffix(u" Kinder"_s);
    gruppengroesse_->setToolTip(
        u"So viele Kinder nimmt eine Gruppe höchstens, die mit dem größten Bedarf zuerst"_s);
    connect(gruppengroesse_, &QSpinBox::valueChanged, this, [this](int n) {
        if (!abgleich_)
            dokument_.gruppengroesseSetzen(n);
    });
    auto* gruppenZeile = new QHBoxLayout;
    gruppenZeile->addWidget(gruppenText_, 1);
    gruppenZeile->addWidget(gruppengroesse_, 0, Qt::AlignTop);
    gruppenZeile->addWidget(gruppenKnopf, 0, Qt::AlignTop);
    // The legend of the steps, each beside a cell's colour, two a line, wrapping where narrow.
    auto* legende = new QGridLayout;
    legende->setHorizontalSpacing(fontMetrics().averageCharWidth());
    const QStringList stufen = protocol::stufenlegende();
    for (int stufe = 0; stufe < stufen.size(); ++stufe) {
        auto* feld = new QLabel(this);
        feld->setFixedSize(fontMetrics().height(), fontMetrics().height());
        feld->setAutoFillBackground(true);
        feld->setFrameShape(QFrame::Box);
        QPalette farben = feld->palette();
        farben.setColor(QPalette::Window, stufe > 0 ? MatrixModell::hintergrund(stufe) : QColor(Qt::white));
        feld->setPalette(farben);
        auto* text = new QLabel(stufen.at(stufe), this);
        text->setObjectName(u"Legende%1"_s.arg(stufe));
        text->setWordWrap(true);
        legende->addWidget(feld, stufe / 2, (stufe % 2) * 2);
        legende->addWidget(text, stufe / 2, (stufe % 2) * 2 + 1);
    }
    legende->setColumnStretch(1, 1);
    legende->setColumnStretch(3, 1);
    auto* matrixRahmen = matrixRahmen_ = new QGroupBox(matrixueberschrift(), this);
    matrixRahmen->setObjectName(u"Matrixrahmen"_s);
    auto* matrixLayout = new QVBoxLayout(matrixRahmen);
    matrixLayout->addWidget(matrixTabelle_, 1);
    matrixLayout->addLayout(legende);
    matrixLayout->addLayout(gruppenZeile);

    verlauf_ = new VerlaufDiagramm(this);
    verlaufArt_ = new QComboBox(this);
    verlaufArt_->setObjectName(u"Verlaufsart"_s);
    verlaufArt_->setToolTip(
        u"Alle Fehler zusammen, oder die Fehlerarten, in denen das Kind die meisten Fehler macht"_s);
    connect(verlaufArt_, &QComboBox::activated, this, [this] { verlaufZeigen(); });
    verlaufRahmen_ = new QGroupBox(this);
    verlaufRahmen_->setObjectName(u"Verlaufsrahmen"_s);
    auto* verlaufLayout = new QVBoxLayout(verlaufRahmen_);
    verlaufLayout->addWidget(verlaufArt_, 0, Qt::AlignLeft);
    verlaufLayout->addWidget(verlauf_);
    verlaufRahmen_->hide();

    nichtGelesen_ = new QListWidget(this);
    nichtGelesen_->setObjectName(u"NichtGelesen"_s);
    auto* nichtGelesenRahmen = new QGroupBox(u"Nicht gezählt"_s, this);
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
    // The matrix wants the width: every category in view at 1280 pixels.
    mitte->setStretchFactor(0, 5);
    mitte->setStretchFactor(1, 2);
    // No pane can be dragged to nothing: each keeps what it needs to be seen.
    for (QSplitter* teilung : {rechts, links, mitte})
        teilung->setChildrenCollapsible(false);
    for (QWidget* teil : {static_cast<QWidget*>(tabelle_), static_cast<QWidget*>(nichtGelesenRahmen),
                          static_cast<QWidget*>(woerterRahmen), static_cast<QWidget*>(verlaufRahmen_)})
        teil->setMinimumHeight(fontMetrics().height() * 4);
    matrixRahmen->setMinimumHeight(fontMetrics().height() * 10);
    rechts->setMinimumWidth(fontMetrics().averageCharWidth() * 30);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(wahl);
    layout->addWidget(mitte, 1);
    layout->addWidget(stand_);

    connect(&dokument_, &Ergebnisdokument::geaendert, this, &ErgebnisseSeite::zeigen);
    connect(&dokument_, &Ergebnisdokument::gelesen, this, &ErgebnisseSeite::gelesen);
    connect(&dokument_, &Ergebnisdokument::fortschritt, this, [this](qsizetype fertig, qsizetype alle) {
        if (anzeige_)
            anzeige_->setzen(fertig, alle);
    });
    zeigen();
    klassenordnerPruefen();
}

ErgebnisseSeite::~ErgebnisseSeite() {
    // The document may outlive the page.
    dokument_.imHintergrund = [](const std::function<void()>& arbeit) {
        arbeit();
        return true;
    };
}

QList<QAction*> ErgebnisseSeite::aktionen() const {
    return {ordnerAktion_,
            klassenordnerAktion_,
            dateienAktion_,
            aktualisierenAktion_,
            leerenAktion_,
            klasseAktion_,
            zuordnenAktion_,
            zuordnungZurueckAktion_,
            zuordnungWiederAktion_,
            erstellung_->ausFehlerwoerternAktion,
            erstellung_->jedesKindAktion,
            erstellung_->gruppenAktion};
}

bool ErgebnisseSeite::liest() const {
    return dokument_.liest();
}

const protocol::Klassenauswertung& ErgebnisseSeite::auswertung() const {
    return dokument_.auswertung();
}

void ErgebnisseSeite::klassenordnerOeffnen() {
    if (liest())
        return;
    // Only what is set is read here; which applies is chosen on the reading thread.
    const QStringList gesetzt = ui::klassenordnerListe(ui::Klassenordner::Protokolle);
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
    if (dokument_.ordner().isEmpty() || liest())
        return;
    // Files read from elsewhere are read again too; of the folders, what is in them now.
    protocol::Leseauftrag auftrag;
    auftrag.ordner = dokument_.ordner();
    auftrag.neu = true;
    lesenLassen(std::move(auftrag), Lesart::Neu);
}

void ErgebnisseSeite::ordnerOeffnen() {
    if (liest())
        return;
    const std::optional<QString> ordner = ui::dienste().ordnerWaehlen(
        this, u"Ordner mit Protokollen öffnen"_s, gedaechtnis::startordner(Ort::Protokolle));
    if (!ordner)
        return;
    gedaechtnis::merken(Ort::Protokolle, *ordner);
    protocol::Leseauftrag auftrag;
    auftrag.ordner = {*ordner};
    lesenLassen(std::move(auftrag), Lesart::Ordner);
}

void ErgebnisseSeite::leeren() {
    if (liest())
        return;
    dokument_.leeren();
    stand_->setText(u"Noch keine Protokolle gelesen."_s);
}

void ErgebnisseSeite::ganzeKlasse() {
    dokument_.ganzeKlasse();
}

void ErgebnisseSeite::dateienHinzufuegen() {
    if (liest())
        return;
    const QStringList dateien =
        ui::dienste().dateienWaehlen(this, {u"Protokolle|*.txt|Alle Dateien|*"_s, u"Protokolle hinzufügen"_s,
                                            gedaechtnis::startordner(Ort::Protokolle), false});
    if (dateien.isEmpty())
        return;
    gedaechtnis::merken(Ort::Protokolle, dateien.constFirst());
    einlesen(dateien);
}

void ErgebnisseSeite::einlesen(const QStringList& dateien) {
    protocol::Leseauftrag auftrag;
    auftrag.dateien = dateien;
    lesenLassen(std::move(auftrag), Lesart::Hinzu);
}

void ErgebnisseSeite::lesenLassen(protocol::Leseauftrag auftrag, Lesart art) {
    if (!dokument_.lesen(std::move(auftrag), art, leser))
        return;
    anzeige_ = ui::dienste().fortschritt(this, u"Protokolle werden gelesen …"_s, u"Ergebnisse"_s);
    // Later, not inside the dialog's own signal: the dialog goes when the reading does.
    anzeige_->beiAbbruch = [this] {
        QMetaObject::invokeMethod(this, &ErgebnisseSeite::lesenAbbrechen, Qt::QueuedConnection);
    };
    stand_->setText(u"Protokolle werden gelesen …"_s);
}

void ErgebnisseSeite::lesenAbbrechen() {
    if (!liest())
        return;
    dokument_.abbrechen();
    anzeige_.reset();
    stand_->setText(u"Abgebrochen. Gezeigt werden die zuletzt gelesenen Ergebnisse."_s);
    emit eingelesen();
}

void ErgebnisseSeite::gelesen(const protocol::Leseergebnis& ergebnis, Lesart art) {
    anzeige_.reset();
    stand_->setText(dokument_.lesebericht(ergebnis, art));
    emit eingelesen();

    // A folder the teacher has just asked for and cannot have: said at once.
    if (art == Lesart::Klassenordner && ergebnis.ordner.isEmpty() && !ergebnis.unerreichbar.isEmpty())
        ui::dienste().hinweis(this,
                              Ergebnisdokument::nichtErreichbar(ergebnis.unerreichbar, u"Protokollordner"_s) +
                                  u"\nBitte prüfen Sie die Verbindung zum Schulnetz, oder wählen Sie "
                                  u"den Ordner unter „Einstellungen“."_s,
                              u"Klassenordner öffnen"_s);
    else if (art == Lesart::Ordner && !ergebnis.unerreichbar.isEmpty())
        ui::dienste().hinweis(this,
                              Ergebnisdokument::nichtErreichbar(ergebnis.unerreichbar) +
                                  u"\nBitte prüfen Sie die Verbindung zum Schulnetz."_s,
                              u"Ordner öffnen"_s);
}

void ErgebnisseSeite::zeigen() {
    const QScopedValueRollback abgleich(abgleich_, true);
    if (zeilennummer_ != dokument_.zeilennummer())
        zeilenZeigen();
    // Only a search changed elsewhere is set: setText would move the cursor of one being typed.
    if (suche_->text() != dokument_.suche())
        suche_->setText(dokument_.suche());
    jeKind_->setChecked(dokument_.jeKind());
    filter_->setzeSuche(dokument_.suche());
    // The rows chosen are the document's, whatever the filter kept of the old ones.
    QItemSelection soll;
    QSet<int> sollZeilen;
    for (int r = 0; r < filter_->rowCount(); ++r)
        if (dokument_.gewaehlt(modell_->zeile(filter_->mapToSource(filter_->index(r, 0)).row()))) {
            soll.select(filter_->index(r, 0), filter_->index(r, protocol::spaltenzahl - 1));
            sollZeilen.insert(r);
        }
    QSet<int> istZeilen;
    for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows())
        istZeilen.insert(i.row());
    if (sollZeilen != istZeilen)
        tabelle_->selectionModel()->select(soll, QItemSelectionModel::ClearAndSelect);
    if (auswahlnummer_ != dokument_.auswahlnummer())
        auswahlZeigen();

    klassenZeigen();
    const QStringList klassen = dokument_.gezeigteKlassen();
    const bool mehrereKlassen = klassen.size() > 1;
    ueberschrift_->setText(dokument_.ueberschrift());
    // The heading says whose profile it is: a click on a row or a key in the search changes it.
    const qsizetype n = dokument_.auswahl().size();
    if (dokument_.hatAuswahl())
        profilRahmen_->setTitle(u"Fehlerprofil: Auswahl (%1)"_s.arg(laeufe(n)));
    else if (!dokument_.suche().isEmpty())
        profilRahmen_->setTitle(u"Fehlerprofil: Suche „%1“ (%2)"_s.arg(dokument_.suche(), laeufe(n)));
    else if (mehrereKlassen || !protocol::offen(dokument_.zeitraum()))
        profilRahmen_->setTitle(u"Fehlerprofil: "_s + dokument_.ueberschrift());
    else
        profilRahmen_->setTitle(u"Fehlerprofil: ganze Klasse"_s);
    matrixRahmen_->setTitle(mehrereKlassen ? matrixueberschrift() + u", "_s + protocol::klassenText(klassen)
                                           : matrixueberschrift());
    gruppengroesse_->setValue(dokument_.gruppengroesse());
    const protocol::Gruppe g = dokument_.gruppe();
    QStringList gruppenklassen;
    for (const qsizetype zeile : g.kinder)
        gruppenklassen << dokument_.matrix().at(zeile).kind.klasse;
    gruppenklassen.removeDuplicates();
    if (g.art >= 0 && gruppenklassen.size() > 1)
        // Children of several classes: the exercise takes the words of the level most of them are at.
        gruppenText_->setText(u"Gruppe „%1“ aus %2: %3. Die Übung nimmt Wörter für Klasse %4."_s.arg(
            protocol::fehlerartName(g.art), protocol::klassenText(gruppenklassen),
            protocol::gruppenzeile(dokument_.matrix(), g),
            protocol::stufenName(protocol::stufeFuerKlassen(gruppenklassen))));
    else if (g.art >= 0)
        gruppenText_->setText(u"Gruppe „%1“: %2"_s.arg(protocol::fehlerartName(g.art),
                                                       protocol::gruppenzeile(dokument_.matrix(), g)));
    else if (std::ranges::any_of(dokument_.gruppenzellen(),
                                 [](const protocol::Matrixzelle& z) { return z.art >= 0; }))
        gruppenText_->setText(u"Kein gewähltes Kind liegt bei dieser Fehlerart deutlich über der Klasse."_s);
    else
        gruppenText_->setText(u"Eine Spalte oder einzelne Felder wählen: die Kinder deutlich über der Klasse "
                              u"bilden eine Gruppe."_s);
    aktionenPruefen();
}

void ErgebnisseSeite::zeilenZeigen() {
    zeilennummer_ = dokument_.zeilennummer();
    modell_->setzen(dokument_.zeilen(), dokument_.jeKind(), dokument_.stand());
    nichtGelesen_->clear();
    for (const auto& [text, pfad] : dokument_.nichtGelesenTexte()) {
        auto* eintrag = new QListWidgetItem(text);
        eintrag->setToolTip(pfad);
        nichtGelesen_->addItem(eintrag);
    }
}

void ErgebnisseSeite::auswahlZeigen() {
    auswahlnummer_ = dokument_.auswahlnummer();
    const protocol::Auswahl& a = dokument_.auswahl();
    diagramm_->setzen(protocol::profil(a));
    matrix_->setzen(dokument_.matrix(), dokument_.stand());
    const bool einKind = dokument_.einKindGewaehlt();
    verlaufRahmen_->setVisible(einKind);
    verlaufArt_->clear();
    verlaufArt_->addItem(u"Alle Fehler"_s, -1);
    if (einKind) {
        verlaufRahmen_->setTitle(u"Verlauf: %1"_s.arg(a.constFirst()->name));
        for (const qsizetype art : protocol::hauptarten(a))
            verlaufArt_->addItem(protocol::fehlerartName(art), static_cast<int>(art));
    }
    verlaufZeigen();
    woerter_->removeRows(0, woerter_->rowCount());
    for (const protocol::Fehlerwort& w : protocol::fehlerwoerter(a)) {
        auto* fehler = new QStandardItem(QString::number(w.fehler));
        auto* kinder = new QStandardItem(QString::number(w.kinder));
        fehler->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kinder->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        woerter_->appendRow({new QStandardItem(w.wort), fehler, kinder});
    }
}

void ErgebnisseSeite::verlaufZeigen() {
    const protocol::Auswahl& a = dokument_.auswahl();
    verlauf_->setzen(dokument_.einKindGewaehlt() ? protocol::verlauf(a, verlaufArt_->currentData().toInt())
                                                 : QList<protocol::Verlaufspunkt>());
}

void ErgebnisseSeite::zeilenGewaehlt() {
    if (abgleich_)
        return;
    QSet<QString> schluessel;
    for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows())
        schluessel.insert(dokument_.zeilenschluessel(modell_->zeile(filter_->mapToSource(i).row())));
    dokument_.waehlen(schluessel);
}

void ErgebnisseSeite::zellenGewaehlt() {
    if (abgleich_)
        return;
    QList<protocol::Matrixzelle> zellen;
    for (const QModelIndex& i : matrixTabelle_->selectionModel()->selectedIndexes())
        zellen << protocol::Matrixzelle{matrixSortierung_->mapToSource(i).row(),
                                        protocol::artDerSpalte(i.column())};
    dokument_.gruppeWaehlen(zellen);
}

QList<protocol::Tabellenzeile> ErgebnisseSeite::sichtbareZeilen() const {
    QList<protocol::Tabellenzeile> zeilen;
    for (int r = 0; r < filter_->rowCount(); ++r)
        zeilen << modell_->zeile(filter_->mapToSource(filter_->index(r, 0)).row());
    return zeilen;
}

protocol::Auswahl ErgebnisseSeite::auswahl() const {
    return dokument_.auswahl();
}

QString ErgebnisseSeite::profiltitel() const {
    return profilRahmen_->title();
}

bool ErgebnisseSeite::druckbar() const {
    return dokument_.etwasSichtbar();
}

void ErgebnisseSeite::aktionenPruefen() {
    const bool frei = !liest();
    const protocol::Klassenauswertung& gelesen = dokument_.auswertung();
    leerenAktion_->setEnabled(frei && (!gelesen.laeufe().isEmpty() || !gelesen.nichtGelesen().isEmpty()));
    ordnerAktion_->setEnabled(frei);
    dateienAktion_->setEnabled(frei);
    klassenordnerAktion_->setEnabled(frei && klassenordnerGesetzt_);
    klasseAktion_->setEnabled(dokument_.hatAuswahl() || !dokument_.suche().isEmpty());
    zuordnenAktion_->setEnabled(frei && dokument_.einKindGewaehlt());
    erstellung_->pruefen();
    aktualisierenAktion_->setEnabled(frei && !dokument_.ordner().isEmpty());
}

void ErgebnisseSeite::klassenordnerPruefen() {
    // Only whether one is set: whether it can be reached is asked at the click, on the reading
    // thread, so that a server gone for a while neither holds the window nor disables the action.
    klassenordnerGesetzt_ = ui::klassenordnerGesetzt(ui::Klassenordner::Protokolle);
    aktionenPruefen();
}

void ErgebnisseSeite::tabelleExportieren() {
    speichernAls(this,
                 {u"CSV-Tabellen|*.csv"_s, u"Tabelle exportieren"_s, Ort::Tabellen, u"Ergebnisse.csv"_s,
                  u"csv"_s, [](const QString&) { return u"Die Tabelle konnte nicht gespeichert werden."_s; },
                  u"Tabelle exportieren"_s},
                 [this] {
                     // The first line says which classes and which period the table is of.
                     QByteArray csv = protocol::tabelleCsv(sichtbareZeilen());
                     const QString titel = dokument_.ueberschrift();
                     if (!titel.isEmpty())
                         csv.insert(3, (protocol::csvFeld(titel) + u"\r\n"_s).toUtf8());
                     return std::optional(csv);
                 });
}

void ErgebnisseSeite::drucken() {
    const std::unique_ptr<QPrinter> drucker = ui::dienste().seitendruckerWaehlen(this);
    // No page drawn means the printer could not be opened.
    if (drucker && ergebnisdruck::ergebnisse(*drucker, dokument_, sichtbareZeilen()) == 0)
        ui::dienste().hinweis(this,
                              u"Die Ergebnisse konnten nicht gedruckt werden.\n"
                              "Bitte prüfen Sie den Drucker, oder speichern Sie die Ergebnisse als PDF."_s,
                              u"Drucken"_s);
}

void ErgebnisseSeite::alsPdfSpeichern() {
    speichernAls(
        this,
        {u"PDF-Dokumente|*.pdf"_s, u"Als PDF speichern"_s, Ort::Pdf, u"Ergebnisse.pdf"_s, u"pdf"_s,
         [](const QString&) { return u"Das PDF-Dokument konnte nicht gespeichert werden."_s; },
         u"Als PDF speichern"_s},
        [this] {
            const QString titel = dokument_.ueberschrift();
            return ui::pdfDokument(
                titel.isEmpty() ? u"Morvilo Ergebnisse"_s : u"Morvilo Ergebnisse, "_s + titel,
                QMarginsF(15, 15, 15, 15), [this](QPagedPaintDevice& geraet) {
                    return ergebnisdruck::ergebnisse(geraet, dokument_, sichtbareZeilen()) > 0;
                });
        },
        u"Das PDF-Dokument konnte nicht erzeugt werden."_s);
}

void ErgebnisseSeite::zeitraumGewaehlt() {
    const auto art = static_cast<protocol::Zeitraumart>(zeitraumWahl_->currentData().toInt());
    seit_->setVisible(art == protocol::Zeitraumart::Seit);
    dokument_.zeitraumSetzen(protocol::zeitraumFuer(art, heute(), seit_->date()));
}

void ErgebnisseSeite::klassenZeigen() {
    // The filter offers the classes read; with one class there is nothing to choose.
    const QStringList klassen = dokument_.klassen();
    QStringList angeboten;
    for (int i = 1; i < klassenWahl_->count(); ++i)
        angeboten << klassenWahl_->itemData(i).toString();
    if (angeboten != klassen || klassenWahl_->count() == 0) {
        klassenWahl_->clear();
        klassenWahl_->addItem(u"alle Klassen"_s, QString());
        for (const QString& k : klassen)
            klassenWahl_->addItem(k, k);
    }
    klassenWahl_->setCurrentIndex(std::max(0, klassenWahl_->findData(dokument_.klasse())));
    klassenWahl_->setEnabled(klassen.size() > 1 || !dokument_.klasse().isEmpty());
}

void ErgebnisseSeite::namenZuordnen() {
    const QString titel = u"Namen zuordnen"_s;
    if (liest() || !dokument_.einKindGewaehlt())
        return;
    const protocol::Laufprotokoll& lauf = *dokument_.auswahl().constFirst();
    const QString ordner = dokument_.zuordnungsordner(lauf.schluessel);
    if (ordner.isEmpty()) {
        ui::dienste().hinweis(this,
                              u"Eine Zuordnung wird im Ordner der Protokolle gespeichert, damit alle Rechner "
                              u"sie kennen. Bitte öffnen Sie den Ordner der Klasse mit „Ordner öffnen“ oder "
                              u"„Klassenordner öffnen“."_s,
                              titel);
        return;
    }
    const QString wer = kindText({lauf.name, lauf.klasse});
    const QList<Zuordnungsziel> ziele = zuordnungsziele(dokument_.auswertung(), lauf.schluessel);
    if (ziele.isEmpty()) {
        ui::dienste().hinweis(this, u"Es gibt kein anderes Kind, dem „%1“ zugeordnet werden kann."_s.arg(wer),
                              titel);
        return;
    }

    QDialog dialog(this);
    dialog.setObjectName(u"Zuordnung"_s);
    dialog.setWindowTitle(titel);
    auto* liste = new QListWidget(&dialog);
    liste->setObjectName(u"Ziele"_s);
    for (const Zuordnungsziel& z : ziele)
        liste->addItem(z.text);
    liste->setCurrentRow(0);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(u"Zuordnen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    auto* frage =
        new QLabel(u"Wem gehören die Übungen von „%1“?\nDie Zuordnung gilt für alle Protokolle, "
                   u"die unter diesem Namen gespeichert sind, auch auf den anderen Rechnern."_s.arg(wer),
                   &dialog);
    frage->setWordWrap(true);
    layout->addWidget(frage);
    layout->addWidget(liste, 1);
    layout->addWidget(knoepfe);
    ui::dienste().modalZeigen(dialog);
    if (dialog.result() != QDialog::Accepted || liste->currentRow() < 0)
        return;
    const Zuordnungsziel& ziel = ziele.at(liste->currentRow());

    // Another teacher may have merged names since the folder was read: that stays, and is said.
    const std::optional<protocol::Zuordnungen> aufPlatte = ui::imHintergrund<protocol::Zuordnungen>(
        this, [ordner] { return protocol::zuordnungenLesen(ordner); }, ui::wartetextLehrer, titel);
    if (!aufPlatte) {
        ui::dienste().hinweis(this, ui::antwortetNichtLehrer, titel);
        return;
    }
    if (!dokument_.kennt(aufPlatte->zuordnungen) &&
        ui::dienste().frage(
            this,
            u"Die Namenszuordnung im Ordner „%1“ wurde an einem anderen Rechner geändert, seit "
            u"die Protokolle gelesen wurden. Ihre Zuordnung wird dazugeschrieben; die "
            u"Änderungen des anderen Rechners bleiben erhalten und gelten hier nach "
            u"„Aktualisieren“.\n\nTrotzdem zuordnen?"_s.arg(QDir(ordner).dirName()),
            titel) != ui::Antwort::Ja)
        return;
    // The names of the rows chosen: a child's row merges every name it was saved under.
    dokument_.zuordnen(ordner, Ergebnisdokument::geschriebeneKoepfe(dokument_.auswahl()), ziel.kind);
}
