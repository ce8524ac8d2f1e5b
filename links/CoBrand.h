#pragma once

#include <optional>

// The two offers that share one spot on the input and the reading window.
enum class Offer { CoBranding, FullBranding };

// Turns a draw r from [0, 1) into 1..7: r * 6 + 1 rounded to the nearest integer,
// a half going to the even neighbour, so 1 and 7 are half as likely as 2..6.
int coBrandNumber(double r);

// The offer that number brings to the front; none for 7 (creation order stands).
std::optional<Offer> offerBroughtToFront(int coBrandNumber);
