#pragma once

#include "timelines/StepNodeVexilGunWeapon.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Timelines {

// Lights the heavy gun platform's weapon: its gun material part glows up and plays its charge effects.
class StepNodeVexilRavagerHeavyWeaponLoad : public StepNodeVexilGunWeapon {
public:
    explicit StepNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* node);

protected:
    Entities::NodeRendererMaterialVexilGun* FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const override;
};

} // namespace Cindral::Dungeon::Timelines
