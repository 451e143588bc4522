#include "ui/battle/TurnOrderFixture.h"

#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "entities/ColorConstant.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "hub/Mission.h"
#include "localization/I2LocalizationManager.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "tasks/battle/ActionTurnEntityExecute.h"
#include "tasks/battle/ActionTurnEntityReset.h"
#include "tasks/battle/ActionTurnEntitySet.h"
#include "tasks/battle/ActionTurnEntitySetup.h"
#include "entities/INodePlayable.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIControl.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace TurnOrderTests {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using Cindral::Boot::I2LocalizationManager;
using Cindral::Dungeon::UI::HUDEntityLife;
using Cindral::Dungeon::UI::HUDTextInfo;
using STATE = UITurnEntityInfo::STATE;
using PART = UITurnEntityInfo::PART;
constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A unit entry whose initiative depends on the turn offset asked for, and that can act only up
// to a last offset: what no shipped entry does, to show the order of later passes and a list
// that runs out of entries able to act.
class OffsetEntry : public Battle::TurnEntityControllable {
public:
    OffsetEntry(Entities::INodeControllable* unit, std::map<int, int> byOffset, int lastOffset = INT_MAX)
        : TurnEntityControllable(unit), byOffset(std::move(byOffset)), lastOffset(lastOffset)
    {
    }
    int GetInitiative(int offset) const override
    {
        const auto found = byOffset.find(offset);
        return found == byOffset.end() ? 0 : found->second;
    }
    bool CanExecute(int offset) const override { return offset <= lastOffset; }

private:
    std::map<int, int> byOffset;
    int lastOffset;
};

// The bus's turn-order events as heard: "Enter reinforcement", "Exit Drudge".
class TimelineListener {
public:
    Names heard;
    TimelineListener()
    {
        Cindral::Dungeon::UI::InputEvents::OnTimelineTurnEntityPointerEnter.Listen({this, &TimelineListener::Enter});
        Cindral::Dungeon::UI::InputEvents::OnTimelineTurnEntityPointerExit.Listen({this, &TimelineListener::Exit});
    }
    ~TimelineListener()
    {
        Cindral::Dungeon::UI::InputEvents::OnTimelineTurnEntityPointerEnter.Unlisten({this, &TimelineListener::Enter});
        Cindral::Dungeon::UI::InputEvents::OnTimelineTurnEntityPointerExit.Unlisten({this, &TimelineListener::Exit});
    }
    TimelineListener(const TimelineListener&) = delete;
    TimelineListener& operator=(const TimelineListener&) = delete;
    Names Take()
    {
        Names taken;
        taken.swap(heard);
        return taken;
    }

private:
    static std::string Name(Battle::ITurnEntity* entry)
    {
        if (!entry) return "none";
        if (dynamic_cast<Battle::TurnEntityReinforcement*>(entry)) return "reinforcement";
        auto* unit = dynamic_cast<Battle::TurnEntityControllable*>(entry);
        return unit && unit->NodeControllable() ? unit->NodeControllable()->Get()->GetGameObject()->Name() : "other";
    }
    void Enter(Battle::ITurnEntity* entry) { heard.push_back("Enter " + Name(entry)); }
    void Exit(Battle::ITurnEntity* entry) { heard.push_back("Exit " + Name(entry)); }
};

class TurnOrderTest : public TurnOrderFixture {
protected:
    std::shared_ptr<Battle::TurnEntityVexilActivity> Activity(bool executed)
    {
        auto entry = std::make_shared<Battle::TurnEntityVexilActivity>();
        entry->IsExecuted(executed);
        return entry;
    }
    std::vector<int> Offsets() const
    {
        std::vector<int> offsets;
        for (UITurnEntityInfo* slot : Slots()) offsets.push_back(slot->NbExecutedOffset());
        return offsets;
    }
    std::vector<bool> DelayedMarks() const
    {
        std::vector<bool> marks;
        for (UITurnEntityInfo* slot : Slots()) marks.push_back(Active(slot->Part(PART::DELAYED)));
        return marks;
    }
};

