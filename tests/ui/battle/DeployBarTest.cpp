// The deployment bar of the mission interface "DungeonUITablet": its entries, their marks, its
// start and remove buttons and the step that fills and shows it, over the turn-order bar's
// stage (Aldren, the drudge, the waiting drudge) with a second commander, Maelis, and a ranger.

#include "ui/battle/TurnOrderFixture.h"

#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/INodePlayable.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Screen.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "timelines/StepUIBattleDeployShow.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIControl.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllableExtension.h"
#include "entities/INodeDestroyable.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "support/LogCapture.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace DeployBarTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIBattleDeploy;
using Cindral::Dungeon::UI::UIBattleDeployNodeButton;
using Cindral::Dungeon::UI::UIControl;
using Cindral::Dungeon::UI::UIManager;
using Names = std::vector<std::string>;
using Units = std::vector<Entities::INodePlayable*>;

// The bus's deployment buttons as heard.
class DeployBusListener {
public:
    Names heard;
    DeployBusListener()
    {
        InputEvents::OnBtnValidateSpawn.Listen({this, &DeployBusListener::Validate});
        InputEvents::OnBtnDeleteDeployTroop.Listen({this, &DeployBusListener::Delete});
    }
    ~DeployBusListener()
    {
        InputEvents::OnBtnValidateSpawn.Unlisten({this, &DeployBusListener::Validate});
        InputEvents::OnBtnDeleteDeployTroop.Unlisten({this, &DeployBusListener::Delete});
    }
    DeployBusListener(const DeployBusListener&) = delete;
    DeployBusListener& operator=(const DeployBusListener&) = delete;

private:
    void Validate() { heard.emplace_back("OnBtnValidateSpawn"); }
    void Delete() { heard.emplace_back("OnBtnDeleteDeployTroop"); }
};

class DeployBarTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        maelis = units.Spawn<Entities::Forgewright>(*app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Maelis"),
                                                    "Maelis", walking->GetNode(10, 7), cindral);
        ranger = units.Spawn<Entities::HalvanniRanger>(
            *app, content.Named<Entities::HalvanniRangerDataBase>("Troop_HalvanniRanger"), "Ranger", walking->GetNode(12, 7),
            cindral);
        ASSERT_TRUE(maelis && ranger);
        // Every offered unit stands alive unless a test kills it.
        for (Entities::INodeControllable* unit : {drudge, maelis, ranger}) {
            Entities::EntityLife* life = dynamic_cast<Entities::INodeDestroyable*>(unit)->GetLife();
            ASSERT_NE(life, nullptr);
            if (life->Get(Entities::EntityLife::TYPE::HEALTH) < 1) life->Set(Entities::EntityLife::TYPE::HEALTH, 5);
        }
        deploy = UIManager::GetUI<UIBattleDeploy>();
        control = UIManager::GetUI<UIControl>();
        ASSERT_TRUE(deploy && control);
        for (Engine::GameObject* at = control->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        // The pointer reaches the interface through an event system, as in the mission scene.
        auto* events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        events->SetInputSource(&app->UIInput());
        app->Tick();
    }

    Entities::INodePlayable* P(Entities::INodeControllable* unit) const { return dynamic_cast<Entities::INodePlayable*>(unit); }
    Entities::INodePlayable* Aldren() const { return P(commander); }
    Entities::INodePlayable* Drudge() const { return P(drudge); }
    Entities::INodePlayable* Waiting() const { return P(waiting); }
    Entities::INodePlayable* Maelis() const { return P(maelis); }
    Entities::INodePlayable* Ranger() const { return P(ranger); }

    static std::string Name(Entities::INodePlayable* unit)
    {
        auto* component = dynamic_cast<Engine::Component*>(unit);
        return component ? component->GetGameObject()->Name() : "none";
    }
    // What each entry shows: "<name> <cost points>" ("-" for none), "+selected", "+placed".
    Names Drawn() const
    {
        Names drawn;
        for (UIBattleDeployNodeButton* entry : deploy->GetEntries()) {
            std::string line = Name(entry->Unit());
            const Engine::GameObject* cost = entry->PartObject(UIBattleDeployNodeButton::COST);
            line += cost && cost->ActiveSelf() && entry->CostPoints() > 0 ? " " + std::to_string(entry->CostPoints()) : " -";
            if (entry->PartObject(UIBattleDeployNodeButton::SELECTED)->ActiveSelf()) line += " +selected";
            if (entry->PartObject(UIBattleDeployNodeButton::DEPLOYED)->ActiveSelf()) line += " +placed";
            drawn.push_back(line);
        }
        return drawn;
    }
    void Fill(const Units& offered, bool freeDeployment = false, bool forReinforcement = false)
    {
        deploy->Refresh(
            offered, [this](Entities::INodePlayable* u) { handled.push_back("select " + Name(u)); },
            [this](Entities::INodePlayable* u) { handled.push_back("remove " + Name(u)); },
            [this] { handled.emplace_back("start"); }, forReinforcement, freeDeployment);
        app->Tick();
    }
    void Play(std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step)
    {
        using Config = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
        Timeline()->Append(std::move(step), Config::LAYER::DEFAULT, Config::SUB_LAYER::DEFAULT);
        PlayTimeline(2);
        app->Tick();
    }
    static glm::vec2 Centre(const Engine::GameObject& object)
    {
        const Engine::UIRect rect = object.GetComponent<Engine::RectTransform>()->ScreenRect();
        return rect.Min() + rect.Size() * 0.5f;
    }
    // A real mouse click at the object's centre.
    void ClickOn(const Engine::GameObject& object)
    {
        const glm::vec2 at = Centre(object);
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::MouseMoveTo(at));
        app->Tick();
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0, at);
        app->Tick();
        app->Tick();
    }

    UIBattleDeploy* deploy = nullptr;
    UIControl* control = nullptr;
    Entities::INodeControllable* maelis = nullptr;
    Entities::INodeControllable* ranger = nullptr;
    Names handled;
};

