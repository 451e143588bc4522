// The canticle picker of the deployment window, from the shipped mission screen: a canticle slot
// opens the fanned card stack of the campaign's unlocked canticles, the mouse browses it with
// keys and wheel, a card's click fills the slot, and a filled slot shows its card while hovered.

#include "hub/MissionSelectFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/InputSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "support/LogCapture.h"
#include "ui/contexts/GameContextStarholdMissionDeploymentSelectCanticle.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/mission/UICanticleCard.h"

#include <cstdlib>
#include <optional>

namespace HubTests {
namespace {

namespace H = Cindral::Hub;
using Picker = H::UIStarholdDeployCanticleSelectionWindow;
using List = std::vector<std::shared_ptr<H::Canticle>>;
using Engine::DeviceEvent;
using Engine::KeyCode;
using Cindral::Contexts::GameContextStarholdMissionDeploymentSelectCanticle;

class CanticleStackTest : public MissionSelectTest {
protected:
    CanticleStackTest()
    {
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        EXPECT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
        TickFrames(*app, 1);
        UIStarholdWindowMission* screen = MakeScreen();
        window = screen ? screen->DeploymentWindow() : nullptr;
        picker = window ? window->CanticleSelectionWindow() : nullptr;
        EXPECT_NE(picker, nullptr);
        if (!Hub().gameStats) Hub().gameStats = std::make_shared<H::StatsContainer>();
        // A configuration of twelve: the one unlocked from the start, then eleven to earn.
        const auto shipped = content.Named<H::CanticleConfig>("CanticleConfig_Default");
        EXPECT_NE(shipped, nullptr);
        config = std::make_shared<H::CanticleConfig>();
        if (shipped) config->canticles.assign(shipped->canticles.begin(), shipped->canticles.begin() + 12);
        cindral->canticleConfig = config;
        yssalune = content.Named<H::Canticle>("Canticle_Yssalune");
        hushmere = content.Named<H::Canticle>("Canticle_Hushmere");
        taming = content.Named<H::Canticle>("Canticle_TamingTheVessant");
        EXPECT_TRUE(yssalune && hushmere && taming);
        Hub().canticles->owneds = {hushmere, taming};
        Hub().canticles->preSelected.clear();
        Hub().Settings().Canticle(2);
        if (const char* before = std::getenv("LC_ALL")) language = before;
    }
    ~CanticleStackTest() override
    {
        if (language) setenv("LC_ALL", language->c_str(), 1);
        else unsetenv("LC_ALL");
    }

    // The deployment of the first mission opened with its two slots holding `chosen`, the rest
    // emptied.
    void OpenDeployment(const List& chosen = {})
    {
        window->Populate(Offer("Mission_Sethnar_01"));
        const auto slots = window->CanticleSlots();
        for (std::size_t index = 0; index < slots.size(); ++index) {
            slots[index]->Select(index < chosen.size() ? chosen[index] : nullptr);
        }
        window->Open(true);
        TickFrames(*app, 1);
        TakeSounds();
    }
    H::UIStarholdDeployCanticle* Slot(std::size_t index) const
    {
        const auto slots = window->CanticleSlots();
        return index < slots.size() ? slots[index] : nullptr;
    }
    static void Click(H::UIStarholdDeployCanticle* slot)
    {
        ASSERT_NE(slot, nullptr);
        Engine::PointerEventData event;
        slot->OnPointerClick(event);
    }
    static bool PickerOnTop()
    {
        return GameContextSystem::HasContext(GameContextStarholdMissionDeploymentSelectCanticle::Instance(), -1);
    }
    static int PickerLayers()
    {
        int count = 0;
        for (int layer = 0; layer < 9; ++layer) {
            count += GameContextSystem::HasContext(GameContextStarholdMissionDeploymentSelectCanticle::Instance(), layer);
        }
        return count;
    }
    static glm::vec3 Anchored(Cindral::Dungeon::UI::UICanticleCard* card)
    {
        return card->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition3D();
    }
    // One frame carrying the device events.
    void Frame(const std::vector<DeviceEvent>& events)
    {
        for (const DeviceEvent& event : events) app->Input().Script().Queue(Engine::Time::FrameCount() + 1, event);
        TickFrames(*app, 1);
    }
    void Press(KeyCode key)
    {
        Frame({DeviceEvent::Key(key, true)});
        Frame({DeviceEvent::Key(key, false)});
    }
    // The keyboard is taken as AZERTY on a French system.
    static void TakeKeyboardAsAzerty(bool azerty) { setenv("LC_ALL", azerty ? "fr_FR.UTF-8" : "en_GB.UTF-8", 1); }

