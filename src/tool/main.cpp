#include "exercise/Tastatur.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Wortschatz.h"
#include "ui/Ablage.h"
#include "ui/Dateien.h"
#include "ui/Datenordner.h"
#include "ui/Json.h"
#include "ui/Steuerzeichen.h"
#include "ui/Stimme.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>

// morvilo-mvl: turns word lists into exercise files, shows what the program reads from one,
// reports the protocols of a class, makes each child an exercise of its own words and lists the
// word bank.
namespace {

enum Ende { Erfolg = 0, Abgelehnt = 1, FalscherAufruf = 2 };

QTextStream& aus() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& fehler() {
    static QTextStream stream(stderr);
    return stream;
}

// A name or a line from outside as the terminal may show it: control characters, which could
// move the cursor or clear the screen, and the bytes of a name that are no UTF-8 are written
// as escapes ("\x1b").
QString sicher(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ergebnis += text.sliced(i, 2);
            ++i;
        } else if (c >= 0xdc80 && c <= 0xdcff) {
            ergebnis += QStringLiteral("\\x%1").arg(c - 0xdc00, 2, 16, QLatin1Char('0'));
        } else if (c < 0x100 && ui::steuerzeichen(c)) {
            ergebnis += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        } else if (ui::steuerzeichen(c) || QChar::isSurrogate(c)) {
            ergebnis += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        } else {
            ergebnis += QChar(c);
        }
    }
    return ergebnis;
}

// JSON written as the report writes it, every text escaped the same way.
QString jsonText(const std::function<void(ui::JsonSchreiber&)>& schreiben) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    ui::JsonSchreiber json(puffer);
    schreiben(json);
    json.fertig();
    return QString::fromUtf8(puffer.data());
}

QString zeichenZeigen(const QString& zeichen) {
    const char32_t code = zeichen.toUcs4().value(0);
    const QString kennung =
        QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isPrint(code))
        return QStringLiteral("\"%1\" (%2)").arg(zeichen, kennung);
    return kennung;
}

QString grund(const exercise::Auslassung& a) {
    switch (a.befund.mangel) {
    case exercise::Mangel::OhneTaste:
        return QStringLiteral("the character %1 has no key on the letter keyboard")
            .arg(zeichenZeigen(a.befund.zeichen));
    case exercise::Mangel::Leerzeichen:
        return a.text.startsWith(QLatin1Char(' ')) ? QStringLiteral("it begins with a space")
                                                   : QStringLiteral("it has two spaces in a row");
    case exercise::Mangel::ZuLang:
        return QStringLiteral("it has %1 characters, at most %2 fit the slots")
            .arg(a.text.size())
            .arg(exercise::stellenzahl);
    case exercise::Mangel::NichtWindows1252:
        return QStringLiteral("the character %1 cannot be stored in an exercise file (not in Windows-1252)")
            .arg(zeichenZeigen(a.befund.zeichen));
    case exercise::Mangel::KeinUtf8:
        return QStringLiteral("it is not valid UTF-8");
    }
    return {};
}

QString zeilenbericht(const exercise::Auslassung& a) {
    return QStringLiteral("line %1 \"%2\": %3").arg(a.zeile).arg(sicher(a.text), grund(a));
}

// Why a file or a line of the word bank was left out, as encode tells it of a word list.
QString bankmangel(const protocol::Wortschatzmangel& m) {
    QString ort = sicher(m.datei) + QStringLiteral(": ");
    if (m.zeile > 0)
        ort = QStringLiteral("%1:%2: \"%3\": ").arg(sicher(m.datei)).arg(m.zeile).arg(sicher(m.text));
    switch (m.art) {
    case protocol::Bankmangel::NichtLesbar:
        return ort + QStringLiteral("cannot be read");
    case protocol::Bankmangel::ZuGross:
        return ort + QStringLiteral("too large for a word bank");
    case protocol::Bankmangel::KeinUtf8:
        return ort + QStringLiteral("not valid UTF-8");
    case protocol::Bankmangel::UnbekannteArt:
        return ort + QStringLiteral("names no category of the word bank");
    case protocol::Bankmangel::OhneArt:
        return ort + QStringLiteral("stands under no category of the word bank");
    case protocol::Bankmangel::NichtUebbar:
        return ort + QStringLiteral("cannot be practised: ") +
               (m.befund ? grund({m.zeile, m.text, *m.befund}) : QString());
    case protocol::Bankmangel::Doppelt:
        return ort + QStringLiteral("already listed above: each word has one category and level");
    case protocol::Bankmangel::FalscheAngabe:
        return ort + QStringLiteral(
                         "names a role, strategy or tag the word bank does not know, or lacks its proof");
    }
    return ort;
}

// Why a file was not opened; empty for one too large, which each command words itself.
QString dateiGrund(ui::Dateifehler f) {
    switch (f) {
    case ui::Dateifehler::Fehlt:
        return QStringLiteral("does not exist");
    case ui::Dateifehler::Ordner:
        return QStringLiteral("is a folder, not a file");
    case ui::Dateifehler::Pipe:
        return QStringLiteral("is a named pipe (FIFO), not a file");
    case ui::Dateifehler::Geraet:
        return QStringLiteral("is a device, not a file");
    case ui::Dateifehler::Socket:
        return QStringLiteral("is a socket, not a file");
    case ui::Dateifehler::Unlesbar:
        return QStringLiteral("cannot be read");
    case ui::Dateifehler::Ausgetauscht:
        return QStringLiteral("was replaced while the folder was read");
    case ui::Dateifehler::ZuGross:
        break;
    }
    return {};
}