// What is tested: the order and the drawing of the entries.
// Actions: per row, a refresh with the row's offer.
// Expected: the commanders first in offer order, then the others grouped by entity type in the
// order each type first came; each with its cognition cost, none when it costs nothing or the
// deployment is free; the first entry framed, nothing placed; the first entry's unit as
// firstSelected (kept when a filling offers none).
TEST_F(DeployBarTest, RefreshPutsTheCommandersFirstThenGroupsTheOthersByEntityType)
{
    struct Row {
        const char* what;
        std::function<Units()> offer;
        bool freeDeployment;
        Names drawn;
        const char* first;
    };
    const Row rows[] = {
        {"mixed offer", [&] { return Units{Drudge(), Ranger(), Aldren(), Waiting(), Maelis()}; }, false,
         {"Aldren - +selected", "Maelis -", "Drudge 1", "Waiting drudge 1", "Ranger 2"}, "Aldren"},
        {"the ranger's type first", [&] { return Units{Ranger(), Drudge(), Waiting()}; }, false,
         {"Ranger 2 +selected", "Drudge 1", "Waiting drudge 1"}, "Ranger"},
        {"free deployment shows no cost", [&] { return Units{Waiting(), Aldren()}; }, true,
         {"Aldren - +selected", "Waiting drudge -"}, "Aldren"},
        {"null units are left out", [&] { return Units{nullptr, Drudge(), nullptr}; }, false, {"Drudge 1 +selected"},
         "Drudge"},
        {"nothing offered keeps the last first", [&] { return Units{}; }, false, {}, "Drudge"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fill(row.offer(), row.freeDeployment);
        EXPECT_EQ(Drawn(), row.drawn);
        EXPECT_EQ(Name(deploy->firstSelected), row.first);
    }
}

// What is tested: the entries' clicks and marks.
// Actions: real clicks on the second and third entries; SelectFirst; the selection told, moved
// and told for a unit not offered; placing and taking back; a new refresh.
// Expected: each click and SelectFirst call the selection handler with the entry's unit; one
// entry at most is marked selected; placed marks follow Spawn and Remove; a refresh starts clean.
TEST_F(DeployBarTest, ClicksSelectTheirUnitAndTheMarksFollowTheDeployment)
{
    control->ShowDeployment(false);
    Fill({Drudge(), Aldren(), Ranger()});
    Seconds(1.0f);  // the control bar lifted
    std::vector<UIBattleDeployNodeButton*> entries = deploy->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    ClickOn(*entries[1]->GetGameObject());
    ClickOn(*entries[2]->GetGameObject());
    deploy->SelectFirst();
    EXPECT_EQ(handled, (Names{"select Drudge", "select Ranger", "select Aldren"}));

    deploy->OnUnitSelected(Drudge());
    deploy->Spawn(Drudge());
    deploy->Spawn(Aldren());
    EXPECT_EQ(Drawn(), (Names{"Aldren - +placed", "Drudge - +selected +placed", "Ranger 2"})) << "placed: no cost";
    deploy->OnUnitSelected(Ranger());
    deploy->Remove(Drudge());
    EXPECT_EQ(Drawn(), (Names{"Aldren - +placed", "Drudge 1", "Ranger 2 +selected"}));
    deploy->OnUnitSelected(Maelis());
    deploy->Spawn(Maelis());
    EXPECT_EQ(Drawn(), (Names{"Aldren - +placed", "Drudge 1", "Ranger 2"})) << "a unit not offered marks nothing";
    EXPECT_EQ(deploy->GetSelected(), nullptr);

    Fill({Drudge(), Aldren(), Ranger()});
    EXPECT_EQ(Drawn(), (Names{"Aldren - +selected", "Drudge 1", "Ranger 2"}));
}

// What is tested: the start and remove buttons.
// Actions: real clicks on the start button (twice), the remove button shown and hidden, clicked
// with a troop selected and with nothing selected; a refresh, and start again; the bar shown as
// a preview.
// Expected: start calls the start handler once per filling and raises OnBtnValidateSpawn; remove
// calls the removal handler with the selected unit (not without one) and raises
// OnBtnDeleteDeployTroop each time; the preview has neither button.
TEST_F(DeployBarTest, TheButtonsCallTheirHandlersAndRaiseTheirBusEvents)
{
    DeployBusListener bus;
    control->ShowDeployment(false);
    Fill({Aldren(), Drudge()});
    Seconds(1.0f);  // the control bar lifted
    Engine::GameObject& start = *deploy->StartButton()->GetGameObject();
    Engine::GameObject& remove = *deploy->DeleteButton()->GetGameObject();
    EXPECT_TRUE(start.ActiveInHierarchy());
    EXPECT_FALSE(remove.ActiveInHierarchy()) << "hidden until a placed troop is selected";

    ClickOn(start);
    ClickOn(start);
    EXPECT_EQ(handled, (Names{"start"}));
    EXPECT_EQ(bus.heard, (Names{"OnBtnValidateSpawn"}));

    handled.clear();
    bus.heard.clear();
    deploy->OnUnitSelected(Drudge());
    deploy->ShowDeleteButton();
    app->Tick();
    ASSERT_TRUE(remove.ActiveInHierarchy());
    ClickOn(remove);
    deploy->OnUnitSelected(nullptr);
    ClickOn(remove);
    EXPECT_EQ(handled, (Names{"remove Drudge"}));
    EXPECT_EQ(bus.heard, (Names{"OnBtnDeleteDeployTroop", "OnBtnDeleteDeployTroop"}));
    deploy->HideDeleteButton();
    EXPECT_FALSE(remove.ActiveInHierarchy());

    handled.clear();
    Fill({Aldren(), Drudge()});
    ClickOn(start);
    EXPECT_EQ(handled, (Names{"start"})) << "a new filling starts again";

    control->ShowDeployment(true);
    deploy->ShowDeleteButton();
    EXPECT_FALSE(start.ActiveInHierarchy());
    EXPECT_FALSE(remove.ActiveInHierarchy());
}

// What is tested: the step that opens the deployment.
// Actions: the control bar hidden; the step played with an offer of the commander and a troop.
// Expected: the bar filled and shown, the control bar lifted for the deployment.
TEST_F(DeployBarTest, TheStepFillsAndShowsTheBar)
{
    control->HideDeployment();
    deploy->Hide();
    ASSERT_FALSE(deploy->GetGameObject()->ActiveSelf());
    auto step = std::make_shared<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>(
        Units{Drudge(), Aldren()}, [this](Entities::INodePlayable* u) { handled.push_back("select " + Name(u)); }, nullptr,
        nullptr, false, false);
    Play(step);
    EXPECT_TRUE(deploy->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(deploy->IsForPreview());
    EXPECT_TRUE(control->isDeploymentDisplayed);
    EXPECT_EQ(Drawn(), (Names{"Aldren - +selected", "Drudge 1"}));
    deploy->SelectFirst();
    EXPECT_EQ(handled, (Names{"select Aldren"}));
}

// A pointer click of that button straight on the portrait.
void ClickButton(UIBattleDeployNodeButton& button, Engine::PointerEventData::InputButton which)
{
    Engine::PointerEventData data;
    data.button = which;
    button.OnPointerClick(data);
}

bool NameShown(UIBattleDeployNodeButton& button)
{
    using Cindral::Dungeon::UI::HUDTextInfo;
    HUDTextInfo* label = button.NameLabel();
    const Engine::GameObject* line = label ? label->LineObject(HUDTextInfo::LINE_1) : nullptr;
    return line && line->ActiveSelf() && label->Text(HUDTextInfo::LINE_1) == button.Unit()->GetName();
}

// What is tested: a portrait's life bars, cost points and placed look.
// Actions: a filling with Aldren, the drudge and the ranger, then a free one; the drudge placed
// and taken back, the colour read through the 0.2 s tween.
// Expected: life bars made once at (0, 6) under their holder and revealed; the drudge's and
// ranger's points equal their deployment cost, the commander's holder hidden; free: no point,
// a troop's holder shown empty; placed: the mark, a grey portrait, no cost; back: white and
// the cost again.
TEST_F(DeployBarTest, APortraitShowsItsLifeItsCostPointsAndWhetherItIsPlaced)
{
    Fill({Drudge(), Aldren(), Ranger()});
    std::vector<UIBattleDeployNodeButton*> buttons = deploy->GetEntries();
    ASSERT_EQ(buttons.size(), 3u);
    for (UIBattleDeployNodeButton* button : buttons) {
        SCOPED_TRACE(Name(button->Unit()));
        Cindral::Dungeon::UI::HUDEntityLife* life = button->EntityLife();
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->GetGameObject()->Parent(), button->PartObject(UIBattleDeployNodeButton::HUD_LIFE));
        EXPECT_EQ(life->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f, 6.0f));
        EXPECT_TRUE(life->isRevealed);
        EXPECT_TRUE(life->GetGameObject()->ActiveSelf());
    }
    const auto holderShown = [](UIBattleDeployNodeButton& button) {
        return button.PartObject(UIBattleDeployNodeButton::COST)->ActiveSelf();
    };
    EXPECT_FALSE(holderShown(*buttons[0])) << "a commander shows no cost";
    EXPECT_EQ(buttons[1]->CostPoints(),
              Entities::INodeControllableExtension::GetDeploymentCognitionCost(Drudge()));
    EXPECT_EQ(buttons[2]->CostPoints(),
              Entities::INodeControllableExtension::GetDeploymentCognitionCost(Ranger()));
    EXPECT_GT(buttons[2]->CostPoints(), buttons[1]->CostPoints());

    UIBattleDeployNodeButton& drudgeButton = *buttons[1];
    deploy->Spawn(Drudge());
    EXPECT_TRUE(drudgeButton.PartObject(UIBattleDeployNodeButton::DEPLOYED)->ActiveSelf());
    EXPECT_FALSE(holderShown(drudgeButton)) << "a placed troop shows no cost";
    Seconds(0.1f);
    const float half = drudgeButton.Portrait()->GetColor().r;
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 1.0f);
    Seconds(0.15f);
    EXPECT_EQ(drudgeButton.Portrait()->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    deploy->Remove(Drudge());
    Seconds(0.25f);
    EXPECT_EQ(drudgeButton.Portrait()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(drudgeButton.PartObject(UIBattleDeployNodeButton::DEPLOYED)->ActiveSelf());
    EXPECT_TRUE(holderShown(drudgeButton));
    EXPECT_EQ(drudgeButton.CostPoints(), 1);

    Fill({Drudge(), Aldren()}, true);
    buttons = deploy->GetEntries();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(holderShown(*buttons[0]));
    EXPECT_TRUE(holderShown(*buttons[1])) << "a free troop's holder is shown, empty";
    EXPECT_EQ(buttons[1]->CostPoints(), 0);
}

// What is tested: the pointer on a portrait, alive and dead.
// Actions: left and right clicks, enter and exit on the drudge's portrait; the drudge killed and
// the row filled again, then clicked both ways.
// Expected: left: the selection sound once and the select handler (the frame follows); right:
// the remove handler; enter shows the name until exit; a dead unit's portrait is its disabled
// one and its clicks are silent.
TEST_F(DeployBarTest, APortraitSelectsOnALeftClickRemovesOnARightOneAndNamesItsUnitWhileHovered)
{
    using Which = Engine::PointerEventData::InputButton;
    control->ShowDeployment(false);
    Fill({Aldren(), Drudge()});
    UIBattleDeployNodeButton& button = *deploy->EntryOf(Drudge());
    TakeSounds();
    ClickButton(button, Which::Left);
    EXPECT_EQ(TakeSounds(), (Names{UIBattleDeployNodeButton::kSoundSelect}));
    EXPECT_EQ(Drawn(), (Names{"Aldren -", "Drudge 1 +selected"}));
    ClickButton(button, Which::Right);
    EXPECT_EQ(handled, (Names{"select Drudge", "remove Drudge"}));
    EXPECT_TRUE(TakeSounds().empty());

    Engine::PointerEventData pointer;
    button.OnPointerExit(pointer);
    app->Tick();
    EXPECT_FALSE(NameShown(button));
    button.OnPointerEnter(pointer);
    app->Tick();
    EXPECT_TRUE(NameShown(button));
    button.OnPointerExit(pointer);
    app->Tick();
    EXPECT_FALSE(NameShown(button));

    dynamic_cast<Entities::INodeDestroyable*>(Drudge())->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    Fill({Drudge(), Aldren()});
    handled.clear();
    UIBattleDeployNodeButton& dead = *deploy->EntryOf(Drudge());
    EXPECT_TRUE(dead.disable);
    ClickButton(dead, Which::Left);
    ClickButton(dead, Which::Right);
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Drawn(), (Names{"Aldren - +selected", "Drudge 1"})) << "the first living unit is framed";
}

