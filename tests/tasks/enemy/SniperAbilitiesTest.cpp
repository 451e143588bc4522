#include "tasks/MoveFixture.h"

#include "entities/NodeTraversalProvider.h"
#include "grid/GridPath.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "data/BuffContainer.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "entities/Forgewright.h"
#include "entities/EntityLife.h"
#include "entities/INodeExtension.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSorvethShootTrigger.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "grid/AreaRangeLine.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "platform/core/Random.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/enemy/TaskSkillSorvethBlinkShiftingExecute.h"
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchActive.h"
#include "tasks/interactive/TaskSorvethTriggerShoot.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace MoveTests {
namespace {

using Enemy::Tasks::TaskSkillSorvethBlinkShiftingExecute;
using Enemy::Tasks::TaskSkillSorvethOverwatchExecute;
using Entities::IAreaTrigger;
using Entities::NodeVexilSorveth;
using Entities::NodeVexilSorvethData;
using Entities::NodeVexilSorvethShootTrigger;
using TAG = Data::SkillBehaviourTag::TAG;

// The move battle with a sniper of the test units on (12, 5): its neural unmaker (a line of
// range 8) comes from an item of two uses a turn, beside its overwatch and blink-shifting skills.
// The drudge is the player's unit it watches; draws answer near the top of their range.
class SniperAbilitiesTest : public MoveFixture {
protected:
    void SetUp() override
    {
        MoveFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFD000000u));
        sniper = Sniper("Sniper", {12, 5});
        ASSERT_NE(sniper, nullptr);
        ASSERT_NE(Skill(TAG::NEURAL_UNMAKER), nullptr);
        ASSERT_NE(Skill(TAG::NEURAL_UNMAKER)->GetEquipment(), nullptr) << "the rifle comes from its item";
        ASSERT_NE(Skill(TAG::OVERWATCH), nullptr);
        ASSERT_NE(Skill(TAG::BLINK_SHIFT), nullptr);
    }

    NodeVexilSorveth* Sniper(const std::string& name, Cell cell)
    {
        auto* unit = dynamic_cast<NodeVexilSorveth*>(units.Spawn<Entities::VexilSorveth>(
            *app, content.Named<Entities::VexilSorvethDataBase>("TestUnit_VexilSorveth"), name, At(cell), vexil));
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        EXPECT_TRUE(Run(std::make_shared<Buffs::Tasks::TaskNodeInit>(unit)));
        StandInCalls::Clear();
        return unit;
    }
    Data::ISkill* Skill(TAG tag) const { return sniper->GetSkills().Get(tag).get(); }
    NodeVexilSorvethData& Record() const { return *std::dynamic_pointer_cast<NodeVexilSorvethData>(sniper->Data()); }
    std::vector<IAreaTrigger*> Zones() const
    {
        std::vector<IAreaTrigger*> found;
        for (IAreaTrigger* zone : Cindral::Config::SearchIAreaTriggerFactory::GetAll()) {
            auto* shot = dynamic_cast<NodeVexilSorvethShootTrigger*>(zone);
            if (shot && shot->GetSorveth() == sniper) found.push_back(zone);
        }
        return found;
    }
    // The cell the record watches: the one under the sniper's position plus its direction.
    Cell Watched() const
    {
        Grids::GridNode* cell = grid->GetNode(sniper->GetPosition() + Record().lookAtDir);
        return cell ? Cell{cell->x, cell->z} : Cell{-1, -1};
    }
    void Close(const std::vector<Cell>& cells) const
    {
        for (const Cell& cell : cells) At(cell)->SetWalkable(false, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
    std::shared_ptr<Blackbox::Tasks::ITask> OverwatchTask() const
    {
        return std::make_shared<TaskSkillSorvethOverwatchExecute>(sniper, Skill(TAG::OVERWATCH));
    }

    NodeVexilSorveth* sniper = nullptr;
};

// What is tested: the point the overwatch chooses, one row per case.
// Actions: place the drudge (and, for the ties, a commander); hide it, wall it in or take the
// sniper's rifle away; choose the watched point.
// Expected: toward the nearest open enemy's approach: its own cell when the whole path is in
// reach, the farthest cell reached without a gap when it is far, the cell next to the sniper
// when the sniper covers nothing; the first of equally near enemies in registry order; the
// world origin without an open enemy; the enemy's centre without a path.
TEST_F(SniperAbilitiesTest, TheWatchedPointFollowsTheNearestEnemysApproachWithinTheRiflesReach)
{
    Data::ISkill* rifle = Skill(TAG::NEURAL_UNMAKER);
    const auto asset = rifle->GetRefSkill();
    Entities::NodeForgewright* aldren = Commander({3, 8});
    ASSERT_NE(aldren, nullptr);
    const glm::vec3 origin(0.0f);
    struct Row {
        const char* what;
        Cell drudgeAt;
        Cell aldrenAt;
        bool stealth;
        bool walledIn;
        bool noRifle;
        // The watched cell; none: the point is `point`.
        std::optional<Cell> expected;
        std::optional<glm::vec3> point;
    };
    const Row rows[] = {
        {"the whole path in reach: the enemy's cell", {12, 1}, {3, 8}, false, false, false, Cell{12, 1}, std::nullopt},
        {"a far enemy: the farthest cell reached", {26, 5}, {28, 9}, false, false, false, Cell{19, 8}, std::nullopt},
        {"equally near: the first in the registry", {12, 9}, {12, 1}, false, false, false, Cell{12, 9}, std::nullopt},
        {"the nearer one is hidden", {12, 3}, {12, 9}, true, false, false, Cell{12, 9}, std::nullopt},
        {"no open enemy: the world origin", {12, 1}, {3, 8}, true, false, false, std::nullopt, origin},
        {"no path: the enemy's centre", {2, 2}, {27, 8}, false, true, false, std::nullopt, std::nullopt},
        // Last: the sniper keeps no rifle from here on.
        {"no rifle: the cell next to the sniper", {12, 1}, {3, 8}, false, false, true, Cell{12, 4}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ContentUnits::Place(*drudge, At(row.drudgeAt));
        ContentUnits::Place(*aldren, At(row.aldrenAt));
        drudge->GetBuffs() = Data::BuffContainer();
        if (row.stealth) drudge->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
        // Hidden as well in the row without any open enemy.
        aldren->GetBuffs() = Data::BuffContainer();
        if (row.stealth && !row.expected) aldren->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
        const std::vector<Cell> wall{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
        if (row.walledIn) Close(wall);
        if (row.noRifle) sniper->GetSkills().Remove(sniper->GetSkills().Get(TAG::NEURAL_UNMAKER));
        LogCapture log;
        const glm::vec3 point = TaskSkillSorvethOverwatchExecute::ChooseWatchedPoint(sniper);
        if (row.expected) {
            Grids::GridNode* cell = grid->GetNode(point);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ((Cell{cell->x, cell->z}), *row.expected);
            EXPECT_EQ(point, cell->Position());
        } else {
            EXPECT_EQ(point, row.point ? *row.point : drudge->GetCenterPosition());
        }
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Sniper", "NEURAL_UNMAKER"}), row.noRifle ? 1 : 0);
        if (row.walledIn) Open(wall);
    }
    drudge->GetBuffs() = Data::BuffContainer();
    aldren->GetBuffs() = Data::BuffContainer();
    const auto target = asset->Get<Data::SkillBehaviourTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(dynamic_cast<Grids::AreaRangeLine*>(target->GetDefaultInfo()->areaRange.get()), nullptr)
        << "the shared asset keeps its line";
}

// What is tested: the overwatch's run: payment, text, watch and zone, twice over.
// Actions: the drudge on (12, 1); run the overwatch; run it again.
// Expected: the overwatch skill is paid; the text "HUD/SorvethOverwatch" shows over the sniper
// for 1 s; the sniper watches the drudge's cell with one zone registered; the second run first
// ends the watch (the stand-up sound) and still leaves one zone, the newest.
TEST_F(SniperAbilitiesTest, TheOverwatchIsPaidShowsItsTextAndLeavesOneZoneAfterARepeat)
{
    ContentUnits::Place(*drudge, At({12, 1}));
    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, OverwatchTask(), 1200));
    EXPECT_EQ(Skill(TAG::OVERWATCH)->GetData()->nbUseInTurn, 1);
    const auto texts = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
    ASSERT_EQ(texts.size(), 1u);
    const auto* text = texts.front().As<Timelines::StepHUDINodeTextInfoShow>();
    EXPECT_EQ(text->GetNodeName(), "Sniper");
    EXPECT_EQ(text->GetDuration(), 1.0f);
    EXPECT_EQ(text->GetLine1(), Abilities::Tasks::AbilitySteps::Term("HUD/SorvethOverwatch"));
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(Watched(), (Cell{12, 1}));
    IAreaTrigger* first = sniper->GetOverwatchArea();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Zones(), std::vector<IAreaTrigger*>{first});

    lanes.Clear();
    ASSERT_TRUE(lanes.Run(*app, OverwatchTask(), 1200));
    const std::vector<std::string> sounds = lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShotAttached"});
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& sound) {
        return sound.find("event:/ANIMATIONS_PERSONNAGES/VEXIL_SORVETH/M_Anim_VexilSORVETH_StandUP") != std::string::npos;
    })) << "the earlier watch ends first";
    IAreaTrigger* second = sniper->GetOverwatchArea();
    EXPECT_NE(second, first);
    EXPECT_EQ(Zones(), std::vector<IAreaTrigger*>{second});
}

