#include "BattleRoadFixture.h"

#include "tasks/LifeTaskFixture.h"
#include "support/CinematicProbe.h"
#include "support/DamageListener.h"
#include "support/LeaveScenes.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/CognitionGauge.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchBattleConstraints.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/window/Screen.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/hud/HUDTacticalPointBar.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/mission/UIManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::Not;
using Texts = std::vector<std::string>;
namespace E = Cindral::Dungeon::Entities;

// The shipped battle with the warriors two cells from the player's pair, photographed at
// 1280 x 720.
class BattleTurnRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{8, 8}, {9, 8}, {8, 10}, {10, 10}}; }

    void SetUp() override
    {
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        DungeonManager::dungeonAwakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        // The leave unloads a room scene of its own, not the one the battle stands on.
        leave.Stage(*app, *room);
        // The room's cinematic shows which checks ran.
        ASSERT_EQ(room->cinematic.Get(), nullptr);
        room->cinematic = SupportTests::CinematicProbe::AddTo(*room->GetGameObject()->CreateChild("Cinematic"));
        Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Add(onClose);
    }
    LeaveScenes leave;
    // The battle's close is heard by its event, raised once the close is done; the player's side's
    // cognition is read at that moment.
    static inline int pointsAtClose = -1;
    static void HeardClose()
    {
        StandInCalls::Note("battle closed");
        const E::NodePlayer* side = DungeonManager::GetCindral();
        pointsAtClose = side && side->GetNodePlayerData() ? side->GetNodePlayerData()->tacticalPoint : -1;
    }
    Brasswick::Delegates::Delegate<> onClose{&HeardClose};
    void TearDown() override
    {
        Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Remove(onClose);
        DungeonManager::dungeonAwakeGauge.reset();
        BattleRoadFixture::TearDown();
        Brasswick::Engine::Screen::Reset();
    }

    // A player's unit waits on its control with nothing left to play.
    static bool ControlWaits()
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        return button && timeline && timeline->IsEmpty();
    }
    // The end-turn button pressed, as the turn buttons do.
    static void PressEndTurn()
    {
        if (const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false)) {
            button->OnBtnEndTurnClicked();
        }
    }
    // The name of the unit whose entry is current, "other" for any other entry.
    std::string Current() const
    {
        const auto* unit = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
        return unit && unit->NodeControllable() ? unit->NodeControllable()->Get()->GetGameObject()->Name() : "other";
    }
    bool ControlOf(const char* unit)
    {
        return TickUntil([&] { return ControlWaits() && Current() == unit; });
    }
    // The unit's health gone, then the kill task run for the killer's hit, as a lethal hit runs it.
    bool Kill(E::INodeSkillable* killer, E::INodeDestroyable* target)
    {
        target->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(
            std::make_shared<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableKill>(
                killer, std::make_shared<LifeTaskTests::SampleHit>(killer, target)),
            done));
        return TickUntil([&] { return *done; }, 600);
    }
    std::vector<E::NodeTacticalPointVexilArchive*> Pylons() const
    {
        std::vector<E::NodeTacticalPointVexilArchive*> pylons;
        for (E::INodeTacticalPointCollectable* held : Cindral::Config::Search::INodeTacticalPointCollectables.GetAll()) {
            if (auto* pylon = dynamic_cast<E::NodeTacticalPointVexilArchive*>(held)) pylons.push_back(pylon);
        }
        return pylons;
    }
    // The recorded steps' texts that begin with one of the prefixes, in the order first seen.
    Texts Seen(const Texts& prefixes) const { return lanes.TextsOf(prefixes); }
    // The lanes the steps of that class were seen on.
    std::vector<int> LanesOf(const std::string& kind) const
    {
        std::vector<int> found;
        for (const auto& entry : lanes.All()) {
            if (entry.kind == kind) found.push_back(static_cast<int>(entry.lane));
        }
        return found;
    }
    static std::size_t IndexOf(const Texts& texts, const std::string& text)
    {
        return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
    }
    // The battle's screens are laid hidden and shown by the battle's start; the photograph shows
    // the turn-order bar over the battle as it stands.
    void Photograph(const char* name)
    {
        if (auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UITurnEntities>()) {
            for (Brasswick::Engine::GameObject* at = bar->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
            bar->Show();
            bar->Refresh(turnManager->GetTurnEntities());
        }
        Capture(name);
    }
};

