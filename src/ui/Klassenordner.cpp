#include "ui/Klassenordner.h"

#include "ui/Einstellungsdatei.h"
#include "ui/Hintergrund.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <future>
#include <optional>

namespace ui {

namespace {

// Long enough for a slow share (a look takes a few milliseconds there), short enough that a
// program waiting for a hung one still starts at once to the eye.
constexpr std::chrono::milliseconds standardfrist{700};

// A look at a folder, and when its caller stops waiting for it.
struct Blick {
    std::shared_future<bool> antwort;
    std::chrono::steady_clock::time_point bis;
    quint64 nummer = 0;
};

struct Pruefung {
    QMutex sperre;
    std::function<bool(const QString&)> pruefen = istOrdner;
    std::chrono::milliseconds frist = standardfrist;
    // The looks that have not been answered to their caller, by path.
    QHash<QString, Blick> offen;
    quint64 gezaehlt = 0;
};

Pruefung& pruefung() {
    static Pruefung p;
    return p;
}

bool beantwortet(const std::shared_future<bool>& antwort) {
    return antwort.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The look at the path that is under way, or a new one. A look that came back after its caller
// gave up is old news: the folder is looked at anew. Called with the lock held.
Blick blicken(Pruefung& p, const QString& pfad) {
    const auto alt = p.offen.constFind(pfad);
    if (alt != p.offen.cend() && !beantwortet(alt->antwort))
        return *alt;
    const Blick blick{losgeloest<bool>([pruefen = p.pruefen, pfad] { return pruefen(pfad); }),
                      std::chrono::steady_clock::now() + p.frist, ++p.gezaehlt};
    p.offen.insert(pfad, blick);
    return blick;
}

QString gesetzt(Klassenordner welcher, bool eigene, bool schule) {
    const QString pfad =
        pfadeinstellung(einstellungsdateien(klassenordnerOrganisation, klassenordnerProgramm, eigene, schule),
                        klassenordnerSchluessel(welcher));
    return pfad.isEmpty() ? pfad : QDir(pfad).absolutePath();
}

QStringList eigeneDateien() {
    return einstellungsdateien(klassenordnerOrganisation, klassenordnerProgramm, true, false);
}
QStringList schulDateien() {
    return einstellungsdateien(klassenordnerOrganisation, klassenordnerProgramm, false, true);
}

// The first value in the files that reads as one.
template <typename Wert>
std::optional<Wert> ersterWert(const QStringList& dateien, const QString& schluessel,
                               std::optional<Wert> (*lesen)(const QString&)) {
    for (const QString& datei : dateien)
        if (const std::optional<Wert> wert = lesen(einstellungswert({datei}, schluessel).wert))
            return wert;
    return std::nullopt;
}

Uebungsweise uebungsweiseAus(const QStringList& dateien) {
    return {ersterWert(dateien, vorgabeSchluessel, vorgabeartAus).value_or(Vorgabeart::Sehen),
            ersterWert(dateien, antippenSchluessel, antippenAus).value_or(false)};
}

} // namespace

QString klassenordnerSchluessel(Klassenordner welcher) {
    return welcher == Klassenordner::Uebungen ? QStringLiteral("Uebungsordner")
                                              : QStringLiteral("Protokollordner");
}

Ordnerstand ordnerstand(const QString& pfad) {
    if (pfad.isEmpty())
        return Ordnerstand::Fehlt;
    Pruefung& p = pruefung();
    QMutexLocker gesperrt(&p.sperre);
    const Blick blick = blicken(p, pfad);
    gesperrt.unlock();
    if (blick.antwort.wait_until(blick.bis) != std::future_status::ready)
        return Ordnerstand::AntwortetNicht;
    gesperrt.relock();
    if (const auto b = p.offen.constFind(pfad); b != p.offen.cend() && b->nummer == blick.nummer)
        p.offen.erase(b);
    return blick.antwort.get() ? Ordnerstand::Da : Ordnerstand::Fehlt;
}

void ordnerVorab(const QString& pfad) {
    if (pfad.isEmpty())
        return;
    Pruefung& p = pruefung();
    const QMutexLocker gesperrt(&p.sperre);
    blicken(p, pfad);
}

void setzeOrdnerpruefung(std::function<bool(const QString&)> pruefung_, std::chrono::milliseconds frist) {
    Pruefung& p = pruefung();
    const QMutexLocker gesperrt(&p.sperre);
    p.pruefen = pruefung_ ? std::move(pruefung_) : istOrdner;
    p.frist = pruefung_ ? frist : standardfrist;
    p.offen.clear();
}

Klassenordnerstand klassenordnerStand(Klassenordner welcher) {
    return klassenordnerWahl(klassenordnerListe(welcher), ordnerstand);
}

QStringList klassenordnerListe(Klassenordner welcher) {
    QStringList ordner;
    for (const QString& o : {gesetzt(welcher, true, false), gesetzt(welcher, false, true)})
        if (!o.isEmpty() && !ordner.contains(o))
            ordner << o;
    return ordner;
}

Klassenordnerstand klassenordnerWahl(const QStringList& ordner,
                                     const std::function<Ordnerstand(const QString&)>& blick) {
    std::optional<Klassenordnerstand> antwortetNicht;
    for (const QString& o : ordner) {
        const Ordnerstand stand = blick(o);
        if (stand == Ordnerstand::Da)
            return {o, stand};
        if (stand == Ordnerstand::AntwortetNicht)
            antwortetNicht = Klassenordnerstand{o, stand};
    }
    if (antwortetNicht)
        return *antwortetNicht;
    return {ordner.value(0), Ordnerstand::Fehlt};
}

QString klassenordner(Klassenordner welcher) {
    const Klassenordnerstand stand = klassenordnerStand(welcher);
    return stand.stand == Ordnerstand::Da ? stand.ordner : QString();
}

QString klassenordnerOder(Klassenordner welcher, const QString& sonst) {
    const QString ordner = klassenordner(welcher);
    return ordner.isEmpty() ? sonst : ordner;
}

void klassenordnerVorab(Klassenordner welcher) {
    ordnerVorab(gesetzt(welcher, true, false));
    ordnerVorab(gesetzt(welcher, false, true));
}

bool klassenordnerGesetzt(Klassenordner welcher) {
    return !gesetzt(welcher, true, true).isEmpty();
}

QString eigenerKlassenordner(Klassenordner welcher) {
    return pfadeinstellung({eigeneEinstellungsdatei(klassenordnerOrganisation, klassenordnerProgramm)},
                           klassenordnerSchluessel(welcher));
}

QString schulKlassenordner(Klassenordner welcher) {
    return gesetzt(welcher, false, true);
}

Schreibergebnis setzeEigenenKlassenordner(Klassenordner welcher, const QString& ordner) {
    return einstellungSpeichern(eigeneEinstellungsdatei(klassenordnerOrganisation, klassenordnerProgramm),
                                klassenordnerSchluessel(welcher), ordner);
}

std::optional<Vorgabeart> vorgabeartAus(const QString& text) {
    const QString wert = text.trimmed().toLower();
    for (const Vorgabeart art : {Vorgabeart::Sehen, Vorgabeart::Hoeren, Vorgabeart::Beides})
        if (wert == vorgabeartText(art))
            return art;
    return std::nullopt;
}

QString vorgabeartText(Vorgabeart art) {
    switch (art) {
    case Vorgabeart::Hoeren:
        return QStringLiteral("hoeren");
    case Vorgabeart::Beides:
        return QStringLiteral("beides");
    case Vorgabeart::Sehen:
        break;
    }
    return QStringLiteral("sehen");
}

std::optional<bool> antippenAus(const QString& text) {
    const QString wert = text.trimmed().toLower();
    if (wert == u"true")
        return true;
    if (wert == u"false")
        return false;
    return std::nullopt;
}

Uebungsweise uebungsweise() {
    return uebungsweiseAus(eigeneDateien() + schulDateien());
}

Uebungsweise schulUebungsweise() {
    return uebungsweiseAus(schulDateien());
}

std::optional<Vorgabeart> eigeneVorgabeart() {
    return ersterWert(eigeneDateien(), vorgabeSchluessel, vorgabeartAus);
}

std::optional<bool> eigenesAntippen() {
    return ersterWert(eigeneDateien(), antippenSchluessel, antippenAus);
}

Schreibergebnis setzeEigeneUebungsweise(std::optional<Vorgabeart> vorgabe, std::optional<bool> antippen) {
    const QString datei = eigeneEinstellungsdatei(klassenordnerOrganisation, klassenordnerProgramm);
    if (Schreibergebnis ergebnis =
            einstellungSpeichern(datei, vorgabeSchluessel, vorgabe ? vorgabeartText(*vorgabe) : QString());
        !ergebnis)
        return ergebnis;
    return einstellungSpeichern(datei, antippenSchluessel,
                                antippen ? (*antippen ? QStringLiteral("true") : QStringLiteral("false"))
                                         : QString());
}

} // namespace ui
