// What is tested: the shipped fight room opened on its own, its test battle played by input.
// Actions: clicks at the screen places of the popups' Continue, a portrait, a cell, Start battle.
// Expected: the deployment moves the commander, the battle starts and gives it its turn.

#include "BattlePlayFixture.h"
#include "blackbox/StandInCalls.h"
#include "platform/core/Random.h"
#include "platform/core/RandomState.h"

#include "ui/mission/UIBattleDeployNodeButton.h"

#include <algorithm>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;

// The shipped room "Sethnar_Fight_01" on a 1280x720 screen, opened as `cindral --open-scene`
// opens it, over the game's content read with its behaviour trees, the mouse as the device.
class BattlePlayRoadTest : public BattlePlayFixture {
protected:
    BattlePlayRoadTest()
    {
        UseShippedScene("Sethnar_Fight_01");
        photographs = true;
    }

    // The reachable cells whose screen places are well inside the view, clear of the bars and
    // buttons along the edges, the furthest from the unit's own first.
    static std::vector<Dungeon::Grids::GridNode*> CellsOnTheField(const Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare& move,
                                                                  const Dungeon::Grids::GridNode* from)
    {
        std::vector<Dungeon::Grids::GridNode*> cells;
        for (Dungeon::Grids::GridNode* cell : move.baseWalkableNodes) {
            const glm::vec2 screen = ScreenOf(cell->Position());
            if (screen.x >= 260.0f && screen.x <= 1020.0f && screen.y >= 200.0f && screen.y <= 520.0f) cells.push_back(cell);
        }
        // The reachable set's own order follows the cells' addresses: among cells as far, the
        // board's reading order.
        const auto distance = [&](const Dungeon::Grids::GridNode* cell) { return glm::length(cell->Position() - from->Position()); };
        std::sort(cells.begin(), cells.end(), [&](auto* a, auto* b) { return distance(a) != distance(b) ? distance(a) > distance(b) : BoardOrder(a, b); });
        return cells;
    }
};

// Deployment and the first turn by input: the deployment's tutorial popup waits for its
// Continue and gives the deployment back; a click on the commander's portrait and one on a
// marked cell move it there; Start battle starts the battle: after its tutorial popups the
// commander, first in the order, holds the control with the skill bar up and a click on a cell
// in its reach previews its way there.
TEST_F(BattlePlayRoadTest, TheRoomOpenedOnItsOwnIsDeployedAndStartedByClicksAndGivesTheCommanderItsTurn)
{
    OpenTheRoom("Sethnar_Fight_01");
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntilTheDeployment(), 0) << log.Text();
    ReadPopupsFor(4.0f);
    ASSERT_FALSE(popups.empty()) << "the deployment's tutorial";
    EXPECT_NE(Deployment(), nullptr) << "the popup gave the deployment back";

    // Every unit of the room fights for a side: the kill-all objective sees the enemies (the two
    // warriors and the swarm its trap released on entry).
    EXPECT_EQ(Config::SearchBattleConstraints::GetRemainingEnemies().size(), 3u);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->GetEntries().empty());
    Dungeon::UI::UIBattleDeployNodeButton* entry = bar->GetEntries().front();
    Dungeon::Entities::INodePlayable* commander = entry->Unit();
    ASSERT_NE(commander, nullptr);
    ClickOn(entry->GetGameObject());
    Tick(30);
    auto deployment = Deployment();
    ASSERT_NE(deployment, nullptr);
    EXPECT_EQ(deployment->GetSelectedPlayable(), commander);
    Dungeon::Grids::GridNode* marked = nullptr;
    for (Dungeon::Grids::GridNode* cell : deployment->GetAvailableGridNodes()) {
        if (cell && cell->Walkable() && cell != commander->GetGridNode()) marked = cell;
    }
    ASSERT_NE(marked, nullptr);
    ClickAt(ScreenOf(marked->Position()));
    Tick(60);
    EXPECT_EQ(commander->GetGridNode(), marked) << "the commander stands on the clicked cell";
    Photograph("battle-deploy-room-headless.png");

    const std::size_t seen = popups.size();
    ClickOn(bar->StartButton()->GetGameObject());
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        return PlayerControl() != nullptr && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty();
    }, 1800), 0) << "the commander never got the control";
    ReadPopupsFor(5.0f);
    EXPECT_GE(popups.size(), seen + 1) << "the battle's start tutorials: " << ::testing::PrintToString(popups);
    ASSERT_NE(PlayerControl(), nullptr) << "each popup gave the battle back";
    const auto current = std::dynamic_pointer_cast<Dungeon::Battle::TurnEntityControllable>(BattleManager::turnManager->GetCurrentTurnEntity());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->NodeControllable(), dynamic_cast<Dungeon::Entities::INodeControllable*>(commander)) << "the commander's turn";
    auto* skills = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UISkills>();
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->GetGameObject()->ActiveInHierarchy()) << "the skill bar is up";
    Photograph("battle-first-turn-headless.png");
}