// What is tested: a battle played from its first turn to its victory, headless.
// Actions: start the loop as the battle's start does; at Aldren's control photograph the screen,
// then end his turn with the end-turn button and the drudge's with two clicks of the button in
// one frame; in full turn 2, at Aldren's
// control, fill both pylons, let Aldren's hits kill both warriors and end his turn; one pylon
// starts the battle empty.
// Expected: full turn 1 opens with the enemy banner for half a second, with no refill and no
// reinforcement; the warriors (1200) walk and strike on their own before Aldren (1000), on whom
// the camera then centres; the drudge's turn ends once; the full turn's end raises the awakening
// by 1; full turn 2 refills
// the empty pylon before anyone acts; the check after Aldren's turn wins the battle: the winning
// cinematic check, both pickups collected side by side on the interactive lanes, the victory
// banner, the music faded over 3 s, and the leave.
TEST_F(BattleTurnRoadTest, TheBattlePlaysItsTurnsToVictory)
{
    SupportTests::DamageListener damages;
    const auto emptied = Pylons();
    ASSERT_FALSE(emptied.empty());
    emptied.front()->SetTacticalPoint(0);
    // The emptied pylon's cognition bar, read each time a warrior's turn ends: its count while
    // it shows, -1 while hidden.
    E::NodeHUD* pylonHud = emptied.front()->Get()->GetHud();
    ASSERT_NE(pylonHud, nullptr);
    const Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDTacticalPointBar> pylonBar(
        pylonHud->GetHud<Cindral::Dungeon::UI::HUDTacticalPointBar>());
    ASSERT_NE(pylonBar.Get(), nullptr);
    auto barAtTreeEnd = std::make_shared<std::vector<int>>();
    // Each warrior's turn is played by its behaviour tree, which ends the turn.
    for (auto* warrior : {warriorA, warriorB}) {
        auto* tree = warrior->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
        ASSERT_NE(tree, nullptr);
        const std::string name = warrior->GetGameObject()->Name();
        tree->SubscribeEnd([name, pylonBar, barAtTreeEnd](Brasswick::Engine::BehaviourTree&, Brasswick::Engine::TaskStatus) {
            StandInCalls::Note("tree played " + name);
            const auto* bar = pylonBar.Get();
            barAtTreeEnd->push_back(bar && bar->GetGameObject()->ActiveSelf() ? bar->GetCount() : -1);
        });
    }
    StartLoop();
    ASSERT_TRUE(ControlOf("Aldren"));
    EXPECT_EQ(turnManager->GetTurnNumber(), 1);
    EXPECT_EQ(emptied.front()->GetTacticalPoint(), 0) << "no refill in full turn 1";
    EXPECT_THAT(LanesOf("StepUIBattleDeployShow"), ::testing::IsEmpty()) << "no reinforcement in full turn 1";
    EXPECT_EQ(StandInNotes::Notes({"tree played"}), (Texts{"tree played Warrior A", "tree played Warrior B"}));
    for (auto* warrior : {warriorA, warriorB}) EXPECT_TRUE(warrior->HasEndedTurn()) << warrior->GetGameObject()->Name();
    EXPECT_THAT(StandInNotes::Notes({"Damaged"}), Contains("Damaged Aldren"))
        << "a warrior struck";
    // The room's barrier, switching by itself, is run at the full turn's start (with its own
    // waits) before the enemy's banner shows.
    const Texts seen = Seen({"StepUITurnVexilShow", "StepWait"});
    const auto shown = std::find(seen.begin(), seen.end(), "StepUITurnVexilShow");
    ASSERT_NE(shown, seen.end());
    const Texts banner(shown, seen.end());
    ASSERT_GE(banner.size(), 2u);
    EXPECT_EQ(banner[1], "StepWait 0.5");
    const glm::vec3 aldrenAt = aldren->GetCenterPosition();
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter> lastCentre;
    for (const auto& entry : lanes.All()) {
        if (auto* centre = entry.As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()) {
            lastCentre = std::static_pointer_cast<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>(entry.step);
            (void)centre;
        }
    }
    ASSERT_NE(lastCentre, nullptr);
    EXPECT_NEAR(lastCentre->GetPosition().x, aldrenAt.x, 0.6f) << "the camera centres on Aldren";
    EXPECT_NEAR(lastCentre->GetPosition().z, aldrenAt.z, 0.6f);
    Photograph("battle-turn-headless.png");

    PressEndTurn();
    ASSERT_TRUE(ControlOf("Drudge"));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 0);
    StandInCalls::Clear();
    lanes.Clear();
    barAtTreeEnd->clear();
    // The drudge's end-turn button clicked twice within one frame ends its turn once: the full
    // turn closes and the next begins with Aldren, the second click heard by no one.
    using Bar = Cindral::Dungeon::UI::InputInterpreterUINodeControllableAction;
    auto* bar = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit, Bar>();
    ASSERT_NE(bar, nullptr);
    const auto drudgeEntries = turnManager->GetTurnEntities(drudge);
    ASSERT_EQ(drudgeEntries.size(), 1u);
    bar->OnBtnEndTurnClicked.Invoke();
    bar->OnBtnEndTurnClicked.Invoke();
    ASSERT_TRUE(ControlOf("Aldren"));
    EXPECT_EQ(drudgeEntries.front()->GetNbExecution(), 1);
    EXPECT_EQ(turnManager->endTurn->GetNbExecution(), 1) << "the full turn closed once";
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 1) << "the full turn's end raised the awakening by 1";
    const int refilled = emptied.front()->GetTacticalPointMax();
    EXPECT_EQ(emptied.front()->GetTacticalPoint(), refilled);
    const Texts secondOpening = Seen(MarkStepText::kCognitionBars);
    ASSERT_FALSE(secondOpening.empty());
    EXPECT_EQ(secondOpening.front(), "StepHUDTacticalPointBarShow " + Cindral::Config::NodeName::Of(emptied.front()) + " " +
                                         std::to_string(refilled))
        << "the refill lights the pylon with its bar";
    ASSERT_FALSE(barAtTreeEnd->empty()) << "the warriors play before Aldren";
    for (int count : *barAtTreeEnd) EXPECT_EQ(count, refilled) << "refilled (lit with its bar) before anyone acts";
    EXPECT_EQ(pylonBar->GetCount(), refilled);
    EXPECT_TRUE(pylonBar->GetGameObject()->ActiveSelf());
    EXPECT_THAT(Seen({"StepFmodEventPlayOneShot"}), Contains("StepFmodEventPlayOneShot event:/UI/M_UI_Jingle_tour_Forgewright"))
        << "then the collection (nothing in reach)";

    const auto pylons = Pylons();
    ASSERT_EQ(pylons.size(), 2u);
    for (auto* pylon : pylons) pylon->SetTacticalPoint(2);
    aldren->GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 0;
    StandInCalls::Clear();
    lanes.Clear();
    ASSERT_TRUE(Kill(aldren, dynamic_cast<E::INodeDestroyable*>(warriorA)));
    ASSERT_TRUE(Kill(aldren, dynamic_cast<E::INodeDestroyable*>(warriorB)));
    EXPECT_TRUE(Cindral::Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    // The kills ran as the turn's task, so the control and its button went with them: the turn
    // ends as the button ends it.
    BlackboxManager::StartBlackboxRoutine(
        BlackboxManager::Execute(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()));
    ASSERT_TRUE(TickUntil([] { return !BattleManager::InBattle(); })) << "the battle is left";
    Tick(30);
    const std::string won = SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::BATTLE_WIN);
    const Texts end = StandInNotes::Notes({won, "battle closed"});
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0], won) << "the winning cinematic check";
    EXPECT_EQ(end[1], "battle closed");
    EXPECT_FALSE(app->Scenes().IsLoaded(LeaveScenes::ROOM)) << "the leave unloaded the room";
    EXPECT_THAT(LanesOf("StepUITurnVictoryShow"), Not(::testing::IsEmpty())) << "the victory banner";
    EXPECT_THAT(Seen({"StepFmodEventInstanceStopBattleMusic"}), Not(::testing::IsEmpty())) << "the music fades";
    // The close collects the pickups before it ends, and nothing is collected after it.
    ASSERT_EQ(aldren->GetNodePlayer(), DungeonManager::GetCindral());
    EXPECT_EQ(pointsAtClose, std::min(4, E::CognitionGauge::GetSize())) << "both pylons collected whole before the close";
    EXPECT_EQ(aldren->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, pointsAtClose)
        << "their points went to the side, and nothing more after";
    for (auto* pylon : Pylons()) EXPECT_EQ(pylon->GetTacticalPoint(), 0) << "emptied; the battle's end never resets a pylon";
    std::vector<int> interactive;
    for (const auto& entry : lanes.All()) {
        const int lane = static_cast<int>(entry.lane);
        if (lane >= 300000 && std::find(interactive.begin(), interactive.end(), lane) == interactive.end()) interactive.push_back(lane);
    }
    EXPECT_EQ(interactive, (std::vector<int>{300000, 300001})) << "side by side";
}

