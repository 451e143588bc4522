/*
 * Writes out just the in-curves and derives the rest: an out-curve is its in-curve rotated half a
 * turn about the middle, and an in-out curve joins both halves at t = 0.5. Evaluate settles the
 * two ends first, then picks the family and the shape. FromName scans a table that needs one row
 * per enumerator to stay complete.
 */
#include "platform/tweens/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Brasswick::Engine {

namespace {

constexpr float kHalfPi = 1.57079632679f;

float In(Ease family, float t)
{
    switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    // The power alone would give 2^-10, about 0.001, at t = 0 instead of 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::InBack: return t * t * ((Easing::BackOvershoot + 1.0f) * t - Easing::BackOvershoot);
    default: return t;
    }
}

// With InQuad and t = 0.25 this gives 1 - 0.75^2 = 0.4375.
float Out(Ease inFamily, float t) { return 1.0f - In(inFamily, 1.0f - t); }

// Each half runs its curve over a full 0..1 at half height. InQuad at t = 0.75 gives 0.5 + 0.5 *
// Out(0.5) = 0.875.
float InOut(Ease inFamily, float t)
{
    return t < 0.5f ? 0.5f * In(inFamily, 2.0f * t) : 0.5f + 0.5f * Out(inFamily, 2.0f * t - 1.0f);
}

constexpr std::array<std::pair<std::string_view, Ease>, 16> kNames{{
    {"Linear", Ease::Linear},       {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InExpo", Ease::InExpo},     {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
}};

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    if (!(t > 0.0f)) {
        return 0.0f;  // also NaN
    }
    // An exact 1 keeps rounding in the curves out of the final value, so a finished tween lands on
    // its end.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: case Ease::InQuad: case Ease::InCubic: case Ease::InExpo: case Ease::InBack:
        return In(ease, t);
    case Ease::OutSine: return Out(Ease::InSine, t);
    case Ease::OutQuad: return Out(Ease::InQuad, t);
    case Ease::OutCubic: return Out(Ease::InCubic, t);
    case Ease::OutExpo: return Out(Ease::InExpo, t);
    case Ease::OutBack: return Out(Ease::InBack, t);
    case Ease::InOutSine: return InOut(Ease::InSine, t);
    case Ease::InOutQuad: return InOut(Ease::InQuad, t);
    case Ease::InOutCubic: return InOut(Ease::InCubic, t);
    case Ease::InOutExpo: return InOut(Ease::InExpo, t);
    case Ease::InOutBack: return InOut(Ease::InBack, t);
    }
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name)
{
    for (const auto& [text, ease] : kNames) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace Brasswick::Engine
