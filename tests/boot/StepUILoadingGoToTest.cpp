/*
 * Runs each timeline step that leaves a dungeon mission for the hub or an ending, and checks the
 * state, the scenes and the mission once the switch has settled. The cases share one fixture and
 * the static game state, so each pass sets up the dungeon again and ends by removing what it
 * loaded. The journal and the unload hook supply the order of events that the final state alone
 * would not show.
 */
#include "GameStateSwitchFixture.h"

#include "timelines/StepUILoadingGoToEndingDefeat.h"
#include "timelines/StepUILoadingGoToEndingVictory.h"
#include "timelines/StepUILoadingGoToEndingVictoryDlcSchismar.h"
#include "timelines/StepUILoadingGoToEndingVictoryMalvessa.h"
#include "timelines/StepUILoadingGoToEndingVictoryTeloran.h"
#include "timelines/StepUILoadingGoToStarhold.h"

namespace BootTests {
namespace {

namespace Timelines = Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::Step;
using StepUILoadingGoToTest = GameStateSwitchFixture;

// Returning the base pointer gives every instantiation the same signature, so the table below can
// hold them as plain function pointers and create each step only when its case runs.
template <class T>
std::shared_ptr<Step> Make()
{
    return std::make_shared<T>();
}

// Each step leaves the mission for its state behind the loading screen and is done on its
// first update; the mission's state lives until its own scene, the exploration scene whose
// manager cleans it when destroyed, goes, and is clean once every mission scene is gone.
TEST_F(StepUILoadingGoToTest, EachStepLeavesTheMissionForItsState)
{
    const struct {
        const char* name;
        std::shared_ptr<Step> (*make)();
        // Compared by address further down, so the current state must be this very object and not
        // an equal copy.
        const State* state;
        const char* scene;
    } cases[] = {
        {"Starhold", Make<Timelines::StepUILoadingGoToStarhold>, &GameStateConfig::meta, "StarholdGlobal"},
        {"EndingDefeat", Make<Timelines::StepUILoadingGoToEndingDefeat>, &GameStateConfig::endingDefeat,
         "Ending_Illustration_Velkhor_Victorious"},
        {"EndingVictory", Make<Timelines::StepUILoadingGoToEndingVictory>, &GameStateConfig::endingVictory,
         "Ending_Illustration_Velkhor_Defeated"},
        {"EndingVictoryMalvessa", Make<Timelines::StepUILoadingGoToEndingVictoryMalvessa>,
         &GameStateConfig::endingVictoryMalvessa, "Ending_Illustration_Malvessa_Victorious"},
        {"EndingVictoryTeloran", Make<Timelines::StepUILoadingGoToEndingVictoryTeloran>,
         &GameStateConfig::endingVictoryTeloran, "Ending_Illustration_Teloran_Victorious"},
        {"EndingVictoryDlcSchismar", Make<Timelines::StepUILoadingGoToEndingVictoryDlcSchismar>,
         &GameStateConfig::endingVictoryDlcSchismar, "Ending_Illustration_Starhold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameStateConfig::Current(GameStateConfig::dungeon);
        LoadAll({"Exploration", "DungeonUITablet", "BattleConfig"});
        DungeonManager::mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
        ASSERT_NE(DungeonManager::mission, nullptr);
        Frames(1);
        // Cleared after the setup frame, so that the unloads read below come from the step alone.
        journal.notes.clear();
        std::vector<std::string> unloadsWithMission;
        onUnload = [&](const std::string& scene) {
            // Notes just the scenes that go while a mission is still set. Of the three unloads,
            // Exploration comes first and is the one noted, so the mission is already null when
            // DungeonUITablet and BattleConfig go.
            if (DungeonManager::mission) unloadsWithMission.push_back(scene);
        };

        const std::shared_ptr<Step> step = c.make();
        EXPECT_TRUE(step->Execute(Engine::Application::kHeadlessStep));
        EXPECT_TRUE(step->IsCompleted());
        // A completed step means that the switch has started, not that it has ended: it is still
        // running here, and Settle() carries it through before the results are read.
        EXPECT_TRUE(GameStateSwitch::IsRunning());
        EXPECT_TRUE(UILoading::Instance()->IsShown());
        Settle();

        EXPECT_EQ(&GameStateConfig::Current(), c.state);
        EXPECT_EQ(Named("unload"), Names({"Exploration", "DungeonUITablet", "BattleConfig"}));
        EXPECT_EQ(unloadsWithMission, std::vector<std::string>{"Exploration"});
        EXPECT_EQ(DungeonManager::mission, nullptr);
        EXPECT_TRUE(Scenes().IsLoaded(c.scene));
        // Removes the destination scene and hides the loading screen at once, so the next case
        // does not start with either left over.
        Scenes().UnloadSceneAsync(c.scene);
        UILoading::Hide(0.0f);
        Frames(1);
    }
}

} // namespace
} // namespace BootTests