// What is tested: the cells a warrior holds once its behaviour tree has walked it.
// Actions: start the loop; the warriors walk up to the player's pair and strike on their own.
// Expected: at Aldren's control each warrior stands on the cell under it; a warrior that walked
// blocks the cell it reached, and the cell it left is open again unless a unit stands there.
TEST_F(BattleTurnRoadTest, AWarriorThatWalkedBlocksTheCellItReachedAndFreesTheOneItLeft)
{
    struct Start {
        E::NodeVexilWarrior* warrior;
        Cindral::Dungeon::Grids::GridNode* cell;
    };
    const std::vector<Start> starts{{warriorA, warriorA->GetGridNode()}, {warriorB, warriorB->GetGridNode()}};
    for (const Start& start : starts) {
        ASSERT_NE(start.cell, nullptr);
        ASSERT_FALSE(start.cell->Walkable()) << "blocked as the battle starts";
    }
    StartLoop();
    ASSERT_TRUE(ControlOf("Aldren"));
    std::vector<Cindral::Dungeon::Grids::GridNode*> held;
    for (E::INode* unit : std::vector<E::INode*>{aldren, drudge, warriorA, warriorB}) held.push_back(unit->GetGridNode());
    int walked = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.warrior->GetGameObject()->Name());
        Cindral::Dungeon::Grids::GridNode* now = start.warrior->GetGridNode();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now, grid->GetNode(start.warrior->GetGameObject()->GetTransform().Position())) << "its cell is where it stands";
        if (now == start.cell) continue;
        ++walked;
        EXPECT_FALSE(now->Walkable()) << "the cell it reached is blocked";
        if (std::find(held.begin(), held.end(), start.cell) == held.end()) {
            EXPECT_TRUE(start.cell->Walkable()) << "the cell it left is open";
        }
    }
    EXPECT_GT(walked, 0) << "a warrior walked";
}

// What is tested: a battle whose last commander falls.
// Actions: at Aldren's first control a warrior's hit kills him; his turn ends.
// Expected: the next check loses the battle: the defeat flow closes it without the winning
// cinematic and collects no pickup, then leaves (the battle room unset).
TEST_F(BattleTurnRoadTest, ABattleWhoseLastCommanderFallsIsLost)
{
    aldren->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 1);
    for (auto* pylon : Pylons()) pylon->SetTacticalPoint(2);
    aldren->GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 0;
    StartLoop();
    ASSERT_TRUE(TickUntil([] { return !BattleManager::InBattle(); })) << "the battle is left";
    EXPECT_EQ(StandInNotes::Notes({SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::BATTLE_WIN), "battle closed"}),
              Texts{"battle closed"})
        << "closed once, without the winning cinematic";
    EXPECT_THAT(LanesOf("StepUITurnDefeatShow"), Not(::testing::IsEmpty())) << "the defeat banner";
    EXPECT_THAT(LanesOf("StepUITurnVictoryShow"), ::testing::IsEmpty());
    EXPECT_EQ(pointsAtClose, 0) << "no pickup collected by the close";
    EXPECT_EQ(aldren->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 0) << "no points gained";
}

} // namespace
