#include "tasks/battle/TaskBattleSetRoom.h"

#include "blackbox/StandInCalls.h"
#include "gameeffects/GameEffectSetRoom.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/Room.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleSetRoom::TaskBattleSetRoom(Exploration::Room* room, std::function<void()> beforeActivate,
                                     std::function<void()> activate)
    : room(room), beforeActivate(std::move(beforeActivate)), activate(std::move(activate))
{
}

Brasswick::Engine::Routine TaskBattleSetRoom::Execute()
{
    const Brasswick::Engine::GameObject* object = room ? room->GetGameObject() : nullptr;
    Blackbox::StandInCalls::Note(std::string("TaskBattleSetRoom ") + (object ? object->Name() : "(none)"));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectSetRoom>(room));
    if (beforeActivate) beforeActivate();
    if (activate) activate();
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
