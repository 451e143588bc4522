#pragma once

#include "blackbox/ActionItem.h"

#include <optional>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Brings a knocked-out unit back: it blocks its cells again (with a rescan) and rises with the
// given health, else half its maximum (1 up to the maximum), counting the revival. Shown by the
// reanimation sound, the revival of the revivable renderers it has, the reanimation marker
// hidden, the reanimation animation played to its end, 2 s, the normal life bar and the
// turn-order refresh.
class ActionINodeDestroyableRevive : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableRevive(Entities::INodeDestroyable* unit, std::optional<int> overrideLife)
        : ActionItem(unit), overrideLife(overrideLife)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

    static constexpr const char* SOUND = "event:/SFX/M_Vexil_Reanimate_2D";
    static constexpr float WAIT = 2.0f;

    const std::optional<int> overrideLife;
};

} // namespace Cindral::Dungeon::Actions
