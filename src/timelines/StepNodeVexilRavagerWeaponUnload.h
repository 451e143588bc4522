#pragma once

#include "timelines/StepNodeVexilGunWeapon.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Timelines {

// Puts the gun platform's weapon out: its gun material part's glow fades and its charge effects stop.
class StepNodeVexilRavagerWeaponUnload : public StepNodeVexilGunWeapon {
public:
    explicit StepNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* node);

protected:
    Entities::NodeRendererMaterialVexilGun* FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const override;
};

} // namespace Cindral::Dungeon::Timelines