// What is tested: a sniper without its rifle.
// Actions: take the rifle skill away; run the overwatch with the drudge on (12, 1); walk the
// drudge through the column; hand the drudge to a shot directly.
// Expected: errors name the sniper and the missing skill; it still watches, toward the cell next
// to it on the drudge's path, with no zone registered; nobody is shot.
TEST_F(SniperAbilitiesTest, ASniperWithoutItsRifleWatchesWithAnEmptyZoneAndNeverShoots)
{
    sniper->GetSkills().Remove(sniper->GetSkills().Get(TAG::NEURAL_UNMAKER));
    ContentUnits::Place(*drudge, At({12, 1}));
    LogCapture log;
    ASSERT_TRUE(Run(OverwatchTask(), 1200));
    EXPECT_GE(log.Count(Brasswick::Engine::LogType::Error, {"Sniper", "NEURAL_UNMAKER"}), 1);
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(Watched(), (Cell{12, 4}));
    EXPECT_TRUE(Zones().empty());

    const int before = drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH);
    ContentUnits::Place(*drudge, At({11, 1}));
    ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf({{11, 1}, {12, 1}, {13, 1}}), nullptr), 1200));
    auto shot = std::make_shared<Interactive::Tasks::TaskSorvethTriggerShoot>(sniper);
    shot->SetINodeSkillable(drudge);
    ASSERT_TRUE(Run(shot, 1200));
    EXPECT_EQ(drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH), before);
}