// What is tested: how the bar fills its eight slots from the battle's turn list, this turn first,
// then turn after turn.
// Actions: per row, the bar cleaned, the turn number and the enemy's first-strike level set, and
// one refresh with the row's list (A is Aldren, B the drudge, C the warrior).
// Expected: what each slot shows, the turn offset it was filled with, and where the delayed mark
// shows.
TEST_F(TurnOrderTest, TheBarFillsItsSlotsFromTheTurnListTurnAfterTurn)
{
    const auto reinforcement = [] { return std::make_shared<Battle::TurnEntityReinforcement>(); };
    const auto endTurn = [] { return std::make_shared<Battle::TurnEntityEndTurn>(); };
    const std::vector<bool> noMark(8, false);
    struct Row {
        const char* what;
        int turn;
        int firstStrike;
        std::function<Entries()> list;
        Names shown;
        std::vector<int> offsets;
        std::vector<bool> marks;
    };
    const Row rows[] = {
        {"worked example: activity and A have acted, B delayed; A shows in the next turn only; no third pass", 3, 0,
         [&] {
             return Entries{Activity(true), reinforcement(), UnitEntry(commander, 1200, true), UnitEntry(warrior, 900),
                            Delayed(drudge, 900, 0), endTurn()};
         },
         {"reinforcement", "Warrior", "Drudge", "activity", "reinforcement", "Aldren", "Warrior", "Drudge"},
         {3, 3, 3, 4, 4, 4, 4, 4}, noMark},
        {"null entries are skipped", 3, 0,
         [&] {
             return Entries{nullptr, Activity(true), reinforcement(), UnitEntry(commander, 1200, true), nullptr,
                            UnitEntry(warrior, 900), Delayed(drudge, 900, 0), endTurn(), nullptr};
         },
         {"reinforcement", "Warrior", "Drudge", "activity", "reinforcement", "Aldren", "Warrior", "Drudge"},
         {3, 3, 3, 4, 4, 4, 4, 4}, noMark},
        {"turn 1: the enemy's first strike puts it first in the first pass; the reinforcement waits for the second", 1, 1,
         [&] { return Entries{Activity(true), reinforcement(), UnitEntry(commander, 1200), UnitEntry(warrior, 900), endTurn()}; },
         {"Warrior", "Aldren", "activity", "reinforcement", "Aldren", "Warrior", "activity", "reinforcement"},
         {0, 0, 1, 1, 1, 1, 2, 2}, noMark},
        {"turn 2: no first strike any more", 2, 1,
         [&] { return Entries{Activity(true), reinforcement(), UnitEntry(commander, 1200), UnitEntry(warrior, 900), endTurn()}; },
         {"reinforcement", "Aldren", "Warrior", "activity", "reinforcement", "Aldren", "Warrior", "activity"},
         {2, 2, 2, 3, 3, 3, 3, 4}, noMark},
        {"two delayed units follow the others, the first delayed leading, marked only at offset 0", 1, 0,
         [&] {
             return Entries{Activity(true), reinforcement(), Delayed(commander, 1200, 1), UnitEntry(warrior, 900),
                            Delayed(drudge, 900, 0), endTurn()};
         },
         {"Warrior", "Drudge", "Aldren", "activity", "reinforcement", "Aldren", "Warrior", "Drudge"},
         {0, 0, 0, 1, 1, 1, 1, 1}, {false, true, true, false, false, false, false, false}},
        {"equal keys keep list order, later passes the previous pass's order", 3, 0,
         [&] {
             Entries list;
             using Pair = std::pair<Entities::INodeControllable*, int>;
             for (auto [unit, first] : {Pair{commander, 100}, Pair{warrior, 100}, Pair{drudge, 200}}) {
                 list.push_back(std::make_shared<OffsetEntry>(unit, std::map<int, int>{{4, first}}));
                 list.back()->IsExecuted(true);
             }
             return list;
         },
         {"Drudge", "Aldren", "Warrior", "Drudge", "Aldren", "Warrior", "Drudge", "Aldren"},
         {4, 4, 4, 5, 5, 5, 6, 6}, noMark},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bar->Hide();
        bar->Show();
        turnManager->SetNbTurn(row.turn);
        side->GetNodePlayerData()->vexilInitiativeInNextBattle = row.firstStrike;
        const Entries list = row.list();
        bar->Refresh(list);
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_EQ(Offsets(), row.offsets);
        EXPECT_EQ(DelayedMarks(), row.marks);
    }
}

