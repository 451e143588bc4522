// What is tested: the shipped fight room opened on its own, its test battle played by input.
// Actions: clicks at the screen places of the popups' Continue, a portrait, a cell, Start battle.
// Expected: the deployment moves the commander, the battle starts and gives it its turn.

#include "ExplorationRoadFixture.h"

#include "ai/AiTypes.h"
#include "blackbox/Timeline.h"
#include "entities/INodeControllable.h"
#include "entities/NodeControllableData.h"
#include "grid/GridNode.h"
#include "helpers/SearchBattleConstraints.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UISkills.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/mission/UIBattleDeployEntry.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;

// The shipped room "Sethnar_Fight_01" on a 1280x720 screen, opened as `cindral --open-scene`
// opens it, over the game's content read with its behaviour trees, the mouse as the device.
class BattlePlayRoadTest : public ExplorationRoadTest {
protected:
    BattlePlayRoadTest() { UseShippedScene("Sethnar_Fight_01"); }
    ~BattlePlayRoadTest() override { Dungeon::Entities::NodeControllableData::SetBehaviourTrees({}); }

    // The developer switches set and the room loaded alone, as the launcher does.
    void OpenTheRoom()
    {
        Dungeon::UI::ControllerManager::SetOverrideControllerType(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        Dungeon::AI::AiTypes::Register(nodes, kinds);
        Dungeon::Entities::NodeControllableData::SetBehaviourTrees(
            Dungeon::Entities::NodeControllableData::ContentBehaviourTrees(Content(), nodes, kinds));
        registry = std::make_unique<ContentRegistry>(types);
        GameContent::RegisterAssets(*registry);
        registry->Load(Content());
        ContentRegistry::SetCurrent(registry.get());
        app = std::make_unique<Application>(Content());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
        GameConfig::DEVELOPER_RUN = true;
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene("Sethnar_Fight_01", LoadSceneMode::Single, &error), nullptr) << error;
    }