// The first meeting in the room opened on its own: with the room's test battle keeping its
// introductions, the launch stops on each enemy kind of the room once (the warriors and the
// swarm) before the deployment, the battle's input held while its dialog plays; the warrior's is
// photographed once the camera has swung onto it, and reading the dialogs on brings the
// deployment.
TEST_F(BattlePlayRoadTest, TheLaunchIntroducesEachEnemyKindOfTheRoomOnce)
{
    OpenTheRoom("Sethnar_Fight_01");
    if (HasFatalFailure()) return;
    const std::string warrior = "Story/DialogVexilWarriorStart_1";
    std::vector<std::string> met;
    int warriorFrames = 0;
    bool held = true;
    const int took = TickUntil([&] {
        auto* dialog = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIDungeonDialogStoryManager>();
        if (Dungeon::UI::StoryManager::isDisplayed && dialog && dialog->InProgress() && !dialog->messages.empty()) {
            const std::string& first = dialog->messages.front().text;
            if (met.empty() || met.back() != first) met.push_back(first);
            const auto contexts = Brasswick::Input::InputManager::GetAllContexts();
            held = held && contexts.size() >= 2 && dynamic_cast<Brasswick::Input::InputContextNone*>(contexts[0]) &&
                   dynamic_cast<Brasswick::Input::InputContextNone*>(contexts[1]);
            // The swing onto the warrior takes a second and its line types out; the picture once
            // both have settled.
            if (first == warrior && warriorFrames >= 0) {
                if (++warriorFrames < 150) return false;
                Photograph("battle-introduction-room-headless.png");
                warriorFrames = -1;
            }
        }
        ReadOnAnIntroduction();
        return Deployment() != nullptr && !LoadingShown() && !Dungeon::UI::StoryManager::isDisplayed;
    }, 3600);
    ASSERT_GE(took, 0) << "the deployment never came; met: " << ::testing::PrintToString(met);
    EXPECT_EQ(warriorFrames, -1) << "the warrior's introduction was shown and photographed";
    EXPECT_TRUE(held) << "the battle's input is held while an introduction plays";
    std::vector<std::string> kinds = met;
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Story/DialogSpindrelMiteStart_1", warrior})) << "each kind once";
}

