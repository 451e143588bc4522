#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Actions {

// Takes up an emerging platform where it stands: its cells found at its place, and every node
// below its deck (inactive ones too) carried by it. Queues no steps.
class ActionEmergePlatformInit : public Blackbox::Actions::ActionItem<Entities::EmergePlatform*> {
public:
    explicit ActionEmergePlatformInit(Entities::EmergePlatform* platform) : ActionItem(platform) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
