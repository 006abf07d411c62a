#include "lehrerzimmer/Klassenlistendokument.h"

#include "protocol/Kinder.h"
#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"
#include "ui/Klassenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using protocol::Listenkind;

namespace {

const QString fenstertitel = u"Klassenliste"_s;

QString kinderText(qsizetype n) {
    return n == 1 ? u"1 Kind"_s : u"%1 Kinder"_s.arg(n);
}

} // namespace

// One edit: the whole list before and after it. The list's strings are shared, so a step of a
// long list costs little, and every kind of edit undoes the same way.
class Listenschritt final : public QUndoCommand {
public:
    Listenschritt(Klassenlistendokument& dokument, QList<Listenkind> vorher, QList<Listenkind> nachher,
                  const QString& text)
        : QUndoCommand(text), dokument_(dokument), vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}
    void undo() override { dokument_.setzen(vorher_); }
    void redo() override { dokument_.setzen(nachher_); }

private:
    Klassenlistendokument& dokument_;
    QList<Listenkind> vorher_;
    QList<Listenkind> nachher_;
};

Klassenlistendokument::Klassenlistendokument(QWidget* fenster)
    : QAbstractTableModel(fenster), fenster_(fenster), verlauf_(new QUndoStack(this)) {}

QString Klassenlistendokument::titel() const {
    if (pfad_.isEmpty())
        return fenstertitel;
    return u"Klassenliste im Ordner „%1“"_s.arg(ui::pfadAnzeige(QFileInfo(pfad_).dir().dirName()));
}

bool Klassenlistendokument::geaendert() const {
    return !verlauf_->isClean();
}

void Klassenlistendokument::melden(const QString& text) {
    ui::dienste().hinweis(fenster_, text, fenstertitel);
}

bool Klassenlistendokument::sichernFragen() {
    if (!geaendert())
        return true;
    return ui::aenderungenAbwenden(
        fenster_, u"Die Klassenliste wurde geändert.\nMöchten Sie die Änderungen speichern?"_s, fenstertitel,
        [this] { return speichern(); });
}

void Klassenlistendokument::klassenordnerOeffnen() {
    if (!sichernFragen())
        return;
    const ui::Klassenordnerstand ordner = ui::klassenordnerStand(ui::Klassenordner::Protokolle);
    if (ordner.stand == ui::Ordnerstand::Da) {
        dateiLaden(QDir(ordner.ordner).filePath(protocol::klassenlistenname));
        return;
    }
    melden(ordner.ordner.isEmpty()
               ? u"Es ist kein Protokollordner eingestellt. Wählen Sie bitte die Klassenliste aus, die Sie "
                 "bearbeiten möchten."_s
               : (ordner.stand == ui::Ordnerstand::AntwortetNicht
                      ? ui::antwortetNichtLehrer
                      : u"Den Protokollordner „%1“ gibt es nicht."_s.arg(ui::pfadAnzeige(ordner.ordner))));
    if (ordner.ordner.isEmpty())
        oeffnen();
}

void Klassenlistendokument::oeffnen() {
    if (!sichernFragen())
        return;
    const QString start =
        pfad_.isEmpty() ? ui::klassenordner(ui::Klassenordner::Protokolle) : QFileInfo(pfad_).absolutePath();
    const std::optional<ui::Dateiwahl> wahl =
        ui::dienste().oeffnen(fenster_, {u"Klassenliste|%1"_s.arg(protocol::klassenlistenname),
                                         u"Klassenliste öffnen"_s, start, false});
    if (wahl)
        dateiLaden(ui::gewaehlterPfad(wahl->dateiname));
}

