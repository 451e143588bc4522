#pragma once

#include "blackbox/ActionItem.h"
#include "entities/NodeConfig.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// The unit's hurt or death animation for a hit. Noted as "ActionINodeDestroyableHurt <unit>
// <trigger>"; the blood, the hurt sounds and the trigger itself come with the unit actions work.
class ActionINodeDestroyableHurt : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableHurt(Entities::INodeDestroyable* unit, Entities::NodeConfig::TRIGGER trigger,
                               std::shared_ptr<const Grids::IHitInfo> hitInfo);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    Entities::NodeConfig::TRIGGER trigger;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Actions