// What is tested: the start caption, a placing of a unit the bar does not hold, and the
// handlers' lifetime.
// Actions: fillings for a reinforcement and for a battle; Spawn and Remove of Maelis, who is
// not offered; the bar initialised (its row cleared), then a click on a button kept from
// before and the start button pressed.
// Expected: "Done" and "Start the battle"; a warning naming Maelis for each, nothing placed;
// after the clearing no handler of the old filling runs.
TEST_F(DeployBarTest, TheCaptionFollowsTheReinforcementAndStrangersOrClearedHandlersChangeNothing)
{
    Engine::Label* caption = deploy->StartButton()->GetGameObject()->GetComponentInChildren<Engine::Label>(true);
    ASSERT_NE(caption, nullptr);
    Fill({Aldren(), Drudge()}, false, true);
    EXPECT_EQ(caption->Text(), "Done");
    Fill({Aldren(), Drudge()}, false, false);
    EXPECT_EQ(caption->Text(), "Start the battle");

    {
        LogCapture log;
        deploy->Spawn(Maelis());
        deploy->Remove(Maelis());
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Spawn", "Maelis"}), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Remove", "Maelis"}), 1);
    }
    EXPECT_EQ(Drawn(), (Names{"Aldren - +selected", "Drudge 1"}));

    Engine::ObjectRef<UIBattleDeployNodeButton> kept(deploy->EntryOf(Drudge()));
    deploy->Initialize();
    ASSERT_TRUE(kept.Get()) << "destroyed at the frame's end";
    ClickButton(*kept.Get(), Engine::PointerEventData::InputButton::Left);
    ClickButton(*kept.Get(), Engine::PointerEventData::InputButton::Right);
    deploy->PressStart();
    app->Tick();
    EXPECT_TRUE(handled.empty());
    EXPECT_FALSE(kept.Get());
    EXPECT_TRUE(deploy->GetEntries().empty());
}

