#pragma once

#include <cstdint>

// The one rounding rule for amounts and other fixed-point values: to a number of decimals,
// half away from zero, judged on the value's decimal digits as written (the shortest text
// that reads back as the same double), so 12.345 is 12.35 and -0.125 is -0.13 although
// neither is exact in binary. What a screen shows, what a post stores and what a report
// prints all round through here.
namespace fb::decimal {

// `v` rounded to `decimals` places and scaled by 10^decimals (12.345, 2 -> 1235).
std::int64_t scaled(double v, int decimals);
// `v` rounded to `decimals` places (12.345, 2 -> 12.35).
double rounded(double v, int decimals);
// `num / den` rounded half away from zero to an integer; den > 0.
std::int64_t divideRounded(__int128 num, __int128 den);

} // namespace fb::decimal