// Why a file was not written.
QString schreibGrund(ui::Schreibfehler f) {
    switch (f) {
    case ui::Schreibfehler::KeinName:
        return QStringLiteral("no file name");
    case ui::Schreibfehler::OrdnerFehlt:
        return QStringLiteral("the folder does not exist");
    case ui::Schreibfehler::NichtAnlegbar:
        return QStringLiteral("the folder takes no new files");
    case ui::Schreibfehler::KeinZugriff:
        return QStringLiteral("no permission to write in the folder");
    case ui::Schreibfehler::KeinPlatz:
        return QStringLiteral("not enough space on the disk");
    case ui::Schreibfehler::NameZuLang:
        return QStringLiteral("the file name is too long");
    case ui::Schreibfehler::Vergeben:
        return QStringLiteral("exists; not overwritten");
    case ui::Schreibfehler::KeineDatei:
        return QStringLiteral("is a link, a folder or no plain file; not replaced");
    case ui::Schreibfehler::Unerreichbar:
        return QStringLiteral("the folder does not answer");
    case ui::Schreibfehler::Sonstiges:
        break;
    }
    return QStringLiteral("the system reported an error");
}

// Tells why a file was not read.
void unlesbar(const QString& pfad, const ui::Dateiinhalt& datei, qint64 hoechstens) {
    fehler() << sicher(pfad) << ": "
             << (datei.fehler == ui::Dateifehler::ZuGross
                     ? QStringLiteral("too large: %1 bytes, at most %2").arg(datei.groesse).arg(hoechstens)
                     : dateiGrund(datei.fehler.value_or(ui::Dateifehler::Unlesbar)))
             << Qt::endl;
}

int kodieren(const QString& eingabe, const QString& ausgabe) {
    const ui::Dateiinhalt text = ui::dateiLesen(eingabe, exercise::hoechsteWortliste);
    if (!text.gelesen()) {
        unlesbar(eingabe, text, exercise::hoechsteWortliste);
        return Abgelehnt;
    }
    // QSaveFile would replace the word list, or the file a link leads to, by the exercise.
    if (text.kennung && ui::kennung(ausgabe) == text.kennung) {
        fehler() << sicher(ausgabe) << ": is the word list itself; refused, nothing written" << Qt::endl;
        return Abgelehnt;
    }
    // QSaveFile puts its file in the place of whatever has the name, a device or a pipe as well.
    if (const QFileInfo ziel(ausgabe); ziel.exists() && !ziel.isFile()) {
        fehler() << sicher(ausgabe) << ": "
                 << (ziel.isDir() ? dateiGrund(ui::Dateifehler::Ordner)
                                  : QStringLiteral("is not a plain file"))
                 << "; refused, nothing written" << Qt::endl;
        return Abgelehnt;
    }
    const exercise::Kodierergebnis ergebnis = exercise::wortlisteKodieren(text.bytes);
    for (const exercise::Auslassung& a : ergebnis.abgelehnt)
        fehler() << sicher(eingabe) << ':' << a.zeile << ": \"" << sicher(a.text) << "\": " << grund(a)
                 << Qt::endl;
    if (ergebnis.aufgabenzahl == 0 && ergebnis.abgelehnt.isEmpty())
        fehler() << sicher(eingabe) << ": holds no task" << Qt::endl;
    if (ergebnis.zuLang)
        fehler() << sicher(eingabe) << ": the tasks take " << ergebnis.gespeicherteZeichen
                 << " characters, at most " << exercise::hoechstzeichen << " can be read" << Qt::endl;
    if (!ergebnis.gelungen()) {
        fehler() << sicher(eingabe) << ": refused, " << sicher(ausgabe) << " not written" << Qt::endl;
        return Abgelehnt;
    }
    if (const ui::Schreibergebnis geschrieben = ui::dateiSchreiben(ausgabe, ergebnis.datei); !geschrieben) {
        fehler() << sicher(ausgabe) << ": cannot be written: " << schreibGrund(geschrieben.grund) << Qt::endl;
        return Abgelehnt;
    }
    aus() << sicher(ausgabe) << ": " << ergebnis.aufgabenzahl
          << (ergebnis.aufgabenzahl == 1 ? " task" : " tasks") << " written" << Qt::endl;
    return Erfolg;
}

