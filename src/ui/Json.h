#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace ui {

// JSON for other programs, written as it is produced, so that a large report never exists whole
// in memory. Every text is escaped the same way: quotes, backslashes, what a terminal acts on
// (see steuerzeichen) and halves of characters (the kept bytes of file names that are no UTF-8);
// everything else is UTF-8.
class JsonSchreiber {
public:
    explicit JsonSchreiber(QIODevice& ziel) : ziel_(ziel) {}
    ~JsonSchreiber();
    JsonSchreiber(const JsonSchreiber&) = delete;
    JsonSchreiber& operator=(const JsonSchreiber&) = delete;

    // Members of an object are given a key; elements of an array none.
    JsonSchreiber& anfang(char klammer, const QString& schluessel = {});
    JsonSchreiber& ende(char klammer);
    JsonSchreiber& text(const QString& schluessel, const QString& wert);
    JsonSchreiber& zahl(const QString& schluessel, qint64 wert);
    JsonSchreiber& leer(const QString& schluessel);
    // False when the device took not all of it.
    bool fertig();

private:
    void element(const QString& schluessel);
    void einruecken();
    void zeichenkette(const QString& wert);
    void leeren();

    QIODevice& ziel_;
    QByteArray puffer_;
    int tiefe_ = 0;
    bool erstes_ = true;
    bool gelungen_ = true;
};

} // namespace ui
