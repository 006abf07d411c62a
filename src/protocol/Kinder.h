#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// Who a protocol belongs to. The header line is typed by the child, so the same child turns up
// as "Noah 2b", "Noah 2 b" and "noah 2B"; these rules make one child of them.
namespace protocol {

struct Kopf {
    QString name;   // as typed, blanks trimmed
    QString klasse; // normalised, "2b"; empty when the header names no class
};

// The class is the trailing part that looks like one: one or two digits, an optional blank and
// an optional letter, after a blank. A "Klasse" before it belongs to the class, not the name.
Kopf kopfTeilen(QStringView kopf);

// "2 B" and "2b" are the same class: "2b".
QString klasseNormalisieren(QStringView klasse);

// Names compared without case and blanks: "Anna Lena", "anna  lena" and "AnnaLena" are one.
QString namensschluessel(QStringView name);

// The key of one child: its class and its name as namensschluessel compares it.
QString kindschluessel(const Kopf& kopf);

// The spellings of one child's name and how often each was used.
class Schreibweisen {
public:
    void zaehlen(const QString& name) { ++anzahl_[name]; }
    // The spelling used most; of equally frequent ones, one that begins with a capital, then
    // the first in German order.
    QString haeufigste() const;

private:
    QHash<QString, int> anzahl_;
};

// "<Name> <Klasse> <rest>" safe as a file name on every system a school uses: in name and class,
// separators, characters Windows forbids, control characters and leading dots become "_", format
// characters such as bidi overrides and halves of characters are left out, and a long name is cut
// by whole characters so that the file name, numbered as a taken one would be, stays within
// ui::hoechsteNamensbytes; a part left empty is left out with its blank.
QString kindDateiname(const QString& name, const QString& klasse, const QString& rest);

// German order as readers expect it: "Ärger" beside "Apfel", "10a" after "2b".
int deutschVergleichen(QStringView a, QStringView b);
inline bool deutschVor(QStringView a, QStringView b) {
    return deutschVergleichen(a, b) < 0;
}
void deutschSortieren(QStringList& liste);

} // namespace protocol
