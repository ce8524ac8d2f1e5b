#pragma once

#include <QRegularExpression>
#include <QStringList>

// Every run of `length` words in `text`, lower-cased and joined by single spaces, in order,
// repeats included. A run stays inside one sentence or clause (ended by . ! ? ; or :): words
// that merely meet across a full stop are not a phrase a reader would notice twice. A web
// address or a hyphenated word counts as one word.
inline QStringList phrasesOf(const QString &text, int length)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?;:](\\s+|$)"));
    static const QRegularExpression word(QStringLiteral("[a-z0-9']+(?:[.-][a-z0-9']+)*"));
    QStringList phrases;
    for (const QString &sentence : text.toLower().split(sentenceEnd, Qt::SkipEmptyParts)) {
        QStringList words;
        for (auto match = word.globalMatch(sentence); match.hasNext();)
            words << match.next().captured();
        for (qsizetype first = 0; first + length <= words.size(); ++first)
            phrases << words.mid(first, length).join(QLatin1Char(' '));
    }
    return phrases;
}