    H::UIStarholdWindowDeployment* window = nullptr;
    Picker* picker = nullptr;
    std::shared_ptr<H::CanticleConfig> config;
    std::shared_ptr<H::Canticle> yssalune, hushmere, taming;
    std::optional<std::string> language;
};

// What is tested: the offer and the fan. Actions: a slot's click with the configuration of twelve,
// with every unlocked canticle already placed, and with no configuration at all. Expected: the
// canticles unlocked from the start and the owned ones, once each, but those placed; the step
// widens with the share of the configuration on offer and never divides by an empty one.
TEST_F(CanticleStackTest, TheStackOffersTheUnlockedCanticlesNotYetPlacedAndWidensWithTheirShare)
{
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetCanticleCount(), 0) << "nothing offered before the first opening";
    const struct {
        const char* name;
        List owned;
        List chosen;
        bool configured;
        List offered;
        float step;
    } cases[] = {
        {"three of twelve", {yssalune, hushmere, taming}, {}, true, {yssalune, hushmere, taming}, 84.0f},
        {"one placed", {hushmere, taming}, {taming}, true, {yssalune, hushmere}, 72.0f},
        {"all placed", {hushmere}, {yssalune, hushmere}, true, {}, 48.0f},
        {"no configuration", {hushmere, taming}, {}, false, {hushmere, taming}, 48.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cindral->canticleConfig = c.configured ? config : nullptr;
        Hub().canticles->owneds = c.owned;
        OpenDeployment(c.chosen);
        Click(Slot(1));
        EXPECT_EQ(picker->canticles, c.offered);
        EXPECT_FLOAT_EQ(picker->cardOffset.x, c.step);
        EXPECT_EQ(picker->Cards().size(), c.offered.size());
        EXPECT_EQ(picker->currentI, static_cast<int>(c.offered.size()) - 1) << "the last in front";
        EXPECT_EQ(picker->NoCanticleAvailable()->GetGameObject()->ActiveSelf(), c.offered.empty());
        EXPECT_EQ(PickerLayers(), 1);
        picker->Close(true);
        window->Close(true);
    }
}

// What is tested: the opening. Actions: a slot's click, then time. Expected: the picker's layer
// on top, the opening sound, the dimmer up to 0.95 in 0.5 s; the cards start deep at
// (0, 0, 500) and fan out in 0.25 s, the front one drawn last; the gamepad focus comes a frame
// later.
TEST_F(CanticleStackTest, OpeningDimsTheScreenAndFansTheCardsWithTheFrontOneOnTop)
{
    ASSERT_NE(picker, nullptr);
    Hub().canticles->owneds = {hushmere, taming};
    OpenDeployment();
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Click(Slot(0));
    EXPECT_TRUE(PickerOnTop());
    EXPECT_EQ(TakeSounds(), (Texts{"event:/UI/M_UI_apparition_Menu_Cantiques"}));
    EXPECT_TRUE(picker->Container()->ActiveSelf());
    ASSERT_TRUE(picker->Dimmer()->GetGameObject()->ActiveSelf());
    const auto cards = picker->Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (auto* card : cards) EXPECT_EQ(Anchored(card), glm::vec3(0.0f, 0.0f, 500.0f));
    EXPECT_EQ(Selected(), nullptr) << "the focus waits a frame";

    TickFrames(*app, 1);
    EXPECT_EQ(Selected(), cards[0]->GetGameObject());
    TickSeconds(*app, 0.3f);
    EXPECT_EQ(Anchored(cards[0]), glm::vec3(168.0f, 0.0f, 128.0f));
    EXPECT_EQ(Anchored(cards[1]), glm::vec3(84.0f, 0.0f, 64.0f));
    EXPECT_EQ(Anchored(cards[2]), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(cards[2]->GetGameObject()->SiblingIndex(), 2u) << "the front card is drawn last";
    EXPECT_EQ(cards[0]->GetGameObject()->SiblingIndex(), 0u);
    TickSeconds(*app, 0.3f);
    EXPECT_FLOAT_EQ(picker->Dimmer()->Alpha(), Picker::kDimmerAlpha);

    // Brought forward, the first card recedes the others and is drawn over them.
    picker->Select(0);
    TickSeconds(*app, 0.15f);
    EXPECT_EQ(Anchored(cards[2]), glm::vec3(-168.0f, 0.0f, 128.0f));
    EXPECT_EQ(cards[0]->GetGameObject()->SiblingIndex(), 2u);
}

// What is tested: browsing. Actions: keys and wheel with each device, with another layer on top,
// and on an AZERTY keyboard. Expected: with the mouse and the picker on top, A (Q on AZERTY) and
// the wheel down go back a card, D and the wheel up forward, each with the rollover sound; at an
// end, with another device or under another layer, nothing.
TEST_F(CanticleStackTest, TheMouseBrowsesTheStackWithKeysAndWheelOnlyWhileThePickerIsOnTop)
{
    ASSERT_NE(picker, nullptr);
    Hub().canticles->owneds = {hushmere, taming};
    OpenDeployment();
    Click(Slot(0));
    TickSeconds(*app, 0.3f);
    TakeSounds();
    const std::string roll = Picker::kSoundBrowse;
    const struct {
        const char* name;
        ControllerManager::CONTROLLER_TYPE device;
        bool azerty;
        bool coveredByAnother;
        std::vector<DeviceEvent> input;
        int from;
        int to;
    } cases[] = {
        {"A back", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Key(KeyCode::A, true)}, 2, 1},
        {"D forward", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Key(KeyCode::D, true)}, 1, 2},
        {"wheel down back", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Wheel(-1.0f)}, 1, 0},
        {"wheel up forward", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Wheel(1.0f)}, 0, 1},
        {"past the front", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Key(KeyCode::D, true)}, 2, 2},
        {"past the back", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Wheel(-1.0f)}, 0, 0},
        {"Q on AZERTY", ControllerManager::CONTROLLER_TYPE::MOUSE, true, false, {DeviceEvent::Key(KeyCode::Q, true)}, 2, 1},
        {"A on AZERTY", ControllerManager::CONTROLLER_TYPE::MOUSE, true, false, {DeviceEvent::Key(KeyCode::A, true)}, 2, 2},
        {"Q on QWERTY", ControllerManager::CONTROLLER_TYPE::MOUSE, false, false, {DeviceEvent::Key(KeyCode::Q, true)}, 2, 2},
        {"gamepad", ControllerManager::CONTROLLER_TYPE::GAMEPAD, false, false, {DeviceEvent::Wheel(-1.0f)}, 2, 2},
        {"touch", ControllerManager::CONTROLLER_TYPE::TOUCH, false, false, {DeviceEvent::Key(KeyCode::A, true)}, 2, 2},
        {"another layer on top", ControllerManager::CONTROLLER_TYPE::MOUSE, false, true, {DeviceEvent::Wheel(-1.0f)}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picker->currentI = c.from;
        TakeKeyboardAsAzerty(c.azerty);
        ControllerManager::SetOverrideControllerType(c.device);
        if (c.coveredByAnother) GameContextSystem::AddLayer(GameContextStarholdMissionSelect::Instance(), GameContextSystem::INDEX::MAIN);
        Frame(c.input);
        EXPECT_EQ(picker->currentI, c.to);
        EXPECT_EQ(TakeSounds(), c.to != c.from ? Texts{roll} : Texts{});
        if (c.coveredByAnother) GameContextSystem::RemoveLayer(GameContextStarholdMissionSelect::Instance(), true);
        // Let go of the key before the next case.
        Frame({DeviceEvent::Key(KeyCode::A, false), DeviceEvent::Key(KeyCode::D, false), DeviceEvent::Key(KeyCode::Q, false)});
        TakeSounds();
    }
}

