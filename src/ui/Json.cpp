#include "ui/Json.h"

#include "ui/Steuerzeichen.h"

#include <QIODevice>
#include <QStringView>

namespace ui {

JsonSchreiber::~JsonSchreiber() {
    leeren();
}

JsonSchreiber& JsonSchreiber::anfang(char klammer, const QString& schluessel) {
    element(schluessel);
    puffer_ += klammer;
    erstes_ = true;
    ++tiefe_;
    return *this;
}

JsonSchreiber& JsonSchreiber::ende(char klammer) {
    --tiefe_;
    if (!erstes_)
        einruecken();
    puffer_ += klammer;
    erstes_ = false;
    return *this;
}

JsonSchreiber& JsonSchreiber::text(const QString& schluessel, const QString& wert) {
    element(schluessel);
    zeichenkette(wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::zahl(const QString& schluessel, qint64 wert) {
    element(schluessel);
    puffer_ += QByteArray::number(wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::leer(const QString& schluessel) {
    element(schluessel);
    puffer_ += "null";
    return *this;
}

bool JsonSchreiber::fertig() {
    puffer_ += '\n';
    leeren();
    return gelungen_;
}

void JsonSchreiber::element(const QString& schluessel) {
    if (!erstes_)
        puffer_ += ',';
    erstes_ = false;
    if (tiefe_ > 0)
        einruecken();
    if (!schluessel.isNull()) {
        zeichenkette(schluessel);
        puffer_ += ": ";
    }
    if (puffer_.size() > 64 * 1024)
        leeren();
}

void JsonSchreiber::einruecken() {
    puffer_ += '\n';
    puffer_ += QByteArray(4 * tiefe_, ' ');
}

void JsonSchreiber::zeichenkette(const QString& wert) {
    puffer_ += '"';
    qsizetype lauf = 0;
    const auto bisher = [&](qsizetype i) {
        puffer_ += QStringView(wert).sliced(lauf, i - lauf).toUtf8();
        lauf = i + 1;
    };
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const char16_t c = wert.at(i).unicode();
        const bool paar = QChar::isHighSurrogate(c) && i + 1 < wert.size() &&
                          QChar::isLowSurrogate(wert.at(i + 1).unicode());
        if (paar) {
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\\') {
            bisher(i);
            puffer_ += '\\';
            puffer_ += static_cast<char>(c);
        } else if (steuerzeichen(c) || QChar::isSurrogate(c)) {
            bisher(i);
            puffer_ += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
        }
    }
    bisher(wert.size());
    puffer_ += '"';
}

void JsonSchreiber::leeren() {
    if (!puffer_.isEmpty() && ziel_.write(puffer_) != puffer_.size())
        gelungen_ = false;
    puffer_.clear();
}

} // namespace ui
