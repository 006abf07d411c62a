#include "ui/Stimme.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QtEndian>
#include <espeak-ng/speak_lib.h>

namespace ui {

namespace {

constexpr int pauseMs = 400;

// The library keeps one voice for the whole process and is not made for several threads.
struct Sprachlabor {
    QMutex sperre;
    int abtastrate = 0; // 0: not yet loaded, -1: cannot be loaded
};

Sprachlabor& labor() {
    static Sprachlabor l;
    return l;
}

struct Aufnahme {
    QByteArray* pcm;
    const std::function<void()>* erstesStueck;
};

int rueckruf(short* werte, int anzahl, espeak_EVENT* ereignisse) {
    auto* aufnahme = static_cast<Aufnahme*>(ereignisse->user_data);
    if (!aufnahme || !werte || anzahl <= 0)
        return 0;
    const bool erstes = aufnahme->pcm->isEmpty();
    for (int i = 0; i < anzahl; ++i) {
        char bytes[2];
        qToLittleEndian<qint16>(werte[i], bytes);
        aufnahme->pcm->append(bytes, 2);
    }
    if (erstes && *aufnahme->erstesStueck)
        (*aufnahme->erstesStueck)();
    return 0;
}

// Loads the German voice once; called with the lock held.
bool laden(Sprachlabor& l) {
    if (l.abtastrate == 0) {
        l.abtastrate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (l.abtastrate > 0 && espeak_SetVoiceByName("de") != EE_OK)
            l.abtastrate = -1;
        if (l.abtastrate > 0)
            espeak_SetSynthCallback(rueckruf);
        else
            l.abtastrate = -1;
    }
    return l.abtastrate > 0;
}

} // namespace

std::chrono::milliseconds Klang::dauer() const {
    return std::chrono::milliseconds(abtastrate > 0 ? abtastwerte() * 1000 / abtastrate : 0);
}

int Klang::spitze() const {
    int hoechster = 0;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        hoechster = std::max(hoechster, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
    return hoechster;
}

std::optional<Klang> synthetisieren(const QString& text, const std::function<void()>& erstesStueck) {
    Sprachlabor& l = labor();
    const QMutexLocker gesperrt(&l.sperre);
    if (!laden(l))
        return std::nullopt;
    Klang klang{{}, l.abtastrate};
    Aufnahme aufnahme{&klang.pcm, &erstesStueck};
    const QByteArray utf8 = text.toUtf8();
    if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &aufnahme) != EE_OK)
        return std::nullopt;
    return klang;
}

QString phoneme(const QString& text) {
    Sprachlabor& l = labor();
    const QMutexLocker gesperrt(&l.sperre);
    if (!laden(l))
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void* zeiger = utf8.constData();
    QStringList teile;
    while (zeiger)
        if (const char* stueck = espeak_TextToPhonemes(&zeiger, espeakCHARS_UTF8, 0))
            teile << QString::fromUtf8(stueck).trimmed();
    return teile.join(QLatin1Char(' '));
}

QByteArray wavDatei(const Klang& klang) {
    QByteArray kopf(44, '\0');
    char* k = kopf.data();
    const auto u32 = [&](int stelle, quint32 wert) { qToLittleEndian<quint32>(wert, k + stelle); };
    const auto u16 = [&](int stelle, quint16 wert) { qToLittleEndian<quint16>(wert, k + stelle); };
    const auto daten = static_cast<quint32>(klang.pcm.size());
    memcpy(k, "RIFF", 4);
    u32(4, 36 + daten);
    memcpy(k + 8, "WAVEfmt ", 8);
    u32(16, 16);
    u16(20, 1); // PCM
    u16(22, 1); // mono
    u32(24, static_cast<quint32>(klang.abtastrate));
    u32(28, static_cast<quint32>(klang.abtastrate) * 2);
    u16(32, 2);
    u16(34, 16);
    memcpy(k + 36, "data", 4);
    u32(40, daten);
    return kopf + klang.pcm;
}

std::optional<Klang> wavLesen(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const char* b = bytes.constData();
    int kanaele = 0;
    int bits = 0;
    int rate = 0;
    for (qsizetype stelle = 12; stelle + 8 <= bytes.size();) {
        const QByteArray art = bytes.mid(stelle, 4);
        const qint64 laenge = qFromLittleEndian<quint32>(b + stelle + 4);
        const qsizetype inhalt = stelle + 8;
        if (laenge > bytes.size() - inhalt && art != "data")
            return std::nullopt;
        if (art == "fmt " && laenge >= 16) {
            if (qFromLittleEndian<quint16>(b + inhalt) != 1)
                return std::nullopt;
            kanaele = qFromLittleEndian<quint16>(b + inhalt + 2);
            rate = static_cast<int>(qFromLittleEndian<quint32>(b + inhalt + 4));
            bits = qFromLittleEndian<quint16>(b + inhalt + 14);
        } else if (art == "data") {
            if ((kanaele != 1 && kanaele != 2) || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
                return std::nullopt;
            // A recorder that stopped early leaves a length beyond the end.
            const qsizetype ende = std::min<qint64>(bytes.size(), inhalt + laenge);
            const int schritt = kanaele * bits / 8;
            Klang klang{{}, rate};
            klang.pcm.reserve((ende - inhalt) / schritt * 2);
            for (qsizetype i = inhalt; i + schritt <= ende; i += schritt) {
                int summe = 0;
                for (int kanal = 0; kanal < kanaele; ++kanal)
                    summe += bits == 16 ? qFromLittleEndian<qint16>(b + i + 2 * kanal)
                                        : (static_cast<unsigned char>(b[i + kanal]) - 128) * 256;
                char wert[2];
                qToLittleEndian<qint16>(static_cast<qint16>(summe / kanaele), wert);
                klang.pcm.append(wert, 2);
            }
            return klang;
        }
        stelle = inhalt + laenge + (laenge % 2);
    }
    return std::nullopt;
}

Klang aneinander(const QList<Klang>& klaenge) {
    Klang ganz;
    for (const Klang& k : klaenge) {
        if (ganz.abtastrate == 0)
            ganz.abtastrate = k.abtastrate;
        else
            ganz.pcm.append(QByteArray(ganz.abtastrate * pauseMs / 1000 * 2, '\0'));
        ganz.pcm.append(k.pcm);
    }
    return ganz;
}

QString aufnahmeordner(const QString& uebungsdatei) {
    const QFileInfo datei(uebungsdatei);
    return datei.dir().filePath(datei.completeBaseName() + QStringLiteral(" Aufnahmen"));
}

} // namespace ui
