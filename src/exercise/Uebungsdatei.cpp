#include "exercise/Uebungsdatei.h"

#include "exercise/Tastatur.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"

#include <QStringDecoder>
#include <QStringTokenizer>

namespace exercise {

namespace {

constexpr char wagenruecklauf = 13;
constexpr char zeilenvorschub = 10;

// What the line reader leaves of the file: every byte 13 and a byte 10 directly after it are
// gone.
QByteArray zeilenLesen(const QByteArray& datei) {
    QByteArray gespeichert(datei.size(), Qt::Uninitialized);
    qsizetype laenge = 0;
    for (qsizetype i = 0; i < datei.size(); ++i) {
        if (datei.at(i) == wagenruecklauf) {
            if (i + 1 < datei.size() && datei.at(i + 1) == zeilenvorschub)
                ++i;
            continue;
        }
        gespeichert.data()[laenge++] = datei.at(i);
    }
    gespeichert.truncate(laenge);
    return gespeichert;
}

// Where the byte at a position of the stored text stood in the file.
qsizetype dateistelle(const QByteArray& datei, qsizetype stelle) {
    qsizetype i = 0;
    for (;; ++i) {
        if (datei.at(i) == wagenruecklauf) {
            if (i + 1 < datei.size() && datei.at(i + 1) == zeilenvorschub)
                ++i;
        } else if (stelle-- == 0) {
            return i;
        }
    }
}

} // namespace

QByteArray verwuerfeln(QByteArrayView klartext) {
    QByteArray gespeichert(klartext.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < klartext.size(); ++i)
        gespeichert[i] = static_cast<char>(static_cast<unsigned char>(klartext[i]) + Verschiebung);
    return gespeichert;
}

std::optional<Befund> aufgabePruefen(QStringView aufgabe) {
    for (qsizetype i = 0; i < aufgabe.size(); ++i) {
        const QChar zeichen = aufgabe.at(i);
        if (istTaste(zeichen))
            continue;
        if (zeichen == QLatin1Char(' ')) {
            if (i == 0 || !istTaste(aufgabe.at(i - 1)))
                return Befund{Mangel::Leerzeichen, {}};
            continue;
        }
        return Befund{Mangel::OhneTaste, aufgabe.mid(i, zeichen.isHighSurrogate() ? 2 : 1).toString()};
    }
    if (aufgabe.size() > stellenzahl)
        return Befund{Mangel::ZuLang, {}};
    return std::nullopt;
}

Uebungsdateiergebnis aufgabenLesen(const QByteArray& datei) {
    Uebungsdateiergebnis ergebnis;
    QByteArray text = zeilenLesen(datei);
    ergebnis.gespeicherteZeichen = text.size();
    if (text.size() > hoechstzeichen) {
        ergebnis.fehler = Uebungsdateifehler::ZuLang;
        return ergebnis;
    }
    char* zeichen = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(zeichen[i]) - Verschiebung;
        if (code < 0) {
            ergebnis.fehler = Uebungsdateifehler::UnterVerschiebung;
            ergebnis.fehlerstelle = dateistelle(datei, i);
            return ergebnis;
        }
        zeichen[i] = static_cast<char>(code);
    }

    // Windows-1252 has one character per byte, so the whole text is decoded at once and split
    // at carriage returns; each task is one allocation, which matters with thousands of them.
    const QString klartext = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless).decode(text);
    ergebnis.aufgaben.reserve(klartext.count(u'\r') + 1);
    int nr = 0;
    for (const QStringView zeile : qTokenize(klartext, u'\r')) {
        ++nr;
        QString aufgabe = zeile.toString();
        aufgabe.remove(u'\n');
        if (aufgabe.isEmpty())
            continue;
        if (const auto befund = aufgabePruefen(aufgabe))
            ergebnis.ausgelassen.append({nr, aufgabe, *befund});
        else
            ergebnis.aufgaben.append(aufgabe);
    }
    if (ergebnis.aufgaben.isEmpty())
        ergebnis.fehler = Uebungsdateifehler::KeineAufgabe;
    return ergebnis;
}

