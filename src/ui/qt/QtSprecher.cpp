#include "ui/qt/QtSprecher.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace ui {

QtSprecher::QtSprecher(QObject* parent) : QObject(parent) {}

QtSprecher::~QtSprecher() = default;

bool QtSprecher::sprechen(const QString& wort) {
    const QAudioDevice geraet =
        ausgabedatei_.isEmpty() ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (ausgabedatei_.isEmpty() && geraet.isNull())
        return false;
    std::optional<Klang> klang = aufnahmen_.aufnahme(wort);
    if (!klang)
        klang = synthetisieren(wort);
    if (!klang)
        return false;
    if (!ausgabedatei_.isEmpty()) {
        // A file the test or the measurement made for it; appended like a stream of sound.
        QFile datei(ausgabedatei_);
        return datei.open(QIODevice::WriteOnly | QIODevice::Append) &&
               datei.write(klang->pcm) == klang->pcm.size();
    }
    QAudioFormat format;
    format.setSampleRate(klang->abtastrate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!geraet.isFormatSupported(format))
        return false;
    if (ausgabe_)
        ausgabe_->stop();
    puffer_.close();
    puffer_.setData(klang->pcm);
    puffer_.open(QIODevice::ReadOnly);
    ausgabe_ = std::make_unique<QAudioSink>(geraet, format);
    ausgabe_->start(&puffer_);
    // NoError is the first of the errors; Qt 6.7 moved its name from QAudio to QtAudio.
    return ausgabe_->error() == decltype(ausgabe_->error()){};
}

void QtSprecher::setzeAufnahmeordner(const QString& ordner) {
    aufnahmen_.laden(ordner);
}

void QtSprecher::setzeAusgabedatei(const QString& datei) {
    ausgabedatei_ = datei;
}

} // namespace ui
