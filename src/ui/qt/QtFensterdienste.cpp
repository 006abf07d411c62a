#include "ui/qt/QtFensterdienste.h"

#include "ui/Dateien.h"
#include "ui/Datenordner.h"
#include "ui/qt/Formular.h"
#include "ui/qt/Hilfefenster.h"
#include "ui/qt/QtDrucker.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace ui {

QStringList namensfilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList ergebnis;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        ergebnis << QStringLiteral("%1 (%2)").arg(teile.at(i), teile.at(i + 1));
    return ergebnis;
}

namespace {

std::optional<Dateiwahl> dateidialog(QWidget* besitzer, const Dateidialog& vorgabe,
                                     QFileDialog::AcceptMode modus) {
    QFileDialog dialog(besitzer, vorgabe.titel, vorgabe.startordner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(modus);
    // A typed name of a file that does not exist is accepted; the reader decides.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !vorgabe.ueberschreibenFragen);
    dialog.setNameFilters(namensfilter(vorgabe.filter));
    // Teachers and children find the example exercises next to their own folders. The list is
    // set whole each time: Qt keeps the dialog's last list, which must not grow run by run.
    QList<QUrl> orte;
    for (const auto ort : {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation}) {
        const QString pfad = QStandardPaths::writableLocation(ort);
        if (QFileInfo(pfad).isDir() && !orte.contains(QUrl::fromLocalFile(pfad)))
            orte << QUrl::fromLocalFile(pfad);
    }
    const QString beispiele = datenpfad(QStringLiteral("examples"));
    if (!beispiele.isEmpty())
        orte << QUrl::fromLocalFile(beispiele);
    dialog.setSidebarUrls(orte);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString pfad = gewaehlterPfad(dialog.selectedFiles().constFirst());
    return Dateiwahl{pfad, QFileInfo(pfad).fileName()};
}

} // namespace

QtFensterdienste::QtFensterdienste()
    : generator_(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay())) {}

Antwort QtFensterdienste::frage(QWidget* besitzer, const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Yes | QMessageBox::No, besitzer);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void QtFensterdienste::hinweis(QWidget* besitzer, const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, besitzer);
    box.exec();
}

void QtFensterdienste::modalZeigen(QDialog& fenster) {
    fenster.exec();
}

std::optional<Dateiwahl> QtFensterdienste::oeffnen(QWidget* besitzer, const Dateidialog& dialog) {
    return dateidialog(besitzer, dialog, QFileDialog::AcceptOpen);
}

std::optional<Dateiwahl> QtFensterdienste::speichern(QWidget* besitzer, const Dateidialog& dialog) {
    return dateidialog(besitzer, dialog, QFileDialog::AcceptSave);
}

std::unique_ptr<Drucker> QtFensterdienste::druckerWaehlen(QWidget* besitzer) {
    std::unique_ptr<QPrinter> printer = seitendruckerWaehlen(besitzer);
    if (!printer)
        return nullptr;
    return std::make_unique<QtDrucker>(std::move(printer));
}

Dateiinhalt QtFensterdienste::lesen(const QString& pfad, qint64 hoechstens) {
    return dateiLesen(pfad, hoechstens);
}

Schreibergebnis QtFensterdienste::schreiben(const QString& pfad, const QByteArray& inhalt) {
    return dateiSchreiben(pfad, inhalt);
}

Schreibergebnis QtFensterdienste::anlegen(const QString& pfad, const QByteArray& inhalt,
                                          bool freienNamenWaehlen) {
    return freienNamenWaehlen ? dateiAnlegenFrei(pfad, inhalt) : dateiAnlegen(pfad, inhalt);
}

double QtFensterdienste::zufall() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

void QtFensterdienste::hilfe(const QString& thema) {
    Hilfefenster::zeigen(thema);
}

void QtFensterdienste::ende() {
    Formular::setzeProgrammende();
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster)
        w->hide();
    QCoreApplication::exit(0);
}

