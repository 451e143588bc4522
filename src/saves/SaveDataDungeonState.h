#pragma once

#include "saves/SaveData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonAwakeGauge;
class DungeonEventDialogAction;
class DungeonModifier;
}
namespace Cindral::Dungeon::Interactive {
class CinematicData;
}
namespace Cindral::Hub {
class Deployment;
class Mission;
}

namespace Cindral::Saves {

class SavedNode;

// The state of the mission in progress: the mission, its gauge and modifiers, the event being
// played, its victory actions, one saved node per side, the cinematic's state and the run. The
// gauge, the deployment and the event data are the mission's live objects.
class SaveDataDungeonState : public SaveData {
public:
    SaveDataDungeonState();
    ~SaveDataDungeonState() override;

    std::shared_ptr<Hub::Mission> mission;
    std::shared_ptr<Dungeon::Exploration::DungeonAwakeGauge> dungeonAwakeGauge;
    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonModifier>> modifiers;
    // The data object of the event in progress, the same object as in its room's record.
    std::shared_ptr<Brasswick::Engine::Serializable> dungeonEventData;
    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEventDialogAction>> dungeonEventActionVictory;
    std::vector<std::shared_ptr<SavedNode>> players;
    std::shared_ptr<Dungeon::Interactive::CinematicData> cinematicData;
    std::shared_ptr<Hub::Deployment> deployment;
    // The seed the mission's map was generated from: the restored floor is laid from it.
    std::int32_t missionSeed = 0;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
