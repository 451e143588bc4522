#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Effects {

// The star-god's wall of fire: an effect that carries two looping sounds (the wave's own and its
// 2D reverb) which follow it from the moment it plays until it is destroyed; a sound never set
// is skipped.
class VFXOrrivaxFireWave : public VFX {
public:
    static constexpr float kSoundFadeOut = 0.5f;

    VFXOrrivaxFireWave();
    ~VFXOrrivaxFireWave() override;

    // The two loops, attached to the effect; they start when it plays (at once when it already
    // does) and replace any set before.
    void SetFmodEvents(const std::string& fmodEvent, const std::string& fmodEventReverb);
    // The loops start (the wave's own, then its reverb), then the effect plays.
    void Play() override;
    // The effect goes, then its loops stop with a 0.5 s fade.
    void Destroy() override;

    const std::string& GetFmodEvent() const { return fmodEventPath; }
    const std::string& GetFmodEventReverb() const { return fmodEventReverbPath; }
    // The loops, none before SetFmodEvents.
    Brasswick::Sound::FmodEventInstance* GetSound() const { return sound.get(); }
    Brasswick::Sound::FmodEventInstance* GetSoundReverb() const { return soundReverb.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartSounds();
    void FadeOutSounds();

    Entities::ComponentFmodAttachable fmodAttachable{this};
    std::string fmodEventPath;
    std::string fmodEventReverbPath;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sound;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> soundReverb;
};

} // namespace Cindral::Dungeon::Effects
