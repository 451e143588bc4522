/*
 * Stores what an effect task works on and checks it before the effect runs.
 */
#include "tasks/buffs/TaskBuffEffect.h"

#include "blackbox/BlackboxText.h"
#include "data/Buff.h"
#include "platform/core/Log.h"

#include <string>

#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskBuffEffect& TaskBuffEffect::SetNodeBuffable(Entities::INodeBuffable* node)
{
    nodeBuffable = node;
    return *this;
}

TaskBuffEffect& TaskBuffEffect::SetBuff(std::shared_ptr<Data::Buff> read)
{
    // Through the virtual Keep, TaskBuff<T> turns a buff of another kind into null here, which
    // Usable later reports.
    buff = Keep(std::move(read));
    return *this;
}

bool TaskBuffEffect::Usable() const
{
    if (nodeBuffable && buff) return true;
    // With both missing, the entity is the one named.
    Brasswick::Engine::Log::Warning("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " +
                                    (nodeBuffable ? "no buff of its kind" : "no entity") + "; nothing done");
    return false;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
