#pragma once

#include "vfx/VFXStretchedBeam.h"

#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Dungeon::Effects {

// The Thalvern staff's beam, stretched along Y (8.526 long). Its shrinking end (which nothing
// in the game calls; a clip may): it narrows to (0.1, 1, 0.1) over 1 s and switches off, its
// emission stops, and it ends 1.5 s after.
class VFXThalvernBeam : public VFXStretchedBeam {
public:
    VFXThalvernBeam() : VFXStretchedBeam(1, 8.526f) {}

    void ProjectileEnd() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Brasswick::Engine::Tween> shrink;
};

} // namespace Cindral::Dungeon::Effects