int zeigen(const QString& pfad, bool json) {
    // Kept for the report of a byte below the offset, or of why the file was not read.
    ui::Dateiinhalt datei;
    const std::optional<exercise::Uebungsdateiergebnis> gelesen =
        exercise::uebungsdateiLesen(pfad, [&](const QString& p, qint64 hoechstens) {
            datei = ui::dateiLesen(p, hoechstens);
            return datei;
        });
    if (!gelesen) {
        unlesbar(pfad, datei, exercise::hoechstbytes);
        return Abgelehnt;
    }
    const exercise::Uebungsdateiergebnis& ergebnis = *gelesen;
    if (!ergebnis.gelesen()) {
        switch (*ergebnis.fehler) {
        case exercise::Uebungsdateifehler::ZuGross:
            fehler() << sicher(pfad) << ": too large: " << ergebnis.dateibytes << " bytes, at most "
                     << exercise::hoechstbytes << Qt::endl;
            break;
        case exercise::Uebungsdateifehler::ZuLang:
            fehler() << sicher(pfad) << ": too long: " << ergebnis.gespeicherteZeichen
                     << " stored characters, at most " << exercise::hoechstzeichen << Qt::endl;
            break;
        case exercise::Uebungsdateifehler::UnterVerschiebung:
            fehler() << sicher(pfad) << ": byte " << ergebnis.fehlerstelle << " has the value "
                     << static_cast<unsigned char>(datei.bytes.at(ergebnis.fehlerstelle))
                     << ", below the scrambling offset " << exercise::Verschiebung << Qt::endl;
            break;
        case exercise::Uebungsdateifehler::KeineAufgabe:
            fehler() << sicher(pfad) << ": holds no practisable task" << Qt::endl;
            for (const exercise::Auslassung& a : ergebnis.ausgelassen)
                fehler() << sicher(pfad) << ": skipped " << zeilenbericht(a) << Qt::endl;
            break;
        }
        return Abgelehnt;
    }

    if (json) {
        aus() << jsonText([&](ui::JsonSchreiber& json) {
            json.anfang('{')
                .zahl(QStringLiteral("count"), ergebnis.aufgaben.size())
                .anfang('[', QStringLiteral("skipped"));
            for (const exercise::Auslassung& a : ergebnis.ausgelassen)
                json.anfang('{')
                    .zahl(QStringLiteral("line"), a.zeile)
                    .text(QStringLiteral("reason"), grund(a))
                    .text(QStringLiteral("text"), a.text)
                    .ende('}');
            json.ende(']').anfang('[', QStringLiteral("tasks"));
            for (const QString& aufgabe : ergebnis.aufgaben)
                json.text({}, aufgabe);
            json.ende(']').ende('}');
        });
        return Erfolg;
    }
    aus() << ergebnis.aufgaben.size() << (ergebnis.aufgaben.size() == 1 ? " task:" : " tasks:") << Qt::endl;
    for (const QString& aufgabe : ergebnis.aufgaben)
        aus() << aufgabe << Qt::endl;
    if (!ergebnis.ausgelassen.isEmpty()) {
        aus() << Qt::endl << "Skipped lines:" << Qt::endl;
        for (const exercise::Auslassung& a : ergebnis.ausgelassen)
            aus() << zeilenbericht(a) << Qt::endl;
    }
    return Erfolg;
}

QString protokollGrund(const protocol::Protokollergebnis& e) {
    if (!e.fehler)
        return {};
    switch (*e.fehler) {
    case protocol::Protokollfehler::NichtLesbar:
        return dateiGrund(e.datei);
    case protocol::Protokollfehler::Leer:
        return QStringLiteral("empty");
    case protocol::Protokollfehler::ZuGross:
        return QStringLiteral("%1 bytes, larger than any protocol (at most %2)")
            .arg(e.groesse)
            .arg(protocol::hoechsteProtokollgroesse);
    case protocol::Protokollfehler::Binaer:
        return QStringLiteral("not a text file");
    case protocol::Protokollfehler::KeinUtf8:
        return QStringLiteral("marked as UTF-8 but not valid UTF-8");
    case protocol::Protokollfehler::OhneKopfzeile:
        return QStringLiteral("not a protocol: no name and class before line %1").arg(e.zeile);
    case protocol::Protokollfehler::ZeileFehlt:
        return QStringLiteral("not a protocol: line %1 should begin with \"%2:\"")
            .arg(e.zeile)
            .arg(e.erwartet);
    case protocol::Protokollfehler::KeineZahl:
        return QStringLiteral("not a protocol: line %1 has no valid value after \"%2:\"")
            .arg(e.zeile)
            .arg(e.erwartet);
    case protocol::Protokollfehler::Unvollstaendig:
        return QStringLiteral(
                   "incomplete: it counts %1 errors, but only %2 error lines follow (still being written?)")
            .arg(e.genannt)
            .arg(e.fehlerzeilen);
    case protocol::Protokollfehler::ZuGrosseZahl:
        return QStringLiteral("not a protocol: line %1 states more than %2%3 after \"%4:\"")
            .arg(e.zeile)
            .arg(protocol::hoechstzahl)
            .arg(e.erwartet == QString::fromUtf16(protocol::kopfzeilen[0]) ? QStringLiteral(" minutes")
                                                                           : QString())
            .arg(e.erwartet);
    }
    return {};
}

// The protocols of the folders (with their subfolders) and files named. A folder that cannot
// be opened would simply hold no protocol; it is told instead, on the stream the files not read
// go to. The number of such folders.
int einlesen(protocol::Klassenauswertung& auswertung, const QStringList& orte, QTextStream& meldungen) {
    int ungelesen = 0;
    QStringList ordner;
    for (const QString& ort : orte) {
        if (!ui::istOrdner(ort)) {
            auswertung.hinzufuegen(ort);
            continue;
        }
        if (DIR* ordner = ::opendir(ui::pfadBytes(ort).constData())) {
            ::closedir(ordner);
        } else {
            const int nummer = errno;
            meldungen << sicher(ort) << ": not read: "
                      << (nummer == EACCES ? QStringLiteral("a folder without permission to read it")
                                           : QStringLiteral("a folder that cannot be read: ") +
                                                 QString::fromLocal8Bit(std::strerror(nummer)))
                      << Qt::endl;
            ++ungelesen;
            continue;
        }
        ordner << ort;
        for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ort))
            auswertung.hinzufuegen(datei);
    }
    const protocol::Klassenlisten listen = protocol::klassenlistenLesen(ordner);
    for (const QString& meldung : listen.meldungen)
        meldungen << sicher(meldung) << Qt::endl;
    if (!listen.kinder.isEmpty() || !listen.zuordnungen.isEmpty())
        auswertung.klasseSetzen(listen.kinder, listen.zuordnungen);
    return ungelesen;
}

