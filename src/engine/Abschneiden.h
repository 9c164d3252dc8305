#pragma once

// Truncation toward zero of a computed double to a 32-bit integer, refused when the value is
// not a number or its truncation lies outside the integer range: converting such a value with
// a plain cast is undefined behaviour, and records from files can steer any value there.

#include <cmath>
#include <cstdint>
#include <optional>

inline std::optional<std::int32_t> Abgeschnitten(double wert) {
    // Both bounds are exact doubles: every value strictly between them truncates into range.
    constexpr double kUnter = -2147483649.0;
    constexpr double kOber = 2147483648.0;
    if (!(wert > kUnter && wert < kOber)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wert);
}
