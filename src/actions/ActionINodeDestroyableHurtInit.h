#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// Takes each clamped damage value of the hit from the unit's life pool of that type at once,
// so what follows the hit reads the life it left. Noted as "ActionINodeDestroyableHurtInit
// <unit>"; the player's health bar and character panel come with the unit actions work.
class ActionINodeDestroyableHurtInit : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableHurtInit(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Actions
