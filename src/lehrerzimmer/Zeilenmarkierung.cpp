#include "lehrerzimmer/Zeilenmarkierung.h"

#include "exercise/Uebungsdatei.h"

#include <QTextCharFormat>

Zeilenmarkierung::Zeilenmarkierung(QTextDocument* dokument) : QSyntaxHighlighter(dokument) {}

void Zeilenmarkierung::highlightBlock(const QString& text) {
    if (text.isEmpty() || !exercise::aufgabePruefen(text))
        return;
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    setFormat(0, static_cast<int>(text.size()), format);
}