int bericht(const QStringList& orte, bool csv, bool matrix, bool json, const protocol::Zeitraum& zeitraum) {
    protocol::Klassenauswertung auswertung;
    const int ordnerUngelesen = einlesen(auswertung, orte, csv || json ? fehler() : aus());
    const int ende = auswertung.laeufe().isEmpty() ? Abgelehnt : Erfolg;

    if (json) {
        QFile stdoutDatei;
        if (!stdoutDatei.open(stdout, QIODevice::WriteOnly) ||
            !protocol::berichtJson(stdoutDatei, auswertung, protokollGrund, zeitraum))
            return Abgelehnt;
        return ende;
    }
    for (const protocol::NichtGelesen& n : auswertung.nichtGelesen())
        (csv ? fehler() : aus()) << sicher(n.datei) << ": not read: " << protokollGrund(n.ergebnis)
                                 << Qt::endl;
    for (const protocol::Doppelt& d : auswertung.doppelte())
        (csv ? fehler() : aus()) << sicher(d.datei) << ": counted once: the same protocol as "
                                 << sicher(d.gleichWie) << Qt::endl;
    if (csv) {
        QFile stdoutDatei;
        const protocol::Auswahl laeufe = protocol::imZeitraum(protocol::alle(auswertung.laeufe()), zeitraum);
        if (stdoutDatei.open(stdout, QIODevice::WriteOnly))
            stdoutDatei.write(matrix ? protocol::matrixCsv(protocol::klassenmatrix(laeufe))
                                     : protocol::tabelleCsv(protocol::jeLauf(laeufe)));
        return ende;
    }
    if (ordnerUngelesen > 0 || !auswertung.nichtGelesen().isEmpty() || !auswertung.doppelte().isEmpty())
        aus() << Qt::endl;
    aus() << protocol::berichtText(auswertung, sicher, zeitraum) << Qt::flush;
    return ende;
}

int uebungenSchreiben(const QStringList& orte, const QString& zielordner, int laenge) {
    if (!ui::istOrdner(zielordner)) {
        fehler() << sicher(zielordner) << ": is not a folder; nothing written" << Qt::endl;
        return Abgelehnt;
    }
    protocol::Klassenauswertung auswertung;
    einlesen(auswertung, orte, fehler());
    for (const protocol::NichtGelesen& n : auswertung.nichtGelesen())
        fehler() << sicher(n.datei) << ": not read: " << protokollGrund(n.ergebnis) << Qt::endl;
    // Each exercise is filled up from the bank, when the bank is there.
    const protocol::Wortschatz bank = protocol::wortschatzLaden(ui::datenpfad(QStringLiteral("wortschatz")));
    const QList<protocol::Kinduebung> kinder =
        protocol::kinduebungen(protocol::alle(auswertung.laeufe()), laenge, bank.woerter);
    // Every file is new: a name that is taken gets the next free one, and nothing is replaced.
    const ui::Ablagebericht bericht = protocol::kinduebungenAblegen(kinder, zielordner, QDate::currentDate());
    for (qsizetype i = 0; i < bericht.dateien.size(); ++i) {
        const ui::Ablageergebnis& e = bericht.dateien.at(i);
        switch (e.stand) {
        case ui::Abgelegt::Geschrieben: {
            const protocol::Kinduebung& k = kinder.at(i);
            const qsizetype woerter = k.woerter.size();
            aus() << sicher(e.pfad) << ": " << woerter << (woerter == 1 ? " word" : " words");
            if (k.art >= 0)
                aus() << " of " << protocol::fehlerartName(k.art);
            aus() << " written" << Qt::endl;
            break;
        }
        case ui::Abgelegt::Behalten:
        case ui::Abgelegt::KeineDatei:
        case ui::Abgelegt::KeinOrdner:
            fehler() << sicher(QFileInfo(e.pfad).path())
                     << ": not a folder of its own (a link, a file, or it cannot be made); nothing written"
                     << Qt::endl;
            break;
        case ui::Abgelegt::Fehlgeschlagen:
            fehler() << sicher(e.pfad) << ": cannot be written: " << schreibGrund(e.schreiben.grund)
                     << Qt::endl;
            break;
        }
    }
    const qsizetype geschrieben = bericht.geschrieben();
    if (geschrieben == 0)
        fehler() << "morvilo-mvl: no exercise written" << Qt::endl;
    return geschrieben > 0 ? Erfolg : Abgelehnt;
}

int sagen(const QStringList& woerter, const QString& ausgabe) {
    if (const QFileInfo ziel(ausgabe); ziel.exists() && !ziel.isFile()) {
        fehler() << sicher(ausgabe) << ": not a plain file; nothing written" << Qt::endl;
        return Abgelehnt;
    }
    QList<ui::Klang> klaenge;
    for (const QString& wort : woerter) {
        std::optional<ui::Klang> klang = ui::synthetisieren(wort);
        if (!klang) {
            fehler() << "morvilo-mvl: the German voice cannot be loaded (is espeak-ng-data installed?)"
                     << Qt::endl;
            return Abgelehnt;
        }
        klaenge << std::move(*klang);
    }
    const ui::Klang ganz = ui::aneinander(klaenge);
    if (const ui::Schreibergebnis geschrieben = ui::dateiSchreiben(ausgabe, ui::wavDatei(ganz));
        !geschrieben) {
        fehler() << sicher(ausgabe) << ": cannot be written: " << schreibGrund(geschrieben.grund) << Qt::endl;
        return Abgelehnt;
    }
    aus() << sicher(ausgabe) << ": " << woerter.size() << (woerter.size() == 1 ? " word, " : " words, ")
          << QString::number(static_cast<double>(ganz.dauer().count()) / 1000, 'f', 1) << " s written"
          << Qt::endl;
    return Erfolg;
}

