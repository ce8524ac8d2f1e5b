#include "wording.h"

#include "cards.h"
#include "signs.h"
#include "translations.h"

#include <QTextStream>

#include <span>

namespace {

template<typename Entry>
QStringList wordsOf(std::span<const Entry> entries, const char *const Entry::*word)
{
    QStringList words;
    for (const Entry &entry : entries)
        words.append(QString::fromLatin1(entry.*word));
    return words;
}

// The translation of each word, after reporting every one it lacks.
std::optional<QStringList> translated(const QStringList &english, const char *context,
                                      const Translation &translation, QTextStream &errors)
{
    QStringList words;
    bool complete = true;
    for (const QString &source : english) {
        const std::optional<QString> word = translation.find(QLatin1String(context), source);
        if (!word)
            errors << translation.file << ": no finished translation of \"" << source << "\" ("
                   << context << ')' << Qt::endl;
        complete = complete && word.has_value();
        words.append(word.value_or(QString()));
    }
    return complete ? std::optional(words) : std::nullopt;
}

std::optional<Wording> translatedWording(const Translation &translation, QTextStream &errors)
{
    const Wording english = englishWording();
    const std::optional<QStringList> signNames = translated(english.signNames, signNameContext,
                                                            translation, errors);
    const std::optional<QStringList> cardTitles = translated(english.cardTitles, cardTitleContext,
                                                             translation, errors);
    if (!signNames || !cardTitles)
        return std::nullopt;
    return Wording{translation.language, *signNames, *cardTitles};
}

} // namespace

Wording englishWording()
{
    return {QString(), wordsOf(signs(), &Sign::name), wordsOf(cards(), &Card::title)};
}

std::optional<QList<Wording>> readTranslatedWordings(const QString &folder, QTextStream &errors)
{
    const std::optional<QList<Translation>> translations = readTranslations(folder, errors);
    if (!translations)
        return std::nullopt;
    QList<Wording> wordings;
    bool complete = true;
    for (const Translation &translation : *translations) {
        const std::optional<Wording> wording = translatedWording(translation, errors);
        complete = complete && wording.has_value();
        if (wording)
            wordings.append(*wording);
    }
    return complete ? std::optional(wordings) : std::nullopt;
}
