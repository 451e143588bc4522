#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
class Room;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The second content pack's way back from a battle just left, given the battle's record and
// the room it was fought in. The room is held weakly: none once its scene is gone. Here: it
// notes "TaskDlcSchismarStartFromBattle <state|(none)> <room|(no room)>" and changes nothing.
class TaskDlcSchismarStartFromBattle : public Blackbox::Tasks::Task {
public:
    TaskDlcSchismarStartFromBattle(std::shared_ptr<BattleData> battleData, Room* room);
    ~TaskDlcSchismarStartFromBattle() override;

    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData; }
    Room* GetRoom() const { return room.Get(); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<BattleData> battleData;
    Brasswick::Engine::ObjectRef<Room> room;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
