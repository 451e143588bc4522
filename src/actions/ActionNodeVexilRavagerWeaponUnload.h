#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Actions {

// The gun platform has fired: its weapon is unloaded at once, and its unload step fades the weapon
// glow on the default lane. Nothing without a unit.
class ActionNodeVexilRavagerWeaponUnload : public Blackbox::Actions::ActionItem<Entities::NodeVexilRavager*> {
public:
    explicit ActionNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* node) : ActionItem(node) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
