#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Actions {

// At the battle's start a platform that has not risen goes underground at once, 20 below its
// place, with every collider under it off; a risen one is left as it is.
class ActionEmergePlatformOnBattleInizialized : public Blackbox::Actions::ActionItem<Entities::EmergePlatform*> {
public:
    explicit ActionEmergePlatformOnBattleInizialized(Entities::EmergePlatform* platform) : ActionItem(platform) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
