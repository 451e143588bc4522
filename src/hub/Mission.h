#pragma once

#include "entities/EntityDataBase.h"
#include "platform/content/ContentAsset.h"
#include "tasks/exploration/Room.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
class Objective;
class RandomSpawnConfig;
class RoomData;
}

namespace Cindral::Hub {

class MissionObjective;
class MissionRequirement;
class MissionReward;

// A mission definition, compared by identity. Asset fields hold GUID texts in content files.
class Mission : public Brasswick::Engine::ContentAsset {
public:
    Mission();
    ~Mission() override;

    std::string missionName;  // localisation term of its name
    std::string missionDescription;  // localisation term of the text the mission detail shows
    std::shared_ptr<UI::Character> missionGiver;
    Dungeon::Exploration::Room::TILESET tileset = Dungeon::Exploration::Room::TILESET::TEST;
    bool isSectorBoss = false;
    // The tutorial mission: no prayer-power button during its battles.
    bool isTutorial = false;
    // The minimum overall awakening countdown for the mission.
    float vexilAwakeningRequirement = 0.0f;
    std::vector<std::shared_ptr<Mission>> requiredMissions;
    // May hold empty entries.
    std::vector<std::shared_ptr<MissionRequirement>> additionalRequirements;
    // A mission of the second content pack's campaign, which has no generated map.
    bool isDlcSchismar = false;
    // The awakening gauge plays no part in this mission.
    bool disableAwakeningGauge = false;
    std::shared_ptr<Dungeon::Exploration::RoomData> dlcSchismarRoomData;
    std::string cinematicPrefab;  // template path, empty for none
    // Where the mission's placed objects without a definition draw one; none: the dungeon
    // library's default.
    std::shared_ptr<Dungeon::Exploration::RandomSpawnConfig> randomSpawnConfig;
    // A fixed map: the mission's seed instead of a drawn one.
    bool overrideSeed = false;
    std::int32_t seed = 0;
    // A fixed difficulty (a battle difficulty value); unset, the number of fights decides.
    std::optional<int> difficulty;
    // Enemy kinds always shown as present in the mission.
    std::vector<Dungeon::Entities::EntityDataBase::TYPE> vexilAvailableTypeToAdd;
    // The kinds of the spawn configuration are not shown.
    bool vexilAvailableTypeHide = false;
    // Events placed for the mission's own story: they never count as random fights.
    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>> customEvents;
    // The objective whose events the map must hold; none for a mission without one.
    std::shared_ptr<MissionObjective> primaryObjective;

    std::string_view TypeName() const override { return "Mission"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool IsMissionDlcSchismar() const { return isDlcSchismar; }
    // The mission's own configuration, else the dungeon library's default (null without either).
    std::shared_ptr<Dungeon::Exploration::RandomSpawnConfig> GetRandomSpawnConfig() const;
    // The primary objective, once, when it holds a dungeon objective; else nothing.
    std::vector<std::shared_ptr<MissionObjective>> GetMissionObjectives() const;
    // The dungeon objective of each mission objective, in order.
    std::vector<std::shared_ptr<Dungeon::Exploration::Objective>> GetObjectives() const;
    // The rewards of its mission objectives in order, empty entries passed on.
    std::vector<std::shared_ptr<MissionReward>> GetRewards() const;
    // The fight events the primary objective asks for (0 without one).
    int GetNbFights() const;
    // The fixed difficulty when set; else by the number of fights: 0, 1, 2, 3 give -500, -250,
    // 0 and 250, more give 0.
    int GetDifficulty() const;
    // A new set: the kinds always shown, plus those the spawn configuration can place unless
    // they are hidden.
    std::set<Dungeon::Entities::EntityDataBase::TYPE> GetAvailableVexilTypes() const;
    // This mission's objective with that GUID; none for the empty GUID or when none matches.
    std::shared_ptr<Dungeon::Exploration::Objective> GetObjective(const Brasswick::Engine::Guid& guid) const;
    // The first objective with that GUID over every mission of the current content, in load
    // order: how saved rooms find their objectives again. None for the empty GUID, without
    // content or when no mission has it.
    static std::shared_ptr<Dungeon::Exploration::Objective> FindObjective(const Brasswick::Engine::Guid& guid);
};

} // namespace Cindral::Hub
