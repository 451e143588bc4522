#include "BattleRoadFixture.h"
#include "support/ReactionHookBuff.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraSetState.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3DLayer.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepNodeTeleport.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUIBattleDeployShow.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"
#include "timelines/StepVFXPlay.h"
#include "ui/input/InputInterpreterMouse.h"
#include "vfx/VFX.h"
#include "entities/Barrier.h"
#include "entities/BarrierDataBase.h"
#include "entities/IEntity.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayerData.h"
#include "framework/input/InputManager.h"
#include "grid/GridNode.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "hub/ObjectiveGoToPosition.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "tasks/abilities/TaskSkillReinforcementExecute.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterINodePlayable.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"
#include "platform/ui/PointerEventData.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIManager.h"
#include "entities/AreaTriggerAll.h"
#include "hub/ObjectiveBattleMarks.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::Not;
using Texts = std::vector<std::string>;
namespace E = Cindral::Dungeon::Entities;
using Deploy = Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities;
using Cindral::Dungeon::UI::InputContextDeployCindralEntities;

// The shipped battle room with two reserve troops of cognition cost 3 waiting outside the battle
// (inactive, on the far corner), the player's side holding 5 points. The deployment runs as the
// main task; the handlers are driven through the deployment context's interpreters.
class DeploymentTest : public BattleRoadFixture {
protected:
    // Frames for the timeline to play what an input queued (the camera moves take a while).
    static constexpr int kFrames = 200;

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "deployment");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        troopDefinition = content.Named<E::DrudgeDataBase>("TestDeploy_Drudge");
        ASSERT_NE(troopDefinition, nullptr);
        troopA = Reserve("Troop A", {19, 19});
        troopB = Reserve("Troop B", {18, 19});
        ASSERT_TRUE(troopA && troopB);
        Points() = 5;
        StandInCalls::Clear();
        lanes.Clear();
    }

    void TearDown() override
    {
        DungeonManager::cindralPlayables.clear();
        BattleRoadFixture::TearDown();
    }

    E::NodeDrudge* Reserve(const char* name, Cell cell)
    {
        auto* troop = units.Spawn<E::Drudge>(*app, troopDefinition, name, At(cell), cindral);
        if (!troop) return nullptr;
        dynamic_cast<E::INodeDestroyable*>(troop)->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 5);
        troop->SetActive(false);
        return troop;
    }

    // A laser barrier spawned as a battle's are, closing the cell it stands on.
    E::NodeBarrier* Barrier(Cell cell)
    {
        auto entity = std::make_shared<E::Barrier>();
        entity->RefData(content.Named<E::BarrierDataBase>("Barrier_Default"));
        auto routine = static_cast<E::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.Keep(entity);
        auto* node = dynamic_cast<E::NodeBarrier*>(entity->GetNode());
        if (!node) return nullptr;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*node->GetGameObject());
        ContentUnits::Place(*node, At(cell));
        node->GetGameObject()->SetActive(true);
        node->Get()->Activate();
        app->Tick();
        return node;
    }

    int& Points() { return DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint; }
    // The mission's squad, in order.
    static void Squad(const std::vector<E::INodePlayable*>& squad)
    {
        DungeonManager::cindralPlayables.clear();
        for (E::INodePlayable* unit : squad) DungeonManager::AddCindralPlayable(unit);
    }
    // The shipped skill, learnt by Aldren for this fight.
    Cindral::Dungeon::Data::ISkill* Learn(const char* name)
    {
        const auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, aldren);
        aldren->GetSkills().Add(skill);
        aldren->GetSkills().Enable(skill);
        return skill.get();
    }
    static int Cost(const Cindral::Dungeon::Data::ISkill* skill)
    {
        const auto cost = skill->Get<Cindral::Dungeon::Data::SkillBehaviourTacticalPointCost>();
        return cost ? cost->GetCost() : 0;
    }

    template <class T>
    static T* Input()
    {
        return Brasswick::Input::InputManager::Get<InputContextDeployCindralEntities, T>();
    }

    // Starts the deployment as the main task and plays its set-up.
    void Begin(std::shared_ptr<Deploy> task)
    {
        deploy = std::move(task);
        BlackboxManager::StartCleanTask(deploy);
        Tick(kFrames);
    }
    void Click(Cell cell)
    {
        ClickCell(cell);
        Tick(kFrames);
    }
    void Pick(E::INodePlayable* unit)
    {
        deploy->Select(unit);
        Tick(kFrames);
    }
    void PressStart()
    {
        Input<Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>()->OnBtnValidateSpawn.Invoke();
        Tick(kFrames);
    }
    Texts Errors() const { return lanes.TextsOf(Texts{"StepUIErrorMessageMiddleShow"}); }
    bool Placed(E::INodePlayable* unit) const
    {
        const auto& placed = deploy->GetSpawnedPlayables();
        return std::find(placed.begin(), placed.end(), unit) != placed.end();
    }

    std::shared_ptr<E::DrudgeDataBase> troopDefinition;
    E::NodeDrudge* troopA = nullptr;
    E::NodeDrudge* troopB = nullptr;
    std::shared_ptr<Deploy> deploy;
};

