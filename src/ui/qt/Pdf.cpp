#include "ui/qt/Pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace ui {

std::optional<QByteArray> pdfDokument(const QString& titel, const QMarginsF& randMillimeter,
                                      const std::function<bool(QPagedPaintDevice&)>& zeichnen) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    bool gezeichnet = false;
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(randMillimeter, QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Morvilo Lehrerzimmer"));
        gezeichnet = zeichnen(pdf);
    }
    if (!gezeichnet)
        return std::nullopt;
    return puffer.data();
}

} // namespace ui
