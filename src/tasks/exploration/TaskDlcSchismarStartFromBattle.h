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
// the room it was fought in (its scene stays loaded for the pack's mission). The room is held
// weakly: none once its scene is gone. The room is shown again through its cinematic camera,
// its battle layouts hidden, the loading screen lifted; "CinematicMode" is 1 and the exploration
// music plays while the mission ends: in defeat for a lost battle, else in victory; then
// "CinematicMode" is 0.
class TaskDlcSchismarStartFromBattle : public Blackbox::Tasks::Task {
public:
    TaskDlcSchismarStartFromBattle(std::shared_ptr<BattleData> battleData, Room* room);
    ~TaskDlcSchismarStartFromBattle() override;

    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData; }
    Room* GetRoom() const { return room.Get(); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The two endings, run by Execute.
    Brasswick::Engine::Routine Victory();
    Brasswick::Engine::Routine Defeat();

private:
    std::shared_ptr<BattleData> battleData;
    Brasswick::Engine::ObjectRef<Room> room;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
