#include "reading/Language.h"
#include "reading/Logging.h"
#include "reading/PictureList.h"
#include "reading/tables/PictureKeys.h"

namespace {

// The stored sizes of each picture, as Qt names high-DPI files: "aries@2x.jpg".
struct Variant {
    int ratio;
    QLatin1String suffix;
};
constexpr Variant kVariants[] = {{1, QLatin1String("")}, {2, QLatin1String("@2x")}};

} // namespace

PictureList::PictureList(const QString &folder, std::span<const std::string_view> keys)
    : m_folder(folder)
    , m_keys(keys)
{
    for (std::vector<QImage> &decoded : m_decoded)
        decoded.resize(keys.size());
}

QString PictureList::key(int position) const
{
    if (!contains(position))
        return {};
    const std::string_view key = m_keys[position - 1];
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

QImage PictureList::picture(int position, qreal devicePixelRatio) const
{
    if (!contains(position))
        return {};
    const size_t index = devicePixelRatio > 1 ? 1 : 0;
    const Variant &variant = kVariants[index];
    QImage &image = m_decoded[index][size_t(position - 1)];
    if (image.isNull()) {
        QString name = key(position);
        name.insert(name.lastIndexOf(QLatin1Char('.')), variant.suffix);
        // Words on a picture are in the program's language where it has its own picture.
        const QString path = inProgramLanguage(QStringLiteral(":/pictures"),
                                               m_folder + QLatin1Char('/') + name);
        if (!image.load(path, "JPEG"))
            qCWarning(lcResources, "Could not read the built-in picture %s", qUtf8Printable(path));
        image.setDevicePixelRatio(variant.ratio);
    }
    return image;
}

PictureLists::PictureLists()
    : IMGSunsignList(QStringLiteral("signs"), kSignPictureKeys)
    , ImgTarotCard(QStringLiteral("cards"), kCardPictureKeys)
    , IMGColor(QStringLiteral("colors"), kColorSwatchKeys)
{
}
