#pragma once

#include "actions/IActionNodeForgewrightAttack.h"
#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Actions {

// The base of the commanders' weapon attacks: the attacker is its item, and it knows the slot
// the weapon is in. An attack changes no state and, here, queues no steps of its own.
class ActionNodeForgewrightAttack : public Blackbox::Actions::ActionItem<Entities::INode*>,
                                    public virtual IActionNodeForgewrightAttack {
public:
    // No attacker yet: the form a skill's attack template makes.
    ActionNodeForgewrightAttack() : ActionItem(nullptr) {}

    void ManageGameEffects() override {}
    void ManageSteps() override {}

    IActionNodeForgewrightAttack& SetSlot(Hub::SLOT value) override
    {
        slot = value;
        return *this;
    }
    Hub::SLOT GetSlot() const override { return slot; }

private:
    Hub::SLOT slot = Hub::SLOT::NONE;
};

} // namespace Cindral::Dungeon::Actions