bool Klassenlistendokument::dateiLaden(const QString& pfad) {
    const std::optional<ui::Dateiinhalt> gelesen = ui::lesenAbwarten(
        fenster_, pfad, protocol::hoechsteKlassenlistengroesse, ui::wartetextLehrer, fenstertitel);
    const auto nichtGeoeffnet = [&](const QString& grund) {
        melden(u"Die Klassenliste „%1“ kann nicht geöffnet werden.\n%2"_s.arg(ui::pfadAnzeige(pfad), grund));
        return false;
    };
    if (!gelesen)
        return nichtGeoeffnet(ui::antwortetNichtLehrer);
    protocol::Klassenliste liste;
    if (gelesen->fehler == ui::Dateifehler::ZuGross)
        return nichtGeoeffnet(
            u"Die Datei ist größer als %1 MB."_s.arg(protocol::hoechsteKlassenlistengroesse >> 20));
    if (gelesen->fehler && gelesen->fehler != ui::Dateifehler::Fehlt)
        return nichtGeoeffnet(ui::dateifehlerText(*gelesen->fehler));
    if (gelesen->gelesen())
        liste = protocol::klassenlisteAusBytes(gelesen->bytes);
    beginResetModel();
    kinder_ = liste.kinder;
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    stand_ = liste.stand;
    endResetModel();
    verlauf_->clear();
    emit pfadGeaendert();
    if (!liste.abgelehnt.isEmpty()) {
        QStringList zeilen;
        for (const protocol::Listenzeile& z : std::as_const(liste.abgelehnt))
            zeilen << protocol::listenmangelText(z);
        const qsizetype n = liste.abgelehnt.size();
        ui::dienste().bericht(fenster_,
                              n == 1
                                  ? u"1 Zeile der Klassenliste nennt kein Kind, das die Liste aufnehmen "
                                    u"kann. Sie steht nicht in "
                                    "der Tabelle und fehlt in der Datei, sobald Sie speichern."_s
                                  : u"%1 Zeilen der Klassenliste nennen kein Kind, das die Liste aufnehmen "
                                    u"kann. Sie stehen nicht "
                                    "in der Tabelle und fehlen in der Datei, sobald Sie speichern."_s.arg(n),
                              zeilen, fenstertitel);
    }
    return true;
}

// Writes the list unless the file changed since it was read; then the teacher is asked to join
// both changes, which loses no line, and the joined list is written. Overwriting is not offered:
// it would drop what the other teacher saved.
bool Klassenlistendokument::speichern() {
    if (pfad_.isEmpty())
        return false;
    for (int versuch = 0; versuch < 3; ++versuch) {
        QByteArray jetzt;
        bool verschieden = false;
        if (stand_.vorhanden) {
            const std::optional<ui::Dateiinhalt> datei = ui::lesenAbwarten(
                fenster_, pfad_, protocol::hoechsteKlassenlistengroesse, ui::wartetextLehrer, fenstertitel);
            if (!datei) {
                melden(u"Die Klassenliste wurde nicht gespeichert.\n"_s + ui::antwortetNichtLehrer);
                return false;
            }
            if (datei->fehler == ui::Dateifehler::Fehlt) {
                // Removed meanwhile: nobody else's lines are left to keep.
                stand_ = {};
            } else if (!datei->gelesen()) {
                melden(u"Die Klassenliste wurde nicht gespeichert: Die Datei auf dem Datenträger kann nicht "
                       u"mehr "
                       "gelesen werden.\n%1"_s.arg(datei->fehler == ui::Dateifehler::ZuGross
                                                       ? u"Sie ist zu groß."_s
                                                       : ui::dateifehlerText(*datei->fehler)));
                return false;
            } else if (datei->bytes != stand_.bytes) {
                verschieden = true;
                jetzt = datei->bytes;
            }
        }
        if (!verschieden) {
            const QByteArray bytes =
                protocol::klassenlisteBytes(kinder_, protocol::klassenlistenKommentare(stand_.bytes));
            const bool neu = !stand_.vorhanden;
            const QString pfad = pfad_;
            const std::optional<ui::Schreibergebnis> ergebnis =
                neu ? ui::imHintergrund<ui::Schreibergebnis>(
                          fenster_, [pfad, bytes] { return ui::dienste().anlegen(pfad, bytes, false); },
                          ui::wartetextLehrer, fenstertitel)
                    : ui::schreibenAbwarten(fenster_, pfad, bytes, ui::wartetextLehrer, fenstertitel);
            if (!ergebnis) {
                melden(u"Die Klassenliste wurde vielleicht nicht gespeichert.\n%1 %2"_s.arg(
                    ui::antwortetNichtLehrer, ui::spaeterGespeichertLehrer));
                return false;
            }
            if (*ergebnis) {
                stand_ = {true, bytes};
                verlauf_->setClean();
                return true;
            }
            if (!neu || ergebnis->grund != ui::Schreibfehler::Vergeben) {
                melden(u"Die Klassenliste wurde nicht gespeichert.\n"_s + ergebnis->fehler);
                return false;
            }
            // Created on another PC since this one found none: join with it as with a change.
            const std::optional<ui::Dateiinhalt> datei = ui::lesenAbwarten(
                fenster_, pfad_, protocol::hoechsteKlassenlistengroesse, ui::wartetextLehrer, fenstertitel);
            if (!datei || !datei->gelesen()) {
                melden(
                    u"Die Klassenliste wurde nicht gespeichert: Inzwischen hat jemand anderes eine angelegt, "
                    "die nicht gelesen werden kann."_s);
                return false;
            }
            jetzt = datei->bytes;
        }
        const protocol::Klassenliste deren = protocol::klassenlisteAusBytes(jetzt);
        const QList<Listenkind> basis =
            stand_.vorhanden ? protocol::klassenlisteAusBytes(stand_.bytes).kinder : QList<Listenkind>{};
        if (ui::dienste().frage(
                fenster_,
                u"Die Klassenliste wurde seit dem Öffnen an einem anderen Computer geändert; "
                "sie hat dort jetzt %1.\n\n"
                "Sollen Ihre Änderungen mit diesen zusammengeführt und gespeichert werden? Dabei geht "
                "keine Zeile verloren.\n"
                "Mit „Nein“ wird nichts gespeichert."_s.arg(kinderText(deren.kinder.size())),
                fenstertitel) != ui::Antwort::Ja)
            return false;
        schritt(protocol::klassenlistenZusammenfuehren(basis, kinder_, deren.kinder),
                u"Änderungen des anderen Computers übernehmen"_s);
        stand_ = deren.stand;
    }
    melden(
        u"Die Klassenliste wurde nicht gespeichert: Sie wird gerade an einem anderen Computer immer wieder "
        "geändert. Bitte versuchen Sie es gleich noch einmal."_s);
    return false;
}

