#pragma once

#include "platform/tweens/Ease.h"

#include <optional>
#include <string_view>

namespace Brasswick::Engine {

// The ease formulas. Every curve maps 0 to 0 and 1 to 1; t outside 0..1 is clamped.
//   sine:  in 1 - cos(t pi/2)          out sin(t pi/2)
//   quad, cubic: in t^n                out 1 - (1 - t)^n
//   expo:  in 2^(10 (t - 1)), exactly 0 at 0; out the mirror, exactly 1 at 1
//   back:  in t^2 ((s + 1) t - s) with s = 1.70158 (dips about 10 % below 0 before leaving)
//   in-out: the in curve over the first half, its mirror over the second.
// The default ease is OutQuad: quick to react, soft landing, no overshoot, which suits the
// UI fades and moves that make up most tweens.
class Easing {
public:
    static constexpr Ease Default = Ease::OutQuad;
    static constexpr float BackOvershoot = 1.70158f;

    static float Evaluate(Ease ease, float t);
    // "Linear", "InSine", ... "InOutBack" (the enumerator names), for content files.
    static std::optional<Ease> FromName(std::string_view name);
};

} // namespace Brasswick::Engine