    static std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe> PlayerControl()
    {
        return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask());
    }
    // Where a world point is on the screen, through the battle's main camera.
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Reads the popup when one shows; its text noted.
    void ReadAnyPopup()
    {
        Brasswick::Engine::Log::SetEnabled(true);
        if (!PopupShown()) return;
        popups.push_back(PopupText());
        ReadThePopup();
    }
    void ReadPopupsFor(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            Tick();
            ReadAnyPopup();
        }
    }

    static std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare> MoveAiming()
    {
        return BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(false);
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
        const auto distance = [&](const Dungeon::Grids::GridNode* cell) { return glm::length(cell->Position() - from->Position()); };
        std::stable_sort(cells.begin(), cells.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
        return cells;
    }

    // Deployment by clicks (the commander to a marked cell), Start battle and the start
    // tutorials read: the commander holds the control of its first turn.
    Dungeon::Entities::INodePlayable* PlayToTheCommandersTurn()
    {
        OpenTheRoom();
        if (HasFatalFailure()) return nullptr;
        EXPECT_GE(TickUntil([&] { return Deployment() != nullptr && !LoadingShown(); }, 1800), 0) << log.Text();
        ReadPopupsFor(4.0f);
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
        if (!bar || bar->GetEntries().empty()) {
            ADD_FAILURE() << "no deployment bar";
            return nullptr;
        }
        Dungeon::UI::UIBattleDeployEntry* entry = bar->GetEntries().front();
        Dungeon::Entities::INodePlayable* commander = entry->Unit();
        ClickOn(entry->GetGameObject());
        Tick(30);
        ClickOn(bar->StartButton()->GetGameObject());
        EXPECT_GE(TickUntil([&] {
            ReadAnyPopup();
            return PlayerControl() != nullptr && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty();
        }, 1800), 0) << "the commander never got the control";
        ReadPopupsFor(5.0f);
        if (PlayerControl() == nullptr) {
            ADD_FAILURE() << "no player control";
            return nullptr;
        }
        return commander;
    }


    // The unit whose turn it is, or none between turns.
    static Dungeon::Entities::INodeControllable* TurnUnit()
    {
        auto* turns = BattleManager::turnManager;
        const auto current = turns ? std::dynamic_pointer_cast<Dungeon::Battle::TurnEntityControllable>(turns->GetCurrentTurnEntity()) : nullptr;
        return current ? current->NodeControllable() : nullptr;
    }
    static std::string NameOf(Dungeon::Entities::INode* unit)
    {
        const auto* node = unit ? unit->Get() : nullptr;
        return node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string("?");
    }
    static bool BattleOver()
    {
        const auto& record = BattleManager::battleData;
        return record && record->state != BattleManager::STATE::IN_PROGRESS;
    }
    // The player's unit holds the control, its bars and buttons listening, nothing playing.
    static bool PlayerReady()
    {
        return PlayerControl() != nullptr && MoveAiming() != nullptr &&
               BlackboxManager::GetSubTask<Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false) != nullptr &&
               BlackboxManager::GetTimeline()->IsEmpty();
    }
    static bool VictoryBannerShown()
    {
        auto* banner = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleVictory>();
        return banner && banner->IsShown();
    }
    static bool DefeatShown()
    {
        auto* panel = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDefeat>();
        return panel && panel->IsShown();
    }
    static int Health(Dungeon::Entities::INodeDestroyable* unit)
    {
        Dungeon::Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
        return life ? life->Get(Dungeon::Entities::EntityLife::TYPE::HEALTH) : 0;
    }
    // Ticks until the player has a choice to make or the battle is over, as a player waits:
    // popups read, the awakening panel clicked away, each unit taking a turn noted with its
    // initiative.
    bool PlayUntilThePlayersChoice(int frames = 3600)
    {
        const int took = TickUntil([&] {
            ReadAnyPopup();
            if (Dungeon::Entities::INodeControllable* unit = TurnUnit()) {
                const std::string name = NameOf(unit);
                if (turnsTaken.empty() || turnsTaken.back().name != name) {
                    const auto& entry = BattleManager::turnManager->GetCurrentTurnEntity();
                    turnsTaken.push_back({name, entry->GetInitiative(entry->GetNbExecution()), BattleManager::turnManager->GetTurnNumber()});
                }
            }
            if (Panel() && Panel()->IsShown()) ClickOn(Panel()->GetGameObject());
            return BattleOver() || (!PopupShown() && (PlayerReady() || Deployment() != nullptr));
        }, frames);
        return took >= 0;
    }
    // The single-target attack aiming among the skill sub-tasks (a weapon's own aiming included).
    static std::shared_ptr<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare> Aiming()
    {
        const auto* aimings = BlackboxManager::GetSubTasks(Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
        if (!aimings) return nullptr;
        for (const auto& sub : *aimings) {
            if (auto aiming = std::dynamic_pointer_cast<Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetPrepare>(sub)) return aiming;
        }
        return nullptr;
    }
    // The health range the skill's first value deals (its rule's own type checked by the caller).
    static std::optional<Brasswick::Utils::ValueRangeInt> DamageOf(const Dungeon::Data::ISkill& skill)
    {
        const auto asset = skill.GetRefSkill();
        if (!asset || !asset->target || asset->target->targetInfos.empty() || !asset->target->targetInfos.front()) return std::nullopt;
        const auto& values = asset->target->targetInfos.front()->values;
        if (values.empty() || !values.front()) return std::nullopt;
        return values.front()->value;
    }
    struct Strike {
        std::string attacker, skill, target;
        int healthBefore = 0, healthLost = 0;
        Brasswick::Utils::ValueRangeInt range;
    };
    // The first attack skill of the bar with an enemy in its reach: its button clicked, the
    // enemy clicked at its screen place, the attack validated. False when no skill reaches one;
    // a skill put up without a target is put down again by a second click on its button.
    bool AttackAnEnemy()
    {
        auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UISkills>();
        if (!bar) return false;
        Dungeon::Entities::INodeControllable* attacker = TurnUnit();
        for (Dungeon::UI::IBtnEquipment* button : bar->GetBtnEquipmentsSkills()) {
            Dungeon::Data::ISkill* skill = button ? button->GetSkill() : nullptr;
            const auto* tags = skill ? skill->GetBehaviourTag() : nullptr;
            if (!skill || (tags && tags->Has(Dungeon::Data::SkillBehaviourTag::TAG::MOVE))) continue;
            if (!button->GetGameObject()->ActiveInHierarchy()) continue;
            ClickOn(button->GetGameObject());
            Tick(15);
            auto aiming = Aiming();
            if (!aiming) continue;
            Dungeon::Entities::INodeDestroyable* target = nullptr;
            for (const auto& [candidate, info] : aiming->GetCachedTargetInfos()) {
                if (candidate && Health(candidate) > 0) target = candidate;
            }
            auto* touch = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnTouch>();
            if (target) {
                ClickAt(ScreenOf(target->GetCenterPosition()));
                Tick(10);
            }
            if (!target || !touch || !touch->IsValidateShown()) {
                PutTheSkillDown(button);
                continue;
            }
            Strike strike{NameOf(attacker), skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("?"), NameOf(target),
                          Health(target), 0, DamageOf(*skill).value_or(Brasswick::Utils::ValueRangeInt{})};
            Photograph("battle-attack-headless.png");
            ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
            PlayUntilThePlayersChoice();
            strike.healthLost = strike.healthBefore - Health(target);
            strikes.push_back(strike);
            return true;
        }
        return false;
    }
    // A skill up without a use: a second click on its button puts it down; the touch Cancel
    // when that was not heard. The control is back after either.
    void PutTheSkillDown(Dungeon::UI::IBtnEquipment* button)
    {
        ClickOn(button->GetGameObject());
        if (TickUntil([] { return PlayerReady(); }, 30) >= 0) return;
        ClickOn(Mission("Widgets/TouchButtons/BtnCancel"));
        EXPECT_GE(TickUntil([] { return PlayerReady(); }, 30), 0) << "the skill was put down";
    }
    // A walk toward the nearest enemy: the reachable cell closest to it, clicked and validated.
    bool WalkTowardTheEnemy()
    {
        auto move = MoveAiming();
        Dungeon::Entities::INodeControllable* unit = TurnUnit();
        const auto enemies = Config::SearchBattleConstraints::GetRemainingEnemies();
        if (!move || !unit || enemies.empty()) return false;
        const glm::vec3 from = unit->GetGridNode()->Position();
        const auto distance = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); };
        Dungeon::Entities::INodeControllable* nearest = enemies.front();
        for (auto* enemy : enemies) {
            if (distance(enemy->GetGridNode()->Position(), from) < distance(nearest->GetGridNode()->Position(), from)) nearest = enemy;
        }
        const glm::vec3 goal = nearest->GetGridNode()->Position();
        std::vector<Dungeon::Grids::GridNode*> cells(move->baseWalkableNodes.begin(), move->baseWalkableNodes.end());
        std::stable_sort(cells.begin(), cells.end(), [&](auto* a, auto* b) { return distance(a->Position(), goal) < distance(b->Position(), goal); });
        for (Dungeon::Grids::GridNode* cell : cells) {
            const glm::vec2 screen = ScreenOf(cell->Position());
            if (screen.x < 60.0f || screen.x > 1220.0f || screen.y < 150.0f || screen.y > 560.0f) continue;
            ClickAt(screen);
            Tick(10);
            if (move->selectedNode != cell || !move->hasMoveSelected) continue;
            ClickOn(Mission("Widgets/TouchButtons/BtnValidate"));
            PlayUntilThePlayersChoice();
            return true;
        }
        return false;
    }
    // The turn's end: the end-turn button when it shows, else the delay button, which stands
    // for the end once the unit has acted.
    void EndTheTurn()
    {
        Brasswick::Engine::GameObject* shown = nullptr;
        for (auto* button : Brasswick::Engine::GameObject::FindObjectsOfType<Dungeon::UI::UIBtnEndTurn>()) shown = button->GetGameObject();
        for (auto* button : Brasswick::Engine::GameObject::FindObjectsOfType<Dungeon::UI::UIBtnDelay>()) {
            if (!shown) shown = button->GetGameObject();
        }
        ASSERT_NE(shown, nullptr) << "a button ends the turn";
        ClickOn(shown);
    }
    // The battle played from the commander's first turn to its end: each turn attacks an enemy
    // in reach, or walks toward the nearest and then attacks if it can, and ends the turn; a
    // new full turn's call for reinforcements is answered with Start battle.
    void PlayTheBattle()
    {
        for (int turn = 0; turn < 80 && !BattleOver(); ++turn) {
            if (Deployment() != nullptr) {
                ClickOn(Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>()->StartButton()->GetGameObject());
                ASSERT_TRUE(PlayUntilThePlayersChoice()) << "after the reinforcements' call";
                continue;
            }
            ASSERT_TRUE(PlayerReady()) << "turn " << turn << ": " << BlackboxManager::LogTasks();
            if (!AttackAnEnemy() && !BattleOver() && WalkTowardTheEnemy() && !BattleOver()) AttackAnEnemy();
            if (BattleOver()) break;
            if (turn == 0) Photograph("battle-enemy-turn-headless.png");
            if (PlayerReady()) EndTheTurn();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(PlayUntilThePlayersChoice()) << "turn " << turn << ": the battle waits on nothing; "
                                                     << BlackboxManager::LogTasks() << "\nsteps: " << BlackboxManager::GetTimeline()->LogSteps()
                                                     << "\nlog: " << log.Text();
        }
        ASSERT_TRUE(BattleOver()) << "the battle still goes on after 80 turns";
    }

    struct Turn {
        std::string name;
        int initiative = 0;
        int fullTurn = 0;
    };
    std::vector<Turn> turnsTaken;
    std::vector<Strike> strikes;
    std::vector<std::string> popups;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    TypeRegistry types;
    std::unique_ptr<ContentRegistry> registry;
};

