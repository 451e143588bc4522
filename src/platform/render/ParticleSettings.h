#pragma once

#include "platform/util/Color.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {

// A particle effect as content describes it, "<content>/particles/<name>.json":
//     { "rate": 20, "bursts": [ { "time": 0, "count": 10 } ], "lifetime": 1.5,
//       "startSize": 0.2, "startColor": [1, 0.6, 0.2, 1], "speed": 1.5, "maxParticles": 200,
//       "duration": 5, "loop": true, "material": "Particles/Spark" }
// Every field is optional (these are the defaults but rate 10 and no bursts).
struct ParticleSettings {
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    static constexpr int kMaxParticles = 10000;

    float rate = 10.0f;
    std::vector<Burst> bursts;
    float lifetime = 1.5f;
    float startSize = 0.2f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float speed = 1.5f;
    int maxParticles = 200;
    float duration = 5.0f;
    bool loop = true;
    std::string material;
};

} // namespace Brasswick::Engine