// What is tested: the shots of a watch, entry after entry, with a rifle of two uses a turn.
// Actions: watch the column; the drudge walks in, out, and in again; then once more.
// Expected: each entry while a use remains is shot once and the sniper turns back to its watch;
// the second, last use stands it up ("StandUP" sound, "Overwatch_Value" 0) and ends the watch;
// the third entry is not shot.
TEST_F(SniperAbilitiesTest, EveryEntryIsShotWhileTheRifleHasUsesAndTheLastUseStandsTheSniperUp)
{
    Data::IEquipment* item = Skill(TAG::NEURAL_UNMAKER)->GetEquipment();
    ASSERT_EQ(item->GetRemainingUseInTurn(), 2);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(sniper, At({12, 1})->Position())));
    const auto health = [&] { return drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); };
    struct Entry {
        const char* what;
        std::vector<Cell> path;
        bool shot;
        int usesLeft;
        bool watching;
    };
    const Entry entries[] = {
        {"first entry", {{10, 1}, {11, 1}, {12, 1}, {13, 1}}, true, 1, true},
        {"second entry", {{13, 1}, {12, 1}, {11, 1}}, true, 0, false},
        {"no use left", {{11, 1}, {12, 1}, {13, 1}}, false, 0, false},
    };
    ContentUnits::Place(*drudge, At({10, 1}));
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Move>(drudge, move, PathOf(entry.path), nullptr), 1500));
        EXPECT_EQ(health() < 10, entry.shot);
        EXPECT_EQ(item->GetRemainingUseInTurn(), entry.usesLeft);
        EXPECT_EQ(Record().overwatch, entry.watching);
        const std::vector<std::string> turns = lanes.TextsOf(std::vector<std::string>{"StepINodeLookAt"});
        const bool turnedBack = std::any_of(turns.begin(), turns.end(), [](const std::string& turn) { return turn.rfind("StepINodeLookAt Sniper ", 0) == 0; });
        if (entry.shot) EXPECT_TRUE(turnedBack) << "back to its watch";
        const std::vector<std::string> standUp = lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShotAttached", "StepINodeAnimateParameter"});
        const bool stood = std::any_of(standUp.begin(), standUp.end(), [](const std::string& step) {
            return step.find("M_Anim_VexilSORVETH_StandUP") != std::string::npos;
        });
        EXPECT_EQ(stood, entry.shot && !entry.watching);
        if (stood) EXPECT_NE(std::find(standUp.begin(), standUp.end(), "StepINodeAnimateParameter Sniper Overwatch_Value 0"), standUp.end());
    }
}

