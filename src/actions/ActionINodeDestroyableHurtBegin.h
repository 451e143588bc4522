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

// The start of a hit's presentation on the unit. Noted as "ActionINodeDestroyableHurtBegin
// <unit> <event>"; the wait for the event, the camera shake, the hurt screen effect and the
// impact come with the unit actions work.
class ActionINodeDestroyableHurtBegin : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableHurtBegin(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                    Entities::NodeConfig::EVENT eventName);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Entities::NodeConfig::EVENT eventName;
};

} // namespace Cindral::Dungeon::Actions
