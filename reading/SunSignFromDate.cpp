#include "reading/SunSign.h"
#include "reading/tables/SignBoundaries.h"

std::optional<SunSign> SunSignFromDate(int monthPosition, int dayPosition)
{
    if (monthPosition < 0 || monthPosition >= int(kSignBoundaries.size()) || dayPosition < 0
        || dayPosition > kLastDayPosition)
        return std::nullopt;
    const SignBoundary &month = kSignBoundaries[monthPosition];
    return dayPosition <= month.lastPositionOfFirstSign ? month.firstSign : month.secondSign;
}
