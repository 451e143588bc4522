#pragma once

#include "platform/audio/AudioParameterDescription.h"

#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// One entry of the event table: an "event:/…" or "snapshot:/…" path and how it plays.
struct AudioEventDescription {
    std::string path;
    // Content-relative sound files; one is picked per start (uniformly, from the audio's own
    // random stream). Empty: the event is known but silent.
    std::vector<std::string> files;
    std::string bus = "Bus:/";
    bool loop = false;
    bool is3D = false;
    float volume = 1.0f;
    // Seconds a stop that allows fading out spends in STOPPING.
    float releaseTime = 0.0f;
    // Seconds a non-looping start plays; <= 0 means unknown (1 s when recording, the file's
    // own length with a device).
    float length = 0.0f;
    // 3D events: full volume up to minDistance, silent from maxDistance on, linear between.
    float minDistance = 1.0f;
    float maxDistance = 50.0f;
    std::vector<AudioParameterDescription> parameters;
    // Snapshots only: bus path and the factor its volume takes while the snapshot plays.
    std::vector<std::pair<std::string, float>> busFactors;

    bool IsSnapshot() const { return path.rfind("snapshot:/", 0) == 0; }
};

} // namespace Brasswick::Engine
