#include "AiRoomFixture.h"

#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "grid/TargetAction.h"
#include "entities/EntityLife.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

namespace {

namespace AI = Cindral::Dungeon::AI;
namespace D = Cindral::Dungeon::Data;
namespace G = Cindral::Dungeon::Grids;
using Plan = std::shared_ptr<G::TargetAction>;
using Plans = std::vector<Plan>;

// The unit W on (5, 5) with the raggant claws and the three splash skills (a second rule
// reaching 2 around the target, any relation).
class ChooseTargetTest : public AiRoomFixture {
protected:
    void SetUp() override
    {
        AiRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Place(Kind::Warrior, {5, 5});
        ASSERT_TRUE(unit);
        for (const char* skill :
             {"Test Ai Raggant Claws", "Test Ai Blaster Overload", "Test Ai Shredder Overload", "Test Ai Zorrik Carbine"}) {
            ASSERT_TRUE(Give(*unit, skill)) << skill;
        }
    }

    // A unit of the kind placed on the cell, alive (the ranger's definition gives no health).
    NodeControllable* Alive(Kind kind, Cell cell, std::shared_ptr<Cindral::Dungeon::Entities::Player> side = nullptr)
    {
        NodeControllable* placed = Place(kind, cell, std::move(side));
        if (placed && placed->GetLife()) placed->GetLife()->hp = 5;
        return placed;
    }

    Plan On(NodeControllable* target) const
    {
        return std::make_shared<G::TargetAction>(nullptr, std::make_shared<G::TargetDestroyableInfo>(unit, target));
    }

    struct Outcome {
        TaskStatus filter;
        TaskStatus select;
        Plans left;
    };
    // Runs the filter tree of that name (the filter, and a select node over the same list when
    // the filter fails) on `on` over the plans.
    Outcome Filter(const std::string& tree, const Plans& plans, NodeControllable* on = nullptr)
    {
        NodeControllable* runner = on ? on : unit;
        BehaviourTree* behaviour = GiveTree(*runner, tree);
        auto list = Variable<AI::SharedListTargetAction>(behaviour, "Plans");
        list->SetValue(plans);
        RunToEnd(behaviour);
        auto* filter = NodeNamed<Brasswick::Engine::BehaviourNode>(behaviour, "Filter");
        auto* select = NodeNamed<Brasswick::Engine::BehaviourNode>(behaviour, "Select");
        return {filter ? filter->Status() : TaskStatus::Inactive, select ? select->Status() : TaskStatus::Inactive,
                list->Value()};
    }

