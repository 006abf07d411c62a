#include "lehrerzimmer/Hauptfenster.h"

#include "lehrerzimmer/Aktion.h"
#include "lehrerzimmer/Ergebnisdokument.h"
#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/Gedaechtnis.h"
#include "lehrerzimmer/KlassenlistenFenster.h"
#include "lehrerzimmer/Klassenlistendokument.h"
#include "lehrerzimmer/KlassenordnerDialog.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "lehrerzimmer/Uebungsdokument.h"
#include "lehrerzimmer/WortschatzDialog.h"
#include "protocol/Kinder.h"
#include "protocol/Wortschatz.h"
#include "ui/Datenordner.h"
#include "ui/Fensterdienste.h"
#include "ui/Sprecher.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>

// The status bar as text; QT_LOGGING_RULES="morvilo.status.debug=true" shows it, which is how the
// end-to-end test reads what the teacher sees.
Q_LOGGING_CATEGORY(lcStatus, "morvilo.status", QtWarningMsg)

namespace {

const QString hilfethema = QStringLiteral("_Lehrkraefte/lehrerzimmer.htm");
const QString hilfethemaErgebnisse = QStringLiteral("_Lehrkraefte/ergebnisse.htm");
const QString zuletztSchluessel = QStringLiteral("zuletztGeoeffnet");
const QString geometrieSchluessel = QStringLiteral("fenster/geometrie");
const QString zustandSchluessel = QStringLiteral("fenster/zustand");
const QString teilungSchluessel = QStringLiteral("fenster/teilung/");

// The window within the free part of the screen: no larger, and moved in where it sticks out.
QRect aufBildschirm(QRect fenster, const QRect& frei) {
    fenster.setSize(fenster.size().boundedTo(frei.size()));
    fenster.moveLeft(std::clamp(fenster.left(), frei.left(), frei.left() + frei.width() - fenster.width()));
    fenster.moveTop(std::clamp(fenster.top(), frei.top(), frei.top() + frei.height() - fenster.height()));
    return fenster;
}

} // namespace

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent), dokument(new Uebungsdokument(this)), ergebnisdokument(new Ergebnisdokument(this)),
      seiten(new QTabWidget(this)), uebungen(new UebungenSeite(*dokument, seiten)),
      ergebnisse(new ErgebnisseSeite(*ergebnisdokument, seiten)), gedaechtnis_(gedaechtnis::datei()) {
    setObjectName(QStringLiteral("Hauptfenster"));
    seiten->addTab(uebungen, QStringLiteral("Übungen"));
    seiten->addTab(ergebnisse, QStringLiteral("Ergebnisse"));
    setCentralWidget(seiten);

    const auto symbol = [this](const char* name, QStyle::StandardPixmap ersatz) {
        return QIcon::fromTheme(QLatin1String(name), style()->standardIcon(ersatz));
    };
    aktNeu = aktion(this, QStringLiteral("&Neu"), {}, tasten(QKeySequence::New, Qt::CTRL | Qt::Key_N),
                    symbol("document-new", QStyle::SP_FileIcon));
    aktWortschatz = new QAction(QStringLiteral("Neue Übung &aus dem Wortschatz …"), this);
    aktOeffnen =
        aktion(this, QStringLiteral("Ö&ffnen …"), {}, tasten(QKeySequence::Open, Qt::CTRL | Qt::Key_O),
               symbol("document-open", QStyle::SP_DialogOpenButton));
    aktSpeichern =
        aktion(this, QStringLiteral("&Speichern"), {}, tasten(QKeySequence::Save, Qt::CTRL | Qt::Key_S),
               symbol("document-save", QStyle::SP_DialogSaveButton));
    aktSpeichernUnter = aktion(this, QStringLiteral("Speichern &unter …"), {},
                               tasten(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                               QIcon::fromTheme(QStringLiteral("document-save-as")));
    aktExportieren = new QAction(QStringLiteral("Als &Wortliste exportieren …"), this);
    aktPdf = aktion(this, QStringLiteral("Als &PDF speichern …"), {}, {},
                    QIcon::fromTheme(QStringLiteral("application-pdf")));
    aktDrucken =
        aktion(this, QStringLiteral("&Drucken …"), {}, tasten(QKeySequence::Print, Qt::CTRL | Qt::Key_P),
               QIcon::fromTheme(QStringLiteral("document-print")));
    aktBeenden =
        aktion(this, QStringLiteral("&Beenden"), {}, tasten(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    aktRueckgaengig =
        aktion(this, QStringLiteral("&Rückgängig"), {}, tasten(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z),
               symbol("edit-undo", QStyle::SP_ArrowBack));
    aktWiederholen = aktion(this, QStringLiteral("&Wiederherstellen"), {},
                            tasten(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                            symbol("edit-redo", QStyle::SP_ArrowForward));
    aktKlassenordner = aktion(this, QStringLiteral("&Einstellungen …"), {},
                              tasten(QKeySequence::Preferences, Qt::CTRL | Qt::Key_Comma),
                              QIcon::fromTheme(QStringLiteral("configure")));
    aktKlassenliste = aktion(this, QStringLiteral("Klassenliste &bearbeiten …"),
                             QStringLiteral("Die Kinder der Klasse im Protokollordner eintragen"));
    aktHilfe = aktion(this, QStringLiteral("&Hilfe"), {}, tasten(QKeySequence::HelpContents, Qt::Key_F1));
    aktAnhoeren = aktion(this, QStringLiteral("&Anhören"),
                         QStringLiteral("Die Zeile mit dem Cursor so vorsprechen, wie die Kinder sie hören"),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
                         QIcon::fromTheme(QStringLiteral("audio-volume-high")));

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(aktNeu);
    datei->addAction(aktWortschatz);
    datei->addAction(aktOeffnen);
    mnuZuletzt = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    mnuBeispiele = datei->addMenu(QStringLiteral("B&eispiele"));
    datei->addSeparator();
    datei->addAction(aktSpeichern);
    datei->addAction(aktSpeichernUnter);
    datei->addAction(aktExportieren);
    datei->addAction(aktPdf);
    datei->addSeparator();
    datei->addAction(aktDrucken);
    datei->addSeparator();
    datei->addAction(aktBeenden);
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addAction(aktRueckgaengig);
    bearbeiten->addAction(aktWiederholen);
    bearbeiten->addAction(aktAnhoeren);
    bearbeiten->addSeparator();
    bearbeiten->addAction(aktKlassenordner);
    QMenu* auswerten = menuBar()->addMenu(QStringLiteral("&Ergebnisse"));
    auswerten->addActions(ergebnisse->aktionen());
    auswerten->addSeparator();
    auswerten->addAction(aktKlassenliste);
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(aktHilfe);

    // Each page shows the tools that act on it.
    tbUebungen = addToolBar(QStringLiteral("Übungen"));
    tbUebungen->setObjectName(QStringLiteral("werkzeugeUebungen"));
    for (QAction* a :
         {aktNeu, aktOeffnen, aktSpeichern, aktDrucken, aktPdf, aktRueckgaengig, aktWiederholen, aktAnhoeren})
        tbUebungen->addAction(a);
    tbErgebnisse = addToolBar(QStringLiteral("Ergebnisse"));
    tbErgebnisse->setObjectName(QStringLiteral("werkzeugeErgebnisse"));
    tbErgebnisse->addActions(ergebnisse->aktionen());
    for (QAction* a : {aktExportieren, aktDrucken, aktPdf})
        tbErgebnisse->addAction(a);
    for (QToolBar* leiste : {tbUebungen, tbErgebnisse}) {
        leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Shown with its page, not switched by the teacher.
        leiste->toggleViewAction()->setVisible(false);
    }

    lblAufgaben = new QLabel(this);
    lblMaengel = new QLabel(this);
    lblZuLang = new QLabel(this);
    for (QLabel* l : {lblMaengel, lblZuLang})
        l->setStyleSheet(QStringLiteral("color: #b00000;"));
    statusBar()->addWidget(lblAufgaben);
    statusBar()->addWidget(lblMaengel);
    statusBar()->addWidget(lblZuLang);

    connect(aktNeu, &QAction::triggered, dokument, &Uebungsdokument::neu);
    connect(aktWortschatz, &QAction::triggered, this, &Hauptfenster::aktWortschatz_Triggered);
    connect(aktOeffnen, &QAction::triggered, dokument, &Uebungsdokument::oeffnen);
    connect(aktSpeichern, &QAction::triggered, dokument, &Uebungsdokument::speichern);
    connect(aktSpeichernUnter, &QAction::triggered, dokument, &Uebungsdokument::speichernUnter);
    connect(aktExportieren, &QAction::triggered, this, &Hauptfenster::aktExportieren_Triggered);
    connect(aktPdf, &QAction::triggered, this, &Hauptfenster::aktPdf_Triggered);
    connect(aktDrucken, &QAction::triggered, this, &Hauptfenster::aktDrucken_Triggered);
    connect(ergebnisse, &ErgebnisseSeite::uebungAusWoertern, this, &Hauptfenster::neueListe);
    connect(aktBeenden, &QAction::triggered, this, &QWidget::close);
    connect(aktKlassenordner, &QAction::triggered, this, &Hauptfenster::aktKlassenordner_Triggered);
    connect(aktAnhoeren, &QAction::triggered, this, &Hauptfenster::aktAnhoeren_Triggered);
    connect(aktKlassenliste, &QAction::triggered, this, &Hauptfenster::aktKlassenliste_Triggered);
    // Ctrl+Z takes back what was done on the page shown: a word on "Übungen", a merge of names on
    // "Ergebnisse".
    connect(aktRueckgaengig, &QAction::triggered, this, [this] {
        if (seiten->currentWidget() == ergebnisse)
            ergebnisdokument->rueckgaengig().undo();
        else
            uebungen->editor->undo();
    });
    connect(aktWiederholen, &QAction::triggered, this, [this] {
        if (seiten->currentWidget() == ergebnisse)
            ergebnisdokument->rueckgaengig().redo();
        else
            uebungen->editor->redo();
    });
    connect(&ergebnisdokument->rueckgaengig(), &QUndoStack::canUndoChanged, this,
            &Hauptfenster::aktionenPruefen);
    connect(&ergebnisdokument->rueckgaengig(), &QUndoStack::canRedoChanged, this,
            &Hauptfenster::aktionenPruefen);
    connect(dokument->text(), &QTextDocument::undoAvailable, this, &Hauptfenster::aktionenPruefen);
    connect(dokument->text(), &QTextDocument::redoAvailable, this, &Hauptfenster::aktionenPruefen);
    connect(ergebnisdokument, &Ergebnisdokument::geaendert, this, &Hauptfenster::aktionenPruefen);
    // F1 explains the page the teacher is looking at.
    connect(aktHilfe, &QAction::triggered, this, [this] {
        ui::dienste().hilfe(seiten->currentWidget() == ergebnisse ? hilfethemaErgebnisse : hilfethema);
    });
    connect(dokument->text(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(dokument, &Uebungsdokument::nameGeaendert, this, &Hauptfenster::titelSetzen);
    connect(dokument, &Uebungsdokument::geprueft, this, &Hauptfenster::statusSetzen);
    // A list opened or made from another page is shown at once.
    connect(dokument, &Uebungsdokument::geladen, this, [this] {
        seiten->setCurrentWidget(uebungen);
        uebungen->editor->setFocus();
    });
    connect(ergebnisse, &ErgebnisseSeite::eingelesen, this, &Hauptfenster::statusSetzen);
    connect(seiten, &QTabWidget::currentChanged, this, &Hauptfenster::aktionenPruefen);
    connect(dokument, &Uebungsdokument::dateiBenutzt, this, &Hauptfenster::zuletztMerken);
    connect(mnuZuletzt, &QMenu::aboutToShow, this, &Hauptfenster::mnuZuletzt_AboutToShow);
    connect(mnuBeispiele, &QMenu::aboutToShow, this, &Hauptfenster::mnuBeispiele_AboutToShow);

    fensterWiederherstellen();
    titelSetzen();
    aktionenPruefen();
    uebungen->editor->setFocus();
}

// The editor shows the document's text, so the pages go before the document does; as children
// they would follow it.
Hauptfenster::~Hauptfenster() {
    // The results' undo history is cleared as its document goes, after this window's end.
    disconnect(&ergebnisdokument->rueckgaengig(), nullptr, this, nullptr);
    delete seiten;
}

// One print shortcut for the whole window: it prints the page the teacher is looking at.
void Hauptfenster::aktDrucken_Triggered() {
    if (seiten->currentWidget() == ergebnisse)
        ergebnisse->drucken();
    else
        dokument->drucken();
}

void Hauptfenster::aktPdf_Triggered() {
    if (seiten->currentWidget() == ergebnisse)
        ergebnisse->alsPdfSpeichern();
    else
        dokument->alsPdfSpeichern();
}

void Hauptfenster::aktExportieren_Triggered() {
    if (seiten->currentWidget() == ergebnisse)
        ergebnisse->tabelleExportieren();
    else
        dokument->exportieren();
}

// The word list's actions act on the page "Übungen" only: on "Ergebnisse" the list is out of
// sight, and Ctrl+Z there takes back a merge of names, never a word the teacher cannot see. Neu and Öffnen
// show the list they bring. Exportieren, Als PDF speichern and Drucken act on the page shown, when it has
// something to give.
void Hauptfenster::aktionenPruefen() {
    const bool liste = seiten->currentWidget() == uebungen;
    for (QAction* a : {aktSpeichern, aktSpeichernUnter})
        a->setEnabled(liste);
    for (QAction* a : {aktExportieren, aktPdf, aktDrucken})
        a->setEnabled(liste || ergebnisse->druckbar());
    aktExportieren->setText(liste ? QStringLiteral("Als &Wortliste exportieren …")
                                  : QStringLiteral("&Tabelle exportieren …"));
    aktExportieren->setStatusTip(
        liste ? QString() : QStringLiteral("Speichert die Tabelle für eine Tabellenkalkulation"));
    const QString seitenart = QStringLiteral("die Klassenübersicht oder das Kinderblatt, wenn die Auswahl "
                                             "einem Kind gehört");
    aktPdf->setStatusTip(liste ? QStringLiteral("Speichert das Wortlistenblatt als PDF, auch ohne Drucker")
                               : QStringLiteral("Speichert als PDF ") + seitenart);
    aktDrucken->setStatusTip(liste ? QString() : QStringLiteral("Druckt ") + seitenart);
    const QUndoStack& zuordnungen = ergebnisdokument->rueckgaengig();
    aktRueckgaengig->setEnabled(liste ? dokument->text()->isUndoAvailable() : zuordnungen.canUndo());
    aktWiederholen->setEnabled(liste ? dokument->text()->isRedoAvailable() : zuordnungen.canRedo());
    aktAnhoeren->setEnabled(liste);
    tbUebungen->setVisible(liste);
    tbErgebnisse->setVisible(!liste);
    statusSetzen();
}

void Hauptfenster::aktAnhoeren_Triggered() {
    const QString zeile = uebungen->editor->textCursor().block().text().trimmed();
    if (zeile.isEmpty())
        return;
    // The recordings beside the list are what the children will hear; read again for another list.
    const QString aufnahmen = dokument->pfad().isEmpty() ? QString() : ui::aufnahmeordner(dokument->pfad());
    if (aufnahmen != aufnahmeordner_) {
        aufnahmeordner_ = aufnahmen;
        ui::sprecher().setzeAufnahmeordner(aufnahmen);
    }
    if (!ui::sprecher().sprechen(zeile))
        ui::dienste().hinweis(
            this,
            QStringLiteral("„%1“ kann nicht vorgesprochen werden: An diesem Computer ist keine "
                           "Tonausgabe eingerichtet, oder die deutsche Stimme (Paket "
                           "espeak-ng-data) fehlt.")
                .arg(zeile),
            QStringLiteral("Anhören"));
}

void Hauptfenster::aktKlassenordner_Triggered() {
    KlassenordnerDialog dialog(this);
    ui::dienste().modalZeigen(dialog);
    if (dialog.result() == QDialog::Accepted)
        ergebnisse->klassenordnerPruefen();
}

// A window already open is shown as the teacher left it.
void Hauptfenster::aktKlassenliste_Triggered() {
    if (!klassenliste)
        klassenliste = new KlassenlistenFenster(this);
    if (!klassenliste->isVisible())
        klassenliste->dokument->klassenordnerOeffnen();
    klassenliste->show();
    klassenliste->raise();
    klassenliste->activateWindow();
}

// The unsaved-changes question comes first, so that the teacher decides before choosing words.
void Hauptfenster::aktWortschatz_Triggered() {
    if (!dokument->sichernFragen())
        return;
    const protocol::Wortschatz bank = protocol::wortschatzLaden(
        wortschatzordner.isEmpty() ? ui::datenpfad(QStringLiteral("wortschatz")) : wortschatzordner);
    if (bank.woerter.isEmpty()) {
        ui::dienste().hinweis(this,
                              QStringLiteral("Der mitgelieferte Wortschatz wurde nicht gefunden.\n"
                                             "Bitte installieren Sie Morvilo neu."),
                              QStringLiteral("Morvilo Lehrerzimmer"));
        return;
    }
    WortschatzDialog dialog(bank.woerter, this);
    ui::dienste().modalZeigen(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    // Asked a moment ago, before the teacher chose the words: not again.
    dokument->listeZeigen(dialog.woerter());
}

void Hauptfenster::titelSetzen() {
    setWindowTitle(QStringLiteral("%1[*] – Morvilo Lehrerzimmer").arg(dokument->name()));
    setWindowModified(dokument->geaendert());
}

void Hauptfenster::statusSetzen() {
    const exercise::Listenbefund& befund = dokument->befund();
    lblAufgaben->setText(exercise::aufgabenzahlText(befund.aufgabenzahl));
    lblMaengel->setText(exercise::maengelText(static_cast<int>(befund.maengel.size())));
    lblZuLang->setText(befund.zuLang() ? exercise::zuLangText(befund.gespeicherteZeichen) : QString());
    // The counts speak of the list in the editor: the results page has its own.
    const bool liste = seiten->currentWidget() == uebungen;
    lblAufgaben->setVisible(liste);
    lblMaengel->setVisible(liste && !befund.maengel.isEmpty());
    lblZuLang->setVisible(liste && befund.zuLang());
    if (liste)
        qCDebug(lcStatus).noquote() << QStringLiteral("%1|%2|%3")
                                           .arg(lblAufgaben->text(),
                                                befund.maengel.isEmpty() ? QString() : lblMaengel->text(),
                                                lblZuLang->text());
    else
        qCDebug(lcStatus).noquote() << QStringLiteral("Ergebnisse|%1|%2|%3")
                                           .arg(ergebnisdokument->auswertung().laeufe().size())
                                           .arg(ergebnisdokument->auswertung().nichtGelesen().size())
                                           .arg(ergebnisse->profiltitel());
}

void Hauptfenster::neueListe(const QStringList& aufgaben) {
    dokument->neueListe(aufgaben);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if ((!klassenliste || klassenliste->close()) && dokument->sichernFragen()) {
        fensterMerken();
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

// Size, position, tool bars and every named splitter, as the teacher left them.
// A stored size larger than the screen (another screen, or a file edited by hand) would give a
// window whose title bar and buttons lie off the screen.
void Hauptfenster::fensterWiederherstellen() {
    if (!gedaechtnis_ || !restoreGeometry(gedaechtnis_->value(geometrieSchluessel).toByteArray()))
        resize(980, 680);
    if (!isMaximized() && !isFullScreen())
        setGeometry(aufBildschirm(geometry(), screen()->availableGeometry()));
    if (!gedaechtnis_)
        return;
    restoreState(gedaechtnis_->value(zustandSchluessel).toByteArray());
    for (QSplitter* teilung : findChildren<QSplitter*>())
        if (!teilung->objectName().isEmpty())
            teilung->restoreState(
                gedaechtnis_->value(teilungSchluessel + teilung->objectName()).toByteArray());
}

void Hauptfenster::fensterMerken() {
    if (!gedaechtnis_)
        return;
    gedaechtnis_->setValue(geometrieSchluessel, saveGeometry());
    gedaechtnis_->setValue(zustandSchluessel, saveState());
    for (const QSplitter* teilung : findChildren<QSplitter*>())
        if (!teilung->objectName().isEmpty())
            gedaechtnis_->setValue(teilungSchluessel + teilung->objectName(), teilung->saveState());
}

void Hauptfenster::zuletztMerken(const QString& pfad) {
    if (!gedaechtnis_)
        return;
    QStringList liste = gedaechtnis_->value(zuletztSchluessel).toStringList();
    liste.removeAll(pfad);
    liste.prepend(pfad);
    gedaechtnis_->setValue(zuletztSchluessel, liste.mid(0, zuletztHoechstens));
}

void Hauptfenster::mnuZuletzt_AboutToShow() {
    mnuZuletzt->clear();
    const QStringList liste =
        gedaechtnis_ ? gedaechtnis_->value(zuletztSchluessel).toStringList() : QStringList();
    for (const QString& pfad : liste) {
        QAction* a = mnuZuletzt->addAction(QFileInfo(pfad).fileName(), this, [this, pfad] {
            if (dokument->sichernFragen())
                dokument->dateiLaden(pfad);
        });
        a->setToolTip(pfad);
        a->setStatusTip(pfad);
    }
    if (liste.isEmpty())
        mnuZuletzt->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

// The examples by their titles, in German alphabetical order.
void Hauptfenster::mnuBeispiele_AboutToShow() {
    mnuBeispiele->clear();
    const QString ordner = ui::datenpfad(QStringLiteral("examples"));
    QFileInfoList beispiele = ordner.isEmpty()
                                  ? QFileInfoList{}
                                  : QDir(ordner).entryInfoList({QStringLiteral("*.mvl")}, QDir::Files);
    std::sort(beispiele.begin(), beispiele.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return protocol::deutschVor(beispieltitel(a.fileName()), beispieltitel(b.fileName()));
    });
    for (const QFileInfo& beispiel : std::as_const(beispiele)) {
        const QString pfad = beispiel.absoluteFilePath();
        mnuBeispiele->addAction(beispieltitel(pfad), this, [this, pfad] { dokument->beispielOeffnen(pfad); });
    }
    if (beispiele.isEmpty())
        mnuBeispiele->addAction(QStringLiteral("(keine gefunden)"))->setEnabled(false);
}
