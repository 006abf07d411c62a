#include "lehrerzimmer/Hauptfenster.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "lehrerzimmer/Uebungsdokument.h"
#include "ui/Dateien.h"
#include "ui/Datenordner.h"
#include "ui/Einstellungsdatei.h"
#include "ui/qt/Deutsch.h"
#include "ui/qt/Hilfefenster.h"
#include "ui/qt/QtFensterdienste.h"
#include "ui/qt/QtSprecher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPlainTextEdit>
#include <QTranslator>
#include <csignal>
#include <optional>

// morvilo-lehrerzimmer [DATEI]: the teachers' room, opening an exercise file or a word list when
// one is named, as the file manager does on a double-click.
int main(int argc, char* argv[]) {
    // Saving onto a full disk or past a size limit fails with its message; the signal would end
    // the program and take the unsaved list with it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<ui::Protokollregelschutz> schutz(std::in_place);
    QApplication app(argc, argv);
    schutz.reset();
    QApplication::setOrganizationName(QStringLiteral("Morvilo"));
    QApplication::setApplicationName(QStringLiteral("Lehrerzimmer"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morvilo.Lehrerzimmer"));
    ui::qtEinstellungenPruefen();
    QTranslator qtDeutsch;
    ui::deutschEinrichten(qtDeutsch);
    ui::QtFensterdienste dienste;
    ui::setzeDienste(&dienste);
    ui::QtSprecher sprecher;
    ui::setzeSprecher(&sprecher);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Morvilo Lehrerzimmer: Übungen für Morvilo schreiben und prüfen."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("DATEI"),
        QStringLiteral("Eine Übungsdatei (.mvl) oder Wortliste (.txt), die geöffnet wird."),
        QStringLiteral("[DATEI]"));
    // Qt decodes the arguments as UTF-8 and would lose the bytes of a file name that is none.
    QStringList aufruf;
    for (int i = 0; i < argc; ++i)
        aufruf << ui::pfadAusBytes(argv[i]);
    parser.process(aufruf);

    ui::datenMelden(Hilfefenster::hilfedatei(QCoreApplication::applicationDirPath()));

    Hauptfenster fenster;
    fenster.show();
    // The teacher types at once, and the shortcuts work before the first click.
    fenster.activateWindow();
    if (const QStringList dateien = parser.positionalArguments(); !dateien.isEmpty())
        fenster.dokument->dateiLaden(dateien.constFirst());
    fenster.uebungen->editor->setFocus();

    const int ergebnis = QApplication::exec();
    Hilfefenster::schliessen();
    // What a share that died during a save kept of a temporary file, should it answer again.
    ui::liegengebliebeneEntfernen(std::chrono::seconds(1));
    return ergebnis;
}