// What is tested: the pick. Actions: a card's click, then another on a card left behind, then
// time; reopened, then Escape. Expected: the validation sound, one answer that fills the asking
// slot and saves the choice, the picker closed: layer gone, stack hidden, dimmer out in 0.5 s;
// Escape closes it with the slot unchanged.
TEST_F(CanticleStackTest, AClickedCardFillsTheAskingSlotOnceAndClosesThePicker)
{
    ASSERT_NE(picker, nullptr);
    Hub().canticles->owneds = {hushmere, taming};
    OpenDeployment({hushmere});
    ASSERT_EQ(Slot(0)->Canticle(), hushmere);
    Click(Slot(1));
    TickSeconds(*app, 0.6f);
    ASSERT_EQ(picker->canticles, (List{yssalune, taming}));
    const auto cards = picker->Cards();
    ASSERT_EQ(cards.size(), 2u);
    TakeSounds();

    Engine::PointerEventData event;
    cards[1]->OnPointerClick(event);
    EXPECT_EQ(TakeSounds(), (Texts{Picker::kSoundChoose}));
    EXPECT_EQ(Slot(1)->Canticle(), taming);
    EXPECT_EQ(Hub().canticles->preSelected, (List{hushmere, taming}));
    EXPECT_EQ(PickerLayers(), 0);
    EXPECT_FALSE(PickerOnTop());
    EXPECT_FALSE(picker->Container()->ActiveSelf());
    EXPECT_FALSE(picker->OnCanticleSelected);

    cards[0]->OnPointerClick(event);
    EXPECT_EQ(Slot(1)->Canticle(), taming) << "the answer is given once";
    TickSeconds(*app, 0.25f);
    EXPECT_TRUE(picker->Dimmer()->GetGameObject()->ActiveSelf()) << "still fading";
    TickSeconds(*app, 0.3f);
    EXPECT_FLOAT_EQ(picker->Dimmer()->Alpha(), 0.0f);
    EXPECT_FALSE(picker->Dimmer()->GetGameObject()->ActiveSelf());

    // Reopened, the stack is rebuilt for the new choice.
    Click(Slot(0));
    TickFrames(*app, 1);
    EXPECT_EQ(picker->canticles, (List{yssalune}));
    EXPECT_EQ(Live(picker->CardsParent()).size(), 1u);

    // Escape leaves without a pick.
    Press(KeyCode::Escape);
    EXPECT_EQ(PickerLayers(), 0);
    EXPECT_FALSE(picker->Container()->ActiveSelf());
    EXPECT_EQ(Slot(0)->Canticle(), hushmere);
}

