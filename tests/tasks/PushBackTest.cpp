#include "tasks/HitTaskFixture.h"
#include "support/OneCellBarriers.h"
#include "support/ReactionHookBuff.h"
#include "support/SnareZone.h"

#include "data/BuffContainer.h"
#include "data/BuffOthrinTech.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/IGridConfig.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/unitturn/TaskINodePushBackDefault.h"
#include "tasks/unitturn/TaskINodePushBackFactory.h"
#include "tasks/unitturn/TaskINodePushBackNodeMites.h"

#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

namespace HitTaskTests {
namespace {

using Grids::GridNode;
using SnareTests::SnareZone;
using UnitTurn::Tasks::TaskINodePushBack;
using UnitTurn::Tasks::TaskINodePushBackDefault;
using UnitTurn::Tasks::TaskINodePushBackFactory;
using UnitTurn::Tasks::TaskINodePushBackNodeMites;
using Cells = std::vector<std::pair<int, int>>;

const std::vector<std::string> kPushPrefixes{"ActionINodeDestroyableHurt", "callback", "ActionINodePush", "Damaged", "Snare"};

// The hit battle with the drudge at (9, 3) next to the warrior at (10, 3), on a row free up to
// the grid's wall at x 19; every unit's cell is blocked as in a battle.
class PushBackTest : public HitTaskFixture {
protected:
    void SetUp() override
    {
        HitTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        Stand(*drudge, 9, 3);
        Stand(*warrior, 10, 3);
        Block(commander->GetGridNode(), true);
        // The commander holds alien tech: a full state refresh refreshes it too.
        ASSERT_NE(commander->GetBuffs().Add(content.Named<Data::BuffOthrinTech>("BuffOthrinTech_Beacon")), nullptr);
        StandInCalls::Clear();
    }
    // The state refreshes among the recorded steps, in order: each life bar put in its normal or
    // knocked-out state ("normal Warrior", "down Warrior"), and the turn list refreshed by the damage.
    std::vector<std::string> Refreshes() const
    {
        std::vector<std::string> seen;
        for (const auto& step : steps) {
            if (const auto* normal = dynamic_cast<const Timelines::StepHUDINodeDestroyableHealthSetStateNormal*>(step.get())) {
                seen.push_back("normal " + Cindral::Config::NodeName::Of(normal->GetUnit()));
            } else if (const auto* down = dynamic_cast<const Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate*>(step.get())) {
                seen.push_back("down " + Cindral::Config::NodeName::Of(down->GetUnit()));
            } else if (dynamic_cast<const Timelines::StepUITurnEntitiesRefresh*>(step.get())) {
                seen.push_back("turn list");
            }
        }
        return seen;
    }
    void TearDown() override
    {
        snares.clear();
        barriers.Clear();
        HitTaskFixture::TearDown();
    }

