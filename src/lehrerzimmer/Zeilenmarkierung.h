#pragma once

#include <QSyntaxHighlighter>

class QTextDocument;

// Marks every line of the editor that cannot be practised with a red wavy underline. Qt calls it
// for the lines that changed only, so typing in a long list stays quick.
class Zeilenmarkierung final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit Zeilenmarkierung(QTextDocument* dokument);

protected:
    void highlightBlock(const QString& text) override;
};
