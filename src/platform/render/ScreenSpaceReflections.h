#pragma once

#include "platform/render/ImageEffect.h"

namespace Brasswick::Engine {

// The camera's screen-space reflections image effect; recorded as "ScreenSpaceReflections" (see ImageEffect).
class ScreenSpaceReflections : public ImageEffect {
public:
    const char* EffectName() const override { return "ScreenSpaceReflections"; }
};

} // namespace Brasswick::Engine
