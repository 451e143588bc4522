/*
 * Makes sure the holder has its critical modifier, then adds the stealth buff through a nested
 * task.
 */
#include "tasks/buffs/TaskBuffCogVesperinStealthAdd.h"

#include "data/AttributeCritical.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "entities/INodeBuffable.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffCogVesperinStealthAdd::Execute()
{
    if (!Usable()) co_return;
    const auto buff = GetTypedBuff();
    // The guid keeps the bonus single: at a second battle start the modifier is found and nothing
    // is stacked on it.
    if (!GetNodeBuffable()->GetAttributes().GetModifier(buff->criticalGuid)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddModifiers>(
            GetNodeBuffable(),
            std::vector<std::shared_ptr<Data::Attribute>>{Data::Attribute::CreateDefault<Data::AttributeCritical>(
                buff->criticalGuid, static_cast<float>(buff->criticalBonus))}));
    }
    // Outside the check above, so the stealth is added at each run, even when the critical
    // modifier is already there.
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableAdd>(GetNodeBuffable(), buff->GetStealthBuff()));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
