#pragma once

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioEventTable.h"
#include "platform/audio/EventInstance.h"
#include "platform/core/RandomGenerator.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class GameObject;
class IAudioBackend;

// The game's audio: event instances made by path, one-shots, buses, snapshots and the
// listener, over a backend that records (headless, tests, no device) or plays through
// SDL2_mixer. All state lives here, so both backends report the same states and volumes.
// Update, once per frame after LateUpdate, follows attached objects, advances states with
// the unscaled frame time and mixes every voice:
//   gain = instance volume x event volume x "volume" parameters x bus chain (each bus's
//          volume times its parents', times the factors of playing snapshots)
//          x distance attenuation (3D events) x the release ramp while STOPPING.
// Random file picks use the audio's own generator, never the game's Random.
// The application's audio system is Current(); handles reach it through Current().
class AudioSystem {
public:
    static constexpr std::size_t kMaxInstances = 4096;

    explicit AudioSystem(std::filesystem::path contentRoot);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current() { return current; }

    // Reads "audio/events.json" of the content; problems go to the log, one line each.
    void LoadTable();
    const AudioEventTable& Table() const { return table; }

    // Tries the SDL2_mixer device; without one the recorder stays, and the log says why.
    void OpenDevice();
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& Backend() { return *backend; }

    // Inert for an empty or over-long path or when kMaxInstances are alive; valid and silent
    // for a path the table does not map (listed in UnmappedPaths, not the log).
    EventInstance CreateInstance(std::string_view path);
    // Fire and forget. The attached form follows the object every frame; when the object is
    // destroyed the sound plays on where it last was.
    void PlayOneShot(std::string_view path, glm::vec3 position);
    void PlayOneShotAttached(std::string_view path, GameObject* object);
    // A content sound file played without an event (audio sources). Inert for an unsafe path.
    EventInstance PlayFile(std::string_view file, bool loop, float volume);
    AudioBus GetBus(std::string_view path);

    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    glm::vec3 ListenerPosition() const { return listenerPosition; }

    void Update(float unscaledDeltaTime);

    // The gain of the last mix (0 for an inert or silent instance).
    float MixedVolume(const EventInstance& instance) const;
    const std::set<std::string, std::less<>>& UnmappedPaths() const { return unmapped; }
    std::size_t LiveInstances() const { return liveCount; }
    void SetRandomSeed(std::uint32_t seed) { random.Seed(seed); }

private:
    friend class EventInstance;
    friend class AudioBus;
    struct Instance;
    struct Bus {
        std::string path;
        int parent = -1;
        float volume = 1.0f;
        float gain = 1.0f;  // of the last update
    };

    bool HasInstance(std::uint64_t id) const;
    void InstanceStart(std::uint64_t id);
    void InstanceStop(std::uint64_t id, StopMode mode);
    float InstanceVolume(std::uint64_t id) const;
    void InstanceSetVolume(std::uint64_t id, float volume);
    bool InstanceSetParameter(std::uint64_t id, std::string_view name, float value);
    bool InstanceParameter(std::uint64_t id, std::string_view name, float& value) const;
    void InstanceSetPosition(std::uint64_t id, glm::vec3 position);
    glm::vec3 InstancePosition(std::uint64_t id) const;
    PlaybackState InstanceState(std::uint64_t id) const;
    void InstanceRelease(std::uint64_t id);
    std::string InstancePath(std::uint64_t id) const;
    float BusVolume(int index) const;
    void SetBusVolume(int index, float volume);
    std::string BusPath(int index) const;

    Instance* Find(std::uint64_t id);
    const Instance* Find(std::uint64_t id) const;
    EventInstance Create(std::string_view path, const AudioEventDescription* description);
    // One-shots are recorded once, as one-shots.
    EventInstance CreateUnrecorded(std::string_view path);
    void Record(AudioCall::Kind kind, const Instance* instance, std::string_view path = {}) const;
    void StartInstance(Instance& instance);
    void StopInstance(Instance& instance, StopMode mode);
    void CloseVoice(Instance& instance);
    void Free(Instance& instance);
    int BusIndex(std::string_view path) const;
    float InstanceGain(const Instance& instance) const;
    void RebuildBuses();

    static inline AudioSystem* current = nullptr;

    std::filesystem::path contentRoot;
    AudioEventTable table;
    std::unique_ptr<IAudioBackend> backend;
    std::vector<Instance> instances;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveCount = 0;
    std::vector<Bus> buses;
    // The snapshot factor of every bus, refilled each update.
    std::vector<float> busFactors;
    // Descriptions of files played without an event, by file and loop flag.
    std::map<std::string, AudioEventDescription, std::less<>> fileEvents;
    std::set<std::string, std::less<>> unmapped;
    glm::vec3 listenerPosition{0.0f};
    glm::vec3 listenerForward{0.0f, 0.0f, 1.0f};
    glm::vec3 listenerUp{0.0f, 1.0f, 0.0f};
    RandomGenerator random{0x41554449u};
    bool warnedFull = false;
};

} // namespace Brasswick::Engine