// The bar photographed at 1280 x 720.
class DeployBarPhotoTest : public DeployBarTest {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        DeployBarTest::SetUp();
    }
    void TearDown() override
    {
        DeployBarTest::TearDown();
        Engine::Screen::Reset();
    }
};

// What is tested: the bar as the player sees it while deploying.
// Actions: the step opens the deployment of Aldren, the drudge and the ranger; Aldren is placed,
// the drudge selected and placed (the remove button shown); the bar photographed into a PNG in
// the folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.
// Expected: three entries, every label inside its entry and the buttons inside the screen.
TEST_F(DeployBarPhotoTest, TheBarShowsTheUnitsTheirMarksAndItsButtons)
{
    Play(std::make_shared<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>(Units{Drudge(), Aldren(), Ranger()}, nullptr,
                                                                               nullptr, nullptr, false, false));
    deploy->Spawn(Aldren());
    deploy->OnUnitSelected(Drudge());
    deploy->Spawn(Drudge());
    deploy->ShowDeleteButton();
    Seconds(1.0f);
    ASSERT_EQ(Drawn(), (Names{"Aldren - +placed", "Drudge - +selected +placed", "Ranger 2"}));
    const auto inside = [](const Engine::GameObject& part, const Engine::GameObject& box) {
        const Engine::UIRect a = part.GetComponent<Engine::RectTransform>()->ScreenRect();
        const Engine::UIRect b = box.GetComponent<Engine::RectTransform>()->ScreenRect();
        return a.Min().x >= b.Min().x - 0.5f && a.Min().y >= b.Min().y - 0.5f && a.Max().x <= b.Max().x + 0.5f &&
               a.Max().y <= b.Max().y + 0.5f;
    };
    for (UIBattleDeployNodeButton* entry : deploy->GetEntries()) {
        SCOPED_TRACE(Name(entry->Unit()));
        for (Engine::Label* label : {entry->NameText()}) {
            if (!label->GetGameObject()->ActiveInHierarchy()) continue;
            // A wrapped name must fit in height, any other text on its line.
            const int axis = label->Wrapping() ? 1 : 0;
            EXPECT_LE(label->PreferredSize(axis),
                      label->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Size()[axis] + 0.5f)
                << label->Text();
            EXPECT_TRUE(inside(*label->GetGameObject(), *entry->GetGameObject())) << label->Text();
        }
    }
    for (Engine::Button* button : {deploy->StartButton(), deploy->DeleteButton()}) {
        auto* label = button->GetGameObject()->GetComponentInChildren<Engine::Label>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->PreferredSize(0), label->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Size().x) << label->Text();
        const Engine::UIRect rect = button->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.Min().x, 0.0f);
        EXPECT_LE(rect.Max().x, 1280.0f);
        EXPECT_GE(rect.Min().y, 0.0f);
    }
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    const fs::path file = into / "battle-deploy-bar-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "battle-deploy-bar-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
}

} // namespace
} // namespace DeployBarTests
