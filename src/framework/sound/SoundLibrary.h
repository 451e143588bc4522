#pragma once

#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/Component.h"

namespace Brasswick::Sound {

// The mission's sound registry; one instance, set while its object lives. Its wrappers are
// made with the component, so an audio system must exist by then.
class SoundLibrary : public Engine::Component {
public:
    ~SoundLibrary() override;

    static SoundLibrary* Instance() { return instance; }

    FmodEventInstance M_Amb_EnterLumivell{"event:/Amb/M_Amb_EnterLumivell"};
    FmodEventInstance lumivellSnapshot{"snapshot:/Lumivell"};
    FmodEventInstance sfxChangeAwakeningLevel{"event:/SFX/ChangeAwakeningLevel"};
    FmodEventInstance ambiance{"event:/Amb/Ambiance"};
    FmodEventInstance musicPreparationFight1{"event:/Music/PreparationFight1"};
    FmodEventInstance musicPreparationFight2{"event:/Music/PreparationFight2"};

    void StopAmbiance(float fadeOut) { ambiance.Stop(fadeOut); }
    // Both pre-battle tracks, with a 3 s fade.
    void StopMusicPreparationFight();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    static inline SoundLibrary* instance = nullptr;
};

} // namespace Brasswick::Sound
