#include "tasks/buffs/TaskNodePlayerBuffAdd.h"

#include "blackbox/StandInCalls.h"
#include "data/BuffPlayer.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerBuffAdd::TaskNodePlayerBuffAdd(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff)
    : side(side), buff(std::move(buff))
{
}

TaskNodePlayerBuffAdd::~TaskNodePlayerBuffAdd() = default;

Brasswick::Engine::Routine TaskNodePlayerBuffAdd::Execute()
{
    const Brasswick::Engine::GameObject* object = side ? side->GetGameObject() : nullptr;
    Blackbox::StandInCalls::Note("TaskNodePlayerBuffAdd " + (object ? object->Name() : std::string("(none)")) + " " +
                                 (buff ? buff->name : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