// What is tested: a list with nothing able to act any more, none, an empty one and the bar's Hide.
// Actions: the bar filled from a full list, then per case the change.
// Expected: filling stops after a pass that fills nothing, the slots left empty; the others
// empty every slot.
TEST_F(TurnOrderTest, NothingLeftToActEmptiesTheSlotsLeft)
{
    turnManager->SetNbTurn(3);
    waiting->SetActive(true); // every unit deployed: the reinforcement cannot act
    const Entries full{Activity(false), UnitEntry(commander, 1200)};
    const Names none(8, "");
    struct Case {
        const char* what;
        std::function<void()> change;
        Names shown;
    };
    const Entries empty;
    const Case cases[] = {
        {"one unit able to act this turn only",
         [&] {
             bar->Refresh(Entries{std::make_shared<OffsetEntry>(commander, std::map<int, int>{}, 3),
                                  std::make_shared<Battle::TurnEntityReinforcement>()});
         },
         {"Aldren", "", "", "", "", "", "", ""}},
        {"no entry able to act", [&] { bar->Refresh(Entries{std::make_shared<Battle::TurnEntityReinforcement>()}); }, none},
        {"nothing displayed", [&] { bar->Refresh(Entries{std::make_shared<Battle::TurnEntityEndTurn>(), nullptr}); }, none},
        {"no list", [&] { bar->Refresh(nullptr); }, none},
        {"an empty list", [&] { bar->Refresh(empty); }, none},
        {"the bar hidden", [&] { bar->Hide(); }, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->Show();
        bar->Refresh(full);
        ASSERT_EQ(Shown(), (Names{"activity", "Aldren", "activity", "Aldren", "activity", "Aldren", "activity", "Aldren"}));
        c.change();
        EXPECT_EQ(Shown(), c.shown);
        for (UITurnEntityInfo* slot : Slots()) {
            if (slot->State() != STATE::NONE) continue;
            EXPECT_FALSE(Active(slot->Part(PART::PORTRAIT_1)) || Active(slot->Part(PART::PORTRAIT_2)) ||
                         Active(slot->Part(PART::VEXIL_ACTIVITY)) || Active(slot->Part(PART::REINFORCEMENT)) ||
                         Active(slot->EntityLife()))
                << "an empty slot draws nothing";
        }
    }
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf()) << "Hide deactivates the bar";
}

// What is tested: a slot refreshed with the same unit, another unit, and an entry of another kind.
// Actions: one slot refreshed in turn with Aldren, Aldren again (its life bar hidden in between),
// the drudge delayed, the drudge undelayed, Aldren, the activity entry, Aldren.
// Expected: the same unit keeps its state, portrait and delayed mark and only redraws its life
// bar; another unit swaps to the other portrait image.
TEST_F(TurnOrderTest, TheSameUnitKeepsItsPortraitAnotherSwapsIt)
{
    UITurnEntityInfo& slot = *bar->GetFirstTurnEnity();
    const auto portraits = [&] {
        return std::pair{Active(slot.Part(PART::PORTRAIT_1)), Active(slot.Part(PART::PORTRAIT_2))};
    };
    slot.Refresh(UnitEntry(commander, 1200), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_1);
    EXPECT_EQ(portraits(), std::pair(true, false));
    ASSERT_NE(slot.EntityLife(), nullptr);
    EXPECT_TRUE(Active(slot.EntityLife()));

    slot.EntityLife()->Hide();
    slot.Refresh(UnitEntry(commander, 1200), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_1);
    EXPECT_EQ(portraits(), std::pair(true, false));
    EXPECT_TRUE(Active(slot.EntityLife())) << "the life bar is redrawn";

    slot.Refresh(Delayed(drudge, 800, 0), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_2);
    EXPECT_EQ(portraits(), std::pair(false, true));
    EXPECT_TRUE(Active(slot.Part(PART::DELAYED)));
    slot.Refresh(UnitEntry(drudge, 800), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_2);
    EXPECT_TRUE(Active(slot.Part(PART::DELAYED))) << "the same unit keeps its drawing, delayed mark included";

    slot.Refresh(UnitEntry(commander, 1200), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_1);
    EXPECT_EQ(portraits(), std::pair(true, false));
    EXPECT_FALSE(Active(slot.Part(PART::DELAYED)));

    slot.Refresh(Activity(false), 0);
    EXPECT_EQ(slot.State(), STATE::VEXIL_ACTIVITY);
    EXPECT_EQ(portraits(), std::pair(false, false));
    EXPECT_FALSE(Active(slot.EntityLife()));
    EXPECT_EQ(slot.NodeControllable(), nullptr);
    slot.Refresh(UnitEntry(commander, 1200), 0);
    EXPECT_EQ(slot.State(), STATE::UNIT_1);
}