    GridNode* Cell(int x, int z) const { return grid->GetNode(x, z); }
    static Cells Coordinates(const std::vector<GridNode*>& cells)
    {
        Cells out;
        for (const GridNode* cell : cells) out.emplace_back(cell->x, cell->z);
        return out;
    }
    static std::pair<int, int> At(const Entities::INode& unit)
    {
        const GridNode* cell = unit.GetGridNode();
        return cell ? std::pair{cell->x, cell->z} : std::pair{-1, -1};
    }
    void Block(GridNode* cell, bool blocked)
    {
        ASSERT_NE(cell, nullptr);
        cell->SetWalkable(!blocked, false);
        pathfinder->FlushGraphUpdates();
    }
    // Moves the unit onto the cell, freeing the one it leaves and blocking the new one.
    void Stand(Entities::INode& unit, int x, int z)
    {
        for (GridNode* old : unit.GetGridNodes()) {
            if (old) Block(old, false);
        }
        ContentUnits::Place(unit, Cell(x, z));
        for (GridNode* cell : unit.GetGridNodes()) {
            if (cell) Block(cell, true);
        }
    }
    // A barrier closing the one cell (x, z): a unit may cross it but not stop on it.
    void Barrier(int x, int z) { barriers.Close(*scene, Cell(x, z)); }
    SnareZone& Snare(const std::string& name, Cells cells, std::vector<std::shared_ptr<Entities::Player>> sides)
    {
        std::vector<GridNode*> over;
        for (const auto& [x, z] : cells) over.push_back(Cell(x, z));
        snares.push_back(std::make_unique<SnareZone>(name, std::move(over), std::move(sides)));
        Cindral::Config::Search::IAreaTriggers.Add(snares.back().get());
        return *snares.back();
    }
    const Grids::IGridNodeDirection& Toward(int dx, int dz) const
    {
        return grid->GetConfig().GetDirection(Cell(10, 3)->Position(), Cell(10 + dx, 3 + dz)->Position());
    }
    std::shared_ptr<TaskINodePushBackDefault> PushBack(Entities::INode* pusher, Entities::INodeDestroyable* target, float value,
                                                       std::shared_ptr<SampleHit> hit, TaskINodePushBack::HitCallback callback = {})
    {
        auto task = std::make_shared<TaskINodePushBackDefault>(target, pusher, std::move(hit), value, EVENT::Attack_Hit,
                                                               std::move(callback), nullptr);
        task->SetStepLayer(LAYER::CHARACTER_3);
        return task;
    }