// What is tested: whether the deployment runs at all.
// Expected: nothing offered (or only units without a node) skips it; one unit runs it.
TEST_F(DeploymentTest, RunsOnlyWithAUnitOffered)
{
    EXPECT_FALSE(Deploy({}, false).CanExecute());
    EXPECT_FALSE(Deploy({nullptr}, false).CanExecute()) << "a unit without node is skipped";
    EXPECT_TRUE(Deploy({troopA}, false).CanExecute());
}

// What is tested: the set-up of a deployment at a battle's launch.
// Expected: the spawn areas' cells without the one the room's barrier closes, the camera centred on their centroid at
// height 0 with no tolerance and the control off, the bar filled with the units offered, the
// deployment contexts, the first unit selected, and the routine waiting for start.
TEST_F(DeploymentTest, SetUpHighlightsTheAreasAndWaitsForStart)
{
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA, troopB}, false));
    ASSERT_FALSE(deploy->IsEnded());
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), deploy);
    const auto& cells = deploy->GetAvailableGridNodes();
    // West area x 2..5, z 7..9 without the cell of the room's barrier, (3, 8); south x 7..9, z 1..2.
    EXPECT_EQ(cells.size(), 11u + 6u);
    EXPECT_EQ(cells.count(At({3, 8})), 0u) << "the barrier placed in the room closes its cell";
    EXPECT_EQ(cells.count(At({2, 7})), 1u);
    EXPECT_EQ(cells.count(At({9, 2})), 1u);
    std::vector<glm::vec3> points;
    for (auto* cell : cells) points.push_back(cell->Position());
    const glm::vec3 centroid = Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(points);
    EXPECT_NEAR(deploy->GetCenterCameraPosition().x, centroid.x, 1e-4f);
    EXPECT_NEAR(deploy->GetCenterCameraPosition().z, centroid.z, 1e-4f);
    EXPECT_EQ(deploy->GetCenterCameraPosition().y, 0.0f);
    bool centred = false;
    for (const auto& entry : lanes.All()) {
        if (const auto* centre = entry.As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()) {
            centred = centred || (centre->GetPosition() == deploy->GetCenterCameraPosition() && centre->GetTolerance() == 0.0f);
        }
    }
    EXPECT_TRUE(centred) << "the camera centres on the area";
    const auto shown = lanes.Of<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>();
    ASSERT_EQ(shown.size(), 1u) << "the bar is filled once";
    const auto* bar = shown.front().As<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>();
    EXPECT_EQ(bar->GetUnits(), (std::vector<E::INodePlayable*>{aldren, troopA, troopB}));
    EXPECT_FALSE(bar->IsForReinforcement());
    EXPECT_FALSE(bar->IsFreeDeployment());
    EXPECT_EQ(deploy->GetSelectedPlayable(), aldren) << "the bar's first entry is selected";
    EXPECT_EQ(Input<Cindral::Dungeon::UI::InputInterpreterINodePlayable>()->GetConstraints().size(), 3u);
}

