#pragma once

#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactory.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Selects the unit at the start of its control, chosen when it is added: the player's selection
// (ActionINodeControllableSelectMe) for a unit of a side the player controls, else the AI's,
// which does nothing. Its own operations never run.
class ActionINodeControllableSelect : public Blackbox::Actions::ActionItem<Entities::INodeControllable*>,
                                      public Blackbox::Actions::IActionFactory {
public:
    explicit ActionINodeControllableSelect(Entities::INodeControllable* unit) : ActionItem(unit) {}

    std::shared_ptr<Blackbox::Actions::Action> GetAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