// The commander's move by input: a click on a reachable cell previews the way and shows the
// Validate button; the button's click walks the commander there, cell by cell inside the
// reachable area.
// The game installs no stand-in call log: the fight room deployed, started and played for a
// thousand frames with the test's log taken away keeps no note anywhere, and the log put back
// afterwards is as empty as it was left.
TEST_F(BattlePlayRoadTest, WithoutAnInstalledLogTheFightRoomKeepsNoStandInNotes)
{
    using Dungeon::Blackbox::StandInCalls;
    StandInCalls::Log* testLog = StandInCalls::Install(nullptr);
    ASSERT_NE(testLog, nullptr) << "the tests' main installs a log around every test";
    testLog->clear();
    const std::int64_t start = Time::FrameCount();
    ASSERT_NE(PlayToTheCommandersTurn(), nullptr);
    while (Time::FrameCount() < start + 1000) {
        ReadAnyPopup();
        Tick();
    }
    EXPECT_FALSE(StandInCalls::Recording());
    EXPECT_TRUE(StandInCalls::Notes().empty());
    StandInCalls::Install(testLog);
    EXPECT_TRUE(testLog->empty()) << testLog->front();
}

// While the player thinks over the commander's first turn, the fight room's swarm flies, its
// lights and props animate: none of it takes a draw from the battle's seeded stream, so however
// many frames a turn lasts, the rolls that follow stay as they were.
TEST_F(BattlePlayRoadTest, WhileThePlayerThinksTheRoomTakesNoDrawFromTheBattlesStream)
{
    ASSERT_NE(PlayToTheCommandersTurn(), nullptr);
    const Brasswick::Engine::RandomState before = Brasswick::Engine::Random::GetState();
    Tick(600);
    EXPECT_TRUE(Brasswick::Engine::Random::GetState() == before) << "the battle's stream was drawn from while the player waited";
    EXPECT_NE(PlayerControl(), nullptr) << "still the commander's turn";
}

TEST_F(BattlePlayRoadTest, TheCommanderWalksToAClickedCellOnceItsMoveIsValidated)
{
    Dungeon::Entities::INodePlayable* commander = PlayToTheCommandersTurn();
    if (HasFatalFailure()) return;
    auto move = MoveAiming();
    ASSERT_NE(move, nullptr) << "the move aiming is the commander's default state";
    ASSERT_FALSE(move->baseWalkableNodes.empty()) << "the commander can walk somewhere";
    Dungeon::Grids::GridNode* start = commander->GetGridNode();
    const auto reachable = move->baseWalkableNodes;
    // A plain walk: the first cell whose selected way neither collects cognition nor provokes an
    // attack (a walk that stops on a collection waits on that collection's own play).
    Dungeon::Grids::GridNode* goal = nullptr;
    for (Dungeon::Grids::GridNode* cell : CellsOnTheField(*move, start)) {
        ClickAt(ScreenOf(cell->Position()));
        Tick(10);
        ASSERT_EQ(move->selectedNode, cell) << "the click selected the cell";
        if (move->gridNodesWithCollectablesSelected.empty() && move->opportunityGridNodesWithAttackersSelected.empty()) {
            goal = cell;
            break;
        }
    }
    ASSERT_NE(goal, nullptr) << "a reachable cell away from the screen's buttons with a plain walk";
    EXPECT_TRUE(move->hasMoveSelected);
    auto* touch = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown()) << "the selection offers its Validate button";
    EXPECT_EQ(commander->GetGridNode(), start) << "a preview does not move";
    Photograph("battle-move-preview-headless.png");

    ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
    std::vector<Dungeon::Grids::GridNode*> walked;
    ASSERT_GE(TickUntil([&] {
        Dungeon::Grids::GridNode* cell = commander->GetGridNode();
        if (walked.empty() || walked.back() != cell) walked.push_back(cell);
        return cell == goal;
    }, 900), 0) << "the commander never arrived; cells walked: " << walked.size();
    EXPECT_GE(walked.size(), 2u);
    for (Dungeon::Grids::GridNode* cell : walked) {
        EXPECT_TRUE(cell == start || reachable.contains(cell)) << "every cell of the walk is in the reachable area";
    }
    // The walk done, the commander holds the control again with what it has left.
    EXPECT_GE(TickUntil([&] { return PlayerControl() != nullptr && MoveAiming() != nullptr && BlackboxManager::GetTimeline()->IsEmpty(); }, 600), 0)
        << "the control never came back; tasks: " << BlackboxManager::LogTasks() << "\nsteps: " << BlackboxManager::GetTimeline()->LogSteps();
}

