/*
 * Adapts a melee strike to the attack count held in the attacker's buff. Both overridden hooks go
 * through HeldAttackCount, which looks the buff up afresh on each call, so the animator value and
 * the missed sound follow the count at the moment each hook runs.
 */
#include "actions/ActionNodeMorvaneThrandelAttackKeeningBlades.h"

#include "data/BuffContainer.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "entities/INodeBuffable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "timelines/StepINodeAnimateParameter.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeMorvaneThrandelAttackKeeningBlades::ActionNodeMorvaneThrandelAttackKeeningBlades()
    : ActionINodeAttackMelee(Blade({}, &Brasswick::Libraries::VFXLibrary::surgeSwordAttack))
{
}

std::optional<int> ActionNodeMorvaneThrandelAttackKeeningBlades::HeldAttackCount() const
{
    // The node may take no buffs, have no container or lack this buff; all three end as no count,
    // which is not the same as a count of 0.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(GetNode());
    Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    if (!buffs) return std::nullopt;
    const auto buff = buffs->Get<Data::BuffMorvaneThrandelCriticalUpAfterAttack>();
    if (!buff) return std::nullopt;
    return buff->nbAttack;
}

void ActionNodeMorvaneThrandelAttackKeeningBlades::BeforeTrigger()
{
    // Without a count no step is queued, so this action leaves the animator's parameter as it was.
    if (const std::optional<int> count = HeldAttackCount()) {
        AppendStep(std::make_shared<Timelines::StepINodeAnimateParameter>(GetNode(), MELEE_POWER,
                                                                          static_cast<float>(*count)));
    }
}

std::string ActionNodeMorvaneThrandelAttackKeeningBlades::StrikeSound(bool hit) const
{
    if (hit) return {};
    // Without the buff the blades strike once.
    switch (HeldAttackCount().value_or(1)) {
    case 1: return "event:/ANIMATIONS_PERSONNAGES/MORVANE_Thrandel/M_Anim_MorvaneThrandel_Attack_Melee_1_MISSED_REVERB_2D";
    case 2: return "event:/ANIMATIONS_PERSONNAGES/MORVANE_Thrandel/M_Anim_MorvaneThrandel_Attack_Melee_2_MISSED_REVERB_2D";
    case 3: return "event:/ANIMATIONS_PERSONNAGES/MORVANE_Thrandel/M_Anim_MorvaneThrandel_Attack_Melee_3_MISSED_REVERB_2D";
    // A count outside 1 to 3, such as 0 or 4, has no missed sound of its own.
    default: return {};
    }
}

} // namespace Cindral::Dungeon::Actions
