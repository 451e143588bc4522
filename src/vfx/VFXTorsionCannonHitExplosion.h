#pragma once

#include "vfx/VFX.h"

#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Dungeon::Effects {

// The torsion cannon's hit explosion: it swells from a tenth of its size in 0.1 s as it plays,
// and after its duration shrinks to nothing over 0.5 s before it ends.
class VFXTorsionCannonHitExplosion : public VFX {
public:
    void Play() override;
    void DefineEnd() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Brasswick::Engine::Tween> swell;
    std::shared_ptr<Brasswick::Engine::Tween> shrink;
};

} // namespace Cindral::Dungeon::Effects
