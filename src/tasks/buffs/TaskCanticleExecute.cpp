#include "tasks/buffs/TaskCanticleExecute.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInCalls.h"

#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

bool TaskCanticleExecute::CanExecute(std::string& /*refusal*/) const
{
    return true;
}

Brasswick::Engine::Routine TaskCanticleExecute::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