// What is tested: placing, refusing and taking back troops of cost 3 with 5 points, then start.
// Expected (one row per action): the first placement previews 3; the second is refused with the
// not-enough-cognition message; an occupied cell gives nothing; a cell outside the area the
// error flash only; taking the first back previews 0 and parks it; start spends what stays.
TEST_F(DeploymentTest, PlacementSequencePreviewsRefusesAndPaysOnlyWhatStays)
{
    for (E::INodeBuffable* unit : std::vector<E::INodeBuffable*>{aldren, troopA, troopB}) {
        ASSERT_NE(unit->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    }
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA, troopB}, false));
    enum class ACT { PICK, CLICK, REMOVE };
    struct Row {
        const char* what;
        ACT act;
        E::INodePlayable* unit;
        Cell cell;
        int points;
        Texts errors;
        std::size_t flashes;
        bool placedA;
        bool placedB;
    };
    // An active unit on a cell of the area that is still walkable.
    auto* blocker = Reserve("Blocker", {5, 8});
    ASSERT_NE(blocker, nullptr);
    blocker->SetActive(true);
    blocker->RefreshSearch();
    const Row rows[] = {
        {"the first troop picked", ACT::PICK, troopA, {}, 0, {}, 0, false, false},
        {"the first troop placed", ACT::CLICK, nullptr, {2, 7}, 3, {}, 0, true, false},
        {"the second troop picked", ACT::PICK, troopB, {}, 3, {}, 0, true, false},
        {"not enough cognition", ACT::CLICK, nullptr, {4, 7}, 3, {"StepUIErrorMessageMiddleShow 1.3 UI/ErrorNotEnoughCognition"}, 1, true, false},
        {"an occupied cell: nothing", ACT::CLICK, nullptr, {5, 8}, 3, {}, 0, true, false},
        {"outside the area: the flash only", ACT::CLICK, nullptr, {12, 3}, 3, {}, 1, true, false},
        {"the first taken back", ACT::REMOVE, troopA, {}, 0, {}, 0, false, false},
        {"then the second fits", ACT::CLICK, nullptr, {4, 7}, 3, {}, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandInCalls::Clear();
        lanes.Clear();
        switch (row.act) {
        case ACT::PICK: Pick(row.unit); break;
        case ACT::CLICK: Click(row.cell); break;
        case ACT::REMOVE: deploy->Remove(row.unit); Tick(kFrames); break;
        }
        EXPECT_EQ(deploy->GetPointsUsed(), row.points);
        EXPECT_EQ(Errors(), row.errors);
        EXPECT_EQ(lanes.TextsOf({"StepUIPostFXShow"}).size(), row.flashes);
        EXPECT_EQ(Placed(troopA), row.placedA);
        EXPECT_EQ(Placed(troopB), row.placedB);
    }
    EXPECT_EQ(troopA->GetPosition(), glm::vec3(10000.0f, 10000.0f, 10000.0f)) << "the troop taken back is parked off the map";
    EXPECT_FALSE(troopA->IsActive());
    EXPECT_EQ(troopB->GetGridNode(), At({4, 7}));
    PressStart();
    EXPECT_TRUE(deploy->IsEnded());
    EXPECT_EQ(Points(), 2) << "one spend of what stays placed";
    EXPECT_TRUE(troopB->IsActive());
    EXPECT_FALSE(troopA->IsActive());
    EXPECT_EQ(turnManager->GetTurnEntities(troopB).size(), 1u) << "the placed troop gets its entry";
    EXPECT_EQ(StandInNotes::Notes({"hook spawn"}), Texts{"hook spawn Troop B"}) << "one spawn pass, over the troop placed";
}

