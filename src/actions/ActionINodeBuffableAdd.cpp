/*
 * Works in two phases that share canAddBuff and buff: ManageGameEffects decides whether the buff
 * goes in and applies it, then ManageSteps queues the icon for that same buff. The order matters,
 * since canAddBuff starts false and ManageSteps would queue nothing if it ran first. The cleanse
 * rule comes before any effect, so the stored clone, the modifiers and the icon all come from the
 * buff as shortened.
 */
#include "actions/ActionINodeBuffableAdd.h"

#include "data/Buff.h"
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffCleansePassive.h"
#include "data/BuffContainer.h"
#include "data/BuffZorrikMovement.h"
#include "data/IBuffSkillable.h"
#include "data/ISkill.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"
#include "gameeffects/GameEffectINodeBuffableAdd.h"
#include "gameeffects/GameEffectINodeSkillableAdd.h"
#include "gameeffects/GameEffectINodeSkillableEnable.h"
#include "timelines/StepINodeBuffableAdd.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

using Data::Buff;

ActionINodeBuffableAdd::ActionINodeBuffableAdd(Entities::INodeBuffable* node, std::shared_ptr<Buff> buff)
    : ActionItem(node),
      buff(std::move(buff))
{
}

void ActionINodeBuffableAdd::CheckCleanse()
{
    Data::BuffContainer* held = item ? item->FindBuffs() : nullptr;
    if (!buff || !held || !held->Has<Data::BuffCleansePassive>()) return;
    const bool cleansable = buff->IsInstanceOf(typeid(Data::BuffAcid)) || buff->IsInstanceOf(typeid(Data::BuffBurn)) ||
                            buff->IsInstanceOf(typeid(Data::BuffZorrikMovement));
    if (!cleansable) return;
    // A buff with 3 turns goes in with 2; one with 1 turn would have none left, so it is refused.
    if (buff->nbTurn <= 1) {
        canAddBuff = false;
        return;
    }
    // The caller's buff (a content template, a side's record) keeps its own count.
    auto shorter = buff->Clone();
    shorter->nbTurn -= 1;
    // The member now points to the copy, so ManageSteps shows the shorter buff too. A second run
    // of ManageGameEffects would take off another turn.
    buff = std::move(shorter);
}

void ActionINodeBuffableAdd::ManageGameEffects()
{
    canAddBuff = buff != nullptr;
    CheckCleanse();
    if (!canAddBuff) return;
    auto add = std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableAdd>(item, buff);
    Apply(add);
    generatedBuff = add->generatedBuff;
    // With no stored clone, the modifiers and skills are skipped, so the holder does not gain the
    // benefits of a buff it lacks.
    if (!generatedBuff) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddModifiers>(item, buff->GetModifiers()));
    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(item);
    auto* granting = dynamic_cast<Data::IBuffSkillable*>(buff.get());
    if (!skillable || !granting) return;
    for (const auto& skill : granting->GetSkills()) {
        if (!skill) continue;
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeSkillableAdd>(skillable, skill));
        // Initialised once the holder has the skill and before it is enabled; keep these three in
        // order.
        skill->Initialize(nullptr, skillable);
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeSkillableEnable>(skillable, skill));
    }
}

void ActionINodeBuffableAdd::ManageSteps()
{
    if (!canAddBuff) return;
    AppendStep(std::make_shared<Timelines::StepINodeBuffableAdd>(item, buff));
}

} // namespace Cindral::Dungeon::Actions
