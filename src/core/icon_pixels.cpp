// Build tool: icon_pixels PICTURE OUTPUT writes a picture's pixels as they are kept
// in memory (premultiplied RGBA, one byte each, row after row, no header), so that
// the program can show its window icon at start-up without decoding pictures.
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: icon_pixels IMAGEN SALIDA\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: no se pudo leer %s\n", argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "icon_pixels: no se pudo escribir %s\n", argv[2]);
        return 1;
    }
    const qsizetype row = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) != row) return 1;
    }
    return out.flush() ? 0 : 1;
}
