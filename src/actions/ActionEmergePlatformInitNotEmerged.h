#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Actions {

// Takes what a sunk platform carries out of play: units inactive, objects disabled, cognition
// sources inactive, enemy props disabled (a node may be several of these). Queues no steps.
class ActionEmergePlatformInitNotEmerged : public Blackbox::Actions::ActionItem<Entities::EmergePlatform*> {
public:
    explicit ActionEmergePlatformInitNotEmerged(Entities::EmergePlatform* platform) : ActionItem(platform) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
