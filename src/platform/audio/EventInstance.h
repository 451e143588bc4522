#pragma once

#include "platform/audio/PlaybackState.h"
#include "platform/audio/StopMode.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// A handle to one instance of an audio event, made by AudioSystem::CreateInstance. Cheap to
// copy. A handle whose creation failed, that was released and has finished, or that outlived
// the audio system is inert: every call does nothing and the queries answer STOPPED, 0 and
// false. An instance of a path the table does not map is valid and silent.
class EventInstance {
public:
    EventInstance() = default;

    bool IsValid() const;
    std::uint64_t Id() const { return id; }
    // Plays from the beginning (also when already playing or stopping).
    void Start();
    void Stop(StopMode mode);
    // The volume set on the instance (1 when created), not the mixed result.
    float GetVolume() const;
    // Clamped to 0..1; non-finite values are ignored.
    void SetVolume(float volume);
    // False when the event has no parameter of that name. Values are clamped to its range.
    bool SetParameter(std::string_view name, float value);
    bool GetParameter(std::string_view name, float& value) const;
    void Set3DPosition(glm::vec3 position);
    glm::vec3 Get3DPosition() const;
    PlaybackState GetPlaybackState() const;
    // The instance goes away once it has stopped; the handle then turns inert.
    void Release();
    std::string Path() const;

    friend bool operator==(const EventInstance& a, const EventInstance& b) { return a.id == b.id; }

private:
    friend class AudioSystem;
    explicit EventInstance(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
};

} // namespace Brasswick::Engine
