#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextStream;

// One file the painter writes, as encoded bytes, with its path relative to
// the repository root (for example "assets/pictures/signs/aries.jpg").
struct PictureFile {
    QString path;
    QByteArray bytes;
};

QList<PictureFile> paintPictureFiles();
bool writePictureFiles(const QList<PictureFile> &files, const QString &root, QTextStream &errors);
// Repaints everything into a temporary folder and compares it with the
// pictures under `root`; reports each problem and returns whether all match.
bool checkPictureFiles(const QString &root, QTextStream &report);
