#include "pictureset.h"

#include "cards.h"
#include "contactsheet.h"
#include "icon.h"
#include "signs.h"
#include "swatches.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// English pictures lie in assets/pictures/, a translation's below it in a folder named
// for its language ("de/"), where the program looks for them first.
const QString pictureFolder = QStringLiteral("assets/pictures/");
const QString signFolder = QStringLiteral("signs/");
const QString cardFolder = QStringLiteral("cards/");
const QString colourFolder = QStringLiteral("colors/");
const QString iconFolder = QStringLiteral("assets/icons/");
constexpr int iconSizes[] = {32, 48, 64, 128, 256};

// Every picture is painted once for screens at 100 % and once at twice the size for
// 200 %; the program scales the larger one down smoothly for 125 % and 150 %. Each
// scale has its own contact sheet.
struct Scale {
    int factor;
    const char *suffix; // before the file name's extension, as Qt names high-DPI files
    int jpegQuality;
};
constexpr Scale scales[] = {
    {1, "", 90},
    // Artefacts are half the size on screen at 2x: a lower quality keeps the file sizes down.
    {2, "@2x", 85},
};

// Pixels may differ this much per channel (decoders round differently)...
constexpr int channelTolerance = 16;
// ...and this share of pixels may differ by more (text rasterising).
constexpr double pixelTolerance = 0.005;

QByteArray encodeJpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // Baseline, not progressive: the program's picture lists expect plain JFIF.
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    writer.write(image);
    return bytes;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

struct Painted {
    QString folder; // within its language's set: "signs/"
    const char *key;
    QImage image;
};

// The pictures with words on them. Colour swatches have none: every language shows
// the English ones.
QList<Painted> paintWordedPictures(qreal scale, const Wording &wording)
{
    QList<Painted> pictures;
    for (qsizetype i = 0; i < qsizetype(signs().size()); ++i)
        pictures.append(
            {signFolder, signs()[i].key, paintSign(signs()[i], wording.signNames[i], scale)});
    for (qsizetype i = 0; i < qsizetype(cards().size()); ++i)
        pictures.append(
            {cardFolder, cards()[i].key, paintCard(cards()[i], wording.cardTitles[i], scale)});
    return pictures;
}

QList<Painted> paintEnglishPictures(qreal scale)
{
    QList<Painted> pictures = paintWordedPictures(scale, englishWording());
    for (const Swatch &swatch : swatches())
        pictures.append({colourFolder, swatch.key, paintSwatch(swatch, scale)});
    return pictures;
}

// "aries.jpg" at 2x is "aries@2x.jpg".
QString fileName(const char *key, const Scale &scale)
{
    QString name = QString::fromLatin1(key);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String(scale.suffix));
}

QList<PictureFile> encodeJpegs(const QList<Painted> &pictures, const QString &folder,
                               const Scale &scale)
{
    QList<PictureFile> jpegs;
    for (const Painted &picture : pictures)
        jpegs.append({folder + picture.folder + fileName(picture.key, scale),
                      encodeJpeg(picture.image, scale.jpegQuality)});
    return jpegs;
}

QString sectionTitle(const char *what, QSize size)
{
    return QStringLiteral("%1 (%2 \u00d7 %3)")
        .arg(QLatin1String(what))
        .arg(size.width())
        .arg(size.height());
}

QImage paintSheetOf(const QList<PictureFile> &jpegs, const QList<Painted> &pictures,
                    const Scale &scale)
{
    // Titles give the stored pixel sizes; the sheet shows the pictures as stored, that is,
    // after JPEG encoding, at their design size in the sheet's own scale.
    QList<SheetSection> sections{
        {sectionTitle("Sign pictures", QSize(200, 200) * scale.factor), {}, 6},
        {sectionTitle("Card pictures", QSize(142, 250) * scale.factor), {}, 8},
        {sectionTitle("Colour swatches", QSize(25, 25) * scale.factor), {}, 12},
    };
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int section = pictures[i].folder == signFolder   ? 0
                            : pictures[i].folder == cardFolder ? 1
                                                               : 2;
        QImage stored = QImage::fromData(jpegs[i].bytes, "jpeg");
        stored.setDevicePixelRatio(scale.factor);
        sections[section].entries.append({fileName(pictures[i].key, scale), stored});
    }
    return paintContactSheet(sections, scale.factor);
}

