#pragma once

#include "wording.h"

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

// English pictures, then each translation's sign and card pictures, at every scale.
QList<PictureFile> paintPictureFiles(const QList<Wording> &translations);
bool writePictureFiles(const QList<PictureFile> &files, const QString &root, QTextStream &errors);
// Repaints everything into a temporary folder and compares it with the
// pictures under `root`, translations' included; reports each problem and returns whether
// all match.
bool checkPictureFiles(const QString &root, const QList<Wording> &translations,
                       QTextStream &report);
