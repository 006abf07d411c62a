#pragma once

#include "protocol/Klassenauswertung.h"
#include "protocol/Wortschatz.h"
#include "ui/Ablage.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;

// Exercises made from what children got wrong: for a group of the class matrix, and one for each
// child in a folder of its own.
namespace protocol {

struct Gruppe;
struct Kindzeile;

// How many words an exercise has unless the teacher says otherwise: about what a child of the
// primary school writes in one sitting (10 to 20 are recommended).
inline constexpr int vorschlagLaenge = 15;
inline constexpr int hoechsteLaenge = 100;
// So many words of at most 20 characters always fit what the program reads.
inline constexpr int hoechsteKinduebung = 1000;

// The words of an exercise on one category (art < 0: on any) from these practices, at most
// laenge, no word twice (a word differing only in case counts as the same):
// - first the words in which a child missed the category's spelling, most errors first;
// - where a child over-used the spelling ("Brudder" for "Bruder"), words without it: those words
//   themselves, then contrast words of the bank, about three in ten (seven in ten when the
//   spelling is mostly over-used);
// - then filled up from the bank's words of the category at the level, mixed as
//   auslosenMitKontrast() mixes them.
// Words that cannot be practised are left out.
QStringList uebungswoerter(const Auswahl& laeufe, qsizetype art, Stufe stufe, const QList<Bankwort>& bank,
                           int laenge, QRandomGenerator& zufall);

// The group's exercise: uebungswoerter of the group's practices and category, at the level of
// its classes. Empty when the group is.
QStringList gruppenuebung(const QList<Kindzeile>& matrix, const Gruppe& g, const QList<Bankwort>& bank,
                          int laenge, QRandomGenerator& zufall);

// A child's own exercise, on its weakest category.
struct Kinduebung {
    QString name;
    QString klasse;
    qsizetype art = -1; // the category with the child's most errors of the bank's; -1 for none
    QStringList woerter;
    QString ordner; // "<Name> <Klasse>", unique among the children of one call
};
// One exercise per child with a misspelled word that can be practised, the children grouped as
// jeKind groups them: uebungswoerter of its practices on its weakest category (the most errors,
// ties in the reports' order), at its class's level. The same child gets the same words.
QList<Kinduebung> kinduebungen(const Auswahl& auswahl, int laenge = vorschlagLaenge,
                               const QList<Bankwort>& bank = {});
// Whether kinduebungen would give any child an exercise, without making them.
bool hatKinduebung(const Auswahl& auswahl);
// The exercise file of a child, encoded as every word list is.
QByteArray kinduebungDatei(const Kinduebung& uebung);

// "<Name> <Klasse>", safe as kindDateiname makes it.
QString kindordner(const QString& name, const QString& klasse);
// "Meine Wörter 13.12.mvl": a name a child is glad to open, with nobody's name on it.
QString meineWoerterDatei(const QDate& tag);

// Each exercise into its child's folder inside ordner, made when it is not there, as
// meineWoerterDatei of the day; a name that is taken gets the next free one (see ui::ablegenFrei).
ui::Ablagebericht kinduebungenAblegen(const QList<Kinduebung>& kinder, const QString& ordner,
                                      const QDate& tag, const ui::Ablageweg& weg = {});

} // namespace protocol