QString artenListe() {
    QStringList namen;
    for (const qsizetype i : protocol::wortschatzarten())
        namen << QLatin1Char('"') + protocol::fehlerartName(i) + QLatin1Char('"');
    return namen.join(QStringLiteral(", "));
}

QString rollenListe() {
    QStringList namen;
    for (const protocol::Rolle r : protocol::rollen)
        namen << QLatin1Char('"') + protocol::rollenName(r) + QLatin1Char('"');
    return namen.join(QStringLiteral(", "));
}

QString strategienListe() {
    QStringList namen;
    for (const protocol::Strategie s : protocol::strategien)
        namen << QLatin1Char('"') + protocol::strategieName(s) + QLatin1Char('"');
    return namen.join(QStringLiteral(", "));
}

// What words lists: the choice of the bank, and whether to draw from it.
struct Wortwahl {
    QList<qsizetype> arten;
    std::optional<protocol::Stufe> stufe;
    std::optional<protocol::Rolle> rolle;
    std::optional<int> auslosen;   // --draw N
    std::optional<quint32> zufall; // --seed S
    bool json = false;
};

int woerter(const Wortwahl& wahl) {
    const protocol::Wortschatz bank = protocol::wortschatzLaden(ui::datenpfad(QStringLiteral("wortschatz")));
    for (const protocol::Wortschatzmangel& m : bank.maengel)
        fehler() << "word bank: " << bankmangel(m) << Qt::endl;
    if (bank.woerter.isEmpty()) {
        fehler() << "morvilo-mvl: the word bank was not found beside the program or in its data folder"
                 << Qt::endl;
        return Abgelehnt;
    }
    QList<protocol::Bankwort> gewaehlt = protocol::wortschatzFiltern(bank.woerter, wahl.arten, wahl.stufe);
    if (wahl.rolle)
        gewaehlt = protocol::nachRolle(gewaehlt, *wahl.rolle);
    if (wahl.auslosen) {
        QRandomGenerator zufall =
            wahl.zufall ? QRandomGenerator(*wahl.zufall) : QRandomGenerator::securelySeeded();
        // Without a role the list mixes rule and contrast words as the exercises do.
        gewaehlt = wahl.rolle ? protocol::auslosen(gewaehlt, *wahl.auslosen, zufall)
                              : protocol::auslosenMitKontrast(gewaehlt, *wahl.auslosen, zufall);
    }
    if (wahl.json) {
        aus() << jsonText([&](ui::JsonSchreiber& json) {
            json.anfang('[');
            for (const protocol::Bankwort& w : gewaehlt) {
                json.anfang('{')
                    .text(QStringLiteral("word"), w.wort)
                    .text(QStringLiteral("category"), protocol::fehlerartName(w.fehlerart))
                    .text(QStringLiteral("level"), protocol::stufenName(w.stufe))
                    .text(QStringLiteral("role"), protocol::rollenName(w.rolle));
                if (w.strategie == protocol::Strategie::Keine)
                    json.leer(QStringLiteral("strategy"));
                else
                    json.text(QStringLiteral("strategy"), protocol::strategieName(w.strategie));
                if (w.beweis.isEmpty())
                    json.leer(QStringLiteral("proof"));
                else
                    json.text(QStringLiteral("proof"), w.beweis);
                json.anfang('[', QStringLiteral("tags"));
                for (const QString& merkmal : w.merkmale)
                    json.text({}, merkmal);
                json.ende(']').ende('}');
            }
            json.ende(']');
        });
        return Erfolg;
    }
    // A drawn list is a word list as encode reads it: one word a line, nothing else.
    if (wahl.auslosen) {
        for (const protocol::Bankwort& w : std::as_const(gewaehlt))
            aus() << w.wort << Qt::endl;
        return Erfolg;
    }
    QList<QStringList> tabelle{{QStringLiteral("Word"), QStringLiteral("Level"), QStringLiteral("Category"),
                                QStringLiteral("Role"), QStringLiteral("Strategy"), QStringLiteral("Proof")}};
    for (const protocol::Bankwort& w : gewaehlt)
        tabelle << QStringList{w.wort,
                               protocol::stufenName(w.stufe),
                               protocol::fehlerartName(w.fehlerart),
                               protocol::rollenName(w.rolle),
                               protocol::strategieName(w.strategie),
                               w.beweis};
    aus() << protocol::spalten(tabelle, static_cast<int>(tabelle.first().size()), 1000, sicher);
    aus() << Qt::endl << gewaehlt.size() << (gewaehlt.size() == 1 ? " word" : " words") << Qt::endl;
    return Erfolg;
}

// Whether all that was written to stdout arrived; tells when not. A full disk shows only when
// the last buffer is flushed, and stdio keeps the error of every earlier write until then.
bool ausgabeGeschrieben() {
    aus().flush();
    const bool geleert = std::fflush(stdout) == 0;
    const int nummer = errno;
    if (aus().status() == QTextStream::Ok && geleert && !std::ferror(stdout))
        return true;
    fehler() << "morvilo-mvl: the output could not be written"
             << (geleert ? QString() : QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(nummer)))
             << Qt::endl;
    return false;
}

