#include "tasks/buffs/TaskNodePlayerBuffRemove.h"

#include "blackbox/StandInCalls.h"
#include "data/BuffPlayer.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerBuffRemove::TaskNodePlayerBuffRemove(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff)
    : side(side), buff(std::move(buff))
{
}

TaskNodePlayerBuffRemove::~TaskNodePlayerBuffRemove() = default;

Brasswick::Engine::Routine TaskNodePlayerBuffRemove::Execute()
{
    const Brasswick::Engine::GameObject* object = side ? side->GetGameObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodePlayerBuffRemove " + (object ? object->Name() : std::string("(none)")) + " " +
                                 (buff ? buff->name : std::string("(none)")));
    if (!side || !buff) co_return;
    co_yield Execute(std::make_shared<TaskINodeBuffableRemove>(side, buff));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
