#pragma once

#include "ui/Sprecher.h"

#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

namespace ui {

// Plays a word on the default sound output through Qt Multimedia.
class QtSprecher final : public QObject, public Sprecher {
    Q_OBJECT
public:
    explicit QtSprecher(QObject* parent = nullptr);
    ~QtSprecher() override;

    bool sprechen(const QString& wort) override;
    void setzeAufnahmeordner(const QString& ordner) override;

    // Instead of a sound device, the samples are appended to this file, raw 16-bit mono: a null
    // output that tests and measurements can read. Set by MORVILO_TONAUSGABE.
    void setzeAusgabedatei(const QString& datei);

private:
    Aufnahmen aufnahmen_;
    std::unique_ptr<QAudioSink> ausgabe_;
    QBuffer puffer_;
    QString ausgabedatei_;
};

} // namespace ui
