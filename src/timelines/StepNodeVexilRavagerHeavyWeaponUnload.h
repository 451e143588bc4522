#pragma once

#include "timelines/StepNodeVexilGunWeapon.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Timelines {

// Puts the heavy gun platform's weapon out: its gun material part's glow fades and its charge effects stop.
class StepNodeVexilRavagerHeavyWeaponUnload : public StepNodeVexilGunWeapon {
public:
    explicit StepNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* node);

protected:
    Entities::NodeRendererMaterialVexilGun* FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const override;
};

} // namespace Cindral::Dungeon::Timelines
