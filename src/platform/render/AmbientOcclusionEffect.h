#pragma once

#include "platform/render/ImageEffect.h"

namespace Brasswick::Engine {

// The camera's screen-space ambient occlusion image effect; recorded as "AmbientOcclusion" (see ImageEffect).
class AmbientOcclusionEffect : public ImageEffect {
public:
    const char* EffectName() const override { return "AmbientOcclusion"; }
};

} // namespace Brasswick::Engine
