/*
 * Runs the hub test start, the hub's sound library and a debug action on top of a campaign
 * fixture, then checks what they leave in the save manager, the shader globals and the log. The
 * fixture swaps the static platform starter for a counting function and puts the old one back when
 * it is destroyed. The counter, the game state config and the shader globals outlive a test, so
 * they are reset before each one. Tests that start the hub share one helper for the common
 * effects, which expects a single start since the counter was last zeroed.
 */
#include "saves/CampaignFixture.h"

#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/UIDebugAction.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameStateConfig.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace SaveTests {
namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::Engine::LogType;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::Sound::FmodEventInstance;
using Cindral::Boot::GameplayConfig;
using Cindral::Boot::GameStateConfig;
using Cindral::Hub::StarholdSoundLibrary;
using Cindral::Hub::StarholdTest;

// A global, because the starter is a bare function pointer and so the function behind it cannot
// capture the fixture.
int platformStarts = 0;
void CountPlatformStart()
{
    ++platformStarts;
}

// Exact comparison on the four channels: a colour that was rounded or blended on its way to the
// shaders would count as different.
bool Same(const Engine::Color& a, const Engine::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A campaign in progress (slot 0) as the hub test start finds it; the platform start is
// counted instead of run, and the shaders' globals start from values no preset has.
class StarholdTestComponentTest : public CampaignTest {
protected:
    StarholdTestComponentTest()
    {
        platformStarts = 0;
        // Must come before the swap on the next line, or the counting function would be saved as
        // the previous starter and stay installed after the test.
        previousStarter = StarholdTest::platformStarter;
        StarholdTest::platformStarter = &CountPlatformStart;
        GameStateConfig::ResetForTests();
        ShaderGlobals::Reset();
        // Set after the reset, which would otherwise wipe these values. Should a start leave the
        // shaders alone, the comparisons in ExpectHubStartedWithShaderColours fail on them.
        ShaderGlobals::SetGlobalColor("CindralPrimaryColor", {0.0f, 0.0f, 1.0f, 1.0f});
        ShaderGlobals::SetGlobalFloat("CindralPrimaryIntensity", 9.0f);
        ShaderGlobals::SetGlobalColor("CindralSecondaryColor", {0.0f, 1.0f, 0.0f, 1.0f});
    }
    ~StarholdTestComponentTest() override
    {
        StarholdTest::platformStarter = previousStarter;
        GameStateConfig::ResetForTests();
        ShaderGlobals::Reset();
    }

    // Makes a new component on each call, so a loop pass does not inherit the fields that the pass
    // before it had set.
    StarholdTest& Component()
    {
        return *app->Scenes().CreateScene("Starhold")->CreateGameObject("Test")->AddComponent<StarholdTest>();
    }
    void ExpectHubStartedWithShaderColours()
    {
        // Exactly one: a test that starts the hub twice and calls this after each start has to
        // zero the counter in between.
        EXPECT_EQ(platformStarts, 1);
        EXPECT_TRUE(GameStateConfig::InMeta());
        EXPECT_TRUE(Same(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::riraPrimaryColor));
        EXPECT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::riraPrimaryIntensity);
        EXPECT_TRUE(Same(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::riraSecondaryColor));
    }

    void (*previousStarter)() = nullptr;
};

TEST_F(StarholdTestComponentTest, TheHubSoundLibraryMakesItsFiveTracksWithoutOwner)
{
    auto* library = app->Scenes().CreateScene("Starhold")->CreateGameObject("Sounds")->AddComponent<StarholdSoundLibrary>();
    ASSERT_EQ(StarholdSoundLibrary::Instance(), library);
    // Holds pointers to the library's own members, so the loop reads the live tracks and not
    // copies of them.
    const std::vector<std::pair<const FmodEventInstance*, std::string>> tracks{
        {&library->ambGeneral, "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP"},
        {&library->musicHub, "event:/Music/M_Music_HUB_1_3"},
        {&library->musicHub2, "event:/Music/M_Music_HUB_2"},
        {&library->musicHub3, "event:/Music/M_Music_HUB_4"},
        {&library->musicIntro, "event:/Music/M_Music_Intro"},
    };
    for (const auto& [track, path] : tracks) {
        SCOPED_TRACE(path);
        EXPECT_EQ(track->GetEventPath(), path);
        EXPECT_TRUE(track->IsValid());
        EXPECT_FALSE(track->IsFollowing());
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"StarholdSoundLibrary"}), 0);
    // No 3D view in this scene: nothing to attach one-shots to.
    EXPECT_EQ(StarholdSoundLibrary::attached(), nullptr);
}

