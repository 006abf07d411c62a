// Build helper: renders an SVG picture to a square PNG icon of a given size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg-png SOURCE.svg SIZE TARGET.png\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int groesse = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || groesse <= 0)
        return 1;
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    renderer.render(&maler);
    maler.end();
    return bild.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
