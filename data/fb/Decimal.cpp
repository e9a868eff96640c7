/*
 * Rounds doubles half away from zero by working on their shortest decimal text instead of binary
 * arithmetic, and divides 128-bit integers with the same rule.
 */
#include "Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fb::decimal {

std::int64_t scaled(double v, int decimals)
{
    if (!std::isfinite(v)) return 0;
    char buf[64];
    // scientific, shortest round-trip: digits and an exponent, nothing lost or invented
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    // digits d0 d1 d2 ... stand for d0.d1d2... x 10^exponent; keep those down to 10^-decimals
    const int keep = exponent + 1 + decimals; // digits before the cut
    __int128 n = 0;
    bool roundUp = false;
    // E.g. 12.345 at 2 decimals: text 1.2345e+01 gives digits 12345 and exponent 1, so keep is 4
    // and n is 1234; the next digit is 5, giving 1235. -0.125 gives keep 2 and n 12, then 13, then
    // -13.
    if (keep > 0) {
        for (int i = 0; i < keep; ++i) {
            const int d = i < int(digits.size()) ? digits[std::size_t(i)] - '0' : 0;
            n = n * 10 + d;
            // Values beyond the 64-bit range clamp to its end on the sign's side.
            if (n > __int128(INT64_MAX)) return negative ? INT64_MIN : INT64_MAX;
        }
        roundUp = keep < int(digits.size()) && digits[std::size_t(keep)] >= '5';
    } else if (keep == 0) {
        roundUp = digits[0] >= '5';
    }
    if (roundUp) ++n;
    if (n > __int128(INT64_MAX)) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -std::int64_t(n) : std::int64_t(n);
}

double rounded(double v, int decimals)
{
    if (!std::isfinite(v)) return v;
    double p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    return double(scaled(v, decimals)) / p;
}

std::int64_t divideRounded(__int128 num, __int128 den)
{
    const bool negative = num < 0;
    const __int128 a = negative ? -num : num;
    __int128 q = a / den;
    // A remainder of half the divisor or more rounds the magnitude up: 7/2 gives 4, and -7/2 gives
    // -4.
    if ((a % den) * 2 >= den) ++q;
    return std::int64_t(negative ? -q : q);
}

} // namespace fb::decimal