bool isBaselineJfif(const QByteArray &bytes)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    if (!bytes.startsWith("\xFF\xD8\xFF\xE0") || bytes.mid(6, 5) != QByteArray("JFIF\0", 5))
        return false;
    // Walk the marker segments up to the first frame header.
    qsizetype at = 2;
    while (at + 3 < bytes.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        if (marker == 0xC0)
            return true;
        const bool otherFrame = marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                                && marker != 0xCC;
        if (otherFrame || marker == 0xDA)
            return false;
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return false;
}

// Returns an empty string when the pictures match, else what is wrong.
QString compareImages(const QImage &expected, const QImage &actual)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int distance = std::max(
                {qAbs(qRed(rowA[x]) - qRed(rowB[x])), qAbs(qGreen(rowA[x]) - qGreen(rowB[x])),
                 qAbs(qBlue(rowA[x]) - qBlue(rowB[x])), qAbs(qAlpha(rowA[x]) - qAlpha(rowB[x]))});
            differing += distance > channelTolerance;
        }
    }
    if (differing > pixelTolerance * a.width() * a.height())
        return QStringLiteral("%1 pixels differ").arg(differing);
    return {};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture left under assets/pictures/ that nothing paints any more (a translation taken
// away) would still be shown.
int reportUnpainted(const QString &root, const QList<PictureFile> &files, QTextStream &report)
{
    QSet<QString> painted;
    for (const PictureFile &file : files)
        painted.insert(file.path);
    const QDir rootDir(root);
    int unpainted = 0;
    QDirIterator found(rootDir.filePath(pictureFolder), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = rootDir.relativeFilePath(found.next());
        if (!painted.contains(path)) {
            report << "not painted: " << path << Qt::endl;
            ++unpainted;
        }
    }
    return unpainted;
}

} // namespace

QList<PictureFile> paintPictureFiles(const QList<Wording> &translations)
{
    QList<PictureFile> files;
    for (const Scale &scale : scales) {
        const QList<Painted> pictures = paintEnglishPictures(scale.factor);
        const QList<PictureFile> jpegs = encodeJpegs(pictures, pictureFolder, scale);
        const QImage sheet = paintSheetOf(jpegs, pictures, scale);
        files += jpegs;
        files.append({fileName("docs/pictures.png", scale), encodePng(sheet)});
        for (const Wording &wording : translations)
            files += encodeJpegs(paintWordedPictures(scale.factor, wording),
                                 pictureFolder + wording.language + QLatin1Char('/'), scale);
    }
    for (int size : iconSizes)
        files.append(
            {iconFolder + QStringLiteral("velarune-%1.png").arg(size), encodePng(paintIcon(size))});
    return files;
}

bool writePictureFiles(const QList<PictureFile> &files, const QString &root, QTextStream &errors)
{
    const QDir rootDir(root);
    for (const PictureFile &file : files) {
        const QString path = rootDir.filePath(file.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size()) {
            errors << "cannot write " << path << Qt::endl;
            return false;
        }
    }
    return true;
}

bool checkPictureFiles(const QString &root, const QList<Wording> &translations, QTextStream &report)
{
    QTemporaryDir fresh;
    const QList<PictureFile> files = paintPictureFiles(translations);
    if (!fresh.isValid() || !writePictureFiles(files, fresh.path(), report))
        return false;
    int problems = 0;
    for (const PictureFile &file : files) {
        const QByteArray committed = readFile(QDir(root).filePath(file.path));
        QString problem;
        if (committed.isEmpty())
            problem = QStringLiteral("missing");
        else if (file.path.endsWith(QLatin1String(".jpg")) && !isBaselineJfif(committed))
            problem = QStringLiteral("not a baseline JFIF JPEG");
        else
            problem = compareImages(QImage::fromData(readFile(fresh.filePath(file.path))),
                                    QImage::fromData(committed));
        if (!problem.isEmpty()) {
            report << problem << ": " << file.path << Qt::endl;
            ++problems;
        }
    }
    report << files.size() - problems << " of " << files.size() << " pictures match" << Qt::endl;
    return problems == 0 && reportUnpainted(root, files, report) == 0;
}
