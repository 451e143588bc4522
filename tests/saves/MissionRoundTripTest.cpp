#include "MissionRestoreFixture.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/battle/ITurnEntity.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace SaveTests {
namespace {

using nlohmann::json;

// The mission's data files of a slot as JSON, without what a restore legitimately changes: the
// units' facing (the battle restore turns every unit to its closest enemy).
json MissionFiles(const fs::path& slot)
{
    json files = json::object();
    for (const char* name : {"Dungeon.sav", "Dungeon.sav.ref", "Battle.sav", "Battle.sav.ref"}) {
        if (!fs::exists(slot / name)) continue;
        files[name] = json::parse(ReadText(slot / name));
    }
    std::function<void(json&)> strip = [&](json& value) {
        if (value.is_object()) {
            value.erase("localEulerRotation");
            for (auto& [key, member] : value.items()) strip(member);
        } else if (value.is_array()) {
            for (auto& element : value) strip(element);
        }
    };
    strip(files);
    return files;
}

struct RoundTripCase {
    const char* name;
    bool eventOpen;
    bool expansion;
    bool battle;
    bool deployment;
};

class MissionRoundTripTest : public MissionRestoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

// What: a save restored into a fresh mission and saved again writes the same mission files.
// Actions: set the mission up in the case's situation, save, forget, load, restore, save again.
// End state: both writes' JSON are equal, but for the units' facing.
TEST_P(MissionRoundTripTest, SavingARestoredMissionWritesTheSameFiles)
{
    const RoundTripCase& c = GetParam();
    if (!c.eventOpen) DungeonManager::dungeonEvent = nullptr;
    // A won fight's actions still to pay are paid by the rest that follows an exploration restore,
    // so such a save cannot come back unchanged; the restore tests tell their payment.
    if (!c.battle) DungeonManager::dungeonEventActionVictory.reset();
    if (c.expansion) {
        DungeonManager::mission = Asset<Cindral::Hub::Mission>("Mission_Schismar_X1");
        RegisterAllOf<Cindral::Hub::Mission>();
        // Its chain as the launch builds it, saved with the first event ended and the second's
        // dialog open: the restore resumes there, which changes nothing of the chain.
        auto& chain = DungeonManager::GetCindral()->GetNodePlayerData()->dlcSchismarEvents;
        chain.clear();
        for (const auto& event : DungeonManager::mission->primaryObjective->GetEvents()) {
            auto node = std::make_shared<Cindral::Dungeon::Exploration::DungeonEventSimple>();
            node->Setup(event, {}, glm::vec2(0.0f), nullptr);
            chain.push_back(std::move(node));
        }
        ASSERT_EQ(chain.size(), 3u);
        chain[0]->SetIsStarted(true);
        chain[0]->SetIsEnded(true);
        chain[1]->SetIsStarted(true);
    }
    if (c.battle) {
        StartBattle();
        if (c.deployment) {
            turns->SetTurnEntity(nullptr);
        } else {
            turns->SetTurnEntity(turns->GetTurnEntities().front());  // the commander's turn
        }
    }
    SaveMission();
    json first = MissionFiles(Slot(std::to_string(slot)));
    ASSERT_TRUE(first.contains("Dungeon.sav"));
    EXPECT_EQ(first.contains("Battle.sav"), c.battle);

    ForgetMission();
    LoadSlot();
    ASSERT_TRUE(Restore(240));
    SaveMission();
    json second = MissionFiles(Slot(std::to_string(slot)));
    // The restore's frames in battle count as battle time, so that one figure moves on.
    for (json* files : {&first, &second}) {
        if (!files->contains("Dungeon.sav")) continue;
        for (auto& side : (*files)["Dungeon.sav"]["state"]["players"]) {
            for (auto& data : side["data"]) {
                if (data.contains("statistics") && data["statistics"].is_object()) data["statistics"].erase("battleTime");
            }
        }
    }

    for (const auto& [file, content] : first.items()) {
        ASSERT_TRUE(second.contains(file)) << file;
        if (content == second[file]) continue;
        const json patch = json::diff(content, second[file]);
        ADD_FAILURE() << file << " differs after the round trip:\n" << patch.dump(2).substr(0, 4000);
    }
    EXPECT_EQ(second.contains("Battle.sav"), c.battle);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, MissionRoundTripTest,
    ::testing::Values(RoundTripCase{"ExplorationIdle", false, false, false, false},
                      RoundTripCase{"ExplorationWithAnEventOpen", true, false, false, false},
                      RoundTripCase{"ExpansionMission", false, true, false, false},
                      RoundTripCase{"BattleInDeployment", true, false, true, true},
                      RoundTripCase{"BattleOnAPlayersTurn", true, false, true, false}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace SaveTests
