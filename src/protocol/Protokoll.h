#pragma once

#include <QString>
#include <QStringList>

// What the protocol of a practice reports.
struct Laufergebnis {
    QString kopf;        // name and class as the name window wrote them, with CR LF
    QString zeitanzeige; // the practice clock, "07:35"
    qint16 aufgaben = 0; // tasks solved
    qint16 fehlerfrei = 0;
    qint16 mitFehler = 0;
    qint16 gesamtfehler = 0;
    qint16 zusatzanzeigen = 0;
    QStringList fehlerliste; // one entry per wrong letter
    QString name{};          // the learner, as typed: the protocol's file name in a class folder
    QString klasse{};
};

// The protocol's header: the learner's name, a blank, the class label and CR LF.
QString Protokollkopf(const QString& name, const QString& klasse);

// The protocol of a practice as the evaluation window shows it: the header of the name
// window, the practice time, the counts and one line per wrong letter, every line ending
// with CR LF. The empty text when no task was solved (0 or fewer).
QString ProtokollErstellen(const Laufergebnis& ergebnis);
