#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QTextStream;

// One language's translation of the program's words, read from its Qt Linguist file
// velarune_<language>.ts itself: a translator's new file is painted without a build.
struct Translation {
    QString language; // as the file is named: "de"
    QString file;
    QHash<std::pair<QString, QString>, QString> finished; // by context and English source

    // The finished translation of `source` in `context`; none while it is missing,
    // marked unfinished, empty or no longer in use.
    std::optional<QString> find(const QString &context, const QString &source) const;
};

// Every translation in `folder`, by language; none once a folder or file that cannot be
// read is reported.
std::optional<QList<Translation>> readTranslations(const QString &folder, QTextStream &errors);