// What is tested: the enemy activity slot per mission kind.
// Actions: per case, the mission set and a slot filled with the activity entry; 5 s played.
// Expected: the expansion's mark in an expansion mission, the enemy's mark in another, neither
// without a mission; "UI/TimelineNewTurn" in white on the slot's text, still shown.
TEST_F(TurnOrderTest, TheActivitySlotShowsTheEnemyMarkAndTheNewTurnText)
{
    struct Case {
        const char* what;
        bool mission;
        bool schismar;
        bool vexilMark;
        bool schismarMark;
    };
    const Case cases[] = {
        {"no mission", false, false, false, false},
        {"a mission", true, false, true, false},
        {"an expansion mission", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DungeonManager::mission = nullptr;
        if (c.mission) {
            DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
            DungeonManager::mission->isDlcSchismar = c.schismar;
        }
        UITurnEntityInfo& slot = *bar->GetFirstTurnEnity();
        slot.Clean();
        slot.Refresh(Activity(false), 0);
        Seconds(5.0f);
        EXPECT_EQ(Active(slot.Part(PART::VEXIL_ACTIVITY)), c.vexilMark);
        EXPECT_EQ(Active(slot.Part(PART::SCHISMAR_ACTIVITY)), c.schismarMark);
        HUDTextInfo* text = slot.TextInfo();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(HUDTextInfo::LINE_1), I2LocalizationManager::TranslateAndFormat("UI/TimelineNewTurn"));
        EXPECT_EQ(text->LineColor(HUDTextInfo::LINE_1), kWhite);
        EXPECT_TRUE(Active(text->LineObject(HUDTextInfo::LINE_1))) << "shown with no time limit";
    }
}

// The box a rectangle covers in world space (screen pixels on the mission screen).
struct Box {
    float left, right, bottom, top;
};
Box Extent(const Engine::GameObject& object)
{
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect) return {};
    const auto corners = rect->WorldCorners();
    return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

// Expects the slot's life bar drawn right under the slot and no wider than it.
void ExpectHungUnder(const UITurnEntityInfo& slot)
{
    const Box under = Extent(*slot.GetGameObject());
    const Box life = Extent(*slot.EntityLife()->GetGameObject());
    constexpr float kSlack = 0.5f;
    EXPECT_LE(life.top, under.bottom + kSlack) << "the bar is not drawn over the slot";
    EXPECT_GE(life.top, under.bottom - 8.0f) << "the bar hangs from the slot instead of floating away from it";
    EXPECT_GE(life.left, under.left - kSlack) << "the bar stays within the slot's width";
    EXPECT_LE(life.right, under.right + kSlack) << "the bar stays within the slot's width";
    EXPECT_GT(life.top - life.bottom, 0.0f);
}

// What is tested: the slot's own life bar: where it sits on each device and once a unit shows,
// an unscanned unit, a dead one.
// Actions: slots made from the template and initialised on each device; two neighbouring slots
// of the bar filled with Aldren and the drudge; then the first slot filled with the unscanned
// warrior, the warrior scanned, the warrior dead with a revive countdown of 1.
// Expected: the bar hangs just under its slot, within its width, inactive with tweens off; the
// neighbours' bars shown, each under its own slot and apart from the other; hidden for the
// unscanned warrior; shown with its health number alone once scanned; the regenerating look
// filled 1 / the turns to reanimate once dead.
TEST_F(TurnOrderTest, TheLifeBarHangsUnderItsSlotAndFollowsTheUnit)
{
    using TYPE = ControllerManager::CONTROLLER_TYPE;
    for (TYPE device : {TYPE::TOUCH, TYPE::MOUSE, TYPE::GAMEPAD}) {
        SCOPED_TRACE(static_cast<int>(device));
        ControllerManager::SetOverrideControllerType(device);
        Engine::GameObject* made = app->Scenes().Instantiate("UI/Battle/TurnEntitySlot");
        ASSERT_NE(made, nullptr);
        auto* slot = made->GetComponent<UITurnEntityInfo>();
        ASSERT_NE(slot, nullptr);
        slot->Initialize();
        HUDEntityLife* life = slot->EntityLife();
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->GetGameObject()->Parent(), made);
        ExpectHungUnder(*slot);
        EXPECT_FALSE(life->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(life->disableTween);
        EXPECT_FALSE(Active(slot->Part(PART::HOVER)));
    }
    ControllerManager::SetOverrideControllerType(TYPE::MOUSE);

    {
        UITurnEntityInfo& left = *bar->GetTurnEntities().at(0);
        UITurnEntityInfo& right = *bar->GetTurnEntities().at(1);
        left.Refresh(UnitEntry(commander, 10), 0);
        right.Refresh(UnitEntry(drudge, 8), 0);
        for (UITurnEntityInfo* shown : {&left, &right}) {
            SCOPED_TRACE(shown->NodeControllable() == commander ? "Aldren" : "drudge");
            ASSERT_TRUE(Active(shown->EntityLife()));
            ExpectHungUnder(*shown);
        }
        EXPECT_LE(Extent(*left.EntityLife()->GetGameObject()).right, Extent(*right.EntityLife()->GetGameObject()).left)
            << "neighbouring bars do not cover each other";
    }

    UITurnEntityInfo& slot = *bar->GetFirstTurnEnity();
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(warrior);
    ASSERT_NE(destroyable, nullptr);
    slot.Refresh(UnitEntry(warrior, 900), 0);
    EXPECT_FALSE(Active(slot.EntityLife())) << "an unscanned unit shows no numbers";

    warrior->SetHasBeenInMainLumivell(true);
    slot.Refresh(UnitEntry(warrior, 900), 0);
    HUDEntityLife& life = *slot.EntityLife();
    ASSERT_TRUE(Active(&life));
    const int health = destroyable->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH);
    ASSERT_NE(life.HealthText(), nullptr);
    EXPECT_EQ(life.HealthText()->Text(), std::to_string(health)) << "no maximum shown";
    EXPECT_FALSE(life.ContainerRegenerate() && life.ContainerRegenerate()->ActiveSelf());

    destroyable->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    destroyable->SetReviveCountdown(1);
    slot.Refresh(UnitEntry(warrior, 900), 0);
    const int total = Cindral::Dungeon::Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils();
    ASSERT_GT(total, 1);
    ASSERT_NE(life.ContainerRegenerate(), nullptr);
    EXPECT_TRUE(life.ContainerRegenerate()->ActiveSelf());
    ASSERT_NE(life.RegenerateFill(), nullptr);
    EXPECT_FLOAT_EQ(life.RegenerateFill()->FillAmount(), std::max(1.0f / static_cast<float>(total), HUDEntityLife::REGENERATE_FLOOR));
}