// Deployment and the first turn by input: the deployment's tutorial popup waits for its
// Continue and gives the deployment back; a click on the commander's portrait and one on a
// marked cell move it there; Start battle starts the battle: after its tutorial popups the
// commander, first in the order, holds the control with the skill bar up and a click on a cell
// in its reach previews its way there.
TEST_F(BattlePlayRoadTest, TheRoomOpenedOnItsOwnIsDeployedAndStartedByClicksAndGivesTheCommanderItsTurn)
{
    OpenTheRoom();
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] { return Deployment() != nullptr && !LoadingShown(); }, 1800), 0) << log.Text();
    ReadPopupsFor(4.0f);
    ASSERT_FALSE(popups.empty()) << "the deployment's tutorial";
    EXPECT_NE(Deployment(), nullptr) << "the popup gave the deployment back";

    // Every unit of the room fights for a side: the kill-all objective sees the enemies.
    EXPECT_EQ(Config::SearchBattleConstraints::GetRemainingEnemies().size(), 2u);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->GetEntries().empty());
    Dungeon::UI::UIBattleDeployEntry* entry = bar->GetEntries().front();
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

// The commander's move by input: a click on a reachable cell previews the way and shows the
// Validate button; the button's click walks the commander there, cell by cell inside the
// reachable area.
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
    PlayTheBattle();
    if (HasFatalFailure()) return;

    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::VICTORY);
    EXPECT_TRUE(Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    for (const std::string& enemy : enemyNames) {
        EXPECT_TRUE(std::any_of(turnsTaken.begin(), turnsTaken.end(), [&](const Turn& t) { return t.name == enemy; })) << enemy << " acted";
    }
    // Inside one full turn, the turns go by initiative, highest first.
    for (std::size_t i = 1; i < turnsTaken.size(); ++i) {
        if (turnsTaken[i].fullTurn != turnsTaken[i - 1].fullTurn) continue;
        EXPECT_LE(turnsTaken[i].initiative, turnsTaken[i - 1].initiative) << turnsTaken[i].name << " after " << turnsTaken[i - 1].name;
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

// The same battle with the squad made weak by the content it is loaded from (the commander
// left with 1 health and no armour): the enemies win; the defeat flow runs and shows its panel.
TEST_F(BattlePlayRoadTest, TheBattleIsLostWithAWeakSquad)
{
    const auto path = SceneTests::ContentDir() / "definitions/entities/Forgewright_Aldren.json";
    std::ifstream in(path);
    nlohmann::json commander = nlohmann::json::parse(in);
    commander["life"] = {{"hpMax", 1}, {"hp", 1}};
    WriteContent("definitions/entities/Forgewright_Aldren.json", commander.dump(2));
    PlayToTheCommandersTurn();
    if (HasFatalFailure()) return;
    PlayTheBattle();
    if (HasFatalFailure()) return;

    EXPECT_EQ(BattleManager::battleData->state, BattleManager::STATE::DEFEAT);
    EXPECT_FALSE(Config::SearchBattleConstraints::GetRemainingEnemies().empty());
    EXPECT_GE(TickUntil([&] { return DefeatShown(); }, 300), 0) << "the defeat panel";
    Photograph("battle-defeat-headless.png");
}
} // namespace
} // namespace Cindral::Boot::MenuTests
