#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::UI {

// An ending's music cue: the music starts each time its object is switched on (one instance,
// restarted) and fades out over 2 s when the cue goes with its scene.
// Scene fields: "musicEvent" (sound event path).
class UIEndingMusicTimeline : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeOut = 2.0f;

    std::string musicEvent;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> evtInstance;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
