#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "framework/sound/FmodEventInstance.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// The hub's long sounds: the ship's ambience and the hub music tracks, made when the registry
// wakes, with no owner to follow. Sounds the catalogue does not have stay silent, named in one
// warning.
class StarholdSoundLibrary : public Brasswick::GameSystems::AssetLibrary<StarholdSoundLibrary> {
public:
    Brasswick::Sound::FmodEventInstance ambGeneral;
    Brasswick::Sound::FmodEventInstance musicHub;
    Brasswick::Sound::FmodEventInstance musicHub2;
    Brasswick::Sound::FmodEventInstance musicHub3;
    Brasswick::Sound::FmodEventInstance musicIntro;

    // The main camera's object of the first 3D view found, which two-dimensional one-shots are
    // attached to; null without a view or camera.
    static Brasswick::Engine::GameObject* attached();

protected:
    void Initialize() override;
};

} // namespace Cindral::Hub