    std::vector<std::unique_ptr<SnareZone>> snares;
    OneCellBarriers barriers;
};

// What is tested: how far a unit is thrown along a grid direction.
// Actions: for each row, set up the row's obstacles around the warrior at (10, 3) and ask for
// its path toward +x (-x for the large unit) with the row's push value.
// Expected: the row's cells, an empty path or none; nothing in the battle changes.
TEST_F(PushBackTest, ThePathStopsAtTheFirstBlockAndEndsWhereTheUnitMayStand)
{
    struct Row {
        const char* name;
        float value;
        std::function<void()> arrange;
        std::optional<Cells> expected;
        int size = 1;
        int dx = 1;
    };
    const std::vector<Row> rows{
        {"value 0", 0.0f, [] {}, std::nullopt},
        {"value -1", -1.0f, [] {}, std::nullopt},
        {"value 1", 1.0f, [] {}, Cells{{11, 3}}},
        {"1.5 allows two steps", 1.5f, [] {}, Cells{{11, 3}, {12, 3}}},
        {"a blocked cell at once", 3.0f, [this] { Block(Cell(11, 3), true); }, std::nullopt},
        {"a unit at once", 3.0f, [this] { Stand(*commander, 11, 3); }, std::nullopt},
        {"pass-only then free", 2.0f, [this] { Barrier(11, 3); }, Cells{{11, 3}, {12, 3}}},
        {"value 1 onto a pass-only cell", 1.0f, [this] { Barrier(11, 3); }, Cells{}},
        {"pass-only last: dropped", 2.0f, [this] { Barrier(12, 3); }, Cells{{11, 3}}},
        {"unbounded runs to the first stop", 2147483648.0f, [this] { Block(Cell(15, 3), true); },
         Cells{{11, 3}, {12, 3}, {13, 3}, {14, 3}}},
        // Its footprint at (9, 3) holds two of its present cells, blocked as they are.
        {"a 2 x 2 unit steps onto its own cells", 1.0f, [this] { Stand(*drudge, 2, 2); }, Cells{{9, 3}}, 2, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entities::Node* node = warrior->Get();
        node->size = row.size;
        Stand(*warrior, 10, 3);
        row.arrange();
        const auto before = Coordinates(warrior->GetGridNodes());
        const auto path = TaskINodePushBack::GetPath(warrior, Toward(row.dx, 0), row.value);
        EXPECT_EQ(path.has_value(), row.expected.has_value());
        if (path && row.expected) {
            EXPECT_EQ(Coordinates(*path), *row.expected);
        }
        EXPECT_EQ(Coordinates(warrior->GetGridNodes()), before) << "no side effects";
        EXPECT_TRUE(StandInCalls::Notes().empty());
        // Undo the row.
        Cindral::Config::Search::NodeBarriers.Clear();
        Block(Cell(11, 3), false);
        Block(Cell(15, 3), false);
        Stand(*commander, 4, 4);
        Stand(*drudge, 9, 3);
        node->size = 1;
        Stand(*warrior, 10, 3);
    }
    Stand(*warrior, 29, 3);
    EXPECT_FALSE(TaskINodePushBack::GetPath(warrior, Toward(1, 0), 3.0f).has_value()) << "the grid's edge at once";
}

// The callback of a push: notes the target and the lane, waits two frames, notes its end.
Brasswick::Engine::Routine Callback(Entities::INodeDestroyable* target, LAYER layer)
{
    StandInCalls::Note("callback " + Cindral::Config::NodeName::Of(target) + " lane " + std::to_string(static_cast<int>(layer)));
    for (int frame = 0; frame < 2; ++frame) co_yield nullptr;
    StandInCalls::Note("callback done");
}

// What is tested: the order of a push-back that moves its unit, and the zones where it lands.
// Actions: the drudge throws the warrior 1.5 cells with a 1-point hit, a callback and both
// dialog flags off; snares lie on the crossed cell, on the landing cell (one for each side) and
// on the landing cell for the enemy side again; a placed trigger-all zone of the enemy side with
// no object and no task lies on the landing cell, drawn.
// Expected: hurt, callback, push animation, one slide to (12, 3), the hurt end, the damage
// shown without its text, the refresh, then the two snares of the warrior's side at (12, 3) in
// order, each hidden; the others left drawn; the trigger-all zone spent and hidden though it had
// nothing to trigger.
TEST_F(PushBackTest, AThrownUnitSlidesOnceThenTakesItsDamageAndTheZonesWhereItLands)
{
    SnareZone& crossed = Snare("Snare crossed", {{11, 3}}, {vexil});
    SnareZone& player = Snare("Snare player", {{12, 3}}, {cindral});
    SnareZone& landing = Snare("Snare landing", {{12, 3}, {13, 3}}, {vexil});
    SnareZone& landingToo = Snare("Snare landing too", {{12, 3}}, {cindral, vexil});
    auto* empty = scene->CreateGameObject("Empty zone")->AddComponent<Entities::AreaTriggerAll>();
    Entities::AreaTriggerData& zone = *empty->GetAreaTriggerData();
    zone.Setup({Cell(12, 3)->Position()}, empty->GetTransform()->Position());
    zone.playerTriggerables = {vexil};
    zone.isShown = true;
    empty->Prepare();
    empty->Initialize();
    ASSERT_TRUE(RunRecorded(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(empty)));
    ASSERT_NE(empty->GetInfo()->outline, nullptr);
    ASSERT_FALSE(empty->HasSomethingToTrigger());
    steps.clear();
    lanes.clear();
    auto task = PushBack(drudge, warrior, 1.5f, Hit(drudge, warrior, 1), Callback);
    task->SetDisableDialog(true).SetDisableDialogDamage(true);
    const int health = warrior->GetLife()->Get(TYPE::HEALTH);

    ASSERT_TRUE(RunRecorded(task));

    const std::string lane = std::to_string(static_cast<int>(LAYER::CHARACTER_3));
    const std::vector<std::string> expected{
        "callback Warrior lane " + lane,
        "callback done",
        "ActionINodePush Warrior to (12, 3) at 8",
        "Damaged Warrior",
        "Snare landing caught Warrior",
        "Snare landing too caught Warrior",
    };
    EXPECT_EQ(Notes(kPushPrefixes), expected);
    EXPECT_FALSE(Of<Timelines::StepHUDShapeHide>().empty()) << "a fired zone is hidden";
    EXPECT_TRUE(landing.Drawn() && landingToo.Drawn()) << "its outline itself is kept";
    EXPECT_TRUE(crossed.Drawn() && player.Drawn());
    EXPECT_TRUE(empty->GetIsTriggered()) << "spent with nothing to trigger";
    EXPECT_NE(empty->GetInfo()->outline, nullptr) << "kept once spent";
    // The slide's refresh, the damage, then the full refresh: the holder's bar, then the warrior's.
    EXPECT_EQ(Refreshes(), (std::vector<std::string>{"normal Warrior", "turn list", "normal Aldren", "normal Warrior"}));
    for (const auto* text : Of<Timelines::StepHUDINodeTextInfoShow>()) {
        EXPECT_NE(text->GetNode(), static_cast<Entities::INode*>(warrior)) << "no damage text with the dialogs off";
    }
    ExpectHurtStart(EVENT::Attack_Hit);
    EXPECT_EQ(HurtTriggers(), (std::vector<std::string>{"Pushback", "Pushback_End"}));
    EXPECT_EQ(task->GetDestination(), Cell(12, 3));
    EXPECT_EQ(At(*warrior), (std::pair{12, 3}));
    EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), health - 1) << "the hit's damage only";
    EXPECT_TRUE(Cell(10, 3)->Walkable()) << "the cell left is free again";
    EXPECT_FALSE(Cell(12, 3)->Walkable()) << "the landing cell is held";
    for (const LAYER used : lanes) EXPECT_EQ(used, LAYER::CHARACTER_3);
}

// What is tested: the direction of the throw and the pusher's cell it is taken from.
// Actions: for each row, the pusher (the commander grown to 2 x 2 in one row) stands at the
// row's cell, the warrior at (10, 3); a push of 1.
// Expected: the warrior lands on the row's cell.
TEST_F(PushBackTest, TheThrowLeadsFromThePushersNearestCellThroughTheUnit)
{
    struct Row {
        const char* name;
        int x, z, size;
        std::pair<int, int> landing;
    };
    const std::vector<Row> rows{
        {"a neighbour on the left", 9, 3, 1, {11, 3}},
        {"a diagonal neighbour", 9, 2, 1, {11, 4}},
        {"from above", 10, 5, 1, {10, 2}},
        // The anchor (7, 2) sees the warrior at about 27 degrees, its cell (8, 3) straight on.
        {"a large pusher from its nearest cell", 7, 2, 2, {11, 3}},
    };
    Stand(*drudge, 2, 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entities::Node* node = commander->Get();
        node->size = row.size;
        Stand(*commander, row.x, row.z);
        Stand(*warrior, 10, 3);
        ASSERT_TRUE(RunRecorded(PushBack(commander, warrior, 1.0f, Hit(commander, warrior, 1))));
        EXPECT_EQ(At(*warrior), row.landing);
        Stand(*warrior, 10, 3);
        node->size = 1;
        Stand(*commander, 4, 4);
        StandInCalls::Clear();
    }
}

// What is tested: the push-backs that do nothing, and those that cannot move their unit.
// Actions: for each row, a push of the warrior set up as the row says; a snare lies on its cell.
// Expected: no note at all for a refused push; against a wall, the hurt, no slide, the damage
// and no zone; a lethal hit plays the push's death form.
TEST_F(PushBackTest, ARefusedPushDoesNothingAndABlockedOneStillHurts)
{
    Snare("Snare", {{10, 3}, {11, 3}}, {vexil});
    struct Row {
        const char* name;
        float value;
        int size;
        bool wall;
        bool lethal;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> blocked{"Damaged Warrior"};
    const std::vector<Row> rows{
        {"value 0", 0.0f, 1, false, false, {}},
        {"value -2", -2.0f, 1, false, false, {}},
        {"a 2 x 2 unit", 1.0f, 2, false, false, {}},
        {"against a wall", 1.0f, 1, true, false, blocked},
        {"a lethal hit against a wall", 1.0f, 1, true, true, blocked},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        warrior->GetLife()->Set(TYPE::HEALTH, 5);
        Entities::Node* node = warrior->Get();
        node->size = row.size;
        Stand(*warrior, 10, 3);
        Block(Cell(11, 3), row.wall);
        auto task = PushBack(drudge, warrior, row.value, row.lethal ? Lethal(drudge, warrior) : Hit(drudge, warrior, 1));
        steps.clear();
        ASSERT_TRUE(RunRecorded(task));
        EXPECT_EQ(Notes(kPushPrefixes), row.expected);
        if (row.expected.empty()) {
            EXPECT_TRUE(Refreshes().empty()) << "no refresh for a refused push";
        } else {
            // The damage, then the full refresh: the holder's bar, then the warrior's.
            EXPECT_EQ(Refreshes(), (std::vector<std::string>{"turn list", "normal Aldren",
                                                             row.lethal ? "down Warrior" : "normal Warrior"}));
        }
        if (!row.expected.empty()) {
            ExpectHurtStart(EVENT::Attack_Hit);
            EXPECT_EQ(HurtTriggers(), (std::vector<std::string>{row.lethal ? "Pushback_Death" : "Pushback", "Pushback_End"}));
        }
        EXPECT_EQ(task->GetDestination(), nullptr);
        EXPECT_EQ(At(*warrior), (std::pair{10, 3}));
        EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), row.expected.empty() ? 5 : (row.lethal ? 0 : 4));
        node->size = 1;
        Stand(*warrior, 10, 3);
        Block(Cell(11, 3), false);
        StandInCalls::Clear();
    }
}

