#include "exercise/Tastatur.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "ui/Dateien.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// morvilo-mvl: turns word lists into exercise files and shows what the program reads from one.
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
    return QStringLiteral("line %1 \"%2\": %3").arg(a.zeile).arg(a.text, grund(a));
}

void unlesbar(const QString& pfad) {
    fehler() << pfad << ": "
             << (QFileInfo::exists(pfad) ? QStringLiteral("cannot be read")
                                         : QStringLiteral("does not exist"))
             << Qt::endl;
}

std::optional<QByteArray> einlesen(const QString& pfad) {
    std::optional<QByteArray> inhalt = ui::dateiLesen(pfad);
    if (!inhalt)
        unlesbar(pfad);
    return inhalt;
}

int kodieren(const QString& eingabe, const QString& ausgabe) {
    const std::optional<QByteArray> text = einlesen(eingabe);
    if (!text)
        return Abgelehnt;
    const exercise::Kodierergebnis ergebnis = exercise::wortlisteKodieren(*text);
    for (const exercise::Auslassung& a : ergebnis.abgelehnt)
        fehler() << eingabe << ':' << a.zeile << ": \"" << a.text << "\": " << grund(a) << Qt::endl;
    if (ergebnis.aufgabenzahl == 0 && ergebnis.abgelehnt.isEmpty())
        fehler() << eingabe << ": holds no task" << Qt::endl;
    if (ergebnis.zuLang)
        fehler() << eingabe << ": the tasks take " << ergebnis.gespeicherteZeichen << " characters, at most "
                 << exercise::hoechstzeichen << " can be read" << Qt::endl;
    if (!ergebnis.gelungen()) {
        fehler() << eingabe << ": refused, " << ausgabe << " not written" << Qt::endl;
        return Abgelehnt;
    }
    if (!ui::dateiSchreiben(ausgabe, ergebnis.datei)) {
        fehler() << ausgabe << ": cannot be written" << Qt::endl;
        return Abgelehnt;
    }
    aus() << ausgabe << ": " << ergebnis.aufgabenzahl << (ergebnis.aufgabenzahl == 1 ? " task" : " tasks")
          << " written" << Qt::endl;
    return Erfolg;
}

int zeigen(const QString& pfad, bool json) {
    // Kept for the report of a byte below the offset.
    QByteArray datei;
    const std::optional<exercise::Leseergebnis> gelesen =
        exercise::uebungsdateiLesen(pfad, [&](const QString& p, qint64 hoechstens) {
            std::optional<QByteArray> inhalt = ui::dateiLesen(p, hoechstens);
            datei = inhalt.value_or(QByteArray());
            return inhalt;
        });
    if (!gelesen) {
        unlesbar(pfad);
        return Abgelehnt;
    }
    const exercise::Leseergebnis& ergebnis = *gelesen;
    if (!ergebnis.gelesen()) {
        switch (*ergebnis.fehler) {
        case exercise::Lesefehler::ZuGross:
            fehler() << pfad << ": too large: " << ergebnis.dateibytes << " bytes, at most "
                     << exercise::hoechstbytes << Qt::endl;
            break;
        case exercise::Lesefehler::ZuLang:
            fehler() << pfad << ": too long: " << ergebnis.gespeicherteZeichen
                     << " stored characters, at most " << exercise::hoechstzeichen << Qt::endl;
            break;
        case exercise::Lesefehler::UnterVerschiebung:
            fehler() << pfad << ": byte " << ergebnis.fehlerstelle << " has the value "
                     << static_cast<unsigned char>(datei.at(ergebnis.fehlerstelle))
                     << ", below the scrambling offset " << exercise::Verschiebung << Qt::endl;
            break;
        case exercise::Lesefehler::KeineAufgabe:
            fehler() << pfad << ": holds no practisable task" << Qt::endl;
            for (const exercise::Auslassung& a : ergebnis.ausgelassen)
                fehler() << pfad << ": skipped " << zeilenbericht(a) << Qt::endl;
            break;
        }
        return Abgelehnt;
    }

    if (json) {
        QJsonArray ausgelassen;
        for (const exercise::Auslassung& a : ergebnis.ausgelassen)
            ausgelassen.append(QJsonObject{{QStringLiteral("line"), a.zeile},
                                           {QStringLiteral("text"), a.text},
                                           {QStringLiteral("reason"), grund(a)}});
        const QJsonObject wurzel{{QStringLiteral("count"), ergebnis.aufgaben.size()},
                                 {QStringLiteral("tasks"), QJsonArray::fromStringList(ergebnis.aufgaben)},
                                 {QStringLiteral("skipped"), ausgelassen}};
        aus() << QString::fromUtf8(QJsonDocument(wurzel).toJson(QJsonDocument::Indented));
        aus().flush();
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

const QString beschreibung = QStringLiteral(
    "Turns word lists into Morvilo exercise files and shows what the program reads from them.\n"
    "\n"
    "Commands:\n"
    "  encode WORDS.txt OUT.mvl   write an exercise file from a UTF-8 word list\n"
    "  show FILE.mvl [--json]     list the tasks exactly as the program reads them\n"
    "\n"
    "Exit status: 0 done, 1 refused or failed (nothing written), 2 wrong use.");

const QString regeln =
    QStringLiteral("\n"
                   "One task per line, 1 to 20 characters, each a key of the letter keyboard\n"
                   "(A-Z a-z Ä ä Ö ö Ü ü ß . , !) or a single space after such a character.\n"
                   "Empty lines are left out; a byte order mark and Windows line ends are accepted.\n"
                   "Any line that breaks these rules refuses the whole list and nothing is written.");

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvilo-mvl"));

    QCommandLineParser parser;
    parser.setApplicationDescription(beschreibung);
    const QCommandLineOption hilfe = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encode or show"),
                                 QStringLiteral("<command> [<args>]"));
    parser.parse(QCoreApplication::arguments());
    const QString befehl = parser.positionalArguments().value(0);

    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the tasks as JSON in UTF-8."));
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
    } else {
        parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encode or show"),
                                     QStringLiteral("<command> [<args>]"));
    }

    const bool verstanden = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(hilfe)) {
        aus() << parser.helpText();
        aus().flush();
        return Erfolg;
    }
    const QStringList argumente = parser.positionalArguments();
    QString meldung;
    if (!verstanden)
        meldung = parser.errorText();
    else if (befehl.isEmpty())
        meldung = QStringLiteral("no command given");
    else if (befehl != QLatin1String("encode") && befehl != QLatin1String("show"))
        meldung = QStringLiteral("unknown command \"%1\"").arg(befehl);
    else if (befehl == QLatin1String("encode") && argumente.size() != 3)
        meldung = QStringLiteral("encode needs a word list and an output file");
    else if (befehl == QLatin1String("show") && argumente.size() != 2)
        meldung = QStringLiteral("show needs one exercise file");
    if (!meldung.isEmpty()) {
        const bool bekannt = befehl == QLatin1String("encode") || befehl == QLatin1String("show");
        fehler() << "morvilo-mvl: " << meldung << Qt::endl
                 << "Try \"morvilo-mvl " << (bekannt ? befehl + QLatin1Char(' ') : QString()) << "--help\"."
                 << Qt::endl;
        return FalscherAufruf;
    }
    if (befehl == QLatin1String("encode"))
        return kodieren(argumente.at(1), argumente.at(2));
    return zeigen(argumente.at(1), parser.isSet(json));
}
