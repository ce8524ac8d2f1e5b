#include "links/CoBrand.h"

#include <cmath>

int coBrandNumber(double r)
{
    return int(std::nearbyint(r * 6.0 + 1.0)); // default rounding mode: half to even
}

std::optional<Offer> offerBroughtToFront(int number)
{
    if (number == 7)
        return std::nullopt;
    return number % 2 == 1 ? Offer::CoBranding : Offer::FullBranding;
}