TEST_F(StarholdTestComponentTest, ANewGameStartsWithBothCountdownsAndTheTutorialSkippedWhenAsked)
{
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        // The fixture's constructor runs once per test, not once per pass. Without these two
        // resets the second pass would count 2 starts, and InMeta could still be true from the
        // first.
        platformStarts = 0;
        GameStateConfig::ResetForTests();
        StarholdTest& test = Component();
        test.newGame = true;
        test.startVexilCooldown = 40;
        test.extraSettings.skipTutorial = skip;
        test.Test();

        ExpectHubStartedWithShaderColours();
        Cindral::Saves::SaveState* started = SaveManager::Get();
        ASSERT_NE(started, nullptr);
        EXPECT_NE(started, campaign.get()) << "a new campaign, not the one in progress";
        Cindral::Saves::SaveDataStarholdStory& story = *started->dataStarhold->story;
        EXPECT_EQ(story.OverallVexilCountdown(), 40);
        EXPECT_EQ(story.VirtualOverallVexilCountdown(), 40);
        EXPECT_EQ(story.IsIntroTutorialEnded(), skip);
    }
}

TEST_F(StarholdTestComponentTest, WithoutNewGameTheSlotIsLoadedAndAMissingSlotIsLoggedAndStops)
{
    // The campaign is written first so that its slot exists, then unloaded, so that a current
    // campaign after the start can come from the load alone.
    SaveResult result;
    SaveManager::Save(campaign, TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const int slot = campaign->data.index;
    SaveManager::Unload();

    StarholdTest& test = Component();
    test.newGame = false;
    // Set although this is a load: the countdown of 0 expected below shows that the 40 is applied
    // to a new game and not to a loaded one.
    test.startVexilCooldown = 40;
    test.profileIndex = slot;
    test.Test();
    ExpectHubStartedWithShaderColours();
    ASSERT_NE(SaveManager::Get(), nullptr);
    EXPECT_EQ(SaveManager::Get()->data.index, slot);
    EXPECT_EQ(SaveManager::Get()->dataStarhold->story->OverallVexilCountdown(), 0) << "a load keeps its countdown";

    // Without this the campaign loaded above would still be current, and the null check at the end
    // could not tell whether the failed start had left things empty.
    SaveManager::Unload();
    test.profileIndex = 7;
    test.Test();
    EXPECT_EQ(log.Count(LogType::Error, {"[StarholdTest]", "slot 7"}), 1);
    EXPECT_EQ(SaveManager::Get(), nullptr) << "nothing started in its place";
}

TEST_F(StarholdTestComponentTest, TheProfileListNamesHubSavesAndFallsBackToNewGame)
{
    StarholdTest& test = Component();
    // Asking for the list can change the component: when it comes back empty, newGame is expected
    // to be on afterwards.
    EXPECT_TRUE(test.GetProfileIds().empty());
    EXPECT_TRUE(test.newGame);

    SaveResult result;
    SaveManager::Save(campaign, TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    // Turned off by hand, so that the last check shows a list with an entry leaves the choice
    // alone.
    test.newGame = false;
    const auto ids = test.GetProfileIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].index, campaign->data.index);
    EXPECT_EQ(ids[0].name, SaveManager::Get(campaign->data.index)->GetEditorName());
    EXPECT_FALSE(test.newGame);
}

TEST_F(StarholdTestComponentTest, TheDebugActionRemovesListedObjectsAndSkipsMissingOnes)
{
    ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
    Engine::Scene* scene = app->Scenes().LoadScene("TestStarholdTestDebugAction", Engine::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    // The checks wait for two frames, so the removal need not happen during the load itself.
    app->Tick();
    app->Tick();
    ASSERT_FALSE(scene->GetRootGameObjects().empty());
    Engine::GameObject* root = scene->GetRootGameObjects().front();
    EXPECT_EQ(root->FindChild("EditorOnly"), nullptr);
    EXPECT_EQ(root->FindChild("Panels/EditorGrid"), nullptr);
    // One kept object sits directly under the root and one beside the removed grid, which shows
    // that a removal takes neither siblings nor the parent with it.
    EXPECT_NE(root->FindChild("Kept"), nullptr);
    EXPECT_NE(root->FindChild("Panels/Board"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
} // namespace SaveTests