// What is tested: pointing at a slot and leaving it, per slot kind, running entry and task.
// Actions: per row, a slot filled, the running entry (and the deployment task) set, the pointer
// entering the slot, then leaving it.
// Expected: the activity slot does nothing; others highlight and raise the bus event; the
// reinforcement slot's text and deployment preview (not while the reinforcement runs); a unit
// slot's sound, name in grey and the unit on the skill bar; under the deployment task only the
// highlight and the event. Leaving undoes it, puts the running unit back on the skill bar and
// hides the deployment bar unless the reinforcement runs.
TEST_F(TurnOrderTest, PointingAtASlotPreviewsItsEntry)
{
    auto* control = UIManager::GetUI<Cindral::Dungeon::UI::UIControl>();
    auto* skills = UIManager::GetUI<Cindral::Dungeon::UI::UISkillsDungeon>();
    ASSERT_TRUE(control && skills);
    auto* drudgeNode = dynamic_cast<Entities::INodeDestroyable*>(drudge);
    auto* aldrenNode = dynamic_cast<Entities::INodeDestroyable*>(commander);
    ASSERT_TRUE(drudgeNode && aldrenNode);
    const std::string reinforcementText = I2LocalizationManager::TranslateAndFormat("UI/TimelineReinforcement");
    const auto aldrenTurn = UnitEntry(commander, 1200);
    const auto reinforcementTurn = std::make_shared<Battle::TurnEntityReinforcement>();
    const std::string sound = std::string("event:/UI/M_UI_sfx_rollover_sur_personnages");
    TimelineListener bus;
    struct Row {
        const char* what;
        Entry shown;
        Entry running;
        bool deploying;
        Names events;
        std::string text; // "" for no text
        Engine::Color color;
        bool preview;
        Names sounds;
        std::string skillBar; // the name on the skill bar after entering ("" for unchanged)
        bool deploymentAfterExit;
    };
    const Row rows[] = {
        {"activity slot", Activity(false), aldrenTurn, false, {}, "", kWhite, false, {}, "", true},
        {"reinforcement slot during a unit's turn", std::make_shared<Battle::TurnEntityReinforcement>(), aldrenTurn, false,
         {"Enter reinforcement", "Exit reinforcement"}, reinforcementText, kWhite, true, {}, "", false},
        {"reinforcement slot during the reinforcement", reinforcementTurn, reinforcementTurn, false,
         {"Enter reinforcement", "Exit reinforcement"}, reinforcementText, kWhite, false, {}, "", true},
        {"unit slot", UnitEntry(drudge, 800), aldrenTurn, false, {"Enter Drudge", "Exit Drudge"}, drudgeNode->GetName(),
         Entities::ColorConstant::msgActionStandard, false, {sound}, drudgeNode->GetName(), false},
        {"reinforcement slot while deploying", std::make_shared<Battle::TurnEntityReinforcement>(), aldrenTurn, true,
         {"Enter reinforcement", "Exit reinforcement"}, "", kWhite, false, {}, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.deploying) {
            using Cindral::Dungeon::Blackbox::BlackboxManager;
            // A deployment offering the drudge: one with nothing to offer never runs.
            using Deploy = Battle::Tasks::TaskBattleDeployCindralEntities;
            BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(
                std::make_shared<Deploy>(Deploy::Units{dynamic_cast<Entities::INodePlayable*>(drudge)}, false)));
            ASSERT_NE(dynamic_cast<Battle::Tasks::TaskBattleDeployCindralEntities*>(BlackboxManager::GetCurrentTask().get()),
                      nullptr);
        }
        turnManager->SetTurnEntity(row.running);
        UITurnEntityInfo& slot = *bar->GetTurnEntities().at(1);
        slot.Clean();
        slot.Refresh(row.shown, 1);
        skills->Display(commander);
        // The deployment bar shows beforehand, to see whether leaving hides it.
        control->ShowDeployment(false);
        control->HideDeployment();
        HUDTextInfo* text = slot.TextInfo();
        ASSERT_NE(text, nullptr);
        text->ForceHide();
        TakeSounds();

        slot.PointerEnter();
        const bool highlighted = !row.events.empty();
        EXPECT_EQ(Active(slot.Part(PART::HOVER)), highlighted);
        EXPECT_EQ(Active(text->LineObject(HUDTextInfo::LINE_1)), !row.text.empty());
        if (!row.text.empty()) {
            EXPECT_EQ(text->Text(HUDTextInfo::LINE_1), row.text);
            EXPECT_EQ(text->LineColor(HUDTextInfo::LINE_1), row.color);
        }
        EXPECT_EQ(control->isDeploymentDisplayed, row.preview);
        EXPECT_EQ(TakeSounds(), row.sounds);
        HUDTextInfo* name = skills->GetHudTextInfoName();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Text(HUDTextInfo::LINE_1), row.skillBar.empty() ? aldrenNode->GetName() : row.skillBar);

        control->ShowDeployment(false);
        slot.PointerExit();
        EXPECT_FALSE(Active(slot.Part(PART::HOVER)));
        EXPECT_EQ(bus.Take(), row.events);
        if (!row.deploying) EXPECT_FALSE(Active(text->LineObject(HUDTextInfo::LINE_1)));
        EXPECT_EQ(name->Text(HUDTextInfo::LINE_1), aldrenNode->GetName()) << "the running unit is back on the skill bar";
        EXPECT_EQ(control->isDeploymentDisplayed, row.deploymentAfterExit);
        control->HideDeployment();
    }
}