    NodeControllable* unit = nullptr;
};

// What: the raggant filter: the forced target's plans, else the plans on bleeding targets.
// Actions: mark R1 and A bleeding and filter; force W onto R2 and filter; filter with nothing left.
// Expected: [R1, A]; then [R2]; then an emptied list, the filter and the select after it failing.
TEST_F(ChooseTargetTest, RaggantsKeepTheirForcedOrBleedingTargets)
{
    NodeControllable* r1 = Alive(Kind::Ranger, {5, 9});
    NodeControllable* r2 = Alive(Kind::Ranger, {9, 9});
    NodeControllable* a = Alive(Kind::Aldren, {5, 1});
    ASSERT_TRUE(r1 && r2 && a);
    for (NodeControllable* bleeding : {r1, a}) bleeding->GetBuffs().Add(std::make_shared<D::BuffRaggantBleedingTarget>());
    const Plans plans{On(r1), On(r2), On(a), std::make_shared<G::TargetAction>()};

    Outcome outcome = Filter("ChooseRaggantTarget", plans);
    EXPECT_EQ(outcome.filter, TaskStatus::Success);
    EXPECT_EQ(outcome.left, (Plans{plans[0], plans[2]}));

    // The forcing buff names its target by the GUID of its identity.
    r2->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
    Cindral::Config::Search::Nodes.Remove(r2->Get());
    Cindral::Config::Search::Nodes.Add(r2->Get());
    auto link = std::make_shared<D::BuffAggroTarget>();
    link->SetTarget(r2);
    unit->GetBuffs().Add(link);
    outcome = Filter("ChooseRaggantTarget", plans);
    EXPECT_EQ(outcome.filter, TaskStatus::Success);
    EXPECT_EQ(outcome.left, (Plans{plans[1]}));

    outcome = Filter("ChooseRaggantTarget", {plans[0], plans[2], plans[3]});
    EXPECT_EQ(outcome.filter, TaskStatus::Failure);
    EXPECT_TRUE(outcome.left.empty());
    EXPECT_EQ(outcome.select, TaskStatus::Failure) << "a select node run on the emptied list";

    // A unit without the claws filters nothing.
    NodeControllable* plain = Alive(Kind::Warrior, {15, 15});
    outcome = Filter("ChooseRaggantTarget", plans, plain);
    EXPECT_EQ(outcome.filter, TaskStatus::Failure);
    EXPECT_EQ(outcome.left, plans);
}

// What: the splash filters count the units around a plan's target, never the target itself.
// Actions: four player targets T1..T4 with neighbours next to them: T1 two player units, T2 one,
// T3 one player unit and a neutral one, T4 one player unit and an enemy ally of W; filter.
// Expected: the overloads keep T1 only; the carbine, counting any faction but W's, T1 and T3.
TEST_F(ChooseTargetTest, SplashFiltersNeedEnoughUnitsAroundTheTarget)
{
    const auto neutral = content.Named<Cindral::Dungeon::Entities::Player>("Player_Neutral");
    ASSERT_TRUE(neutral);
    NodeControllable* t1 = Alive(Kind::Ranger, {2, 2});
    NodeControllable* t2 = Alive(Kind::Ranger, {7, 12});
    NodeControllable* t3 = Alive(Kind::Ranger, {16, 17});
    NodeControllable* t4 = Alive(Kind::Ranger, {12, 18});
    ASSERT_TRUE(t1 && t2 && t3 && t4);
    ASSERT_TRUE(Alive(Kind::Ranger, {3, 2}) && Alive(Kind::Aldren, {2, 3}));
    ASSERT_TRUE(Alive(Kind::Ranger, {8, 12}));
    ASSERT_TRUE(Alive(Kind::Ranger, {17, 17}) && Alive(Kind::Ranger, {16, 18}, neutral));
    ASSERT_TRUE(Alive(Kind::Ranger, {13, 18}) && Alive(Kind::Warrior, {12, 19}));
    const Plans plans{On(t1), On(t2), On(t3), On(t4)};

    struct Row {
        std::string tree;
        Plans left;
    };
    const std::vector<Row> rows{
        {"ChooseNerrowBlasterOverloadTarget", {plans[0]}},
        {"ChooseNerrowShredderOverloadTarget", {plans[0]}},
        {"ChooseZorrikCarbineTarget", {plans[0], plans[2]}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tree);
        const Outcome outcome = Filter(row.tree, plans);
        EXPECT_EQ(outcome.filter, TaskStatus::Success);
        EXPECT_EQ(outcome.left, row.left);
    }
    const Outcome none = Filter("ChooseNerrowBlasterOverloadTarget", {plans[1], plans[3]});
    EXPECT_EQ(none.filter, TaskStatus::Failure);
    EXPECT_TRUE(none.left.empty());
    EXPECT_EQ(none.select, TaskStatus::Failure);
}

// What: filter and select tree files with a field the node cannot take.
// Actions: load each file.
// Expected: the load fails naming the file, the node and the field; the tree runs empty.
TEST_F(ChooseTargetTest, BadNodeFieldsAreLoadErrors)
{
    struct Case {
        std::string file;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {"ChooseUnknownSkillTag", {"Overload", "skillTag", "99999"}},
        {"ChooseSkillTagOfWrongKind", {"Carbine", "skillTag"}},
        {"SelectResultUnbound", {"Unbound", "sharedTargetActionSelected"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto asset = Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), "Tests/Ai/" + c.file,
                                                                   units.Nodes(), units.Kinds());
        ASSERT_TRUE(asset->Failed());
        EXPECT_NE(asset->Error().find("Tests/Ai/" + c.file + ".json"), std::string::npos) << asset->Error();
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(asset->Error().find(piece), std::string::npos) << asset->Error();
        }
        EXPECT_EQ(asset->Instantiate()->Root(), nullptr);
    }
}

} // namespace
