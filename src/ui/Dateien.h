#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file access shared by the windowing services and the tool.
namespace ui {

std::optional<QByteArray> dateiLesen(const QString& pfad);
// Writes through a temporary file, so a failed write leaves an existing file as it was.
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt);

} // namespace ui
