#include "tasks/buffs/TaskNodePlayerBuffApply.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodePlayerBuffApply::Execute()
{
    const Brasswick::Engine::GameObject* object = side ? side->GetGameObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodePlayerBuffApply " + (object ? object->Name() : std::string("(none)")) + " " +
                                 Config::NodeName::Of(unit));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
