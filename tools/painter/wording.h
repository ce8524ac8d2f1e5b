#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The words one set of sign and card pictures carries, in the order of signs() and cards().
struct Wording {
    QString language; // empty for English, as the painter's tables name signs and cards
    QStringList signNames;
    QStringList cardTitles;
};

Wording englishWording();
// The words of every translation in `folder` (translations/velarune_<language>.ts). None
// once every word a translation lacks, or a file that cannot be read, is reported: a
// picture never falls back to its English words.
std::optional<QList<Wording>> readTranslatedWordings(const QString &folder, QTextStream &errors);
