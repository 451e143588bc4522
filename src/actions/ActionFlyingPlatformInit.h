#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Actions {

// Takes up a flying platform where it stands: its cells found and rescanned on every grid, every
// node below its deck (inactive ones too) carried by it, and its next route drawn.
class ActionFlyingPlatformInit : public Blackbox::Actions::ActionItem<Entities::FlyingPlatform*> {
public:
    explicit ActionFlyingPlatformInit(Entities::FlyingPlatform* platform) : ActionItem(platform) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
