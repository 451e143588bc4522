#include "tasks/buffs/TaskBuffEffect.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInCalls.h"
#include "data/Buff.h"

#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskBuffEffect& TaskBuffEffect::SetNodeBuffable(Entities::INodeBuffable* node)
{
    nodeBuffable = node;
    return *this;
}

TaskBuffEffect& TaskBuffEffect::SetBuff(std::shared_ptr<Data::Buff> read)
{
    buff = Keep(std::move(read));
    return *this;
}

Brasswick::Engine::Routine TaskBuffEffect::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