// What is tested: shots that must not fire, one row per cause.
// Actions: watch; hand a shot no unit, or the drudge with the rifle replaced by one held by no
// item, or the drudge while the sniper is destroyed before the timeline empties.
// Expected: no damage, the watch unchanged, and no fault once the sniper is gone.
TEST_F(SniperAbilitiesTest, AShotWithoutTargetUsesOrSniperDoesNothing)
{
    ContentUnits::Place(*drudge, At({12, 1}));
    struct Row {
        const char* what;
        bool target;
        bool bareRifle;
        bool sniperGone;
    };
    const Row rows[] = {
        {"no unit to shoot", false, false, false},
        {"a rifle held by no item", true, true, false},
        {"the sniper gone meanwhile", true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(sniper, At({12, 1})->Position())));
        if (row.bareRifle) {
            const std::shared_ptr<Data::ISkill> held = sniper->GetSkills().Get(TAG::NEURAL_UNMAKER);
            auto bare = std::make_shared<Data::SkillInstance>(held->GetRefSkill(), false);
            bare->Initialize(nullptr, sniper);
            sniper->GetSkills().Remove(held);
            sniper->GetSkills().Add(bare);
            sniper->GetSkills().Enable(bare);
            ASSERT_EQ(sniper->GetSkills().Get(TAG::NEURAL_UNMAKER), bare);
        }
        auto shot = std::make_shared<Interactive::Tasks::TaskSorvethTriggerShoot>(sniper);
        if (row.target) shot->SetINodeSkillable(drudge);
        if (row.sniperGone) {
            Queue(std::make_shared<Blocker>("hold", 5, [this] { Brasswick::Engine::GameObject::Destroy(sniper->GetGameObject()); }));
        }
        const int before = drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH);
        ASSERT_TRUE(Run(shot, 1200));
        EXPECT_EQ(drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH), before);
        if (!row.sniperGone) EXPECT_TRUE(Record().overwatch);
    }
}

