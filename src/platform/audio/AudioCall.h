#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// One call of the audio API as the recording backend keeps it.
struct AudioCall {
    enum class Kind {
        Create, Start, Stop, StopFadeOut, Volume, Parameter, Position, Release,
        OneShot, OneShotAttached, BusVolume, Listener, PlayFile
    };

    Kind kind = Kind::Create;
    std::int64_t frame = 0;
    double time = 0.0;
    std::string path;
    // 0 for calls that are not about an instance (bus volumes, the listener).
    std::uint64_t instance = 0;
    // Name of the object a one-shot follows; empty when none.
    std::string attachedObject;
    glm::vec3 position{0.0f};
    float volume = 1.0f;
    std::string bus;
    // The instance's parameters at the time of the call.
    std::vector<std::pair<std::string, float>> parameters;
    // False when the path is not in the event table (the call plays silent).
    bool mapped = true;

    static const char* KindName(Kind kind);
};

} // namespace Brasswick::Engine
