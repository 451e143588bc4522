#pragma once

#include "platform/scene/Component.h"
#include "saves/GameNewSaveState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {

class RoomTemplate;
class TeamTest;

// The test settings of a battle room opened directly (the room test mode), in the room's scene.
// Scene fields: "state" (0 new game, 1 load game), "template" (path below this object of the
// RoomTemplate to play), "mission" (GUID), "awakeLevel" (the gauge's starting value),
// "infiniteTurn" (the player's skills cost no cognition), "tryToSpawnTroopsAtStart" (every unit
// deployed at random), "enableBattleDialog", "sethnarDefeated", "morkhalDefeated",
// "tirzhelDefeated", "ashbaradDefeated", "quthranDefeated" (the lords the final room leaves
// out), "team" (a TeamTest GUID), "profileIndex" (the slot to load).
class RoomTest : public Brasswick::Engine::Component {
public:
    enum class STATE : std::int32_t { NEW_GAME = 0, LOAD_GAME = 1 };

    STATE state = STATE::NEW_GAME;
    RoomTemplate* roomTemplate = nullptr;  // "template"
    std::shared_ptr<Hub::Mission> mission;
    std::int32_t awakeLevel = 0;
    bool infiniteTurn = false;
    bool tryToSpawnTroopsAtStart = false;
    bool enableBattleDialog = false;
    bool sethnarDefeated = false;
    bool morkhalDefeated = false;
    bool tirzhelDefeated = false;
    bool ashbaradDefeated = false;
    bool quthranDefeated = false;
    std::shared_ptr<TeamTest> team;
    Boot::GameNewSaveState::Data extraSettings = Boot::GameNewSaveState::Data::Default();
    std::int32_t profileIndex = 0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The template to play: the one set, else the one the scene names (found on first use).
    RoomTemplate* GetTemplate();

    // A room test always opens as a new game, whatever `state` holds.
    STATE GetState() const { return STATE::NEW_GAME; }
    // A new game in the final tomb's boss room.
    bool IsVelkhorBoss() const;

    // The slots a developer may load, for the authoring tools: one (caption, slot index) per
    // battle save made in this room. With none, the test goes back to a new game.
    std::vector<std::pair<std::string, std::int32_t>> GetProfileIds();

    // The settings on the object of the battle in progress' room; none outside a battle or on a
    // room without them.
    static RoomTest* OfBattleRoom();

private:
    std::string templatePath;
};

} // namespace Cindral::Dungeon::Exploration
