#pragma once

#include "protocol/Klassenauswertung.h"
#include "protocol/Wortschatz.h"
#include "ui/Ablage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Each child an exercise of the words it got wrong.
namespace protocol {

// A child's own exercise: the words it got wrong.
struct Kinduebung {
    QString name;
    QString klasse;
    QStringList woerter; // most errors first, then in German order
    QString datei;       // the file name, unique among the children of one call
};
inline constexpr int vorschlagKinduebung = 30;
// So many words of at most 20 characters always fit what the program reads.
inline constexpr int hoechsteKinduebung = 1000;
// One exercise per child, the children grouped as jeKind groups them, with at most `hoechstens`
// (and never more than hoechsteKinduebung) words: the words the child misspelled; only words that
// can be practised count, and a child without one gets no exercise. Given the bank, about three
// contrast words of the child's categories and level follow each seven of its own words, first
// from the categories whose spelling the child over-uses; the same child gets the same words.
QList<Kinduebung> kinduebungen(const Auswahl& auswahl, qsizetype hoechstens = vorschlagKinduebung,
                               const QList<Bankwort>& bank = {});
// Whether kinduebungen would give any child an exercise, without making them.
bool hatKinduebung(const Auswahl& auswahl);
// The exercise file of a child, encoded as every word list is.
QByteArray kinduebungDatei(const Kinduebung& uebung);

// "<Name> <Klasse> Fehlerwörter.mvl", safe as kindDateiname makes it.
QString fehlerwortdatei(const QString& name, const QString& klasse);

// Each exercise as its file into the folder (see ui::ablegen): the page asks before it replaces
// a file, the tool leaves ersetzen empty and so replaces none.
ui::Ablagebericht kinduebungenAblegen(const QList<Kinduebung>& kinder, const QString& ordner,
                                      const ui::Ablageweg& weg = {});

} // namespace protocol
