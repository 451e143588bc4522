#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::UI {

class UIWindowSoundtrack;

// One track of the soundtrack window: its button plays or stops it, its icon shows play or
// stop. Playing stops every other track first (each fading out over half a second) and starts
// this one at once; a track that reaches its end shows play again within a frame. The event
// is made once, in Setup, and only ever stopped.
// Scene fields: "fmodEvent" (the track's sound event), "icon" (path of its icon image below the
// track, "Icon"; one naming no image fails the load). A button on the track's object runs
// BtnPlayStop.
class UIWindowSoundtrackMusic : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeOut = 0.5f;

    std::string fmodEvent;
    UIWindowSoundtrack* window = nullptr;
    bool isPlaying = false;

    UIWindowSoundtrackMusic();
    ~UIWindowSoundtrackMusic() override;

    void Setup(UIWindowSoundtrack* owner);
    void Play();
    void Stop();
    void Refresh();
    void BeforeOpen();
    void BtnPlayStop();
    Brasswick::Sound::FmodEventInstance* Event() const { return evtInstance.get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Update() override;

private:
    std::string iconPath;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> evtInstance;
};

} // namespace Cindral::Dungeon::UI
