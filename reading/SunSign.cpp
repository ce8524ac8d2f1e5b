#include "reading/SunSign.h"

#include <QCoreApplication>
#include <array>

namespace {

constexpr std::array<const char *, kSunSignCount> kDisplayNames = {
    QT_TRANSLATE_NOOP("Sign", "Aries"),       QT_TRANSLATE_NOOP("Sign", "Taurus"),
    QT_TRANSLATE_NOOP("Sign", "Gemini"),      QT_TRANSLATE_NOOP("Sign", "Cancer"),
    QT_TRANSLATE_NOOP("Sign", "Leo"),         QT_TRANSLATE_NOOP("Sign", "Virgo"),
    QT_TRANSLATE_NOOP("Sign", "Libra"),       QT_TRANSLATE_NOOP("Sign", "Scorpio"),
    QT_TRANSLATE_NOOP("Sign", "Sagittarius"), QT_TRANSLATE_NOOP("Sign", "Capricorn"),
    QT_TRANSLATE_NOOP("Sign", "Aquarius"),    QT_TRANSLATE_NOOP("Sign", "Pisces"),
};

} // namespace

QString displayName(SunSign sign)
{
    return QCoreApplication::translate("Sign", kDisplayNames.at(ordinal(sign) - 1));
}
