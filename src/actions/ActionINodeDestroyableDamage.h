#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// The feedback of a hit whose damage is already applied: damage text, spoken reactions and
// life bars, and the damaged event. Noted as "ActionINodeDestroyableDamage <unit>" with
// " noDialog" and " noDialogDamage" when those are suppressed; the feedback comes with the unit
// actions work.
class ActionINodeDestroyableDamage : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableDamage(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                 Data::ISkill* skill);

    ActionINodeDestroyableDamage& SetDisableDialog(bool value);
    ActionINodeDestroyableDamage& SetDisableDialogDamage(bool value);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Data::ISkill* skill;
    bool disableDialog = false;
    bool disableDialogDamage = false;
};

} // namespace Cindral::Dungeon::Actions
