#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Actions {

// The gun platform loads its weapon: the weapon is loaded at once, and its load step lights
// the weapon glow on the default lane. Nothing without a unit.
class ActionNodeVexilRavagerWeaponLoad : public Blackbox::Actions::ActionItem<Entities::NodeVexilRavager*> {
public:
    explicit ActionNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* node) : ActionItem(node) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
