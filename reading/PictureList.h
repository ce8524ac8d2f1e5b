#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <span>
#include <string_view>
#include <vector>

// A fixed list of built-in pictures, addressed by position from 1. Each picture is
// stored as designed and painted at twice the size ("aries.jpg", "aries@2x.jpg"), for
// sharp pictures on scaled screens, and, where it carries words, in the languages the
// program is translated into ("de/signs/aries.jpg"). Pictures are decoded on first
// request, each size on its own, and kept, so creating a list costs nothing: the language
// is the one the program runs in at that time.
class PictureList
{
public:
    PictureList(const QString &folder, std::span<const std::string_view> keys);

    int count() const { return int(m_keys.size()); }
    // The picture's file name; empty outside 1..count().
    QString key(int position) const;
    // The picture to show at a device pixel ratio: as designed up to a ratio of 1, else
    // the one painted at twice the size, whose device pixel ratio is 2. Either way its
    // size without the ratio (deviceIndependentSize()) is the designed one. A null image
    // outside 1..count() or when the picture cannot be had.
    QImage picture(int position, qreal devicePixelRatio = 1) const;

private:
    bool contains(int position) const { return position >= 1 && position <= count(); }

    QString m_folder;
    std::span<const std::string_view> m_keys;
    mutable std::array<std::vector<QImage>, 2> m_decoded; // as designed, twice the size
};

// The three lists a reading takes its pictures from.
struct PictureLists {
    PictureLists();

    PictureList IMGSunsignList;
    PictureList ImgTarotCard;
    PictureList IMGColor;
};
