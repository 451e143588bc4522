#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "entities/NodeConfig.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// The unit's flinch for a hit: blood at the aimed point (away from the source), the hurt sound
// of the turret and the fireballs, and the hurt or death trigger, not waited for.
class ActionINodeDestroyableHurt : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableHurt(Entities::INodeDestroyable* unit, Entities::NodeConfig::TRIGGER trigger,
                               std::shared_ptr<const Grids::IHitInfo> hitInfo);

    void ManageSteps() override;

private:
    Entities::NodeConfig::TRIGGER trigger;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Actions
