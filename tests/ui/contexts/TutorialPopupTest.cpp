/*
 * Exercises the tutorial popup manager first by itself and then through a popup screen. TryOpen
 * records a display and marks its state ended; EndDisplay, called directly or reached by the last
 * continue click, closes it and runs the callback. The manager's displays are static and the
 * fixture does not reset them, so both tests finish with Clear.
 */
#include "ui/contexts/ContextsFixture.h"

#include "saves/SaveDataStarholdStory.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UITutoStoryManager.h"
#include "ui/mission/UITutoStoryPopup.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Contexts::Testing {
namespace {

using TutorialPopupTest = ContextsTest;
using Cindral::UI::UITutoStoryManager;
using TutorialState = Saves::SaveDataStarholdStory::TutorialState;

// A popup shows once per saved state, on a layer of its own that its end pops before its
// callback runs; a state already ended shows nothing and never calls back.
TEST_F(TutorialPopupTest, APopupShowsOnceOnItsOwnLayerAndCallsBackAfterItsLayerIsGone)
{
    GameContextSystem::SetContext(Context("GameContextStarholdCohort"), INDEX::MAIN);
    // Read after SetContext so that later checks are relative: the popup must raise the layer to
    // base + 1 and its end must bring it back to base.
    const int base = GameContextSystem::Instance()->layer;
    auto state = std::make_shared<TutorialState>();
    // Stores the layer seen inside the callback, which proves the order: a callback run before the
    // pop would record base + 1.
    std::vector<int> layersAtEnd;
    const std::vector<std::string> messages = {"Tuto/HubTeam_1", "Tuto/HubTeam_2"};

    UITutoStoryManager::TryOpen(UITutoStoryManager::POSITION::MIDDLE, messages, state,
                                [&] { layersAtEnd.push_back(GameContextSystem::Instance()->layer); });
    // The state is already ended on opening, not on dismissal.
    EXPECT_TRUE(state->isEnded);
    ASSERT_EQ(UITutoStoryManager::Displays().size(), 1u);
    EXPECT_EQ(UITutoStoryManager::Displays().front().messages, messages);
    EXPECT_EQ(GameContextSystem::Instance()->layer, base + 1);
    // The cohort context is still in place under the popup, but HasContext does not report it
    // while covered.
    EXPECT_FALSE(GameContextSystem::HasContext(Context("GameContextStarholdCohort")));

    UITutoStoryManager::EndDisplay();
    EXPECT_EQ(layersAtEnd, std::vector<int>{base});
    EXPECT_TRUE(GameContextSystem::HasContext(Context("GameContextStarholdCohort")));

    // The -1 is a marker: if this callback ever ran, the list would become {base, -1} and the last
    // comparison would fail.
    UITutoStoryManager::TryOpen(UITutoStoryManager::POSITION::MIDDLE, messages, state, [&] { layersAtEnd.push_back(-1); });
    EXPECT_FALSE(UITutoStoryManager::IsShowing());
    EXPECT_EQ(GameContextSystem::Instance()->layer, base);
    UITutoStoryManager::EndDisplay();  // nothing showing: nothing happens
    EXPECT_EQ(layersAtEnd, std::vector<int>{base});
    UITutoStoryManager::Clear();
}

// The popup screen shows the newest popup one translated line at a time; its continue button
// moves on, and after the last line ends the popup, which calls back.
TEST_F(TutorialPopupTest, TheScreenShowsOneTranslatedLineAtATimeAndItsLastContinueEndsThePopup)
{
    using Cindral::Dungeon::UI::UITutoStoryPopup;
    Brasswick::Engine::GameObject* root = scene->CreateGameObject("TutoPopup");
    // Created before the button so that it is child 0, which the text lambda below reads.
    root->CreateChild("Text")->AddComponent<Brasswick::Engine::Label>();
    auto* button = root->CreateChild("Continue")->AddComponent<Brasswick::Engine::Button>();
    auto* screen = root->AddComponent<UITutoStoryPopup>();
    // The fields name the children, so both must exist by now; Initialize follows once they are
    // bound.
    screen->LoadFields(Brasswick::Engine::FieldReader(nlohmann::json{{"txtMessage", "Text"}, {"btnContinue", "Continue"}}, "test"));
    screen->Initialize();
    EXPECT_FALSE(root->ActiveSelf());

    const std::vector<std::string> messages = {"Story/TutoExploExplained", "Story/TutoExploRoomObjective_1"};
    int ended = 0;
    // A fresh state is needed, since an ended one would show nothing.
    UITutoStoryManager::TryOpen(UITutoStoryManager::POSITION::MIDDLE, messages, std::make_shared<TutorialState>(),
                                [&] { ++ended; });
    const auto text = [&] { return root->GetChild(0)->GetComponent<Brasswick::Engine::Label>()->Text(); };
    ASSERT_TRUE(root->ActiveSelf());
    EXPECT_EQ(text(), Brasswick::Engine::LocalizationManager::Translate(messages[0]));
    // Without this check, a Translate that merely returned the key would satisfy the line above.
    EXPECT_NE(text(), messages[0]) << "translated";

    button->OnClick().Invoke();
    EXPECT_EQ(text(), Brasswick::Engine::LocalizationManager::Translate(messages[1]));
    EXPECT_EQ(ended, 0);

    button->OnClick().Invoke();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(UITutoStoryManager::IsShowing());
    EXPECT_FALSE(root->ActiveSelf());
    Brasswick::Engine::GameObject::Destroy(root);
    // Gives the destruction a frame to finish before the manager is cleared.
    app.Tick();
    UITutoStoryManager::Clear();
}

} // namespace
} // namespace Cindral::Contexts::Testing
