#include "tasks/exploration/TaskDlcSchismarStartFromBattle.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDlcSchismarStartFromBattle::TaskDlcSchismarStartFromBattle(std::shared_ptr<BattleData> battleData, Room* room)
    : battleData(std::move(battleData)), room(room)
{
}

TaskDlcSchismarStartFromBattle::~TaskDlcSchismarStartFromBattle() = default;

Brasswick::Engine::Routine TaskDlcSchismarStartFromBattle::Execute()
{
    const Room* held = room.Get();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(
        "TaskDlcSchismarStartFromBattle " +
        (battleData ? std::to_string(static_cast<int>(battleData->state)) : std::string("(none)")) + " " +
        (held && held->GetGameObject() ? held->GetGameObject()->Name() : std::string("(no room)")));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
