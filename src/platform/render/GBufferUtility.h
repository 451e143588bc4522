#pragma once

#include "platform/render/ImageEffect.h"

namespace Brasswick::Engine {

// The camera's the G-buffer copy the screen-space reflections read image effect; recorded as "GBufferUtility" (see ImageEffect).
class GBufferUtility : public ImageEffect {
public:
    const char* EffectName() const override { return "GBufferUtility"; }
};

} // namespace Brasswick::Engine