// What is tested: the reinforcement skill used by Aldren with both reserve troops waiting
// (every walkable cell, free, limit 1, the current unit entry's initiative) and a second start
// press.
// Expected: only the reserve troops offered; the first troop lands for nothing; the second gets
// the one-troop message; moving the first again works; start ends the deployment once even
// when pressed twice, the troop's new entry has the initiative of the unit whose turn it is,
// and the skill is paid once: its cost, not the troop's.
TEST_F(DeploymentTest, ReinforcementSkillPlacesOneTroopFreeWithTheCurrentInitiative)
{
    ASSERT_NE(Barrier({11, 3}), nullptr);
    const auto current = turnManager->GetTurnEntities(aldren);
    ASSERT_FALSE(current.empty());
    turnManager->SetTurnEntity(current.front());
    const int initiative = current.front()->GetInitiative(current.front()->GetNbExecution());
    Cindral::Dungeon::Data::ISkill* reinforcement = Learn("Reinforcement");
    ASSERT_NE(reinforcement, nullptr);
    Squad({aldren, drudge, troopA, troopB});
    BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Abilities::Tasks::TaskSkillReinforcementExecute>(aldren, reinforcement));
    Tick(kFrames);
    deploy = std::dynamic_pointer_cast<Deploy>(BlackboxManager::GetCurrentTask());
    ASSERT_NE(deploy, nullptr);
    EXPECT_EQ(deploy->GetUnits(), (Deploy::Units{troopA, troopB})) << "the commander and the troop in battle are not offered";
    EXPECT_TRUE(deploy->IsFreeDeployment());
    EXPECT_EQ(deploy->GetLimitDeployment(), 1);
    EXPECT_EQ(deploy->GetAvailableGridNodes().count(At({11, 3})), 0u) << "the barrier cell is taken out of the given set";
    EXPECT_EQ(deploy->GetAvailableGridNodes().count(At({12, 3})), 1u);
    Pick(troopA);
    Click({12, 3});
    EXPECT_TRUE(Placed(troopA));
    EXPECT_EQ(deploy->GetPointsUsed(), 0);
    StandInCalls::Clear();
    lanes.Clear();
    Pick(troopB);
    Click({13, 3});
    EXPECT_EQ(Errors(), Texts{"StepUIErrorMessageMiddleShow 1.3 Update1/UI_ErrorDeployOnlyOneTroop"});
    EXPECT_FALSE(Placed(troopB));
    Pick(troopA);
    Click({13, 4});
    EXPECT_EQ(troopA->GetGridNode(), At({13, 4})) << "the placed troop moves again";
    Input<Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>()->OnBtnValidateSpawn.Invoke();
    PressStart();
    EXPECT_TRUE(troopA->IsActive());
    EXPECT_FALSE(troopB->IsActive());
    const auto entries = turnManager->GetTurnEntities(troopA);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front()->GetInitiative(0), initiative);
    EXPECT_EQ(Points(), 5 - Cost(reinforcement)) << "the skill's cost, the troop placed for nothing";
    EXPECT_EQ(reinforcement->GetData()->nbUseTotal, 1);
}

