#pragma once

#include "entities/EntityDataBase.h"
#include "platform/content/ContentAsset.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <glm/vec3.hpp>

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
    using DIFFICULTY = Dungeon::Battle::BattleManager::DIFFICULTY;

    Mission();
    ~Mission() override;

    std::shared_ptr<UI::Character> missionGiver;
    std::string missionName;  // localisation term of its name
    std::string missionDescription;  // localisation term of the text the mission detail shows
    // The victory sequence shows no success text.
    bool missionSuccessHide = false;
    std::string missionSuccess;  // localisation term of the victory sequence's text
    // The defeat sequence shows no failure text.
    bool missionFailHide = false;
    std::string missionFail;  // localisation term of the defeat sequence's text
    Dungeon::Exploration::Room::TILESET tileset = Dungeon::Exploration::Room::TILESET::TEST;
    // Local Euler angles of the mission's marker on the hub's planet hologram.
    glm::vec3 coordinates{0.0f};
    // The angle about the vertical axis the planet hologram turns to, to face the mission.
    float angleY = 0.0f;
    std::string introMessage;  // localisation term of the giver's line when the mission is presented
    // The tutorial mission: no prayer-power button during its battles.
    bool isTutorial = false;
    bool isSectorBoss = false;
    // The pause menu offers no return to the ship during this mission.
    bool cantEvacuate = false;
    // A mission of the second content pack's campaign, which has no generated map.
    bool isDlcSchismar = false;
    std::shared_ptr<Dungeon::Exploration::RoomData> dlcSchismarRoomData;
    // The last mission of the second content pack's campaign.
    bool isLastDlcSchismarMission = false;
    // Story dialogues, each message a localisation term like a story dialog's: played when the
    // deployment is confirmed, and when the squad reaches the map's start room.
    std::vector<std::string> introDialog;
    std::vector<std::string> mapDialog;
    // Where the mission's placed objects without a definition draw one; none: the dungeon
    // library's default.
    std::shared_ptr<Dungeon::Exploration::RandomSpawnConfig> randomSpawnConfig;
    // Enemy kinds always shown as present in the mission.
    std::vector<Dungeon::Entities::EntityDataBase::TYPE> vexilAvailableTypeToAdd;
    // The kinds of the spawn configuration are not shown.
    bool vexilAvailableTypeHide = false;
    // The minimum overall awakening countdown for the mission.
    float vexilAwakeningRequirement = 0.0f;
    // A fixed difficulty; unset, the number of fights decides.
    std::optional<DIFFICULTY> overrideDifficulty;
    std::vector<std::shared_ptr<Mission>> requiredMissions;
    // May hold empty entries, which hold nothing back.
    std::vector<std::shared_ptr<MissionRequirement>> additionalRequirements;
    // The objective whose events the map must hold and what it pays; none for a mission
    // without one.
    std::shared_ptr<MissionObjective> primaryObjective;
    // The awakening gauge plays no part in this mission.
    bool disableAwakeningGauge = false;
    // Limits the map generator obeys: rooms laid along a line, extra fights capped at
    // extraFightMax when limitExtraFight is set, the base number of rooms, rooms whose event
    // stays hidden until visited, and the least fight and glyph events placed.
    // Each count is at most kMaxRooms: shipped missions ask 6 to 8 rooms and at most 3 of each
    // event kind, and the generator scatters rooms of 5 cells around the origin and pushes them
    // apart pair by pair, so eight times the largest shipped map is still laid out in well
    // under a second, where a thousand rooms would take minutes.
    static constexpr std::int32_t kMaxRooms = 64;
    bool straightLine = false;
    bool limitExtraFight = false;
    std::int32_t extraFightMax = 0;
    std::int32_t minNbRooms = 0;
    std::int32_t nbHiddenEvents = 0;
    std::int32_t minAutoFights = 0;
    std::int32_t minGlyphEvents = 0;
    // Events placed for the mission's own story: they never count as random fights.
    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>> customEvents;
    // A fixed map: the mission's seed instead of a drawn one.
    bool overrideSeed = false;
    std::int32_t seed = 0;
    std::string cinematicPrefab;  // template path of the mission's cinematic, empty for none
    // Story dialogues played at victory and at defeat.
    std::vector<std::string> successDialog;
    std::vector<std::string> failDialog;

    std::string_view TypeName() const override { return "Mission"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // Warns of what the mission leaves empty: no objective to count fights in, empty reward,
    // event or requirement entries (kept, and skipped where they are read), a reward item of its
    // own choosing that gives no icon.
    void OnLoaded() override;

    // One of the six difficulty values.
    static bool IsValid(DIFFICULTY value);
    bool IsMissionDlcSchismar() const { return isDlcSchismar; }
    // The mission's own configuration, else the dungeon library's default (null without either).
    std::shared_ptr<Dungeon::Exploration::RandomSpawnConfig> GetRandomSpawnConfig() const;
    // The primary objective, once, when it holds a dungeon objective; else nothing.
    std::vector<std::shared_ptr<MissionObjective>> GetMissionObjectives() const;
    // The dungeon objective of each mission objective, in order.
    std::vector<std::shared_ptr<Dungeon::Exploration::Objective>> GetObjectives() const;
    // The rewards of its mission objectives in order, empty entries passed on.
    std::vector<std::shared_ptr<MissionReward>> GetRewards() const;
    // The fight events the primary objective asks for (0 without one: very easy).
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