const QString beschreibung =
    QStringLiteral("Turns word lists into Morvilo exercise files, shows what the program reads from them,\n"
                   "reports the protocols the children saved, and speaks words as the children hear them.\n"
                   "\n"
                   "Commands:\n"
                   "  encode WORDS.txt OUT.mvl   write an exercise file from a UTF-8 word list\n"
                   "  show FILE.mvl [--json]     list the tasks exactly as the program reads them\n"
                   "  report FOLDER|FILE... [--csv|--json] [--since YYYY-MM-DD] [--until YYYY-MM-DD]\n"
                   "                             the table, error profile and words of the protocols;\n"
                   "                             --matrix with --csv: the class matrix, a row per child\n"
                   "  exercises FOLDER|FILE... OUTDIR [--length N]\n"
                   "                             each child's exercise on its weakest category, in a folder\n"
                   "                             per child\n"
                   "  words [--category NAME]... [--level 1/2|3/4] [--role ROLE] [--json]\n"
                   "                             the word bank by error category and class level\n"
                   "  say WORD... --wav FILE     write the words as the children hear them to a WAV file\n"
                   "  words --draw N [--category NAME]... [--level 1/2|3/4] [--seed S]\n"
                   "                             N words drawn from the bank, one a line\n"
                   "\n"
                   "Exit status: 0 done, 1 refused or failed (nothing written; report: nothing read; or the\n"
                   "output could not be written in full), 2 wrong use.");

const QString regeln =
    QStringLiteral("\n"
                   "One task per line, 1 to 20 characters, each a key of the letter keyboard\n"
                   "(A-Z a-z Ä ä Ö ö Ü ü ß . , !) or a single space after such a character.\n"
                   "Empty lines are left out; a byte order mark and Windows line ends are accepted.\n"
                   "Any line that breaks these rules refuses the whole list and nothing is written.");

} // namespace