// What is tested: the reinforcement with nobody to call, and with a deployment closed with
// nobody placed. Table of both. Expected: neither pays nor counts; with nobody to call there
// is no deployment, only the forbidden-action flash, and Aldren's control comes back.
TEST_F(DeploymentTest, AReinforcementThatBringsNoTroopIsNotPaid)
{
    Cindral::Dungeon::Data::ISkill* reinforcement = Learn("Reinforcement");
    ASSERT_NE(reinforcement, nullptr);
    struct Row {
        const char* what;
        std::vector<E::INodePlayable*> squad;
    };
    for (const Row& row : {Row{"no troop waiting", {aldren, drudge}}, Row{"nobody placed", {aldren, drudge, troopA}}}) {
        SCOPED_TRACE(row.what);
        Squad(row.squad);
        lanes.Clear();
        BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Abilities::Tasks::TaskSkillReinforcementExecute>(aldren, reinforcement));
        Tick(kFrames);
        deploy = std::dynamic_pointer_cast<Deploy>(BlackboxManager::GetCurrentTask());
        if (row.squad.size() > 2) {
            ASSERT_NE(deploy, nullptr);
            PressStart();
        } else {
            EXPECT_EQ(deploy, nullptr);
            EXPECT_EQ(lanes.TextsOf({"StepUIPostFXShow"}).size(), 1u) << "the forbidden-action flash";
        }
        EXPECT_EQ(Points(), 5);
        EXPECT_EQ(reinforcement->GetData()->nbUseTotal, 0);
        const auto current = BlackboxManager::GetCurrentTask();
        EXPECT_TRUE(current && current->ToString().find("Control") != std::string::npos)
            << "the turn goes on: " << (current ? current->ToString() : std::string("no task"));
    }
}

// What is tested: a commander moved and the end callback's order.
// Expected: moving Aldren costs nothing, he cannot be taken back, keeps his one entry and comes
// first in the callback before the troop placed earlier.
TEST_F(DeploymentTest, CommanderMovesForFreeKeepsItsEntryAndComesFirst)
{
    Deploy::Units delivered;
    auto task = std::make_shared<Deploy>(Deploy::Units{aldren, troopA}, false);
    task->SetOnEnd([&](const Deploy::Units& placed) { delivered = placed; });
    Begin(task);
    Pick(troopA);
    Click({9, 1});
    Pick(aldren);
    Click({5, 9});
    EXPECT_EQ(aldren->GetGridNode(), At({5, 9}));
    EXPECT_EQ(deploy->GetPointsUsed(), 3) << "the commander costs nothing";
    deploy->Remove(aldren);
    EXPECT_TRUE(Placed(aldren)) << "a commander cannot be taken back";
    PressStart();
    EXPECT_EQ(delivered, (Deploy::Units{aldren, troopA}));
    EXPECT_EQ(turnManager->GetTurnEntities(aldren).size(), 1u) << "no second entry";
}

// What is tested: browsing the units offered.
// Expected: next and previous wrap both ways in offer order.
TEST_F(DeploymentTest, BrowsingWrapsBothWays)
{
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA, troopB}, false));
    auto* playables = Input<Cindral::Dungeon::UI::InputInterpreterINodePlayable>();
    const struct {
        bool next;
        E::INodePlayable* expected;
    } rows[] = {{false, troopB}, {false, troopA}, {false, aldren}, {true, troopA}, {true, troopB}, {true, aldren}};
    for (const auto& row : rows) {
        (row.next ? playables->OnNext : playables->OnPrev).Invoke();
        EXPECT_EQ(deploy->GetSelectedPlayable(), row.expected);
    }
}

// What is tested: a deployment whose input context is missing.
// Expected: an error naming the context, and the routine goes on to the start with what is placed
// instead of waiting for a press that cannot come.
TEST_F(DeploymentTest, WithoutTheDeploymentInputTheBattleStartsWithWhatIsPlaced)
{
    Brasswick::Input::InputManager::Destroy();
    for (E::INodeBuffable* unit : std::vector<E::INodeBuffable*>{aldren, troopA}) {
        ASSERT_NE(unit->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    }
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA}, false));
    EXPECT_TRUE(deploy->IsEnded());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"InputContextDeployCindralEntities"}), 1);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectivesRefreshBattle>().size(), 1u) << "the spawn pass ran";
    EXPECT_EQ(StandInNotes::Notes({"hook spawn"}), Texts{}) << "over no unit";
    EXPECT_FALSE(troopA->IsActive()) << "nothing was placed";
}

