#pragma once

#include "framework/sound/FmodParameterInstance.h"
#include "platform/audio/EventInstance.h"
#include "platform/audio/PlaybackState.h"

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Tween;
}

namespace Brasswick::Sound {

class FmodUpdateSubscription;
class IFmodAttachable;

// A long-lived sound (music, ambience, a loop on a unit, a snapshot): one event instance that
// starts and stops with a volume fade, takes named parameters at once or over time, and
// follows an owner's position. It never fails loudly: for a path the sound catalogue does not
// know (or with no catalogue or no audio system) it warns once and every call does nothing;
// it then reads as stopped. It owns its instance and releases it when destroyed. Not copied
// or moved: its tweens and its owner's update point at it.
class FmodEventInstance {
public:
    explicit FmodEventInstance(std::string eventPath, IFmodAttachable* fmodAttachable = nullptr);
    // An empty wrapper with no event yet (every call does nothing), for holders that make
    // their sounds later, once an audio system exists: see Create.
    FmodEventInstance();
    // Destroyed during a fading Stop, the event still stops, with the audio's own fade-out:
    // the fade dies with the wrapper and a released loop would otherwise play on for good.
    ~FmodEventInstance();
    FmodEventInstance(const FmodEventInstance&) = delete;
    FmodEventInstance& operator=(const FmodEventInstance&) = delete;

    // Starts from the beginning; a fade of 0 or less plays at full volume at once, otherwise
    // the volume goes from 0 to 1 over it. Kills a fading Stop, so that stop never lands.
    void Start(float fadeDuration);
    // A fade of 0 or less cuts at once; otherwise the volume goes to 0 over it and the event
    // then stops letting the audio fade it out.
    void Stop(float fadeDuration);
    // At once for a duration of 0 or less, straight on the event (the cached parameter object
    // is neither used nor updated); otherwise tweened through GetParameter.
    void SetParameter(std::string_view name, float value, float duration);
    // The cached parameter of that name, made on first use.
    FmodParameterInstance& GetParameter(const std::string& name);
    void SetPosition(glm::vec3 position);

    bool IsPlaying() const;
    bool IsStarting() const;
    Engine::PlaybackState GetPlaybackState() const;
    const std::string& GetEventPath() const { return eventPath; }

    // Makes the event of `eventPath` as the constructor does (letting go of any event held
    // before), but quietly: false when it cannot be made, so a holder that makes many can
    // name the failures in one warning.
    bool Create(std::string eventPath, IFmodAttachable* fmodAttachable = nullptr);

    // False for a wrapper whose event could not be made.
    bool IsValid() const { return eventInstance.has_value(); }
    // True while it follows an owner that still lives.
    bool IsFollowing() const;
    // The volume last applied (0..1).
    float Volume() const { return volume; }

private:
    // Why the event could not be made, or empty (also when the audio system said why).
    std::string Open(std::string path, IFmodAttachable* owner);
    void Close();
    void ApplyVolume();
    void TweenVolume(float end, float duration, std::function<void()> onComplete);

    std::string eventPath;
    std::optional<Engine::EventInstance> eventInstance;
    std::map<std::string, FmodParameterInstance, std::less<>> parameters;
    float volume = 0.0f;
    std::shared_ptr<Engine::Tween> twnVolume;
    std::unique_ptr<FmodUpdateSubscription> fmodAttachable;
    // Set while a fading Stop has not yet stopped the event.
    bool stopPending = false;
};

} // namespace Brasswick::Sound