// What is tested: the cells a blink shift may land on.
// Actions: the drudge on (20, 5) and a commander on (3, 8); list the candidates.
// Expected: exactly the walkable cells 8 to 16 units from the sniper's centre that touch neither
// enemy's outline; some of them lie on the far side of each enemy (the ring is not empty).
TEST_F(SniperAbilitiesTest, BlinkShiftLandsOnWalkableCellsEightToSixteenAwayOffEveryEnemysOutline)
{
    ContentUnits::Place(*drudge, At({20, 5}));
    drudge->RefreshSearch();
    Entities::NodeForgewright* aldren = Commander({3, 8});
    ASSERT_NE(aldren, nullptr);
    const std::vector<Grids::GridNode*> candidates = TaskSkillSorvethBlinkShiftingExecute::Candidates(sniper);
    ASSERT_FALSE(candidates.empty());
    std::vector<Grids::GridNode*> forbidden;
    for (Entities::INode* enemy : {static_cast<Entities::INode*>(drudge), static_cast<Entities::INode*>(aldren)}) {
        const auto outline = Entities::INodeExtension::GetOutlineGridNodes(enemy, false, nullptr);
        forbidden.insert(forbidden.end(), outline.begin(), outline.end());
    }
    ASSERT_FALSE(forbidden.empty());
    const glm::vec3 centre = sniper->GetCenterPosition();
    int checked = 0;
    for (Grids::GridNode* cell : grid->GetNodes()) {
        if (!cell) continue;
        const float distance = glm::distance(centre, cell->Position());
        const bool near = std::find(forbidden.begin(), forbidden.end(), cell) != forbidden.end();
        const bool expected = cell->Walkable() && !near && distance >= 8.0f && distance <= 16.0f;
        const bool found = std::find(candidates.begin(), candidates.end(), cell) != candidates.end();
        EXPECT_EQ(found, expected) << cell->x << ", " << cell->z << " at " << distance;
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

// What is tested: the blink shift's run, with a landing cell and without one.
// Actions: the drudge on (12, 1); run the blink shift; then close every candidate cell and run
// it again.
// Expected: the escape's steps in order, the sniper teleported onto a candidate (its old cell
// freed, the new one taken), then its overwatch, the trigger events cleaned last; the overwatch
// skill paid each time, the blink skill never; without a candidate no step of the escape shows,
// the sniper stays and only watches.
TEST_F(SniperAbilitiesTest, BlinkShiftDissolvesLandsAndWatchesOrOnlyWatchesWithoutACell)
{
    ContentUnits::Place(*drudge, At({12, 1}));
    drudge->RefreshSearch();
    const std::vector<Grids::GridNode*> candidates = TaskSkillSorvethBlinkShiftingExecute::Candidates(sniper);
    ASSERT_FALSE(candidates.empty());
    Grids::GridNode* start = sniper->GetGridNode();
    const auto blink = [&] { return std::make_shared<TaskSkillSorvethBlinkShiftingExecute>(sniper, Skill(TAG::BLINK_SHIFT)); };

    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, blink(), 3000));
    Grids::GridNode* landed = sniper->GetGridNode();
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), landed), candidates.end());
    EXPECT_TRUE(start->Walkable()) << "the old cell is freed";
    EXPECT_FALSE(landed->Walkable()) << "the new one is taken";
    const std::vector<std::string> kinds{"StepWait", "StepHUDINodeTextInfoShow", "StepINodeAnimateState",
                                         "StepWaitForNodeEvent", "StepNodeVexilsBlinkShifting", "StepINodeTeleport",
                                         "StepCameraCenter", "StepNodeCleanTriggerEvents"};
    std::vector<std::string> order;
    for (const LaneReader::Entry& entry : lanes.All()) {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end()) order.push_back(entry.kind);
    }
    const std::vector<std::string> escape{"StepWait", "StepHUDINodeTextInfoShow", "StepWait", "StepINodeAnimateState",
                                          "StepWaitForNodeEvent", "StepNodeVexilsBlinkShifting", "StepWait",
                                          // The teleport's own step, then the one the escape appends.
                                          "StepINodeTeleport", "StepINodeTeleport", "StepCameraCenter",
                                          "StepNodeVexilsBlinkShifting", "StepWait",
                                          "StepINodeAnimateState", "StepWaitForNodeEvent"};
    ASSERT_GE(order.size(), escape.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(escape.size())), escape);
    EXPECT_EQ(order.back(), "StepNodeCleanTriggerEvents");
    const std::vector<std::string> waits = lanes.TextsOf(std::vector<std::string>{"StepWait"});
    ASSERT_GE(waits.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(waits.begin(), waits.begin() + 4),
              (std::vector<std::string>{"StepWait 1.4", "StepWait 0.5", "StepWait 0.4", "StepWait 0.4"}));
    const std::vector<std::string> events = lanes.TextsOf(std::vector<std::string>{"StepWaitForNodeEvent"});
    EXPECT_EQ(events, (std::vector<std::string>{"StepWaitForNodeEvent Sniper Attack_Hit", "StepWaitForNodeEvent Sniper Attack_Hit_End"}));
    const auto texts = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
    ASSERT_EQ(texts.size(), 2u) << "the escape's, then the overwatch's";
    EXPECT_EQ(texts.front().As<Timelines::StepHUDINodeTextInfoShow>()->GetLine1(), Abilities::Tasks::AbilitySteps::Term("HUD/SorvethEscape"));
    EXPECT_EQ(texts.front().As<Timelines::StepHUDINodeTextInfoShow>()->GetDuration(), 0.7f);
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(Skill(TAG::OVERWATCH)->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(Skill(TAG::BLINK_SHIFT)->GetData()->nbUseInTurn, 0);

    // Nowhere to land.
    std::vector<Cell> ring;
    for (Grids::GridNode* cell : TaskSkillSorvethBlinkShiftingExecute::Candidates(sniper)) ring.emplace_back(cell->x, cell->z);
    Close(ring);
    ASSERT_TRUE(TaskSkillSorvethBlinkShiftingExecute::Candidates(sniper).empty());
    lanes.Clear();
    ASSERT_TRUE(lanes.Run(*app, blink(), 3000));
    EXPECT_EQ(sniper->GetGridNode(), landed);
    EXPECT_TRUE(lanes.Of<Timelines::StepINodeTeleport>().empty());
    EXPECT_TRUE(lanes.Of<Timelines::StepNodeVexilsBlinkShifting>().empty());
    EXPECT_EQ(lanes.Of<Timelines::StepHUDINodeTextInfoShow>().size(), 1u) << "only the overwatch's";
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(Skill(TAG::OVERWATCH)->GetData()->nbUseInTurn, 2);
    EXPECT_EQ(Skill(TAG::BLINK_SHIFT)->GetData()->nbUseInTurn, 0);
    Open(ring);
}

// What is tested: the content check of sniper definitions, one row per fault.
// Actions: load definitions whose rifle skill is held by no equipment, or that have none.
// Expected: each load reports one error naming the definition, the equipments field and the
// missing NEURAL_UNMAKER; the definition still loads (its sniper watches and never shoots).
TEST_F(SniperAbilitiesTest, ASniperDefinitionWithoutAnEquippedRifleIsAContentError)
{
    LogCapture log;
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "sniper-unarmed");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    struct Row {
        const char* name;
        const char* said;
    };
    const Row rows[] = {
        {"TestUnit_VexilSorveth_BareRifle", "held by no equipment"},
        {"TestUnit_VexilSorveth_NoRifle", "no equipment gives a skill tagged NEURAL_UNMAKER"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {row.name, "equipments", "NEURAL_UNMAKER", row.said}), 1);
        EXPECT_NE(content.Named<Entities::VexilSorvethDataBase>(row.name), nullptr);
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TestUnit_VexilSorveth'"}), 0) << "the armed one is sound";
}

} // namespace
} // namespace MoveTests
