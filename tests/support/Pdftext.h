#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF the program wrote, as pdftotext lays it out; empty when it cannot be read.
inline QString pdfText(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
