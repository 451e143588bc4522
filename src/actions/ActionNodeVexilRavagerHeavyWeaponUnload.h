#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Actions {

// The heavy gun platform has fired: its weapon is unloaded at once, and its unload step fades the weapon
// glow on the default lane. Nothing without a unit.
class ActionNodeVexilRavagerHeavyWeaponUnload : public Blackbox::Actions::ActionItem<Entities::NodeVexilRavagerHeavy*> {
public:
    explicit ActionNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* node) : ActionItem(node) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
