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

// The start of a hit's presentation on the unit: the wait for the blow's event (none for
// `None`), the camera shake, the hurt screen effect of the unit's side and, for a hit that
// landed, the impact at the aimed point.
class ActionINodeDestroyableHurtBegin : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableHurtBegin(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                    Entities::NodeConfig::EVENT eventName);

    void ManageSteps() override;

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Entities::NodeConfig::EVENT eventName;
};

} // namespace Cindral::Dungeon::Actions
