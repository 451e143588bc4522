#pragma once

#include "timelines/StepNodeVexilGunWeapon.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Timelines {

// Lights the gun platform's weapon: its gun material part glows up and plays its charge effects.
class StepNodeVexilRavagerWeaponLoad : public StepNodeVexilGunWeapon {
public:
    explicit StepNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* node);

protected:
    Entities::NodeRendererMaterialVexilGun* FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const override;
};

} // namespace Cindral::Dungeon::Timelines
