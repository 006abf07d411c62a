#pragma once

#include "ui/Fensterdienste.h"

#include <random>

namespace ui {

// The windowing services on Qt: real dialogs, the real printer and the help window.
class QtFensterdienste final : public Fensterdienste {
public:
    QtFensterdienste();

    Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) override;
    void hinweis(QWidget* besitzer, const QString& text, const QString& titel) override;
    void modalZeigen(QDialog& fenster) override;
    std::optional<Dateiwahl> oeffnen(QWidget* besitzer, const Dateidialog& dialog) override;
    std::optional<Dateiwahl> speichern(QWidget* besitzer, const Dateidialog& dialog) override;
    std::unique_ptr<Drucker> druckerWaehlen(QWidget* besitzer) override;
    Dateiinhalt lesen(const QString& pfad, qint64 hoechstens) override;
    Schreibergebnis schreiben(const QString& pfad, const QByteArray& inhalt) override;
    Schreibergebnis anlegen(const QString& pfad, const QByteArray& inhalt, bool freienNamenWaehlen) override;
    double zufall() override;
    void hilfe(const QString& thema) override;
    void ende() override;

    std::optional<QString> ordnerWaehlen(QWidget* besitzer, const QString& titel,
                                         const QString& startordner) override;
    QStringList dateienWaehlen(QWidget* besitzer, const Dateidialog& dialog) override;
    std::unique_ptr<QPrinter> seitendruckerWaehlen(QWidget* besitzer) override;
    std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget* besitzer, const QString& text,
                                                     const QString& titel) override;
    void bericht(QWidget* besitzer, const QString& zusammenfassung, const QStringList& eintraege,
                 const QString& titel) override;

    // --- Teachers' room ---
    Sichern aenderungenSichern(QWidget* besitzer, const QString& text, const QString& titel) override;

private:
    std::mt19937 generator_;
};

// "Übungsdateien|*.mvl" (description|pattern pairs) as a Qt name filter list,
// "Übungsdateien (*.mvl)".
QStringList namensfilter(const QString& filter);

} // namespace ui
