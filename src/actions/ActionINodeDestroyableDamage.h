#pragma once

#include "actions/ActionINodeDestroyable.h"
#include "framework/Delegates/Event.h"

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
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Actions {

// The feedback of a hit whose damage is already applied: the damaged event, the floating damage
// text with its extra lines (critical, spoken reaction, armour break, acid, burn), their sounds,
// the source's spoken reaction, the life bar and the panels. The attacker's armour breakers are
// applied to the unit while the steps are built: the one change this action makes. A hit
// without a source has no spoken reaction and breaks no armour.
class ActionINodeDestroyableDamage : public ActionINodeDestroyable {
public:
    // Total raw damage, the unit, the hit.
    using UnitDamaged = Brasswick::Delegates::Event<int, Entities::INodeDestroyable*, const Grids::IHitInfo*>;
    // Raised once per damage action, for the campaign statistics.
    static inline UnitDamaged OnUnitDamaged;

    ActionINodeDestroyableDamage(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                 Data::ISkill* skill);

    // Both spoken reactions left out.
    ActionINodeDestroyableDamage& SetDisableDialog(bool value);
    // The unit's floating text left out (its sounds stay).
    ActionINodeDestroyableDamage& SetDisableDialogDamage(bool value);

    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    // The reaction of the unit, a commander hit from more than 3 cells away, as T's next line.
    void AddTargetReaction(Timelines::StepHUDINodeTextInfoShow& text) const;
    // The attacker's armour breakers applied; the break line, its sound and the bar refresh.
    void ApplyArmorBreakers(Timelines::StepHUDINodeTextInfoShow& text);
    // The acid and burn lines of the skill's target buffs, with their sounds.
    void AddSkillBuffLines(Timelines::StepHUDINodeTextInfoShow& text);
    // The attacker's remark, a commander, over itself.
    void AppendSourceReaction();

    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Data::ISkill* skill;
    bool disableDialog = false;
    bool disableDialogDamage = false;
};

} // namespace Cindral::Dungeon::Actions