int main(int argc, char* argv[]) {
    // A full disk or a size limit is a failed write with its message, not the end of the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvilo-mvl"));
    // Qt decodes the arguments as UTF-8 and would lose the bytes of a file name that is none.
    QStringList aufruf;
    for (int i = 0; i < argc; ++i)
        aufruf << ui::pfadAusBytes(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(beschreibung);
    const QCommandLineOption hilfe = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("encode, show, report, exercises, words or say"),
                                 QStringLiteral("<command> [<args>]"));
    parser.parse(aufruf);
    const QString befehl = parser.positionalArguments().value(0);

    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the result as JSON in UTF-8."));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QStringLiteral("Print the table as CSV for a spreadsheet (UTF-8, semicolons)."));
    const QCommandLineOption matrix(
        QStringLiteral("matrix"),
        QStringLiteral("With --csv: the class matrix instead, a row per child with name, class, tasks and\n"
                       "each category's errors per 10 tasks (\"<0,1\" below 0.05, a dash without a task)."));
    const QCommandLineOption seit(QStringLiteral("since"),
                                  QStringLiteral("Only practices saved on this day or later."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption bis(QStringLiteral("until"),
                                 QStringLiteral("Only practices saved on this day or earlier."),
                                 QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption kategorie(
        QStringLiteral("category"),
        QStringLiteral("Only words of this error category, named as the report names it (repeatable)."),
        QStringLiteral("NAME"));
    const QCommandLineOption stufe(QStringLiteral("level"),
                                   QStringLiteral("Only words for classes 1/2 or 3/4."),
                                   QStringLiteral("1/2|3/4"));
    const QCommandLineOption rolle(
        QStringLiteral("role"),
        QStringLiteral("Only words of this role: Regelwort, Merkwort or Kontrastwort."),
        QStringLiteral("ROLE"));
    const QCommandLineOption auslosen(QStringLiteral("draw"),
                                      QStringLiteral("Draw N words, none twice, and print one a line."),
                                      QStringLiteral("N"));
    const QCommandLineOption saat(QStringLiteral("seed"),
                                  QStringLiteral("Draw the same words again for the same number S."),
                                  QStringLiteral("S"));
    const QCommandLineOption laenge(
        QStringLiteral("length"),
        QStringLiteral("N words per exercise, 10 to 20 recommended (default %1, 1 to %2).")
            .arg(protocol::vorschlagLaenge)
            .arg(protocol::hoechsteLaenge),
        QStringLiteral("N"), QString::number(protocol::vorschlagLaenge));
    const QCommandLineOption wav(QStringLiteral("wav"), QStringLiteral("The WAV file to write."),
                                 QStringLiteral("FILE"));
    // The commands that read protocols: their description, their name and the protocols.
    const auto protokollbefehl = [&](const QString& beschreibung) {
        parser.setApplicationDescription(beschreibung);
        parser.addPositionalArgument(befehl, QStringLiteral("The command."), befehl);
        parser.addPositionalArgument(QStringLiteral("FOLDER|FILE"),
                                     QStringLiteral("Folders and protocol files."),
                                     QStringLiteral("FOLDER|FILE..."));
    };
    parser.clearPositionalArguments();
    if (befehl == QLatin1String("encode")) {
        parser.setApplicationDescription(QStringLiteral("Writes an exercise file from a UTF-8 word list.") +
                                         regeln);
        parser.addPositionalArgument(QStringLiteral("encode"), QStringLiteral("The command."),
                                     QStringLiteral("encode"));
        parser.addPositionalArgument(QStringLiteral("WORDS.txt"), QStringLiteral("The word list, UTF-8."));
        parser.addPositionalArgument(QStringLiteral("OUT.mvl"),
                                     QStringLiteral("The exercise file to write."));
    } else if (befehl == QLatin1String("show")) {
        parser.setApplicationDescription(
            QStringLiteral("Lists the tasks of an exercise file exactly as the program reads them,\n"
                           "and the lines it skips and why."));
        parser.addPositionalArgument(QStringLiteral("show"), QStringLiteral("The command."),
                                     QStringLiteral("show"));
        parser.addPositionalArgument(QStringLiteral("FILE.mvl"), QStringLiteral("The exercise file."));
        parser.addOption(json);
    } else if (befehl == QLatin1String("report")) {
        protokollbefehl(
            QStringLiteral("Reads the protocols the children saved (every .txt file of a folder and its\n"
                           "subfolders, following links only within the folder, or the files named) and\n"
                           "prints the table of practices, the error profile and the words with errors.\n"
                           "A file is read once, whatever names lead to it; a protocol saved twice counts\n"
                           "once. A folder's Klassenliste.txt and Namenszuordnung.txt are honoured: the\n"
                           "children of the list without a practice are named. Exit status 1 when no\n"
                           "protocol was read."));
        parser.addOption(json);
        parser.addOption(csv);
        parser.addOption(matrix);
        parser.addOption(seit);
        parser.addOption(bis);
    } else if (befehl == QLatin1String("exercises")) {
        protokollbefehl(
            QStringLiteral("Reads the protocols as report does and writes each child's exercise into a\n"
                           "folder of its own, \"OUTDIR/<Name> <Klasse>/Meine Wörter DD.MM.mvl\" (the day\n"
                           "of writing), made when it is not there. The exercise works on the child's\n"
                           "weakest category: first the words in which it missed the spelling, most\n"
                           "errors first; where it over-used the spelling, words without it; then filled\n"
                           "up from the word bank at the child's level. No word comes twice. A file is\n"
                           "never replaced: a name that is taken gets the next free one, \"… (2).mvl\".\n"
                           "Exit status 1 when no file was written."));
        parser.addPositionalArgument(QStringLiteral("OUTDIR"),
                                     QStringLiteral("The folder the children's folders are written to."));
        parser.addOption(laenge);
    } else if (befehl == QLatin1String("words")) {
        parser.setApplicationDescription(
            QStringLiteral("Lists the word bank shipped with Morvilo: words for classes 1/2 and 3/4, each\n"
                           "at home in one error category of the report. Categories:\n") +
            artenListe() + QStringLiteral(".\nEach word has a role: ") + rollenListe() +
            QStringLiteral(";\na contrast word sounds as if it had the category's spelling and has not.\n"
                           "Each word has the strategy a child finds its spelling by: ") +
            strategienListe() +
            QStringLiteral(";\nlengthening and deriving name the proof form (\"Hund\": \"Hunde\").\n"
                           "--draw prints N words, none twice, shared over the categories and, without\n"
                           "--role, about seven rule or memory words to three contrast words; the output\n"
                           "is a word list for encode. --json gives word, category, level, role, strategy,\n"
                           "proof and tags (the other categories whose spelling the word shows)."));
        parser.addPositionalArgument(QStringLiteral("words"), QStringLiteral("The command."),
                                     QStringLiteral("words"));
        parser.addOption(kategorie);
        parser.addOption(stufe);
        parser.addOption(rolle);
        parser.addOption(auslosen);
        parser.addOption(saat);
        parser.addOption(json);
    } else if (befehl == QLatin1String("say")) {
        parser.setApplicationDescription(
            QStringLiteral("Writes the words as the children hear them from the synthetic voice to a WAV\n"
                           "file (16-bit mono PCM), one after the other with a short pause, so that they\n"
                           "can be checked or recorded anew."));
        parser.addPositionalArgument(QStringLiteral("say"), QStringLiteral("The command."),
                                     QStringLiteral("say"));
        parser.addPositionalArgument(QStringLiteral("WORD"), QStringLiteral("The words to speak."),
                                     QStringLiteral("WORD..."));
        parser.addOption(wav);
    } else {
        parser.addPositionalArgument(QStringLiteral("command"),
                                     QStringLiteral("encode, show, report, exercises, words or say"),
                                     QStringLiteral("<command> [<args>]"));
    }

    const bool bekannt = befehl == QLatin1String("encode") || befehl == QLatin1String("show") ||
                         befehl == QLatin1String("report") || befehl == QLatin1String("exercises") ||
                         befehl == QLatin1String("words") || befehl == QLatin1String("say");
    const bool verstanden = parser.parse(aufruf);
    if (parser.isSet(hilfe)) {
        aus() << parser.helpText();
        return ausgabeGeschrieben() ? Erfolg : Abgelehnt;
    }
    const QStringList argumente = parser.positionalArguments();
    QString meldung;
    if (!verstanden)
        meldung = parser.errorText();
    else if (befehl.isEmpty())
        meldung = QStringLiteral("no command given");
    else if (!bekannt)
        meldung = QStringLiteral("unknown command \"%1\"").arg(befehl);
    else if (befehl == QLatin1String("encode") && argumente.size() != 3)
        meldung = QStringLiteral("encode needs a word list and an output file");
    else if (befehl == QLatin1String("show") && argumente.size() != 2)
        meldung = QStringLiteral("show needs one exercise file");
    else if (befehl == QLatin1String("report") && argumente.size() < 2)
        meldung = QStringLiteral("report needs at least one folder or protocol file");
    else if (befehl == QLatin1String("report") && parser.isSet(csv) && parser.isSet(json))
        meldung = QStringLiteral("report takes either --csv or --json");
    else if (befehl == QLatin1String("report") && parser.isSet(matrix) && !parser.isSet(csv))
        meldung = QStringLiteral("--matrix goes with --csv");
    else if (befehl == QLatin1String("exercises") && argumente.size() < 3)
        meldung = QStringLiteral("exercises needs at least one folder or protocol file and an output folder");
    else if (befehl == QLatin1String("words") && argumente.size() != 1)
        meldung = QStringLiteral("words takes no file");
    else if (befehl == QLatin1String("say") && argumente.size() < 2)
        meldung = QStringLiteral("say needs at least one word");
    else if (befehl == QLatin1String("say") && parser.value(wav).isEmpty())
        meldung = QStringLiteral("say needs --wav FILE");
    int woerterzahl = protocol::vorschlagLaenge;
    if (befehl == QLatin1String("exercises") && meldung.isEmpty()) {
        bool zahl = false;
        woerterzahl = parser.value(laenge).toInt(&zahl);
        if (!zahl || woerterzahl < 1 || woerterzahl > protocol::hoechsteLaenge)
            meldung = QStringLiteral("--length takes a number from 1 to %1, not \"%2\"")
                          .arg(protocol::hoechsteLaenge)
                          .arg(parser.value(laenge));
    }
    protocol::Zeitraum zeitraum;
    if (befehl == QLatin1String("report") && meldung.isEmpty()) {
        for (const auto& [option, tag] : {std::pair(&seit, &zeitraum.von), std::pair(&bis, &zeitraum.bis)}) {
            if (!parser.isSet(*option))
                continue;
            *tag = QDate::fromString(parser.value(*option), Qt::ISODate);
            if (!tag->isValid() && meldung.isEmpty())
                meldung = QStringLiteral("--%1 takes a day as YYYY-MM-DD, not \"%2\"")
                              .arg(option->names().constFirst(), parser.value(*option));
        }
        if (meldung.isEmpty() && zeitraum.von.isValid() && zeitraum.bis.isValid() &&
            zeitraum.bis < zeitraum.von)
            meldung = QStringLiteral("--until is before --since");
    }
    Wortwahl wahl;
    if (befehl == QLatin1String("words") && meldung.isEmpty()) {
        for (const QString& name : parser.values(kategorie)) {
            const qsizetype art = protocol::fehlerartNachName(name);
            if (meldung.isEmpty() && !protocol::wortschatzarten().contains(art))
                meldung =
                    QStringLiteral("unknown category \"%1\"; the word bank has %2").arg(name, artenListe());
            wahl.arten << art;
        }
        wahl.stufe = protocol::stufeAusName(parser.value(stufe));
        if (meldung.isEmpty() && parser.isSet(stufe) && !wahl.stufe)
            meldung = QStringLiteral("the level is 1/2 or 3/4, not \"%1\"").arg(parser.value(stufe));
        if (parser.isSet(rolle)) {
            wahl.rolle = protocol::rolleAusName(parser.value(rolle));
            if (meldung.isEmpty() && !wahl.rolle)
                meldung = QStringLiteral("unknown role \"%1\"; the roles are %2")
                              .arg(parser.value(rolle), rollenListe());
        }
        bool zahl = false;
        if (parser.isSet(auslosen)) {
            wahl.auslosen = parser.value(auslosen).toInt(&zahl);
            if (meldung.isEmpty() &&
                (!zahl || *wahl.auslosen < 1 || *wahl.auslosen > protocol::hoechsteKinduebung))
                meldung = QStringLiteral("--draw takes a number from 1 to %1, not \"%2\"")
                              .arg(protocol::hoechsteKinduebung)
                              .arg(parser.value(auslosen));
        }
        if (parser.isSet(saat)) {
            wahl.zufall = parser.value(saat).toUInt(&zahl);
            if (meldung.isEmpty() && !zahl)
                meldung = QStringLiteral("--seed takes a whole number, not \"%1\"").arg(parser.value(saat));
            else if (meldung.isEmpty() && !wahl.auslosen)
                meldung = QStringLiteral("--seed goes with --draw");
        }
        wahl.json = parser.isSet(json);
    }
    if (!meldung.isEmpty()) {
        fehler() << "morvilo-mvl: " << meldung << Qt::endl
                 << "Try \"morvilo-mvl " << (bekannt ? befehl + QLatin1Char(' ') : QString()) << "--help\"."
                 << Qt::endl;
        return FalscherAufruf;
    }
    int ende = Erfolg;
    if (befehl == QLatin1String("encode"))
        ende = kodieren(argumente.at(1), argumente.at(2));
    else if (befehl == QLatin1String("words"))
        ende = woerter(wahl);
    else if (befehl == QLatin1String("exercises"))
        ende = uebungenSchreiben(argumente.mid(1, argumente.size() - 2), argumente.last(), woerterzahl);
    else if (befehl == QLatin1String("say"))
        ende = sagen(argumente.mid(1), parser.value(wav));
    else if (befehl == QLatin1String("report"))
        ende =
            bericht(argumente.mid(1), parser.isSet(csv), parser.isSet(matrix), parser.isSet(json), zeitraum);
    else
        ende = zeigen(argumente.at(1), parser.isSet(json));
    return ausgabeGeschrieben() ? ende : Abgelehnt;
}
