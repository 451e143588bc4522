#pragma once

#include "actions/ActionINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// Takes each clamped damage value of the hit from the unit's life pool of that type at once,
// so what follows the hit reads the life it left; a unit of the player's side shows its life bar
// (and keeps it shown) and refreshes its portrait. A unit without life is left alone with an
// error naming it.
class ActionINodeDestroyableHurtInit : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableHurtInit(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Actions
