#pragma once

#include "timelines/StepNodeWeaponDisable.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessNerrow;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Puts out the weapon glow on the deathless one's model (its material part's DisableWeapon); done at
// once, the glow tweens on. A unit gone, without a renderer or without the part: one error, done
// the frame after.
class StepNodeVexilDeathlessNerrowWeaponDisable : public StepNodeWeaponDisable {
public:
    explicit StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node);

protected:
    bool DisableWeapon(Brasswick::Rendering::NodeRenderer3D& renderer) override;
};

} // namespace Cindral::Dungeon::Timelines
