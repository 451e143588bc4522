#pragma once

#include "platform/render/ImageEffect.h"

namespace Brasswick::Engine {

// The camera's bloom image effect; recorded as "Bloom" (see ImageEffect).
class BloomEffect : public ImageEffect {
public:
    const char* EffectName() const override { return "Bloom"; }
};

} // namespace Brasswick::Engine