// What is tested: the stack's legend, by pad and by pointer. Actions: with a pad in use, the left
// shoulder, the right shoulder twice, then the west button; reopened under the mouse, a click on
// the legend's Prev, Next, then Choose. Expected: the right shoulder steps away from the front, the
// left one back towards it, each once per press with the browse sound; west takes the card in front
// into the asking slot and closes the picker; the scene buttons do the same for the mouse, Prev
// doing nothing at the front.
TEST_F(CanticleStackTest, TheLegendBrowsesAndTakesTheFrontCardByPadAndByPointer)
{
    ASSERT_NE(picker, nullptr);
    Hub().canticles->owneds = {hushmere, taming};
    OpenDeployment();
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Frame({DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 0)});
    Click(Slot(0));
    TickSeconds(*app, 0.6f);
    ASSERT_EQ(picker->canticles, (List{yssalune, hushmere, taming}));
    ASSERT_EQ(picker->currentI, 2);
    TakeSounds();
    const auto press = [this](Engine::GamepadButton button) {
        const int id = static_cast<int>(button);
        Frame({DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, 0, id)});
        Frame({DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, 0, id)});
    };
    press(Engine::GamepadButton::RightShoulder);
    EXPECT_EQ(picker->currentI, 1);
    press(Engine::GamepadButton::RightShoulder);
    EXPECT_EQ(picker->currentI, 0);
    press(Engine::GamepadButton::LeftShoulder);
    EXPECT_EQ(picker->currentI, 1);
    EXPECT_EQ(TakeSounds(), (Texts{Picker::kSoundBrowse, Picker::kSoundBrowse, Picker::kSoundBrowse}));
    press(Engine::GamepadButton::West);
    EXPECT_EQ(Slot(0)->Canticle(), hushmere) << "the card in front";
    EXPECT_EQ(picker->GetState(), Cindral::Dungeon::UI::UIPanel::STATE::CLOSE);
    EXPECT_EQ(PickerLayers(), 0);

    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    Click(Slot(1));
    TickSeconds(*app, 0.6f);
    ASSERT_EQ(picker->canticles, (List{yssalune, taming}));
    ASSERT_EQ(picker->currentI, 1);
    Engine::GameObject* legend = picker->Container();
    ASSERT_NE(legend, nullptr);
    // The pointer reaches the window's buttons through the canvas, as on the ship.
    if (!canvas->GetComponent<Engine::GraphicRaycaster>()) canvas->AddComponent<Engine::GraphicRaycaster>();
    const auto click = [this](Engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        Engine::EventSystem::Current()->SetInputSource(&app->UIInput());
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0,
                                    button->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        TickFrames(*app, 2);
    };
    click(legend->FindChild("Prev"));
    EXPECT_EQ(picker->currentI, 1) << "nothing lies before the front";
    click(legend->FindChild("Next"));
    EXPECT_EQ(picker->currentI, 0);
    click(legend->FindChild("Choose"));
    EXPECT_EQ(Slot(1)->Canticle(), yssalune);
    EXPECT_EQ(PickerLayers(), 0);
}