// What is tested: the deployment taking the input and camera as the main task, and handing them
// back before its spawn pass.
// Expected: activation sets the reinforcement camera with its zoom sound, binds the handlers,
// limits the picker to the offered units on the game-object layer and reports the cursor moving
// once and marks the objective; deactivation restores the restricted camera, unbinds every handler, clears the picker
// (mask -1) and hides the placement's display in order, once however often it is reached.
TEST_F(DeploymentTest, ActivationTakesTheInputAndDeactivationHandsItBackInOrder)
{
    using MOD = Brasswick::Camera::CameraContainer::MOD;
    lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepCameraSetState>(
        [](const Cindral::Dungeon::Blackbox::Steps::StepCameraSetState& step) {
            return std::string(step.GetMod() == MOD::REINFORCEMENT ? "REINFORCEMENT" : step.GetMod() == MOD::RESTRICTED ? "RESTRICTED" : "FREE");
        });
    auto* cells = Input<Cindral::Dungeon::UI::InputInterpreterGridNode>();
    auto* playables = Input<Cindral::Dungeon::UI::InputInterpreterINodePlayable>();
    auto* buttons = Input<Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>();
    auto* mouse = Input<Cindral::Dungeon::UI::InputInterpreterMouse>();
    ASSERT_TRUE(cells && playables && buttons && mouse);
    int moves = 0;
    mouse->OnCursorMoving.Add(Brasswick::Delegates::Delegate<glm::vec2>{[&moves](glm::vec2) { ++moves; }});
    const std::size_t before[] = {cells->OnSelected.Count(), cells->OnHovered.Count(), playables->OnNext.Count(),
                                  playables->OnSelected.Count(), buttons->OnBtnValidateSpawn.Count(), buttons->OnBtnRemoveTroop.Count()};
    const auto goTo = GoToPositionObjective();
    auto counts = [&] {
        return std::vector<std::size_t>{cells->OnSelected.Count(), cells->OnHovered.Count(), playables->OnNext.Count(),
                                        playables->OnSelected.Count(), buttons->OnBtnValidateSpawn.Count(), buttons->OnBtnRemoveTroop.Count()};
    };

    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA}, false));
    ASSERT_TRUE(deploy->IsActive());
    const Texts opening = lanes.TextsOf(Texts{"StepCameraSetState", "StepFmodEventPlayOneShot"});
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(opening[0], "StepCameraSetState REINFORCEMENT");
    EXPECT_EQ(opening[1], "StepFmodEventPlayOneShot event:/SFX/M_Sfx_zoom_sur_Ennemies");
    for (std::size_t i = 0; i < std::size(before); ++i) {
        EXPECT_EQ(counts()[i], before[i] + 1) << "handler " << i << " bound once";
    }
    EXPECT_EQ(playables->GetConstraints().size(), 2u);
    EXPECT_EQ(playables->GetLayerMask(),
              Brasswick::Rendering::Engine3DLayer::GetLayerMask(Brasswick::Rendering::EngineConfig::ENGINE_LAYERS::GameObj));
    EXPECT_EQ(moves, 1) << "one cursor-moving report for the hover state";
    // The objective's zone marked while the player places units.
    EXPECT_EQ(goTo->Marks().outlines.size(), 1u);

    lanes.Clear();
    // The range hide read with the number of cells it was given.
    using RangeHide = Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeHide;
    lanes.Describe<RangeHide>([](const RangeHide& step) { return std::to_string(step.GetNodes().size()); });
    PressStart();
    EXPECT_FALSE(deploy->IsActive());
    EXPECT_EQ(counts(), std::vector<std::size_t>(std::begin(before), std::end(before))) << "every handler unbound";
    EXPECT_EQ(playables->GetLayerMask(), -1);
    EXPECT_TRUE(playables->GetConstraints().empty());
    EXPECT_TRUE(goTo->Marks().Empty()) << "the zone's marks taken down";
    EXPECT_EQ(lanes.TextsOf(Texts{"StepCameraSetState", "StepUISkillInfoHide", "StepUISkillsHide", "StepUICharactersUnSelect",
                             "StepHUDINodeUnHover", "StepUICognitionPointsPreview", "StepHUDGridRadiusNodeHide"}),
              (Texts{"StepCameraSetState RESTRICTED", "StepUISkillInfoHide", "StepUISkillsHide", "StepUICharactersUnSelect Aldren",
                     "StepHUDINodeUnHover Aldren", "StepUICognitionPointsPreview", "StepHUDGridRadiusNodeHide 17"}));
    lanes.Clear();
    deploy->Deactivate();
    Tick(5);
    EXPECT_EQ(lanes.TextsOf({"StepCameraSetState"}), Texts{}) << "deactivated once";
    EXPECT_EQ(counts(), std::vector<std::size_t>(std::begin(before), std::end(before)));
}

