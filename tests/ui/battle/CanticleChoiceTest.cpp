// The canticle choice and the column of canticles in force of the mission interface
// "DungeonUITablet", over the turn-order bar's stage, with the shipped canticles.

#include "ui/battle/TurnOrderFixture.h"

#include "framework/Utils/TimeManager.h"
#include "hub/Canticle.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Screen.h"
#include "ui/battle/UICanticleActive.h"
#include "ui/battle/UICanticleBattle.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICanticlesBtnChoose.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UICanticleCard.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CanticleChoiceTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UICanticleActive;
using Cindral::Dungeon::UI::UICanticleBattle;
using Cindral::Dungeon::UI::UICanticles;
using Cindral::Dungeon::UI::UICanticlesBtnChoose;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Hub::Canticle;
using Names = std::vector<std::string>;

// The bus's canticle choice events as heard: "choose <canticle name>" and "close".
class CanticleBusListener {
public:
    Names heard;
    UICanticlesBtnChoose* button = nullptr;
    CanticleBusListener()
    {
        InputEvents::OnCanticleChooseTriggered.Listen({this, &CanticleBusListener::Choose});
        InputEvents::OnCanticleCloseTriggered.Listen({this, &CanticleBusListener::Close});
    }
    ~CanticleBusListener()
    {
        InputEvents::OnCanticleChooseTriggered.Unlisten({this, &CanticleBusListener::Choose});
        InputEvents::OnCanticleCloseTriggered.Unlisten({this, &CanticleBusListener::Close});
    }
    CanticleBusListener(const CanticleBusListener&) = delete;
    CanticleBusListener& operator=(const CanticleBusListener&) = delete;

private:
    void Choose(UICanticlesBtnChoose* from, Canticle* canticle)
    {
        button = from;
        heard.push_back("choose " + (canticle ? canticle->name : std::string("none")));
    }
    void Close() { heard.emplace_back("close"); }
};

class CanticleChoiceTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        choice = UIManager::GetUI<UICanticles>();
        column = UIManager::GetUI<UICanticleActive>();
        hushmere = content.Named<Canticle>("Canticle_Hushmere");
        yssalune = content.Named<Canticle>("Canticle_Yssalune");
        titanium = content.Named<Canticle>("Canticle_PrayerOfTitanium");
        ASSERT_TRUE(choice && column && hushmere && yssalune && titanium);
        for (Engine::GameObject* at = choice->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        auto* events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        events->SetInputSource(&app->UIInput());
        app->Tick();
    }
    void TearDown() override
    {
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        TurnOrderFixture::TearDown();
    }

    void Open()
    {
        choice->canticles = {hushmere, yssalune, titanium};
        choice->Show();
    }
    static float CardScale(UICanticlesBtnChoose& button)
    {
        return button.Card()->GetGameObject()->GetTransform().LocalScale().x;
    }
    static glm::vec2 Anchored(const Engine::Component& part)
    {
        return part.GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }

    UICanticles* choice = nullptr;
    UICanticleActive* column = nullptr;
    std::shared_ptr<Canticle> hushmere;
    std::shared_ptr<Canticle> yssalune;
    std::shared_ptr<Canticle> titanium;
    Engine::PointerEventData pointer;
};

