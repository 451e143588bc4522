/*
 * Takes back what ActionINodeBuffableAdd gave, in the same order: the buff first, then its
 * modifiers, then its skills, after which ManageSteps queues the removal of the icon. Both phases
 * test the buff for null themselves, so neither depends on the other having run.
 */
#include "actions/ActionINodeBuffableRemove.h"

#include "data/Buff.h"
#include "data/IBuffSkillable.h"
#include "data/ISkill.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectIAttributableRemoveModifiers.h"
#include "gameeffects/GameEffectINodeBuffableRemove.h"
#include "gameeffects/GameEffectINodeSkillableRemove.h"
#include "timelines/StepINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeBuffableRemove::ActionINodeBuffableRemove(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff,
                                                     std::optional<int> instanceNumber)
    : ActionItem(node),
      buff(std::move(buff)),
      instanceNumber(instanceNumber)
{
}

void ActionINodeBuffableRemove::ManageGameEffects()
{
    if (!buff) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableRemove>(item, buff, instanceNumber));
    // A holder without modifiers of its own (a bare object) has nothing to take back.
    if (item && item->FindAttributes()) {
        // The modifiers, like the skills below, are read from the buff given to the constructor,
        // whichever equal copy the effect above takes out.
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableRemoveModifiers>(item, buff->GetModifiers()));
    }
    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(item);
    auto* granting = dynamic_cast<Data::IBuffSkillable*>(buff.get());
    // Either cast gives null when the holder cannot have skills or the buff grants none, and a
    // null holder gives null as well; the removal then ends here.
    if (!skillable || !granting) return;
    for (const auto& skill : granting->GetSkills()) {
        if (skill) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeSkillableRemove>(skillable, skill));
    }
}

void ActionINodeBuffableRemove::ManageSteps()
{
    if (!buff) return;
    AppendStep(std::make_shared<Timelines::StepINodeBuffableRemove>(item, buff));
}

} // namespace Cindral::Dungeon::Actions
