/*
 * Keeps event instances in a slot array and addresses them by ids that turn stale once a slot is
 * freed. Playing creates an instance, opens a voice on the backend and marks it STARTING; Update
 * then advances the states, works out the bus gains and sends each open voice its final gain and
 * direction. Calls that change something are also written to the backend as AudioCall records.
 * Update must run each frame, because it is what ends sounds, finishes fades and frees released
 * instances. Pointers to instances hold only until the next creation, which may grow the array.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/IAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// One slot of the instance array, reused after Free. The generation outlives the reuse and is part
// of the id, so an old handle can't reach the slot's next occupant. The parameters run parallel to
// the description's list, index for index. attachedName is a copy, so later records can still name
// the object after it is destroyed.
struct AudioSystem::Instance {
    std::uint32_t generation = 0;
    bool alive = false;
    const AudioEventDescription* description = nullptr;  // null: unmapped, silent
    std::string path;
    PlaybackState state = PlaybackState::STOPPED;
    float volume = 1.0f;
    std::vector<float> parameters;
    glm::vec3 position{0.0f};
    ObjectRef<GameObject> attached;
    std::string attachedName;
    bool released = false;
    float elapsed = 0.0f;
    float length = 1.0f;
    float stopElapsed = 0.0f;
    bool voiceOpen = false;
    float mixed = 0.0f;
    int bus = 0;  // index into buses
};

namespace {

// Frame times add up with rounding; an end due this frame should not slip to the next.
constexpr float kTimeSlack = 1e-4f;

// Packs the generation into the high 32 bits and the slot plus one into the low 32, so no valid id
// is 0, the value of an empty handle. Slot 2 in generation 1 gives 0x100000003; Find takes it
// apart again.
constexpr std::uint64_t MakeId(std::uint32_t slot, std::uint32_t generation)
{
    return (static_cast<std::uint64_t>(generation) << 32) | (slot + 1u);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

// Starts on the recording backend, so calls work before OpenDevice has run or when it finds no
// device. The newest system becomes the current one.
AudioSystem::AudioSystem(std::filesystem::path contentRoot)
    : contentRoot(std::move(contentRoot)), backend(std::make_unique<RecordingAudioBackend>())
{
    if (current) Log::Warning("AudioSystem: a second audio system replaces the current one");
    current = this;
    RebuildBuses();
}

AudioSystem::~AudioSystem()
{
    for (Instance& instance : instances) {
        if (instance.alive) CloseVoice(instance);
    }
    // Clears the pointer only if it is still ours; a newer system may have taken it over, and its
    // handles must keep working.
    if (current == this) current = nullptr;
}

void AudioSystem::LoadTable()
{
    const auto file = contentRoot / "audio" / "events.json";
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so it ends in
    // the silent case too.
    if (!std::filesystem::exists(file, error)) {
        Log::Info("Audio: no event table at " + file.string() + "; every event plays silent");
    } else {
        for (const std::string& problem : table.LoadFile(file)) Log::Error(problem);
        // Checked here so that headless runs, which never read the files, still name them.
        for (const std::string& problem : table.MissingFiles(contentRoot)) Log::Error(problem);
    }
    RebuildBuses();
}

// Frees the live instances, which turns their handles inert, then rebuilds the bus list in the
// table's order with volumes back at 1.
void AudioSystem::RebuildBuses()
{
    // Instances point into the table; a reload drops them all (it happens only at start-up).
    for (Instance& instance : instances) {
        if (instance.alive) Free(instance);
    }
    buses.clear();
    for (const std::string& path : table.Buses()) {
        Bus bus;
        bus.path = path;
        // BusIndex searches only the buses added so far, so a parent has to come before its
        // children in the table's list. A bus whose parent isn't found gets -1 and counts as a
        // root.
        bus.parent = BusIndex(AudioEventTable::ParentBus(path));
        buses.push_back(std::move(bus));
    }
}

void AudioSystem::OpenDevice()
{
    std::string why;
    if (auto device = SdlMixerAudioBackend::Open(contentRoot, why)) {
        SetBackend(std::move(device));
        Log::Info("Audio: " + backend->Describe());
    } else {
        Log::Warning("Audio: no audio device (" + why + "); the game runs silent, its calls are recorded instead");
    }
}

// Voices are closed on the old backend because the new one doesn't know their ids. The instances
// keep their states and times but stay silent until they are started again. A null value leaves
// the present backend in place.
void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> value)
{
    if (!value) return;
    for (Instance& instance : instances) {
        if (instance.alive) CloseVoice(instance);
    }
    backend = std::move(value);
}

// Answers null for id 0, for a slot outside the array, for a free slot and for an id from an
// earlier generation. The handle functions below rely on this to do nothing for inert handles.
AudioSystem::Instance* AudioSystem::Find(std::uint64_t id)
{
    const std::uint64_t slot = (id & 0xffffffffu);
    if (slot == 0 || slot > instances.size()) return nullptr;
    Instance& instance = instances[slot - 1];
    return instance.alive && instance.generation == (id >> 32) ? &instance : nullptr;
}

const AudioSystem::Instance* AudioSystem::Find(std::uint64_t id) const
{
    return const_cast<AudioSystem*>(this)->Find(id);
}

int AudioSystem::BusIndex(std::string_view path) const
{
    for (std::size_t i = 0; i < buses.size(); ++i) {
        if (buses[i].path == path) return static_cast<int>(i);
    }
    return -1;
}

// Takes a snapshot of the instance as it is now, so callers choose by their order whether the old
// or the new values are recorded. The instance must be an element of the array, since its slot is
// worked out from its address.
void AudioSystem::Record(AudioCall::Kind kind, const Instance* instance, std::string_view path) const
{
    AudioCall call;
    call.kind = kind;
    call.frame = Time::FrameCount();
    call.time = Time::UnscaledTime();
    if (instance) {
        const std::uint32_t slot = static_cast<std::uint32_t>(instance - instances.data());
        call.instance = MakeId(slot, instance->generation);
        call.path = instance->path;
        call.attachedObject = instance->attachedName;
        call.position = instance->position;
        call.volume = instance->volume;
        call.mapped = instance->description != nullptr;
        if (instance->description) {
            call.bus = instance->description->bus;
            const auto& parameters = instance->description->parameters;
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                call.parameters.emplace_back(parameters[i].name, instance->parameters[i]);
            }
        }
    } else {
        call.path = std::string(path);
    }
    backend->Record(call);
}

EventInstance AudioSystem::Create(std::string_view path, const AudioEventDescription* description)
{
    // The limit counts live instances, including stopped ones nobody has released. The error is
    // logged once in the system's lifetime; later refusals are quiet.
    if (liveCount >= kMaxInstances) {
        if (!warnedFull) Log::Error("Audio: " + std::to_string(kMaxInstances) + " event instances alive; '"
                                    + std::string(path) + "' and later creations are inert (instances not released?)");
        warnedFull = true;
        return {};
    }
    std::uint32_t slot;
    // Reuses the most recently freed slot before growing the array. Growing can move the
    // instances, which is why callers look theirs up by id after this call.
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(instances.size());
        instances.emplace_back();
    }
    Instance& instance = instances[slot];
    const std::uint32_t generation = instance.generation;
    // Resets the fields the previous occupant left behind, while the generation is carried across
    // so that its old handles stay stale.
    instance = Instance{};
    instance.generation = generation;
    instance.alive = true;
    instance.description = description;
    instance.path = std::string(path);
    if (description) {
        for (const auto& parameter : description->parameters) instance.parameters.push_back(parameter.defaultValue);
        // An unknown bus gives -1, which becomes index 0, the first bus in the list.
        instance.bus = std::max(0, BusIndex(description->bus));
    }
    ++liveCount;
    return EventInstance(MakeId(slot, generation));
}

// Shared by CreateInstance and the one-shots, so each can write its own kind of record. An
// unmapped path still gets an instance, which has no description and therefore no gain. The set of
// unmapped paths stops growing at kMaxEvents, so generated names can't fill memory.
EventInstance AudioSystem::CreateUnrecorded(std::string_view path)
{
    if (path.empty() || path.size() > AudioEventTable::kMaxPathBytes) return {};
    const AudioEventDescription* description = table.Find(path);
    if (!description && unmapped.size() < AudioEventTable::kMaxEvents && unmapped.count(path) == 0) {
        unmapped.emplace(path);
    }
    return Create(path, description);
}

EventInstance AudioSystem::CreateInstance(std::string_view path)
{
    EventInstance handle = CreateUnrecorded(path);
    if (Instance* instance = Find(handle.Id())) Record(AudioCall::Kind::Create, instance);
    return handle;
}

void AudioSystem::PlayOneShot(std::string_view path, glm::vec3 position)
{
    EventInstance handle = CreateUnrecorded(path);
    Instance* instance = Find(handle.Id());
    if (!instance) return;
    instance->position = position;
    // Nobody receives the handle of a one-shot, so it is released from the start and Update frees
    // it once it has stopped.
    instance->released = true;
    Record(AudioCall::Kind::OneShot, instance);
    StartInstance(*instance);
}

void AudioSystem::PlayOneShotAttached(std::string_view path, GameObject* object)
{
    EventInstance handle = CreateUnrecorded(path);
    Instance* instance = Find(handle.Id());
    if (!instance) return;
    if (object) {
        instance->attached = object;
        instance->attachedName = object->Name();
        instance->position = object->GetTransform().Position();
    }
    instance->released = true;
    Record(AudioCall::Kind::OneShotAttached, instance);
    StartInstance(*instance);
}

// Builds a description for the file on first use and keeps it, so later calls with the same file
// and loop flag share it. The handle comes back unreleased: the caller has to release it, or the
// slot stays taken after the sound ends.
EventInstance AudioSystem::PlayFile(std::string_view file, bool loop, float volume)
{
    if (!AudioEventTable::IsSafeRelativeFile(file)) {
        Log::Error("Audio: refused sound file '" + std::string(file).substr(0, 200) + "' (not a plain path inside the content)");
        return {};
    }
    // The loop flag is part of the key because it lives in the shared description; the same file
    // played both ways needs two entries.
    std::string key = std::string(loop ? "loop:" : "once:") + std::string(file);
    auto it = fileEvents.find(key);
    if (it == fileEvents.end()) {
        AudioEventDescription description;
        description.path = "file:" + std::string(file);
        description.files.emplace_back(file);
        description.loop = loop;
        it = fileEvents.emplace(std::move(key), std::move(description)).first;
    }
    // Instances keep a pointer to this map value. Elements of a std::map don't move when others
    // are added, so the pointer stays good.
    EventInstance handle = Create(it->second.path, &it->second);
    if (Instance* instance = Find(handle.Id())) {
        if (std::isfinite(volume)) instance->volume = Clamp01(volume);
        Record(AudioCall::Kind::PlayFile, instance);
        StartInstance(*instance);
    }
    return handle;
}

AudioBus AudioSystem::GetBus(std::string_view path)
{
    const int index = BusIndex(path);
    return index < 0 ? AudioBus() : AudioBus(index);
}

void AudioSystem::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up)
{
    listenerPosition = position;
    // A vector of almost no length can't be normalized, so the previous direction is kept.
    if (glm::length(forward) > 1e-6f) listenerForward = glm::normalize(forward);
    if (glm::length(up) > 1e-6f) listenerUp = glm::normalize(up);
    AudioCall call;
    call.kind = AudioCall::Kind::Listener;
    call.frame = Time::FrameCount();
    call.time = Time::UnscaledTime();
    call.position = position;
    backend->Record(call);
}

// Starts or restarts from the beginning. The old voice is closed first because the new one uses
// the same id.
void AudioSystem::StartInstance(Instance& instance)
{
    CloseVoice(instance);
    instance.state = PlaybackState::STARTING;
    instance.elapsed = 0.0f;
    instance.stopElapsed = 0.0f;
    const AudioEventDescription* description = instance.description;
    float fileLength = 0.0f;
    if (description && !description->files.empty()) {
        const std::size_t count = description->files.size();
        // With a single file no random number is drawn, so such events don't shift the sequence of
        // picks under a fixed seed.
        const std::size_t pick = count == 1 ? 0 : random.Next() % count;
        const std::uint32_t slot = static_cast<std::uint32_t>(&instance - instances.data());
        fileLength = backend->OpenVoice(MakeId(slot, instance.generation), instance.path, description->files[pick],
                                        description->loop);
        // A negative length means the file can't play. The instance then has no voice but still
        // runs through its states.
        instance.voiceOpen = fileLength >= 0.0f;
    }
    // The event's own length wins over the file's. With neither known, as for an unmapped path,
    // the instance lasts 1 second, so code waiting for STOPPED still gets there.
    if (description && description->length > 0.0f) {
        instance.length = description->length;
    } else {
        instance.length = fileLength > 0.0f ? fileLength : 1.0f;
    }
}

// STOPPING is entered only with a release time above 0, so the fade code can read the description
// and divide by that time unchecked. A second fading stop doesn't restart the fade, while an
// immediate one cuts it short. A released instance stopped here is freed by the next Update.
void AudioSystem::StopInstance(Instance& instance, StopMode mode)
{
    if (instance.state == PlaybackState::STOPPED) return;
    const float release = instance.description ? instance.description->releaseTime : 0.0f;
    if (mode == StopMode::Immediate || release <= 0.0f) {
        instance.state = PlaybackState::STOPPED;
        CloseVoice(instance);
    } else if (instance.state != PlaybackState::STOPPING) {
        instance.state = PlaybackState::STOPPING;
        instance.stopElapsed = 0.0f;
    }
}

void AudioSystem::CloseVoice(Instance& instance)
{
    if (!instance.voiceOpen) return;
    const std::uint32_t slot = static_cast<std::uint32_t>(&instance - instances.data());
    backend->CloseVoice(MakeId(slot, instance.generation));
    instance.voiceOpen = false;
    instance.mixed = 0.0f;
}

// Closes the voice before raising the generation, since the backend knows the voice by the old id.
// The array itself isn't resized, so this can be called while looping over it.
void AudioSystem::Free(Instance& instance)
{
    CloseVoice(instance);
    instance.alive = false;
    instance.attached.Reset();
    ++instance.generation;
    freeSlots.push_back(static_cast<std::uint32_t>(&instance - instances.data()));
    --liveCount;
}

// Uses the bus gains as last computed, so Update calls it after the bus pass.
float AudioSystem::InstanceGain(const Instance& instance) const
{
    const AudioEventDescription* description = instance.description;
    if (!description) return 0.0f;
    float gain = instance.volume * description->volume;
    for (std::size_t i = 0; i < description->parameters.size(); ++i) {
        if (description->parameters[i].drives == AudioParameterDescription::Drives::Volume) gain *= instance.parameters[i];
    }
    gain *= buses[static_cast<std::size_t>(instance.bus)].gain;
    if (description->is3D) {
        const float distance = glm::length(instance.position - listenerPosition);
        const float span = description->maxDistance - description->minDistance;
        // Full gain up to minDistance, falling in a straight line to 0 at maxDistance. With 2 and
        // 10, a source 4 away gets 1 - 2/8 = 0.75.
        gain *= Clamp01(1.0f - (distance - description->minDistance) / span);
    }
    if (instance.state == PlaybackState::STOPPING) {
        gain *= Clamp01(1.0f - instance.stopElapsed / description->releaseTime);
    }
    return gain;
}

void AudioSystem::Update(float deltaTime)
{
    // A bad frame time counts as 0: nothing advances, but positions and gains are still refreshed.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    // States first, so snapshots that end this frame no longer colour the buses.
    for (Instance& instance : instances) {
        if (!instance.alive) continue;
        if (instance.attached) instance.position = instance.attached->GetTransform().Position();
        switch (instance.state) {
        case PlaybackState::STARTING:
            // No time is added in this step, so playing time counts from the following update.
            instance.state = PlaybackState::PLAYING;
            break;
        case PlaybackState::PLAYING:
        case PlaybackState::SUSTAINING:
            instance.elapsed += deltaTime;
            // Looping events never end by themselves. With a length of 1, an elapsed time of
            // 0.99995 already ends the sound, thanks to the slack.
            if (!(instance.description && instance.description->loop) && instance.elapsed + kTimeSlack >= instance.length) {
                instance.state = PlaybackState::STOPPED;
                CloseVoice(instance);
            }
            break;
        case PlaybackState::STOPPING:
            instance.stopElapsed += deltaTime;
            if (instance.stopElapsed + kTimeSlack >= instance.description->releaseTime) {
                instance.state = PlaybackState::STOPPED;
                CloseVoice(instance);
            }
            break;
        case PlaybackState::STOPPED:
            break;
        }
        if (instance.state == PlaybackState::STOPPED && instance.released) Free(instance);
    }
    std::vector<float>& factors = busFactors;
    factors.assign(buses.size(), 1.0f);
    for (const Instance& instance : instances) {
        if (!instance.alive || !instance.description || instance.state == PlaybackState::STOPPED) continue;
        if (instance.description->busFactors.empty()) continue;
        const float ramp = instance.state == PlaybackState::STOPPING
            ? Clamp01(1.0f - instance.stopElapsed / instance.description->releaseTime) : 1.0f;
        for (const auto& [bus, factor] : instance.description->busFactors) {
            const int index = BusIndex(bus);
            // The ramp moves the factor back towards 1 as the snapshot fades. A factor of 0.5 at
            // ramp 0.25 gives 1 - 0.5 x 0.25 = 0.875. Several snapshots on one bus multiply.
            if (index >= 0) factors[index] *= 1.0f + (factor - 1.0f) * ramp;
        }
    }
    // Parents come before their children in the list.
    for (std::size_t i = 0; i < buses.size(); ++i) {
        // The parent's gain is already this frame's value. A root at 0.8 with a child at 0.5 gives
        // the child 0.4, before snapshots.
        const float parent = buses[i].parent >= 0 ? buses[buses[i].parent].gain : 1.0f;
        buses[i].gain = parent * buses[i].volume * factors[i];
    }
    const glm::vec3 right = glm::cross(listenerUp, listenerForward);
    for (Instance& instance : instances) {
        if (!instance.alive || !instance.voiceOpen) continue;
        instance.mixed = InstanceGain(instance);
        float angle = 0.0f;
        if (instance.description->is3D) {
            const glm::vec3 offset = instance.position - listenerPosition;
            if (glm::length(offset) > 1e-4f) {
                angle = glm::degrees(std::atan2(glm::dot(offset, right), glm::dot(offset, listenerForward)));
                // atan2 gives -180 to 180 degrees, while the backend counts clockwise from ahead.
                // A source directly to the left comes out as -90 and is passed as 270. One at the
                // listener's own position keeps angle 0.
                if (angle < 0.0f) angle += 360.0f;
            }
        }
        const std::uint32_t slot = static_cast<std::uint32_t>(&instance - instances.data());
        backend->MixVoice(MakeId(slot, instance.generation), instance.mixed, angle);
    }
}

float AudioSystem::MixedVolume(const EventInstance& handle) const
{
    const Instance* instance = Find(handle.Id());
    return instance && instance->voiceOpen ? instance->mixed : 0.0f;
}

// What the handles call.


bool AudioSystem::HasInstance(std::uint64_t id) const { return Find(id) != nullptr; }

void AudioSystem::InstanceStart(std::uint64_t id)
{
    Instance* instance = Find(id);
    if (!instance) return;
    Record(AudioCall::Kind::Start, instance);
    StartInstance(*instance);
}

void AudioSystem::InstanceStop(std::uint64_t id, StopMode mode)
{
    Instance* instance = Find(id);
    if (!instance) return;
    Record(mode == StopMode::Immediate ? AudioCall::Kind::Stop : AudioCall::Kind::StopFadeOut, instance);
    StopInstance(*instance, mode);
}

float AudioSystem::InstanceVolume(std::uint64_t id) const
{
    const Instance* instance = Find(id);
    return instance ? instance->volume : 0.0f;
}

void AudioSystem::InstanceSetVolume(std::uint64_t id, float volume)
{
    Instance* instance = Find(id);
    if (!instance || !std::isfinite(volume)) return;
    instance->volume = Clamp01(volume);
    Record(AudioCall::Kind::Volume, instance);
}

// Changes and records nothing when it returns false, whether for an inert handle, an unmapped
// event, an unknown name or a non-finite value.
bool AudioSystem::InstanceSetParameter(std::uint64_t id, std::string_view name, float value)
{
    Instance* instance = Find(id);
    if (!instance || !instance->description || !std::isfinite(value)) return false;
    const auto& parameters = instance->description->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            instance->parameters[i] = std::clamp(value, parameters[i].minimum, parameters[i].maximum);
            Record(AudioCall::Kind::Parameter, instance);
            return true;
        }
    }
    return false;
}

// Leaves the output value untouched when it returns false.
bool AudioSystem::InstanceParameter(std::uint64_t id, std::string_view name, float& value) const
{
    const Instance* instance = Find(id);
    if (!instance || !instance->description) return false;
    const auto& parameters = instance->description->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            value = instance->parameters[i];
            return true;
        }
    }
    return false;
}

void AudioSystem::InstanceSetPosition(std::uint64_t id, glm::vec3 position)
{
    Instance* instance = Find(id);
    if (!instance || !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    instance->position = position;
    Record(AudioCall::Kind::Position, instance);
}

glm::vec3 AudioSystem::InstancePosition(std::uint64_t id) const
{
    const Instance* instance = Find(id);
    return instance ? instance->position : glm::vec3(0.0f);
}

PlaybackState AudioSystem::InstanceState(std::uint64_t id) const
{
    const Instance* instance = Find(id);
    return instance ? instance->state : PlaybackState::STOPPED;
}

// An instance that is still sounding is only marked, and Update frees it when it stops. Recording
// comes before Free, which changes the generation and so the id. A second release does nothing.
void AudioSystem::InstanceRelease(std::uint64_t id)
{
    Instance* instance = Find(id);
    if (!instance || instance->released) return;
    instance->released = true;
    Record(AudioCall::Kind::Release, instance);
    if (instance->state == PlaybackState::STOPPED) Free(*instance);
}

std::string AudioSystem::InstancePath(std::uint64_t id) const
{
    const Instance* instance = Find(id);
    return instance ? instance->path : std::string();
}

float AudioSystem::BusVolume(int index) const
{
    return index >= 0 && index < static_cast<int>(buses.size()) ? buses[index].volume : 0.0f;
}

std::string AudioSystem::BusPath(int index) const
{
    return index >= 0 && index < static_cast<int>(buses.size()) ? buses[index].path : std::string();
}

// Stores the volume and records it; the gain of this bus and its children follows at the next
// Update.
void AudioSystem::SetBusVolume(int index, float volume)
{
    if (index < 0 || index >= static_cast<int>(buses.size()) || !std::isfinite(volume)) return;
    buses[index].volume = Clamp01(volume);
    AudioCall call;
    call.kind = AudioCall::Kind::BusVolume;
    call.frame = Time::FrameCount();
    call.time = Time::UnscaledTime();
    call.bus = call.path = buses[index].path;
    call.volume = buses[index].volume;
    backend->Record(call);
}

} // namespace Brasswick::Engine
