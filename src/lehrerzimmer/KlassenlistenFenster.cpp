#include "lehrerzimmer/KlassenlistenFenster.h"

#include "lehrerzimmer/Aktion.h"
#include "lehrerzimmer/Klassenlistendokument.h"
#include "ui/Fensterdienste.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString hilfethema = u"_Lehrkraefte/klassenliste.htm"_s;
}

KlassenlistenFenster::KlassenlistenFenster(QWidget* parent)
    : QMainWindow(parent, Qt::Window), dokument(new Klassenlistendokument(this)),
      txtName(new QLineEdit(this)), txtKlasse(new QLineEdit(this)),
      cmdHinzufuegen(new QPushButton(u"&Hinzufügen"_s, this)), tblKinder(new QTableView(this)),
      lblAnzahl(new QLabel(this)) {
    setObjectName(u"KlassenlistenFenster"_s);
    const auto symbol = [this](const char* name, QStyle::StandardPixmap ersatz) {
        return QIcon::fromTheme(QLatin1String(name), style()->standardIcon(ersatz));
    };
    aktKlassenordner = aktion(this, u"Klassenliste des &Protokollordners öffnen"_s,
                              u"Öffnet die Klassenliste im eingestellten Protokollordner"_s);
    aktOeffnen = aktion(this, u"Ö&ffnen …"_s, {}, tasten(QKeySequence::Open, Qt::CTRL | Qt::Key_O),
                        symbol("document-open", QStyle::SP_DialogOpenButton));
    aktSpeichern = aktion(this, u"&Speichern"_s, {}, tasten(QKeySequence::Save, Qt::CTRL | Qt::Key_S),
                          symbol("document-save", QStyle::SP_DialogSaveButton));
    aktSchliessen = aktion(this, u"S&chließen"_s, {}, tasten(QKeySequence::Close, Qt::CTRL | Qt::Key_W));
    aktRueckgaengig = dokument->verlauf()->createUndoAction(this, u"&Rückgängig"_s);
    aktRueckgaengig->setShortcuts(tasten(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    aktRueckgaengig->setIcon(symbol("edit-undo", QStyle::SP_ArrowBack));
    aktWiederholen = dokument->verlauf()->createRedoAction(this, u"&Wiederherstellen"_s);
    aktWiederholen->setShortcuts(tasten(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    aktWiederholen->setIcon(symbol("edit-redo", QStyle::SP_ArrowForward));
    aktEinfuegen =
        aktion(this, u"Liste e&infügen"_s,
               u"Fügt Namen ein, die Sie aus einer Tabelle oder einer Liste des Sekretariats kopiert haben"_s,
               tasten(QKeySequence::Paste, Qt::CTRL | Qt::Key_V), QIcon::fromTheme(u"edit-paste"_s));
    aktEntfernen = aktion(this, u"&Entfernen"_s, u"Entfernt die gewählten Kinder aus der Liste"_s,
                          tasten(QKeySequence::Delete, Qt::Key_Delete), QIcon::fromTheme(u"edit-delete"_s));
    aktSortieren = aktion(this, u"&Sortieren"_s, u"Sortiert die Liste nach Namen"_s, {},
                          QIcon::fromTheme(u"view-sort-ascending"_s));
    aktHilfe = aktion(this, u"&Hilfe"_s, {}, tasten(QKeySequence::HelpContents, Qt::Key_F1));
    // The table and the fields each paste and delete on their own while they have the keys.
    for (QAction* a : {aktEinfuegen, aktEntfernen})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    QMenu* datei = menuBar()->addMenu(u"&Datei"_s);
    datei->addAction(aktKlassenordner);
    datei->addAction(aktOeffnen);
    datei->addAction(aktSpeichern);
    datei->addSeparator();
    datei->addAction(aktSchliessen);
    QMenu* bearbeiten = menuBar()->addMenu(u"&Bearbeiten"_s);
    bearbeiten->addActions({aktRueckgaengig, aktWiederholen});
    bearbeiten->addSeparator();
    bearbeiten->addActions({aktEinfuegen, aktEntfernen, aktSortieren});
    menuBar()->addMenu(u"&Hilfe"_s)->addAction(aktHilfe);
    QToolBar* werkzeuge = addToolBar(u"Klassenliste"_s);
    werkzeuge->setObjectName(u"werkzeugeKlassenliste"_s);
    werkzeuge->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    werkzeuge->addActions(
        {aktSpeichern, aktRueckgaengig, aktWiederholen, aktEinfuegen, aktEntfernen, aktSortieren});

    txtName->setPlaceholderText(u"Vorname Nachname"_s);
    txtKlasse->setPlaceholderText(u"z. B. 2b"_s);
    txtKlasse->setMaximumWidth(90);
    auto* eingabe = new QHBoxLayout;
    auto* lblName = new QLabel(u"&Name:"_s, this);
    lblName->setBuddy(txtName);
    auto* lblKlasse = new QLabel(u"&Klasse:"_s, this);
    lblKlasse->setBuddy(txtKlasse);
    eingabe->addWidget(lblName);
    eingabe->addWidget(txtName, 1);
    eingabe->addWidget(lblKlasse);
    eingabe->addWidget(txtKlasse);
    eingabe->addWidget(cmdHinzufuegen);

    tblKinder->setObjectName(u"tblKinder"_s);
    tblKinder->setModel(dokument);
    tblKinder->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKinder->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    tblKinder->horizontalHeader()->setSectionResizeMode(Klassenlistendokument::Name, QHeaderView::Stretch);
    // Rows of one height: ten thousand names need no measuring of each.
    tblKinder->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblKinder->addActions({aktEinfuegen, aktEntfernen});

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->addLayout(eingabe);
    spalte->addWidget(tblKinder, 1);
    setCentralWidget(mitte);
    statusBar()->addWidget(lblAnzahl);
    resize(520, 600);

    connect(aktKlassenordner, &QAction::triggered, dokument, &Klassenlistendokument::klassenordnerOeffnen);
    connect(aktOeffnen, &QAction::triggered, dokument, &Klassenlistendokument::oeffnen);
    connect(aktSpeichern, &QAction::triggered, dokument, &Klassenlistendokument::speichern);
    connect(aktSchliessen, &QAction::triggered, this, &QWidget::close);
    connect(aktEinfuegen, &QAction::triggered, this, &KlassenlistenFenster::aktEinfuegen_Triggered);
    connect(aktEntfernen, &QAction::triggered, this, &KlassenlistenFenster::aktEntfernen_Triggered);
    connect(aktSortieren, &QAction::triggered, dokument, &Klassenlistendokument::sortieren);
    connect(aktHilfe, &QAction::triggered, this, [] { ui::dienste().hilfe(hilfethema); });
    connect(cmdHinzufuegen, &QPushButton::clicked, this, &KlassenlistenFenster::cmdHinzufuegen_Click);
    connect(txtName, &QLineEdit::returnPressed, this, &KlassenlistenFenster::cmdHinzufuegen_Click);
    connect(txtKlasse, &QLineEdit::returnPressed, this, &KlassenlistenFenster::cmdHinzufuegen_Click);
    connect(dokument->verlauf(), &QUndoStack::cleanChanged, this, &KlassenlistenFenster::anzeigen);
    connect(dokument, &Klassenlistendokument::pfadGeaendert, this, &KlassenlistenFenster::anzeigen);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(dokument, signal, this, &KlassenlistenFenster::anzeigen);
    connect(dokument, &QAbstractItemModel::modelReset, this, &KlassenlistenFenster::anzeigen);
    anzeigen();
}

// The undo stack goes with the document, after this window has become a plain widget: it must
// not call back into it.
KlassenlistenFenster::~KlassenlistenFenster() {
    disconnect(dokument->verlauf(), nullptr, this, nullptr);
    disconnect(dokument, nullptr, this, nullptr);
}

void KlassenlistenFenster::anzeigen() {
    setWindowTitle(u"%1[*] – Morvilo Lehrerzimmer"_s.arg(dokument->titel()));
    setWindowModified(dokument->geaendert());
    const qsizetype n = dokument->kinder().size();
    lblAnzahl->setText(n == 1 ? u"1 Kind"_s : u"%1 Kinder"_s.arg(n));
    const bool offen = !dokument->pfad().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{txtName, txtKlasse, cmdHinzufuegen, tblKinder})
        w->setEnabled(offen);
    for (QAction* a : {aktSpeichern, aktEinfuegen, aktEntfernen, aktSortieren})
        a->setEnabled(offen);
}

// The class typed stays for the next child: a class is typed in one go.
void KlassenlistenFenster::cmdHinzufuegen_Click() {
    if (!dokument->hinzufuegen(txtName->text(), txtKlasse->text()))
        return;
    txtName->clear();
    txtName->setFocus();
    tblKinder->scrollToBottom();
}

void KlassenlistenFenster::aktEinfuegen_Triggered() {
    if (dokument->einfuegen(QGuiApplication::clipboard()->text()) > 0)
        tblKinder->scrollToBottom();
}

void KlassenlistenFenster::aktEntfernen_Triggered() {
    QList<int> zeilen;
    for (const QModelIndex& i : tblKinder->selectionModel()->selectedIndexes())
        zeilen << i.row();
    if (zeilen.isEmpty() && tblKinder->currentIndex().isValid())
        zeilen << tblKinder->currentIndex().row();
    dokument->entfernen(zeilen);
}

// Changes the teacher chose to discard are forgotten: opened again, the window reads the list anew
// without asking a second time.
void KlassenlistenFenster::closeEvent(QCloseEvent* ereignis) {
    if (!dokument->sichernFragen()) {
        ereignis->ignore();
        return;
    }
    dokument->verlauf()->clear();
    ereignis->accept();
}