// What is tested: the push-back a factory builds, and that its product runs in its place.
// Actions: ask a factory for its task on the warrior and on a live swarm, with both flags on;
// then run a factory on the swarm (health 30, a 5-point hit) as a caller's child with lane
// CHARACTER_3 set on the factory only.
// Expected: the swarm's push-back (holding the swarm) only for the swarm, fields and flags
// copied; the run animates members 4 to 0, 4 and 3 in the death form, on CHARACTER_3.
TEST_F(PushBackTest, TheFactoryThrowsASwarmMemberByMember)
{
    Entities::NodeMites* swarm = Swarm(30, false, 12, 6);
    ASSERT_NE(swarm, nullptr);
    Stand(*swarm, 10, 5);
    Stand(*drudge, 10, 4);
    for (Entities::INodeDestroyable* target : std::vector<Entities::INodeDestroyable*>{warrior, swarm}) {
        SCOPED_TRACE(Cindral::Config::NodeName::Of(target));
        TaskINodePushBackFactory factory(target, drudge, Hit(drudge, target, 1), 2.5f, EVENT::Attack_Hit, {}, nullptr);
        factory.SetDisableDialog(true).SetDisableDialogDamage(true);
        const auto task = factory.GetTypedTask();
        ASSERT_NE(task, nullptr);
        const auto* mites = dynamic_cast<TaskINodePushBackNodeMites*>(task.get());
        EXPECT_EQ(mites != nullptr, target == swarm);
        EXPECT_EQ(dynamic_cast<TaskINodePushBackDefault*>(task.get()) != nullptr, target != swarm);
        if (mites) {
            EXPECT_EQ(mites->mites, swarm);
        }
        EXPECT_EQ(task->GetNodePusher(), drudge);
        EXPECT_FLOAT_EQ(task->GetPushBackValue(), 2.5f);
        EXPECT_TRUE(task->GetDisableDialog() && task->GetDisableDialogDamage());
        EXPECT_EQ(typeid(*factory.GetTask()), typeid(*task)) << "the untyped form builds the same";
    }

    auto factory = std::make_shared<TaskINodePushBackFactory>(swarm, drudge, Hit(drudge, swarm, 5), 1.0f, EVENT::Attack_Hit,
                                                              TaskINodePushBack::HitCallback{}, nullptr);
    factory->SetStepLayer(LAYER::CHARACTER_3);
    // The attacker's lane has landed its blow: the hurt lane's wait takes the event at once.
    swarm->Get()->TriggerEvent("Attack_Hit");
    ASSERT_TRUE(RunRecorded(std::make_shared<Caller>(factory)));

    const std::vector<std::string> expected{
        "StepNodeMitesAnimateState Mites Pushback_Death M4", "StepNodeMitesAnimateState Mites Pushback_Death M3",
        "StepNodeMitesAnimateState Mites Pushback M2",       "StepNodeMitesAnimateState Mites Pushback M1",
        "StepNodeMitesAnimateState Mites Pushback M0",       "StepNodeMitesAnimateState Mites Pushback_End (all)",
    };
    EXPECT_EQ(MitesAnimations(), expected);
    EXPECT_EQ(At(*swarm), (std::pair{10, 6}));
    for (const LAYER used : lanes) EXPECT_EQ(used, LAYER::CHARACTER_3);
}