// What is tested: the choice's opening and its cards' pop-in.
// Actions: open with three canticles; hover, leave and click the first card within 0.25 s; after
// the pop-in hover it, wait 0.1 s, leave it, then click it.
// Expected: the opening sound; the background fading in-sine from 0 to 0.7 over 0.5 s; cards at
// 0.9 and 50 below, back in place at 0.25 s; before that nothing reacts; after it the hover plays
// the rollover and grows the card to 1, the exit puts it back, the click raises the choice with
// the card and its canticle.
TEST_F(CanticleChoiceTest, TheCardsPopInAndTakeThePointerOnlyOnceIn)
{
    CanticleBusListener bus;
    TakeSounds();
    Open();
    EXPECT_EQ(TakeSounds(), (Names{UICanticles::kSoundShow}));
    std::vector<UICanticlesBtnChoose*> buttons = choice->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    UICanticlesBtnChoose& first = *buttons[0];
    EXPECT_EQ(first.GetCanticle(), hushmere);
    EXPECT_FLOAT_EQ(CardScale(first), 0.9f);
    EXPECT_FLOAT_EQ(Anchored(*first.Card()).y, -50.0f);
    EXPECT_FLOAT_EQ(choice->Background()->Alpha(), 0.0f);

    Seconds(0.1f);
    first.OnPointerEnter(pointer);
    first.OnPointerClick(pointer);
    first.OnPointerExit(pointer);
    app->Tick();
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_TRUE(bus.heard.empty());
    EXPECT_FLOAT_EQ(CardScale(first), 0.9f);
    EXPECT_NEAR(choice->Background()->Alpha(), 0.7f * (1.0f - std::cos(0.15f / 0.5f * 1.5707964f)), 0.03f);

    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Anchored(*first.Card()).y, 0.0f);
    EXPECT_FLOAT_EQ(choice->Background()->Alpha(), 0.7f);
    first.OnPointerEnter(pointer);
    EXPECT_EQ(TakeSounds(), (Names{UICanticlesBtnChoose::kSoundRollover}));
    EXPECT_TRUE(first.Particles()->ActiveSelf());
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(CardScale(first), 1.0f);
    first.OnPointerExit(pointer);
    EXPECT_FLOAT_EQ(CardScale(first), 0.9f);
    EXPECT_FALSE(first.Particles()->ActiveSelf());
    first.OnPointerClick(pointer);
    EXPECT_EQ(bus.heard, (Names{"choose " + hushmere->name}));
    EXPECT_EQ(bus.button, &first);

    ASSERT_NE(choice->CloseButton(), nullptr);
    choice->CloseButton()->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(bus.heard.back(), "close");
}

// What is tested: the gamepad focus after the pop-in, per device.
// Actions: per device (gamepad, mouse, touch), the choice opened and played for 0.25 s and two
// frames.
// Expected: the first card's focus object selected under the gamepad only, and not before the
// frame after the pop-in.
TEST_F(CanticleChoiceTest, TheGamepadFocusesTheFirstCardAFrameAfterItsPopIn)
{
    using TYPE = ControllerManager::CONTROLLER_TYPE;
    struct Row {
        TYPE device;
        bool focused;
    };
    // The focus is handed over a frame later by the game's timer service.
    if (!Brasswick::Utils::TimeManager::instance) {
        scene->CreateGameObject("TimeManager")->AddComponent<Brasswick::Utils::TimeManager>();
    }
    for (const Row& row : {Row{TYPE::GAMEPAD, true}, Row{TYPE::MOUSE, false}, Row{TYPE::TOUCH, false}}) {
        SCOPED_TRACE(static_cast<int>(row.device));
        ControllerManager::SetOverrideControllerType(row.device);
        Engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
        Open();
        UICanticlesBtnChoose& first = *choice->Buttons().front();
        TickFrames(*app, 7);  // 0.233 s: the pop-in still running
        EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
        TickFrames(*app, 3);
        EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject() == first.GamepadTarget(), row.focused);
    }
}