// What is tested: the rollover sound of a unit slot is attached to the slot.
// Actions: a slot filled with the drudge, the pointer entering it.
// Expected: one attached one-shot of the rollover event on the slot's object.
TEST_F(TurnOrderTest, TheRolloverSoundFollowsTheSlot)
{
    UITurnEntityInfo& slot = *bar->GetFirstTurnEnity();
    slot.Refresh(UnitEntry(drudge, 800), 0);
    Recorder().Clear();
    slot.PointerEnter();
    std::vector<std::string> attached;
    for (const Engine::AudioCall& call : Recorder().Calls()) {
        if (call.kind == Engine::AudioCall::Kind::OneShotAttached) attached.push_back(call.path + "^" + call.attachedObject);
    }
    EXPECT_THAT(attached, ElementsAre("event:/UI/M_UI_sfx_rollover_sur_personnages^" + slot.GetGameObject()->Name()));
}

// What is tested: the turn banner's shows and hides.
// Actions: the enemy's phase shown with an information line, played half-way and to the end,
// hidden; shown without a line in an expansion mission and hidden at once by Hide; the player's
// phase shown and hidden.
// Expected: each part fades in from 0 over 0.3 s on an in-sine curve (under the straight line
// half-way), the jingle plays once, the line only when given; the expansion's icon and
// background in its missions; hides deactivate each part once its fade ends; Hide stops the
// enemy's fades at once.
TEST_F(TurnOrderTest, TheBannerFadesThePhasesInAndOut)
{
    using P = UITurn::PART;
    const auto alpha = [&](P part) { return banner->Part(part)->Alpha(); };
    const auto shown = [&](P part) { return Active(banner->Part(part)); };
    Engine::GameObject* listener = scene->CreateGameObject("Main camera");
    Brasswick::Sound::SoundLibrary::attached = Engine::ObjectRef<Engine::GameObject>(listener);
    banner->Hide();
    TakeSounds();

    banner->ShowVexil("Three waves");
    EXPECT_TRUE(banner->GetGameObject()->ActiveSelf());
    for (P part : {P::ICON_VEXIL, P::BG_VEXIL, P::TXT_INFO_VEXIL}) {
        EXPECT_TRUE(shown(part));
        EXPECT_EQ(alpha(part), 0.0f);
    }
    EXPECT_FALSE(shown(P::ICON_SCHISMAR));
    EXPECT_EQ(dynamic_cast<Engine::Label*>(banner->Part(P::TXT_INFO_VEXIL))->Text(), "Three waves");
    EXPECT_THAT(TakeSounds(), ElementsAre(UITurn::kSoundVexilTurn));
    Seconds(0.15f);
    EXPECT_GT(alpha(P::ICON_VEXIL), 0.1f);
    EXPECT_LT(alpha(P::ICON_VEXIL), 0.45f) << "in-sine stays under the straight line";
    Seconds(0.2f);
    for (P part : {P::ICON_VEXIL, P::BG_VEXIL, P::TXT_INFO_VEXIL}) EXPECT_EQ(alpha(part), 1.0f);

    banner->HideVexil();
    Seconds(0.1f);
    EXPECT_TRUE(shown(P::ICON_VEXIL)) << "still fading";
    Seconds(0.25f);
    for (P part : {P::ICON_VEXIL, P::BG_VEXIL, P::TXT_INFO_VEXIL}) EXPECT_FALSE(shown(part));

    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    DungeonManager::mission->isDlcSchismar = true;
    banner->ShowVexil("");
    EXPECT_THAT(TakeSounds(), ElementsAre(UITurn::kSoundVexilTurn));
    EXPECT_TRUE(shown(P::ICON_SCHISMAR) && shown(P::BG_SCHISMAR));
    EXPECT_FALSE(shown(P::ICON_VEXIL) || shown(P::BG_VEXIL) || shown(P::TXT_INFO_VEXIL));
    Seconds(0.1f);
    const float stopped = alpha(P::ICON_SCHISMAR);
    banner->Hide();
    EXPECT_FALSE(banner->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shown(P::ICON_SCHISMAR) || shown(P::BG_SCHISMAR));
    Seconds(0.3f);
    EXPECT_EQ(alpha(P::ICON_SCHISMAR), stopped) << "its fade was killed";

    banner->ShowCindral();
    EXPECT_TRUE(banner->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(shown(P::ICON_CINDRAL) && shown(P::BG_CINDRAL));
    EXPECT_EQ(alpha(P::ICON_CINDRAL), 0.0f);
    Seconds(0.35f);
    EXPECT_EQ(alpha(P::BG_CINDRAL), 1.0f);
    EXPECT_THAT(TakeSounds(), ::testing::IsEmpty()) << "only the enemy's phase has a jingle";
    banner->HideCindral();
    Seconds(0.35f);
    EXPECT_FALSE(shown(P::ICON_CINDRAL) || shown(P::BG_CINDRAL));
}

// What is tested: a slot, a bar and a banner whose editor parts are left unset.
// Actions: each made bare on a new object and initialised, then used twice as a battle would.
// Expected: one warning per part naming the object and the field; the rest still works.
TEST_F(TurnOrderTest, UnsetPartsAreWarnedAboutOnceAndSkipped)
{
    using Engine::LogType;
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    log.entries.clear();
    auto* slot = scene->CreateGameObject("Bare slot")->AddComponent<UITurnEntityInfo>();
    slot->Initialize();
    auto* bareBar = scene->CreateGameObject("Bare bar")->AddComponent<UITurnEntities>();
    auto* bareBanner = scene->CreateGameObject("Bare banner")->AddComponent<UITurn>();
    for (int time = 0; time < 2; ++time) {
        slot->Refresh(Activity(false), 0);
        slot->Refresh(UnitEntry(commander, 1200), 0);
        bareBar->Refresh(Entries{Activity(false)});
        bareBanner->ShowVexil("Info");
        bareBanner->HideVexil();
    }
    EXPECT_EQ(slot->State(), STATE::UNIT_1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Bare slot", "'imgVexilActivity'"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Bare slot", "'imgPortrait1'"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Bare bar", "'selectedTurnEntity'"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Bare banner", "'iconVexil'"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Bare banner", "'txtInfoVexil'"}), 1);
    EXPECT_TRUE(bareBanner->GetGameObject()->ActiveSelf());
}

// The bar photographed at 1280 x 720.
class TurnOrderPhotoTest : public TurnOrderTest {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        TurnOrderTest::SetUp();
    }
    void TearDown() override
    {
        TurnOrderTest::TearDown();
        Engine::Screen::Reset();
    }
};

// What is tested: the bar as a battle of the shipped units begins, through the turn-order
// actions and their redraw step.
// Actions: Aldren, Maelis (initiative 10), the drudge (8), two vexil warriors (12) and a mite
// (15) set up in the order; the first full turn begins, the enemy activity acts and the next
// entry becomes current; then the same with the enemy's first strike at -1, and on into the
// second full turn, every entry reset.
// Expected: the bar shows the mite, the two warriors, Aldren, Maelis and the drudge, with no
// reinforcement slot (no troop waits); with the first strike at -1 the three enemies come after
// the drudge in full turn 1 and back in initiative order in full turn 2. The first slot is
// always the entry the order gives next. The first view is photographed into a PNG in the folder
// CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.
TEST_F(TurnOrderPhotoTest, TheBarShowsTheFirstTurnInInitiativeOrderWithTheFirstStrike)
{
    DungeonManager::cindralPlayables.clear();
    auto* maelis = units.Spawn<Entities::Forgewright>(*app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Maelis"),
                                                     "Maelis", walking->GetNode(10, 7), cindral);
    auto* second = Warrior("Warrior 2", 20, 7);
    auto* mite = units.Spawn<Entities::VexilMite>(*app, content.Named<Entities::VexilMiteDataBase>("Vexil Mite"), "Mite",
                                                  walking->GetNode(20, 9), vexil);
    ASSERT_TRUE(maelis && second && mite);
    const std::vector<Entities::INodeControllable*> fighters{commander, maelis, drudge, warrior, second, mite};
    // Each at its definition's initiative, the draw a unit gets when it is made set aside.
    const std::vector<float> initiatives{10, 10, 8, 12, 12, 15};
    for (std::size_t at = 0; at < fighters.size(); ++at) {
        fighters[at]->GetAttributes().Get<Cindral::Dungeon::Data::AttributeInitiative>()->SetValue(initiatives[at]);
    }
    const auto add = [&](const std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action>& action) {
        action->ManageGameEffects();
        action->ManageSteps();
        PlayTimeline(2);
    };
    // A full turn begins as the loop begins it: the enemy activity acts, the reinforcement has
    // its turn (nothing to bring in), and the next entry is current.
    const auto beginFullTurn = [&] {
        turnManager->CreateTurn();
        add(std::make_shared<Battle::Actions::ActionTurnEntityExecute>(turnManager, turnManager->vexilActivity));
        add(std::make_shared<Battle::Actions::ActionTurnEntityExecute>(turnManager, turnManager->reinforcement));
        const auto next = turnManager->GetNextTurnEntity();
        add(std::make_shared<Battle::Actions::ActionTurnEntitySet>(turnManager, next));
        const auto* unit = dynamic_cast<Battle::TurnEntityControllable*>(next.get());
        return unit && unit->NodeControllable() ? unit->NodeControllable()->Get()->GetGameObject()->Name() : "other";
    };
    const Names inOrder{"Mite", "Warrior", "Warrior 2", "Aldren", "Maelis", "Drudge", "activity", "Mite"};

    add(std::make_shared<Battle::Actions::ActionTurnEntitySetup>(turnManager, fighters));
    EXPECT_EQ(beginFullTurn(), "Mite");
    EXPECT_EQ(Shown(), inOrder);
    {
        namespace fs = std::filesystem;
        const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
        const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
        fs::create_directories(into);
        const fs::path file = into / "battle-turn-order-headless.png";
        fs::remove(file);
        Seconds(1.0f);
        app->Render().CaptureScreenshotTo(file);
        app->Tick();
        const auto picture = Engine::RenderContent::ReadPng(file, "battle-turn-order-headless.png");
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
    }

    turnManager->Clean();
    bar->Hide();
    bar->Show();
    side->GetNodePlayerData()->vexilInitiativeInNextBattle = -1;
    add(std::make_shared<Battle::Actions::ActionTurnEntitySetup>(turnManager, fighters));
    EXPECT_EQ(beginFullTurn(), "Aldren");
    EXPECT_EQ(Shown(), (Names{"Aldren", "Maelis", "Drudge", "Mite", "Warrior", "Warrior 2", "activity", "Mite"}));

    for (const auto& entry : turnManager->GetTurnEntities()) {
        add(std::make_shared<Battle::Actions::ActionTurnEntityReset>(turnManager, entry));
    }
    EXPECT_EQ(beginFullTurn(), "Mite");
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    EXPECT_EQ(Shown(), inOrder);
}

} // namespace
} // namespace TurnOrderTests
