// Writes a square picture's pixels as C++ source, premultiplied ARGB, for the program's
// title-bar icon: a QImage takes them as they are, so start-up decodes no picture.
// Without a picture it writes no pixels, and the windows show no icon.
//     velarune-iconpixels <picture> <output.cpp>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <cstdio>

namespace {

void writePixels(QTextStream &out, const QImage &picture)
{
    constexpr int kPerLine = 8;
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x, ++written)
            out << (written % kPerLine ? " " : "\n    ") << "0x" << qSetFieldWidth(8)
                << qSetPadChar(u'0') << Qt::hex << row[x] << qSetFieldWidth(0) << "u,";
    }
    if (written == 0)
        out << "0"; // an array cannot be empty
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: velarune-iconpixels <picture> <output.cpp>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QImage picture = QImage(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.width() != picture.height()) {
        std::fprintf(stderr, "velarune-iconpixels: %s is not square\n", argv[1]);
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "velarune-iconpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made at build time by velarune-iconpixels from " << QFileInfo(source).fileName()
        << "; not to be edited.\n"
        << "#include \"forms/look/ProgramIconPixels.h\"\n\n"
        << "extern const int kProgramIconSide = " << picture.width() << ";\n"
        << "extern const quint32 kProgramIconPixels[] = {";
    writePixels(out, picture);
    out << Qt::dec << "\n};\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError ? 0 : 1;
}
