#pragma once

#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Brasswick::Engine {

// A particle effect as content describes it, "<content>/particles/<name>.json":
//     { "rate": 20, "bursts": [ { "time": 0, "count": 10 } ], "lifetime": 1.5,
//       "startSize": 0.2, "startColor": [1, 0.6, 0.2, 1], "speed": 1.5, "maxParticles": 200,
//       "duration": 5, "loop": true, "material": "Particles/Spark",
//       "startSize3D": { "min": [0.1, 0.05, 0.1], "max": [0.2, 0.15, 0.2] } }
// Every field is optional (these are the defaults but rate 10 and no bursts). "startSize3D"
// gives each particle a start size per axis, drawn between min and max on each axis; without
// it every axis takes the scalar "startSize".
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
    bool hasStartSize3D = false;
    glm::vec3 startSize3DMin{0.2f};
    glm::vec3 startSize3DMax{0.2f};
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float speed = 1.5f;
    int maxParticles = 200;
    float duration = 5.0f;
    bool loop = true;
    std::string material;
};

} // namespace Brasswick::Engine