// What is tested: the bar's clicks once the deployment is deactivated without its start (the
// bar and the task both still alive).
// Actions: pick troop A on the bar and place it; deactivate; left-click troop B's portrait,
//   right-click troop A's, press the bar's start.
// Expected: before, the portrait click selects; after, nothing reaches the task: troop A stays
//   selected and placed, no selection is shown and the deployment has not ended.
TEST_F(DeploymentTest, ADeactivatedDeploymentHearsNoClickOfTheBar)
{
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA, troopB}, false));
    auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->EntryOf(troopA) && bar->EntryOf(troopB));
    Brasswick::Engine::PointerEventData left;
    left.button = Brasswick::Engine::PointerEventData::InputButton::Left;
    Brasswick::Engine::PointerEventData right;
    right.button = Brasswick::Engine::PointerEventData::InputButton::Right;
    bar->EntryOf(troopA)->OnPointerClick(left);
    Tick(kFrames);
    ASSERT_EQ(deploy->GetSelectedPlayable(), troopA) << "a portrait click reaches the active deployment";
    Click({2, 7});
    ASSERT_TRUE(Placed(troopA));

    deploy->Deactivate();
    Tick(kFrames);
    lanes.Clear();
    bar->EntryOf(troopB)->OnPointerClick(left);
    bar->EntryOf(troopA)->OnPointerClick(right);
    bar->PressStart();
    Tick(kFrames);
    EXPECT_EQ(deploy->GetSelectedPlayable(), troopA);
    EXPECT_TRUE(Placed(troopA)) << "the right click took nothing back";
    EXPECT_FALSE(deploy->IsEnded()) << "the start press reached no one";
    EXPECT_EQ(lanes.TextsOf(Texts{"StepUISkillsShow", "StepUICharactersSelect", "StepUICognitionPointsPreview"}), Texts{});
}

