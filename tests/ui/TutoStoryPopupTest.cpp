#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/StoryDialog.h"
#include "ui/UIStoryMessage.h"
#include "ui/UITutoStoryBtnNext.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextDialog.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/input/ControllerManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
namespace {

using Brasswick::Engine::Time;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::UI::ControllerManager;
using TutorialState = Saves::SaveDataStarholdStory::TutorialState;

// The shipped tutorial popup on the story test window's canvas, over the shipped context
// system, with the story test's dialog (three messages, two speakers); frames of 0.125 s.
class TutoStoryPopupTest : public ::testing::Test {
public:
    static constexpr float kFrame = 0.125f;

    TutoStoryPopupTest()
    {
        Time::SetTimeScale(kFrame / Brasswick::Engine::Application::kHeadlessStep);
        Dungeon::UI::StoryManager::isDisplayed = false;
        ControllerManager::ResetForTests();
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestStoryWindow", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        GameContextSystem::Load();
        app.Tick();
        Brasswick::Engine::GameObject* canvas = nullptr;
        for (auto* root : scene->GetRootGameObjects()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        Brasswick::Engine::GameObject* made = app.Scenes().Instantiate("UI/TutoStoryPopup", canvas, &error);
        EXPECT_NE(made, nullptr) << error;
        popup = made ? made->GetComponentInChildren<UITutoStoryManager>() : nullptr;
        app.Tick();
        dialog = content.Named<StoryDialog>("StoryDialog_StoryTest");
        EXPECT_NE(dialog, nullptr);
        ControllerManager::OnGameObjectSelected.Add(Selection{this, &TutoStoryPopupTest::OnSelected});
    }
    ~TutoStoryPopupTest() override
    {
        ControllerManager::OnGameObjectSelected.Remove(Selection{this, &TutoStoryPopupTest::OnSelected});
        app.Shutdown();
        GameContextSystem::SetInstance(nullptr);
        Dungeon::UI::StoryManager::isDisplayed = false;
        Dungeon::UI::StoryManager::staticConfig.reset();
        ControllerManager::ResetForTests();
        Brasswick::Engine::LocalizationManager::Reset();
        Time::SetTimeScale(1.0f);
    }
    using Selection = Brasswick::Delegates::Delegate<Brasswick::Engine::GameObject*>;
    void OnSelected(Brasswick::Engine::GameObject* object) { selected.push_back(object); }
    template <class T>
    T* Part(std::string_view path) const
    {
        Brasswick::Engine::GameObject* found = popup->GetGameObject()->FindChild(std::string(path));
        T* part = found ? found->GetComponent<T>() : nullptr;
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    void Seconds(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) app.Tick();
    }
    static int Layer() { return GameContextSystem::Instance()->layer; }
    static bool TutorialOnTop() { return GameContextSystem::HasContext(Contexts::GameContextDungeonTutorial::Instance()); }
    static glm::vec3 Centre(const Brasswick::Engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    std::string Text() const { return Part<Brasswick::Engine::Label>("View/Box/Text")->Text(); }
    void Open(std::vector<Dungeon::UI::StoryManager::StoryMessage> story, const std::shared_ptr<TutorialState>& state,
              UITutoStoryManager::POSITION position = UITutoStoryManager::POSITION::MIDDLE)
    {
        popup->TryOpen(position, std::move(story), state, [this] { ++ended; });
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    UITutoStoryManager* popup = nullptr;
    std::shared_ptr<StoryDialog> dialog;
    std::vector<Brasswick::Engine::GameObject*> selected;
    int ended = 0;
};

// What is tested: a tutorial already seen, then the popup's own handle.
// Actions: open the popup with an ended state; destroy the popup.
// Expected end state: no layer, no flag change, no callback, no story; the popup is the scene's
// popup from its creation and the handle is empty once it is gone.
TEST_F(TutoStoryPopupTest, AnEndedTutorialOpensNothingAndTheHandleGoesWithThePopup)
{
    ASSERT_TRUE(popup && dialog);
    EXPECT_EQ(UITutoStoryManager::Instance.Get(), popup);
    const int base = Layer();
    auto state = std::make_shared<TutorialState>(true);
    Open(dialog->messages, state);
    Seconds(1.0f);
    EXPECT_EQ(Layer(), base);
    EXPECT_TRUE(state->isEnded);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(popup->InProgress());
    EXPECT_FALSE(Dungeon::UI::StoryManager::isDisplayed);

    Brasswick::Engine::GameObject::Destroy(popup->GetGameObject());
    app.Tick();
    EXPECT_EQ(UITutoStoryManager::Instance.Get(), nullptr);
    EXPECT_EQ(UITutoStoryManager::Find("test"), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1) << "one error naming the caller";
}

// What is tested: the opening for each position, and the end.
// Actions: for every position, open the story test's dialog with a fresh state; tick a frame;
// skip it; tick a frame.
// Expected end state: the state ended at the opening, the tutorial layer on top (no dialog
// layer), the focus given a frame later, the popup centred on its middle anchor whatever the
// position; the skip calls back once and the layer goes a frame later.
TEST_F(TutoStoryPopupTest, EveryPositionOpensAtTheMiddleOnTheTutorialLayerWhichGoesAFrameAfterTheEnd)
{
    ASSERT_TRUE(popup && dialog);
    ASSERT_NE(popup->tMiddle, nullptr);
    auto* rect = popup->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    const int base = Layer();
    // Under a pad the focus goes to the continue button.
    ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    using P = UITutoStoryManager::POSITION;
    for (P position : {P::MIDDLE, P::BOTTOM, P::LEFT, P::TOP, P::RIGHT}) {
        SCOPED_TRACE(static_cast<int>(position));
        ended = 0;
        selected.clear();
        // Put off its place first: the opening brings it back.
        rect->SetAnchoredPosition({180.0f, -120.0f});
        ASSERT_GT(glm::length(Centre(*rect) - Centre(*popup->tMiddle)), 100.0f);
        auto state = std::make_shared<TutorialState>();
        Open(dialog->messages, state, position);
        EXPECT_TRUE(state->isEnded) << "ended as it opens";
        EXPECT_TRUE(popup->InProgress());
        EXPECT_TRUE(Dungeon::UI::StoryManager::isDisplayed);
        EXPECT_EQ(Layer(), base + 1);
        EXPECT_TRUE(TutorialOnTop());
        EXPECT_FALSE(GameContextSystem::HasContext(Contexts::GameContextDialog::Instance()));
        const glm::vec3 at = Centre(*rect);
        const glm::vec3 middle = Centre(*popup->tMiddle);
        EXPECT_NEAR(at.x, middle.x, 0.01f);
        EXPECT_NEAR(at.y, middle.y, 0.01f);
        EXPECT_TRUE(selected.empty()) << "the focus waits a frame";
        app.Tick();
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.back(), popup->gamepadButtonToSelect);

        popup->Skip();
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Dungeon::UI::StoryManager::isDisplayed);
        EXPECT_EQ(Layer(), base + 1) << "the layer stays for the frame";
        app.Tick();
        EXPECT_EQ(Layer(), base);
        Seconds(1.0f);
        EXPECT_EQ(ended, 1);
    }
}

// What is tested: a popup opened in the frame after another's end, and a story opened from a
// popup's end.
// Actions: open, skip, open a second one before the frame ends; tick; skip the second; tick.
// Then open one whose end starts a dialogue; end the dialogue.
// Expected end state: the first's pending removal is cancelled, so the second keeps its layer;
// the second's end takes its own away and the first's follows once it is on top. A layer under
// the dialogue stays while the dialogue runs and goes once it is on top again.
TEST_F(TutoStoryPopupTest, APopupOpenedInTheEndingFrameKeepsItsLayer)
{
    ASSERT_TRUE(popup && dialog);
    const int base = Layer();
    Open(dialog->messages, std::make_shared<TutorialState>());
    popup->Skip();
    Open(dialog->messages, std::make_shared<TutorialState>());
    Seconds(0.5f);
    EXPECT_TRUE(popup->InProgress());
    EXPECT_EQ(Layer(), base + 2) << "both popups' layers, the first's removal cancelled";
    EXPECT_TRUE(TutorialOnTop());
    popup->Skip();
    app.Tick();
    EXPECT_EQ(ended, 2);
    app.Tick();
    EXPECT_EQ(Layer(), base) << "no tutorial layer left behind";

    // A dialogue over the popup's layer, as the hub chains them.
    auto* dialogue = Contexts::GameContextDialog::Instance();
    ASSERT_NE(dialogue, nullptr);
    popup->TryOpen(UITutoStoryManager::POSITION::MIDDLE, dialog->messages, std::make_shared<TutorialState>(),
                   [dialogue] { GameContextSystem::AddLayer(dialogue, GameContextSystem::INDEX::MAIN); });
    popup->Skip();
    Seconds(0.5f);
    EXPECT_EQ(Layer(), base + 2) << "the tutorial layer waits under the dialogue";
    GameContextSystem::RemoveLayer(dialogue, true);
    app.Tick();
    app.Tick();
    EXPECT_EQ(Layer(), base);
}

// What is tested: the next button on each device.
// Actions: open the dialog; click next while typing; click next on each message with the
// device of the case, the last one included.
// Expected end state: a click while typing shows the whole text and stays on the message;
// a click on a whole message moves to the next; on the last, a mouse or a touch does nothing
// and a gamepad ends the popup.
TEST_F(TutoStoryPopupTest, TheNextButtonCompletesThenAdvancesAndEndsTheLastOnlyWithAGamepad)
{
    ASSERT_TRUE(popup && dialog);
    struct Case {
        const char* name;
        ControllerManager::CONTROLLER_TYPE device;
        bool endsOnLast;
    };
    const Case cases[] = {
        {"mouse", ControllerManager::CONTROLLER_TYPE::MOUSE, false},
        {"touch", ControllerManager::CONTROLLER_TYPE::TOUCH, false},
        {"gamepad", ControllerManager::CONTROLLER_TYPE::GAMEPAD, true},
    };
    auto* next = Part<UITutoStoryBtnNext>("View/Box/Next");
    ASSERT_NE(next, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerManager::SetControllerType(c.device);
        ended = 0;
        Open(dialog->messages, std::make_shared<TutorialState>());
        Seconds(1.25f);
        ASSERT_TRUE(popup->uiStoryMessage->InProgress()) << "typing";
        next->OnClick();
        EXPECT_FALSE(popup->uiStoryMessage->InProgress());
        EXPECT_EQ(Text(), dialog->messages[0].GetText());
        EXPECT_EQ(popup->GetProgression(), 1) << "still on the first message";

        for (int message = 1; message < 3; ++message) {
            next->OnClick();
            Seconds(0.75f);
            next->OnClick();  // completes it
            EXPECT_EQ(popup->GetProgression(), message + 1);
        }
        ASSERT_TRUE(popup->IsLastMessage());
        next->OnClick();
        Seconds(0.5f);
        EXPECT_EQ(popup->InProgress(), !c.endsOnLast);
        EXPECT_EQ(ended, c.endsOnLast ? 1 : 0);
        if (popup->InProgress()) popup->Skip();
        Seconds(0.5f);
    }
}

} // namespace
} // namespace Cindral::UI
