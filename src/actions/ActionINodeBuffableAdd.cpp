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

#include <utility>

namespace Cindral::Dungeon::Actions {

using Data::Buff;

ActionINodeBuffableAdd::ActionINodeBuffableAdd(Entities::INodeBuffable* node, std::shared_ptr<Buff> buff)
    : ActionItem(node),
      buff(std::move(buff))
{
}

std::shared_ptr<Buff> ActionINodeBuffableAdd::Cleansed() const
{
    Data::BuffContainer* held = item ? item->FindBuffs() : nullptr;
    if (!buff || !held || !held->Has<Data::BuffCleansePassive>()) return buff;
    const bool cleansable = buff->IsInstanceOf(typeid(Data::BuffAcid)) || buff->IsInstanceOf(typeid(Data::BuffBurn)) ||
                            buff->IsInstanceOf(typeid(Data::BuffZorrikMovement));
    if (!cleansable) return buff;
    if (buff->nbTurn <= 1) return nullptr;
    auto shorter = buff->Clone();
    shorter->nbTurn -= 1;
    return shorter;
}

void ActionINodeBuffableAdd::ManageGameEffects()
{
    const std::shared_ptr<Buff> given = Cleansed();
    if (!given) return;
    auto add = std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableAdd>(item, given);
    Apply(add);
    generatedBuff = add->generatedBuff;
    if (!generatedBuff) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddModifiers>(item, given->modifiers));
    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(item);
    auto* granting = dynamic_cast<Data::IBuffSkillable*>(given.get());
    if (!skillable || !granting) return;
    for (const auto& skill : granting->GetSkills()) {
        if (!skill) continue;
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeSkillableAdd>(skillable, skill));
        skill->Initialize(nullptr, skillable);
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeSkillableEnable>(skillable, skill));
    }
}

} // namespace Cindral::Dungeon::Actions