std::optional<Uebungsdateiergebnis> uebungsdateiLesen(const QString& pfad, const Leser& lesen) {
    const ui::Dateiinhalt datei = lesen(pfad, hoechstbytes);
    if (datei.fehler == ui::Dateifehler::ZuGross) {
        Uebungsdateiergebnis zuGross;
        zuGross.fehler = Uebungsdateifehler::ZuGross;
        zuGross.dateibytes = datei.groesse;
        return zuGross;
    }
    if (!datei.gelesen())
        return std::nullopt;
    return aufgabenLesen(datei.bytes);
}

std::optional<Ablehnung> ablehnung(const std::optional<Uebungsdateiergebnis>& ergebnis) {
    if (!ergebnis)
        return Ablehnung::NichtLesbar;
    if (!ergebnis->fehler)
        return std::nullopt;
    switch (*ergebnis->fehler) {
    case Uebungsdateifehler::ZuGross:
    case Uebungsdateifehler::ZuLang:
        return Ablehnung::ZuGross;
    case Uebungsdateifehler::UnterVerschiebung:
        return Ablehnung::KeineUebungsdatei;
    case Uebungsdateifehler::KeineAufgabe:
        return Ablehnung::KeinWort;
    }
    return Ablehnung::NichtLesbar;
}

QString ablehnungstext(Ablehnung grund) {
    switch (grund) {
    case Ablehnung::NichtLesbar:
        return QStringLiteral("Diese Datei kann ich nicht öffnen. Wähle eine andere Datei oder frage deine "
                              "Lehrerin oder deinen Lehrer.");
    case Ablehnung::ZuGross:
        return QStringLiteral("Diese Datei ist zu groß für eine Übung. Frage deine Lehrerin oder deinen "
                              "Lehrer nach der richtigen Übungsdatei.");
    case Ablehnung::KeineUebungsdatei:
        return QStringLiteral("Das ist keine Übungsdatei. Frage deine Lehrerin oder deinen Lehrer nach der "
                              "richtigen Datei.");
    case Ablehnung::KeinWort:
        return QStringLiteral("In dieser Datei steht kein Wort, das du hier üben kannst. Frage deine "
                              "Lehrerin oder deinen Lehrer.");
    case Ablehnung::AntwortetNicht:
        return QStringLiteral(
            "Der Ordner deiner Klasse antwortet gerade nicht. Öffne eine Übung aus deinem eigenen Ordner.");
    }
    return {};
}

QString uebungsdateifehlerText(const Uebungsdateiergebnis& ergebnis) {
    switch (*ergebnis.fehler) {
    case Uebungsdateifehler::ZuGross:
        return QStringLiteral("Die Datei ist zu groß für eine Übungsdatei: %1 Bytes, höchstens %2.")
            .arg(ergebnis.dateibytes)
            .arg(hoechstbytes);
    case Uebungsdateifehler::ZuLang:
        return QStringLiteral("Die Datei ist zu groß für eine Übungsdatei: %1 Zeichen, höchstens %2.")
            .arg(ergebnis.gespeicherteZeichen)
            .arg(hoechstzeichen);
    case Uebungsdateifehler::UnterVerschiebung:
        return QStringLiteral("Die Datei ist keine Übungsdatei.");
    case Uebungsdateifehler::KeineAufgabe:
        return QStringLiteral("Die Datei enthält keine Aufgabe, die geübt werden kann.");
    }
    return {};
}

} // namespace exercise

bool AufgabenlisteLesen(Variablen& v, const QString& pfad, exercise::Ablehnung* grund) {
    return AufgabenlisteUebernehmen(v, pfad,
                                    exercise::uebungsdateiLesen(pfad,
                                                                [](const QString& datei, qint64 hoechstens) {
                                                                    return ui::dienste().lesen(datei,
                                                                                               hoechstens);
                                                                }),
                                    grund);
}

bool AufgabenlisteUebernehmen(Variablen& v, const QString& pfad,
                              std::optional<exercise::Uebungsdateiergebnis> ergebnis,
                              exercise::Ablehnung* grund) {
    if (const std::optional<exercise::Ablehnung> abgelehnt = exercise::ablehnung(ergebnis)) {
        if (grund)
            *grund = *abgelehnt;
        return false;
    }
    v.strDatei = pfad;
    v.intAufgabenzahl = static_cast<qint16>(ergebnis->aufgaben.size());
    v.strAufgabe = std::move(ergebnis->aufgaben);
    v.strAufgabe.prepend(QString());
    v.intReihenfolge = QVector<qint16>(v.intAufgabenzahl + 1, 0);
    return true;
}