// The whole battle by input, on the shipped room and squad: each of the player's turns attacks
// an enemy in reach or walks toward the nearest, and ends; the enemies play theirs by their
// behaviour trees. Won: the victory banner shows, every enemy has acted, the turns of each round
// go by initiative, and each strike took from the target's health what its skill's range says
// (a full roll, or less when the health left was less; nothing only when dodged).
TEST_F(BattlePlayRoadTest, TheBattleIsPlayedToVictoryByClicks)
{
    PlayToTheCommandersTurn();
    if (HasFatalFailure()) return;
    std::vector<std::string> enemyNames;
    for (auto* enemy : Config::SearchBattleConstraints::GetRemainingEnemies()) enemyNames.push_back(NameOf(enemy));
    ASSERT_FALSE(enemyNames.empty());
    enemyTurnPhoto = "battle-enemy-turn-headless.png";
    PlayTheBattle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(enemyTurnPhoto, nullptr) << "the enemy's banner was photographed";

    // What went on, for the message when the battle is lost.
    std::string story;
    for (const Turn& taken : turnsTaken) story += " " + taken.name + "@" + std::to_string(taken.fullTurn);
    for (const Strike& strike : strikes) story += "\n" + strike.attacker + " " + strike.skill + " on " + strike.target + ": -" + std::to_string(strike.healthLost);
    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY) << "turns:" << story;
    EXPECT_TRUE(Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    for (const std::string& enemy : enemyNames) {
        EXPECT_TRUE(std::any_of(turnsTaken.begin(), turnsTaken.end(), [&](const Turn& t) { return t.name == enemy; })) << enemy << " acted";
    }
    // Inside one full turn, the turns go by initiative, highest first; a delayed turn comes
    // after every turn that was not put off.
    for (std::size_t i = 1; i < turnsTaken.size(); ++i) {
        const Turn& previous = turnsTaken[i - 1];
        const Turn& turn = turnsTaken[i];
        if (turn.fullTurn != previous.fullTurn) continue;
        if (previous.delayed) {
            EXPECT_TRUE(turn.delayed) << turn.name << " after the delayed " << previous.name;
        } else if (!turn.delayed) {
            EXPECT_LE(turn.initiative, previous.initiative) << turn.name << " after " << previous.name;
        }
    }
    ASSERT_FALSE(strikes.empty()) << "the commander struck";
    for (const Strike& strike : strikes) {
        SCOPED_TRACE(strike.attacker + " " + strike.skill + " on " + strike.target);
        if (strike.healthLost == 0) continue;  // dodged
        EXPECT_GE(strike.healthLost, std::min(strike.range.Min(), strike.healthBefore));
        EXPECT_LE(strike.healthLost, std::min(strike.range.Max(), strike.healthBefore));
    }
    EXPECT_GE(TickUntil([&] { return VictoryBannerShown(); }, 300), 0) << "the victory banner";
    Photograph("battle-victory-headless.png");
}

// The same battle played by a player who never strikes back: every turn of the shipped squad is
// only ended, and the enemies win by their behaviour trees; the defeat flow runs and shows its
// panel.
TEST_F(BattlePlayRoadTest, TheBattleIsLostWhenThePlayerOnlyEndsTheTurns)
{
    PlayToTheCommandersTurn();
    if (HasFatalFailure()) return;
    PlayTheBattle(false);
    if (HasFatalFailure()) return;

    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::DEFEAT);
    EXPECT_FALSE(Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    EXPECT_TRUE(strikes.empty()) << "the player never struck";
    EXPECT_GE(TickUntil([&] { return DefeatShown(); }, 300), 0) << "the defeat panel";
    Photograph("battle-defeat-headless.png");
}
} // namespace
} // namespace Cindral::Boot::MenuTests
