#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace ui {

// An A4 PDF document drawn whole into memory, so that it reaches its file in one write and a
// failed write leaves an older file intact. zeichnen returns false when drawing failed; then
// there is no document.
std::optional<QByteArray> pdfDokument(const QString& titel, const QMarginsF& randMillimeter,
                                      const std::function<bool(QPagedPaintDevice&)>& zeichnen);

} // namespace ui
