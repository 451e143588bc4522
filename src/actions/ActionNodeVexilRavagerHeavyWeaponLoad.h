#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Actions {

// The heavy gun platform loads its weapon: the weapon is loaded at once, and its load step lights
// the weapon glow on the default lane. Nothing without a unit.
class ActionNodeVexilRavagerHeavyWeaponLoad : public Blackbox::Actions::ActionItem<Entities::NodeVexilRavagerHeavy*> {
public:
    explicit ActionNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* node) : ActionItem(node) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
