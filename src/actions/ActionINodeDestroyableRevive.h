#pragma once

#include "blackbox/ActionItem.h"

#include <optional>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Brings a knocked-out unit back with the given health, else half its maximum (at least 1),
// counting the revival; queues the normal life bar and the turn-order refresh. Noted as
// "ActionINodeDestroyableRevive <unit> <health>"; its sound, look and animation come with the
// unit actions work.
class ActionINodeDestroyableRevive : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableRevive(Entities::INodeDestroyable* unit, std::optional<int> life)
        : ActionItem(unit), life(life)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::optional<int> life;
};

} // namespace Cindral::Dungeon::Actions
