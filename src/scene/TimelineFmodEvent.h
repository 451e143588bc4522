#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Scene {

// Switched on by a cinematic timeline: the first enable makes the sound instance of
// "musicEvent" and keeps it; every enable starts it again at once. Switching the object off
// lets it play on; destroying the object fades it out over 2 s.
class TimelineFmodEvent : public Brasswick::Engine::Component {
public:
    static constexpr float STOP_FADE = 2.0f;

    std::string musicEvent;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> evtInstance;

    TimelineFmodEvent();
    ~TimelineFmodEvent() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Cindral::Scene