// What is tested: the chosen card's sequence.
// Actions: open, wait out the pop-in, trigger the second card; read at 0.2 s, before and after
// 1 s, and at 1.6 s; click the cards meanwhile.
// Expected: the others and the close button hidden at once, the card grown to 1 in 0.2 s, the
// leaving sound after the 0.8 s wait and a frame, the card then shrinking and flying to
// (-1000, -180); at the end deactivated with its place and scale back; no click is heard.
TEST_F(CanticleChoiceTest, TheChosenCardGrowsWaitsAndFliesOffToTheLeft)
{
    CanticleBusListener bus;
    Open();
    Seconds(0.4f);
    std::vector<UICanticlesBtnChoose*> buttons = choice->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    UICanticlesBtnChoose& chosen = *buttons[1];
    const glm::vec2 rest = Anchored(chosen);
    TakeSounds();
    chosen.Trigger();
    EXPECT_EQ(TakeSounds(), (Names{UICanticlesBtnChoose::kSoundValidate}));
    EXPECT_FALSE(buttons[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(choice->CloseButton()->ActiveSelf());
    EXPECT_TRUE(chosen.GetGameObject()->ActiveSelf());
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(CardScale(chosen), 1.0f);
    chosen.OnPointerClick(pointer);
    chosen.OnPointerEnter(pointer);
    Seconds(0.7f);
    EXPECT_TRUE(TakeSounds().empty()) << "still waiting";
    Seconds(0.2f);
    EXPECT_EQ(TakeSounds(), (Names{UICanticlesBtnChoose::kSoundMoveLeft}));
    Seconds(0.25f);
    EXPECT_LT(Anchored(chosen).x, rest.x - 300.0f);
    EXPECT_LT(chosen.GetGameObject()->GetTransform().LocalScale().x, 0.5f);
    Seconds(0.4f);
    EXPECT_FALSE(chosen.GetGameObject()->ActiveSelf());
    EXPECT_EQ(Anchored(chosen), rest);
    EXPECT_FLOAT_EQ(chosen.GetGameObject()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(bus.heard.empty());
}

// What is tested: the column of canticles in force.
// Actions: add Yssalune, then Titanium, then Yssalune again; hover the second entry and leave it;
// remove Yssalune; hover the destroyed entry's handle.
// Expected: the insert sound twice per addition; an entry slides in from x -140 to -70 in 0.5 s;
// the hover lights the entry and places the preview card at (-750, entry y + 400), the exit hides
// it; one removal takes both Yssalune entries; a removed entry's callbacks are gone.
TEST_F(CanticleChoiceTest, TheColumnSlidesEntriesInPreviewsThemAndRemovesEveryCopy)
{
    TakeSounds();
    column->AddCanticle(yssalune);
    EXPECT_EQ(TakeSounds(), (Names{UICanticleActive::kSoundInsert, UICanticleBattle::kSoundInsert}));
    UICanticleBattle& entry = *column->Entries().front();
    EXPECT_FLOAT_EQ(Anchored(*entry.Container()->GetComponent<Engine::RectTransform>()).x, -140.0f);
    Seconds(0.25f);
    const float midway = Anchored(*entry.Container()->GetComponent<Engine::RectTransform>()).x;
    EXPECT_GT(midway, -120.0f) << "out-sine: more than half of the way";
    EXPECT_LT(midway, -70.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Anchored(*entry.Container()->GetComponent<Engine::RectTransform>()).x, -70.0f);
    column->AddCanticle(titanium);
    column->AddCanticle(yssalune);
    std::vector<UICanticleBattle*> entries = column->Entries();
    ASSERT_EQ(entries.size(), 3u);

    entries[1]->OnPointerEnter(pointer);
    EXPECT_TRUE(entries[1]->HoverLight()->ActiveSelf());
    Cindral::Dungeon::UI::UICanticleCard* preview = column->Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->GetGameObject()->ActiveSelf());
    EXPECT_EQ(preview->GetCanticle(), titanium);
    EXPECT_EQ(Anchored(*preview), glm::vec2(-750.0f, Anchored(*entries[1]).y + 400.0f));
    entries[1]->OnPointerExit(pointer);
    EXPECT_FALSE(preview->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(entries[1]->HoverLight()->ActiveSelf());

    Engine::ObjectRef<UICanticleBattle> gone(entries[0]);
    column->RemoveCanticle(yssalune);
    ASSERT_TRUE(gone.Get());
    EXPECT_FALSE(gone->onPointerEnter) << "released before the entry goes";
    EXPECT_FALSE(gone->onPointerExit);
    app->Tick();
    EXPECT_FALSE(gone.Get());
    entries = column->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->GetCanticle(), titanium);
}

// The choice and the column photographed at 1280 x 720.
class CanticlePhotoTest : public CanticleChoiceTest {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        CanticleChoiceTest::SetUp();
    }
    void TearDown() override
    {
        CanticleChoiceTest::TearDown();
        Engine::Screen::Reset();
    }
};

// What is tested: the choice as the player sees it, with two canticles in force.
// Actions: two canticles added to the column, the choice opened on three and played out; the
// screen photographed into a PNG in the folder CINDRAL_SCREENSHOT_DIR names, else in the
// temporary folder.
// Expected: three cards inside the screen, the column's entries inside the screen.
TEST_F(CanticlePhotoTest, TheChoiceShowsThreeCardsBesideTheColumn)
{
    column->AddCanticle(yssalune);
    column->AddCanticle(titanium);
    Open();
    Seconds(1.0f);
    const auto inside = [](const Engine::GameObject& part) {
        const Engine::UIRect rect = part.GetComponent<Engine::RectTransform>()->ScreenRect();
        return rect.Min().x >= -0.5f && rect.Min().y >= -0.5f && rect.Max().x <= 1280.5f && rect.Max().y <= 720.5f;
    };
    ASSERT_EQ(choice->Cards().size(), 3u);
    for (auto* card : choice->Cards()) EXPECT_TRUE(inside(*card->GetGameObject()));
    for (auto* entry : column->Entries()) EXPECT_TRUE(inside(*entry->Container()));
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    const fs::path file = into / "battle-canticles-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "battle-canticles-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
}

} // namespace
} // namespace CanticleChoiceTests