// What is tested: when a hit throws its target instead of hurting it.
// Actions: for each row, the drudge hits the warrior (a 1-point hit) with the row's skill, the
// warrior at the row's size, dialogs off on the hit.
// Expected: the push-back (on the second sub-lane, with dialogs allowed) for the push skill on a
// one-cell target only, else the ordinary melee hurt; the reaction pass follows either way.
TEST_F(PushBackTest, AHitWithAPushSkillThrowsASmallTarget)
{
    Data::ISkill* shove = Give(*drudge, "Sample Shove");
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    ASSERT_NE(warrior->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    struct Row {
        const char* name;
        Data::ISkill* skill;
        int size;
        bool pushed;
    };
    const std::vector<Row> rows{
        {"a push skill", shove, 1, true},
        {"a skill without push", strike, 1, false},
        {"no skill", nullptr, 1, false},
        {"a push skill on a 2 x 2 target", shove, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entities::Node* node = warrior->Get();
        node->size = row.size;
        Stand(*warrior, 10, 3);
        steps.clear();
        lanes.clear();
        recorder.Clear();
        auto task = Task(drudge, Hit(drudge, warrior, 1), row.skill);
        task->SetDisableDialog(true);
        // The attacker's lane has landed its blow and ended it: the hurt lane's waits take them.
        node->TriggerEvent("Attack_Hit");
        node->TriggerEvent("Attack_Hit_End");
        ASSERT_TRUE(RunRecorded(task));
        // The slide plays on after the task: let it end before the next row.
        for (int frame = 0; frame < 300 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();

        const auto notes = Notes({"ActionINodePush", "Damaged", "hook hit"});
        const std::vector<std::string> pushed{"ActionINodePush Warrior to (12, 3) at 8", "Damaged Warrior",
                                              "hook hit Warrior Drudge"};
        const std::vector<std::string> hurt{"Damaged Warrior", "hook hit Warrior Drudge"};
        EXPECT_EQ(notes, row.pushed ? pushed : hurt);
        EXPECT_EQ(HurtTriggers(), row.pushed ? (std::vector<std::string>{"Pushback", "Pushback_End"})
                                             : (std::vector<std::string>{"Hurt_Melee", "Hurt_End"}));
        for (const auto& step : recorder.Seen()) {
            // The reaction pass redraws the objectives panel on the default lane.
            if (std::dynamic_pointer_cast<Timelines::StepUIObjectivesRefreshBattle>(step)) continue;
            EXPECT_EQ(recorder.SubLayerOf(step), row.pushed ? SUB_LAYER::SUB_LAYER_1 : SUB_LAYER::DEFAULT)
                << Blackbox::BlackboxText::TypeName(typeid(*step));
        }
        node->size = 1;
        Stand(*warrior, 10, 3);
        StandInCalls::Clear();
    }
}

} // namespace
} // namespace HitTaskTests