void Klassenlistendokument::setzen(const QList<Listenkind>& neu) {
    const qsizetype alt = kinder_.size();
    if (neu.size() == alt) {
        qsizetype erste = 0;
        while (erste < alt && kinder_.at(erste) == neu.at(erste))
            ++erste;
        qsizetype letzte = alt - 1;
        while (letzte > erste && kinder_.at(letzte) == neu.at(letzte))
            --letzte;
        kinder_ = neu;
        if (erste < alt)
            emit dataChanged(index(int(erste), 0), index(int(letzte), Spalten - 1));
    } else if (neu.size() > alt && std::equal(kinder_.cbegin(), kinder_.cend(), neu.cbegin())) {
        beginInsertRows({}, int(alt), int(neu.size() - 1));
        kinder_ = neu;
        endInsertRows();
    } else {
        beginResetModel();
        kinder_ = neu;
        endResetModel();
    }
}

void Klassenlistendokument::schritt(const QList<Listenkind>& neu, const QString& text) {
    verlauf_->push(new Listenschritt(*this, kinder_, neu, text));
}

int Klassenlistendokument::stelle(const Listenkind& kind, int ausser) const {
    const QString schluessel = protocol::kindschluessel({kind.name, kind.klasse});
    for (int i = 0; i < kinder_.size(); ++i)
        if (i != ausser && protocol::kindschluessel({kinder_.at(i).name, kinder_.at(i).klasse}) == schluessel)
            return i;
    return -1;
}

bool Klassenlistendokument::hinzufuegen(const QString& name, const QString& klasse) {
    const auto kind = protocol::listenkindAusEingabe(name, klasse);
    if (const auto* mangel = std::get_if<QString>(&kind)) {
        melden(*mangel);
        return false;
    }
    const Listenkind& k = std::get<Listenkind>(kind);
    if (const int schon = stelle(k); schon >= 0) {
        melden(u"„%1“ steht schon in Zeile %2 der Liste."_s.arg(k.name).arg(schon + 1));
        return false;
    }
    QList<Listenkind> neu = kinder_;
    neu << k;
    schritt(neu, u"„%1“ hinzufügen"_s.arg(k.name));
    return true;
}