std::optional<QString> QtFensterdienste::ordnerWaehlen(QWidget* besitzer, const QString& titel,
                                                       const QString& startordner) {
    QFileDialog dialog(besitzer, titel, startordner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return gewaehlterPfad(dialog.selectedFiles().constFirst());
}

QStringList QtFensterdienste::dateienWaehlen(QWidget* besitzer, const Dateidialog& vorgabe) {
    QFileDialog dialog(besitzer, vorgabe.titel, vorgabe.startordner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(namensfilter(vorgabe.filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList dateien = dialog.selectedFiles();
    for (QString& datei : dateien)
        datei = gewaehlterPfad(datei);
    return dateien;
}

std::unique_ptr<QPrinter> QtFensterdienste::seitendruckerWaehlen(QWidget* besitzer) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), besitzer);
    // Every page is drawn: a page range would be ignored. PDF has its own action, but on a
    // machine without a printer the dialog offers it too, rather than a printer that fails.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, QPrinterInfo::availablePrinterNames().isEmpty());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

namespace {

// A progress dialog appears only when the task takes longer than this.
constexpr int fortschrittAbMs = 500;

int begrenzt(qsizetype zahl) {
    return static_cast<int>(std::min<qsizetype>(zahl, INT_MAX));
}

class QtFortschritt final : public Fortschrittsanzeige {
public:
    QtFortschritt(QWidget* besitzer, const QString& text, const QString& titel)
        : dialog_(text, QStringLiteral("Abbrechen"), 0, 0, besitzer), balken_(new QProgressBar(&dialog_)) {
        dialog_.setWindowTitle(titel);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setBar(balken_);
        dialog_.setMinimumDuration(fortschrittAbMs);
        // Starts the clock: the dialog shows after the delay even when nothing more is told.
        dialog_.setValue(0);
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, [this] {
            if (beiAbbruch)
                beiAbbruch();
        });
    }
    // Through the bar, not the dialog: a modal dialog's setValue() runs the event loop, in which
    // the task could end and take this display with it.
    void setzen(qsizetype fertig, qsizetype alle) override {
        balken_->setMaximum(begrenzt(alle));
        balken_->setValue(begrenzt(fertig));
    }
    // The task waits here, so the dialog's own setValue() may run the event loop: it shows the
    // dialog once the delay is over and lets "Abbrechen" be pressed.
    bool weiter(qsizetype fertig, qsizetype alle) override {
        dialog_.setMaximum(begrenzt(alle));
        dialog_.setValue(begrenzt(fertig));
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    QProgressBar* balken_;
};

} // namespace

std::unique_ptr<Fortschrittsanzeige> QtFensterdienste::fortschritt(QWidget* besitzer, const QString& text,
                                                                   const QString& titel) {
    return std::make_unique<QtFortschritt>(besitzer, text, titel);
}

void QtFensterdienste::bericht(QWidget* besitzer, const QString& zusammenfassung,
                               const QStringList& eintraege, const QString& titel) {
    if (eintraege.isEmpty()) {
        hinweis(besitzer, zusammenfassung, titel);
        return;
    }
    QDialog dialog(besitzer);
    dialog.setWindowTitle(titel);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(zusammenfassung, &dialog);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* liste = new QListWidget(&dialog);
    liste->addItems(eintraege);
    liste->setUniformItemSizes(true);
    liste->setWordWrap(false);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(text);
    layout->addWidget(liste, 1);
    layout->addWidget(knoepfe);
    // Wide enough for a file name and its reason, never taller than half the screen.
    const QRect bildschirm =
        (besitzer ? besitzer->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    dialog.resize(std::min(bildschirm.width() * 2 / 3, 720), std::min(bildschirm.height() / 2, 480));
    dialog.exec();
}

// --- Teachers' room ---

Fensterdienste::Sichern QtFensterdienste::aenderungenSichern(QWidget* besitzer, const QString& text,
                                                             const QString& titel) {
    QMessageBox box(QMessageBox::Warning, titel, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, besitzer);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Sichern::Speichern;
    case QMessageBox::Discard:
        return Sichern::Verwerfen;
    default:
        return Sichern::Abbrechen;
    }
}

} // namespace ui
