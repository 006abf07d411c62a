#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QObject;

// The actions of the teachers' room, made one way for the main window and the pages.

// An action with its text, status tip, keys and icon, owned by besitzer.
QAction* aktion(QObject* besitzer, const QString& text, const QString& tipp = {},
                const QList<QKeySequence>& tasten = {}, const QIcon& bild = {});

// The keys of a standard action: the platform's, or the usual one where the platform has none
// (Save As on a desktop without a GNOME or KDE theme).
QList<QKeySequence> tasten(QKeySequence::StandardKey taste, const QKeySequence& ersatz);