// What is tested: a unit with a 2x2 footprint clicked on cells of the south area (x 7..9, z 1..2)
// and of the west one (x 2..5, z 7..9 without the barrier's (3, 8)).
// Expected: it lands on the clicked cell when the footprint fits there, else one cell lower, else
// below-left; nowhere (the error flash) when none of them fits.
TEST_F(DeploymentTest, LargeUnitLandsOnTheNearestCellItFits)
{
    auto* big = Reserve("Big", {16, 16});
    ASSERT_NE(big, nullptr);
    big->Get()->size = 2;
    Begin(std::make_shared<Deploy>(Deploy::Units{big}, false));
    const struct {
        const char* what;
        Cell clicked;
        std::optional<Cell> root;
    } rows[] = {
        {"fits where clicked", {7, 1}, Cell{7, 1}},
        {"too high: one lower", {7, 2}, Cell{7, 1}},
        {"too far right: below-left", {9, 2}, Cell{8, 1}},
        {"west, right edge: below-left", {5, 9}, Cell{4, 8}},
        {"the barrier in every footprint: nowhere", {3, 9}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Pick(big);
        lanes.Clear();
        Click(row.clicked);
        if (row.root) {
            EXPECT_TRUE(Placed(big));
            EXPECT_EQ(big->GetGridNode(), At(*row.root));
            deploy->Remove(big);
            Tick(kFrames);
        } else {
            EXPECT_FALSE(Placed(big));
            EXPECT_EQ(lanes.TextsOf({"StepUIPostFXShow"}).size(), 1u);
        }
    }
}

// What is tested: the portrait bar as units are placed and moved.
// Expected: the living units in battle then the placed ones, each once, the commander first.
TEST_F(DeploymentTest, PortraitsShowTheBattleThenThePlacedEachOnceCommandersFirst)
{
    // The party lists the drudge before the commander.
    DungeonManager::AddCindralPlayable(drudge);
    DungeonManager::AddCindralPlayable(aldren);
    Points() = 6;
    Begin(std::make_shared<Deploy>(Deploy::Units{troopB, troopA, aldren}, false));
    auto lastPortraits = [&] {
        Deploy::Units shown;
        for (const auto& entry : lanes.All()) {
            if (const auto* set = entry.As<Cindral::Dungeon::Timelines::StepUICharactersSet>()) shown = set->GetUnits();
        }
        return shown;
    };
    EXPECT_EQ(lastPortraits(), (Deploy::Units{aldren, drudge}));
    const struct {
        E::INodePlayable* unit;
        Cell cell;
        Deploy::Units expected;
    } rows[] = {
        {troopB, {9, 1}, {aldren, drudge, troopB}},
        {troopA, {8, 1}, {aldren, drudge, troopB, troopA}},
        {aldren, {5, 9}, {aldren, drudge, troopB, troopA}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Cindral::Config::NodeName::Of(row.unit));
        Pick(row.unit);
        lanes.Clear();
        Click(row.cell);
        ASSERT_TRUE(Placed(row.unit));
        EXPECT_EQ(lastPortraits(), row.expected);
    }
    lanes.Clear();
    deploy->Remove(troopB);
    Tick(kFrames);
    EXPECT_EQ(lastPortraits(), (Deploy::Units{aldren, drudge, troopA}));
}

// What is tested: what the start shows for the units placed.
// Expected: a troop new to the battle arrives with the spawn effect at its centre, its teleport
// and its health refresh; a commander moved, who had his turn entry, gets none of them.
TEST_F(DeploymentTest, StartShowsTheArrivalOfUnitsNewToTheBattleOnly)
{
    Begin(std::make_shared<Deploy>(Deploy::Units{aldren, troopA}, false));
    Pick(troopA);
    Click({8, 2});
    Pick(aldren);
    Click({4, 8});
    lanes.Clear();
    StandInCalls::Clear();
    PressStart();
    ASSERT_TRUE(deploy->IsEnded());
    std::vector<glm::vec3> effects;
    std::vector<const Cindral::Dungeon::Entities::Node*> teleported;
    for (const auto& entry : lanes.All()) {
        if (const auto* play = entry.As<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>()) {
            effects.push_back(play->GetOrigin());
        }
        if (const auto* teleport = entry.As<Cindral::Dungeon::Timelines::StepNodeTeleport>()) {
            teleported.push_back(teleport->GetItem().Get());
        }
    }
    EXPECT_EQ(effects, std::vector<glm::vec3>{troopA->GetCenterPosition()}) << "the spawn effect at the troop's centre";
    EXPECT_EQ(teleported, std::vector<const Cindral::Dungeon::Entities::Node*>{troopA->Get()});
    EXPECT_EQ(lanes.TextsOf(Texts{"StepHUDINodeDestroyableHealthRefresh"}), Texts{"StepHUDINodeDestroyableHealthRefresh Troop A"});
}

} // namespace
