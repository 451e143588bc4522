#pragma once

#include "platform/scene/ObjectRef.h"

namespace Brasswick::Sound {
class SoundLibrary;
}

namespace Cindral::Dungeon::Effects {

// One holder's share of the data-net snapshot. An effect (or the data-net view) that plays
// under the snapshot keeps one: Hold takes a hold on the mission's sound registry, Release gives
// it back once, and destroying a token still holding releases it with the fade it was given.
// A release reaches only the registry it held on: a registry woken since never loses a hold
// it did not give. Not copied: each token is one hold.
class VFXLumivellSnapshotHold {
public:
    VFXLumivellSnapshotHold() = default;
    ~VFXLumivellSnapshotHold();
    VFXLumivellSnapshotHold(const VFXLumivellSnapshotHold&) = delete;
    VFXLumivellSnapshotHold& operator=(const VFXLumivellSnapshotHold&) = delete;

    // Takes one hold on the current sound registry; nothing while already holding or without
    // a registry. The fade-out is the one a release at destruction uses.
    void Hold(float fadeIn, float fadeOut);
    // Gives the hold back with the fade; nothing when not holding.
    void Release(float fadeOut);
    void Release() { Release(fadeOut); }
    bool IsHeld() const { return held; }

private:
    Brasswick::Engine::ObjectRef<Brasswick::Sound::SoundLibrary> library;
    float fadeOut = 0.0f;
    bool held = false;
};

} // namespace Cindral::Dungeon::Effects
