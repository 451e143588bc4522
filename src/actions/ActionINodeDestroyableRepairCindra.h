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

// Heals each life pool of the unit by the hit's clamped values at once. Noted as
// "ActionINodeDestroyableRepairCindra <unit>"; the healed amount, the life bar and the repair
// event come with the unit actions work.
class ActionINodeDestroyableRepairCindra : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableRepairCindra(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Actions