// What is tested: the hover card. Actions: the pointer over a filled slot, over it again without
// leaving, off it, and over an empty slot. Expected: one card of the slot's canticle 300 above
// the slot, never two; none once left; none for an empty slot.
TEST_F(CanticleStackTest, AHoveredFilledSlotShowsOneCardAboveIt)
{
    ASSERT_NE(picker, nullptr);
    OpenDeployment({hushmere});
    H::UIStarholdDeployCanticle* filled = Slot(0);
    H::UIStarholdDeployCanticle* empty = Slot(1);
    ASSERT_TRUE(filled && empty);
    ASSERT_EQ(empty->Canticle(), nullptr);
    const std::size_t before = Live(picker->GetGameObject()).size();

    Engine::PointerEventData event;
    filled->OnPointerEnter(event);
    filled->OnPointerEnter(event);
    TickFrames(*app, 1);
    Cindral::Dungeon::UI::UICanticleCard* card = picker->PreviewCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCanticle(), hushmere);
    EXPECT_EQ(Live(picker->GetGameObject()).size(), before + 1) << "the first hover's card is gone";
    const glm::vec3 slotAt = filled->GetGameObject()->GetTransform().Position();
    const glm::vec3 cardAt = card->GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(cardAt.x, slotAt.x, 0.01f);
    EXPECT_NEAR(cardAt.y - slotAt.y, Picker::kPreviewRise, 0.01f);

    filled->OnPointerExit(event);
    EXPECT_EQ(picker->PreviewCard(), nullptr);
    TickFrames(*app, 1);
    EXPECT_EQ(Live(picker->GetGameObject()).size(), before);

    empty->OnPointerEnter(event);
    EXPECT_EQ(picker->PreviewCard(), nullptr);
    empty->OnPointerExit(event);
}

// What is tested: a picker without its parts. Actions: a bare picker shown, a filled slot's hover
// sent to it, the front card picked. Expected: the offer still made, one warning per
// missing part naming the widget and the field, no card and nothing broken.
TEST_F(CanticleStackTest, APickerMissingItsPartsWarnsOnceForEachAndSkipsThem)
{
    ASSERT_NE(window, nullptr);
    OpenDeployment({hushmere});
    Engine::GameObject* object = canvas->GetScene()->CreateGameObject("BarePicker");
    object->SetParent(canvas, false);
    object->AddComponent<Engine::RectTransform>();
    auto* bare = object->AddComponent<Picker>();
    TickFrames(*app, 1);

    LogCapture log;
    int answers = 0;
    bare->Show({}, [&](const std::shared_ptr<H::Canticle>&) { ++answers; });
    for (const char* field : {"imgBG", "goContainer", "containerCanticles", "canticleCardPrefab"}) {
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"BarePicker", field}), 1) << field << "\n" << log.Text();
    }
    EXPECT_EQ(bare->GetCanticleCount(), 3);
    EXPECT_TRUE(bare->Cards().empty());
    bare->Preview(Slot(0));
    EXPECT_EQ(bare->PreviewCard(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"BarePicker", "canticleCardPrefab"}), 2) << log.Text();
    bare->SelectCurrentCard();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(PickerOnTop());
    TickSeconds(*app, 0.6f);
}

} // namespace
} // namespace HubTests
