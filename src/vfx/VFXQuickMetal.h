#pragma once

#include "vfx/VFX.h"
#include "vfx/VFXLumivellSnapshotHold.h"

namespace Cindral::Dungeon::Effects {

// The quick-metal blocks rising: it holds the data-net sound snapshot (2 s fade-in) from the
// moment it plays until it is destroyed (2 s fade-out). Its hold is its own share: another
// holder's release never cuts it, and its release never cuts another's.
class VFXQuickMetal : public VFX {
public:
    static constexpr float kSnapshotFade = 2.0f;

    void Play() override;
    void Destroy() override;

    bool HoldsSnapshot() const { return snapshot.IsHeld(); }

private:
    // Released at the latest with the component, should its object go without Destroy.
    VFXLumivellSnapshotHold snapshot;
};

} // namespace Cindral::Dungeon::Effects