int Klassenlistendokument::einfuegen(const QString& text) {
    const protocol::Einfuegung einfuegung = protocol::listeAusEinfuegung(text);
    QStringList meldungen;
    for (const protocol::Listenzeile& z : einfuegung.abgelehnt)
        meldungen << protocol::listenmangelText(z);
    QList<Listenkind> neu = kinder_;
    QSet<QString> bekannt;
    for (const Listenkind& k : std::as_const(kinder_))
        bekannt.insert(protocol::kindschluessel({k.name, k.klasse}));
    int dazu = 0;
    for (const Listenkind& k : einfuegung.kinder) {
        const QString schluessel = protocol::kindschluessel({k.name, k.klasse});
        if (bekannt.contains(schluessel)) {
            meldungen << u"„%1“ steht schon in der Liste."_s.arg(k.name);
            continue;
        }
        bekannt.insert(schluessel);
        neu << k;
        ++dazu;
    }
    if (dazu > 0)
        schritt(neu, u"%1 einfügen"_s.arg(kinderText(dazu)));
    if (!meldungen.isEmpty())
        ui::dienste().bericht(
            fenster_,
            dazu == 0 ? u"Aus dem eingefügten Text wurde kein Kind übernommen."_s
                      : u"%1 übernommen. Nicht übernommen aus dem eingefügten Text:"_s.arg(kinderText(dazu)),
            meldungen, fenstertitel);
    else if (dazu == 0)
        melden(u"Im eingefügten Text steht kein Name. Kopieren Sie die Namen zum Beispiel aus einer Tabelle, "
               "ein Kind je Zeile."_s);
    return dazu;
}

void Klassenlistendokument::entfernen(QList<int> zeilen) {
    std::ranges::sort(zeilen);
    const auto [anfang, ende] = std::ranges::unique(zeilen);
    zeilen.erase(anfang, ende);
    zeilen.removeIf([this](int z) { return z < 0 || z >= kinder_.size(); });
    if (zeilen.isEmpty())
        return;
    QList<Listenkind> neu = kinder_;
    for (auto i = zeilen.crbegin(); i != zeilen.crend(); ++i)
        neu.removeAt(*i);
    schritt(neu, zeilen.size() == 1 ? u"„%1“ entfernen"_s.arg(kinder_.at(zeilen.first()).name)
                                    : u"%1 entfernen"_s.arg(kinderText(zeilen.size())));
}

void Klassenlistendokument::sortieren() {
    QList<Listenkind> neu = kinder_;
    protocol::klassenlisteSortieren(neu);
    if (neu != kinder_)
        schritt(neu, u"Sortieren"_s);
}

int Klassenlistendokument::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : int(kinder_.size());
}

int Klassenlistendokument::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Klassenlistendokument::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= kinder_.size() ||
        (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
        return {};
    const Listenkind& kind = kinder_.at(index.row());
    return index.column() == Name ? kind.name : kind.klasse;
}

QVariant Klassenlistendokument::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole)
        return {};
    if (richtung == Qt::Vertical)
        return abschnitt + 1;
    return abschnitt == Name ? u"Name"_s : u"Klasse"_s;
}

Qt::ItemFlags Klassenlistendokument::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool Klassenlistendokument::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= kinder_.size())
        return false;
    const int zeile = index.row();
    const Listenkind& alt = kinder_.at(zeile);
    const QString text = wert.toString();
    const auto kind = protocol::listenkindAusEingabe(index.column() == Name ? text : alt.name,
                                                     index.column() == Klasse ? text : alt.klasse);
    if (const auto* mangel = std::get_if<QString>(&kind)) {
        melden(u"Zeile %1: %2"_s.arg(zeile + 1).arg(*mangel));
        return false;
    }
    const Listenkind& k = std::get<Listenkind>(kind);
    if (k == alt)
        return true;
    if (const int schon = stelle(k, zeile); schon >= 0) {
        melden(
            u"Zeile %1: „%2“ steht schon in Zeile %3 der Liste."_s.arg(zeile + 1).arg(k.name).arg(schon + 1));
        return false;
    }
    QList<Listenkind> neu = kinder_;
    neu[zeile] = k;
    schritt(neu, index.column() == Name ? u"„%1“ umbenennen"_s.arg(alt.name)
                                        : u"Klasse von „%1“ ändern"_s.arg(alt.name));
    return true;
}
