#pragma once

namespace Brasswick::Engine {

// The easing curves a tween can follow. Easing::Default is the one a tween gets when none is set.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

} // namespace Brasswick::Engine
