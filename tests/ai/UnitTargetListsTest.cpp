#include "AiRoomFixture.h"
#include "OneTargetPlan.h"

#include "ai/UnitTargetSortTargetListByDistance.h"
#include "data/BuffAggroTarget.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "saves/UniqueId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

using namespace Cindral::Dungeon;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::TaskStatus;
using AI::SharedListINodeDestroyable;
using Targets = std::vector<AI::NodeRef<Entities::INodeDestroyable>>;

namespace {

class UnitTargetListsTest : public AiRoomFixture {
protected:
    void SetUp() override
    {
        AiRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        searcher = Place(Kind::Warrior, {0, 0});
        // In the commander-priority case's order: troop, commander, troop, commander.
        enemies = {Place(Kind::Ranger, {5, 0}), Place(Kind::Aldren, {0, 5}), Place(Kind::Ranger, {2, 2}),
                   Place(Kind::Aldren, {6, 6})};
        ASSERT_TRUE(searcher && enemies[0] && enemies[1] && enemies[2] && enemies[3]);
        for (int i = 0; i < 4; ++i) Health(i, 10);
    }

    Entities::INodeDestroyable* Enemy(int index) const { return Destroyable(enemies[static_cast<std::size_t>(index)]); }
    static Entities::INodeDestroyable* Destroyable(NodeControllable* unit)
    {
        return dynamic_cast<Entities::INodeDestroyable*>(unit);
    }
    // The troops come with no health of their own.
    void Health(int index, int health) const { SetHealth(*Enemy(index), health); }
    static void SetHealth(Entities::INodeDestroyable& unit, int health)
    {
        unit.GetLife()->SetMax(Entities::EntityLife::TYPE::HEALTH, 20);
        unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, health);
    }
    // The list of the enemies at those indices, in that order.
    Targets List(std::initializer_list<int> indices) const
    {
        Targets list;
        for (int index : indices) list.emplace_back(Enemy(index));
        return list;
    }
    // Each entry as the index of its enemy (-1 for one that is no enemy or gone).
    std::vector<int> Indices(const Targets& list) const
    {
        std::vector<int> indices;
        for (const auto& entry : list) {
            int found = -1;
            for (int i = 0; i < 4; ++i) {
                if (entry.Get() && entry.Get() == Enemy(i)) found = i;
            }
            indices.push_back(found);
        }
        return indices;
    }
    // A tree on a scene object that is no unit.
    BehaviourTree* GiveObjectTree(GameObject* object, const std::string& name)
    {
        auto* tree = object->AddComponent<BehaviourTree>();
        const auto asset = Entities::NodeControllableData::FindBehaviourTree("Tests/Ai/" + name);
        EXPECT_NE(asset, nullptr) << name;
        if (asset) tree->SetExternalBehaviour(asset->Instantiate());
        tree->Initialize();
        return tree;
    }

    NodeControllable* searcher = nullptr;
    std::array<NodeControllable*, 4> enemies{};
};

} // namespace

// What: the two gathering nodes, for a plain unit, a unit forced onto one enemy and no unit.
// Actions: kill three units (one revivable, one not, one revived before), run the gathering
// tree on the warrior, on a warrior taunted by an enemy, and on an object that is no unit.
// Expected: every enemy, or the forced target alone, and the one revivable; Failure unitless.
TEST_F(UnitTargetListsTest, GatheringNodesListEnemiesAndRevivables)
{
    NodeControllable* revivable = Place(Kind::Warrior, {10, 10});
    NodeControllable* spent = Place(Kind::Warrior, {12, 10});
    NodeControllable* lost = Place(Kind::Ranger, {14, 10});
    NodeControllable* taunted = Place(Kind::Warrior, {0, 19});
    ASSERT_TRUE(revivable && spent && lost && taunted);
    for (NodeControllable* dead : {revivable, spent, lost}) {
        SetHealth(*Destroyable(dead), 0);
        dead->Record().isRevivable = dead != lost;
    }
    spent->Record().revivedTimes = 1;
    auto* identity = enemies[2]->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
    if (!identity) identity = enemies[2]->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
    if (identity->GetGuid().IsEmpty()) identity->OverrideGuid(Brasswick::Engine::Guid::New());
    enemies[2]->RefreshSearch();
    auto link = std::make_shared<Data::BuffAggroTarget>();
    link->SetTarget(Enemy(2));
    dynamic_cast<Entities::INodeBuffable*>(taunted)->GetBuffs().Add(link);
    ASSERT_EQ(Cindral::Config::SearchINodeSkillableConstraints::GetAggroTarget(taunted), Enemy(2));

    BehaviourTree* tree = RunTree(*searcher, "UnitTargetGather");
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_THAT(Indices(Variable<SharedListINodeDestroyable>(tree, "Enemies")->Value()),
                ::testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Variable<SharedListINodeDestroyable>(tree, "Revivables")->Value(), (Targets{AI::NodeRef(Destroyable(revivable))}));

    tree = RunTree(*taunted, "UnitTargetGather");
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_EQ(Indices(Variable<SharedListINodeDestroyable>(tree, "Enemies")->Value()), std::vector<int>{2});

    tree = GiveObjectTree(scene->CreateGameObject("No unit"), "UnitTargetGather");
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);
    EXPECT_TRUE(Variable<SharedListINodeDestroyable>(tree, "Enemies")->Value().empty());
}

// What: the four sorts and a weakest-then-commanders chain over [troop, commander, troop,
// commander]. Actions: per case, set the enemies' distances or health (and the draws of the
// shuffle), put the list in `Targets`, run the sort's tree on the warrior.
// Expected: the list in the case's order; every draw scripted made.
TEST_F(UnitTargetListsTest, SortsOrderTheListByTheirRule)
{
    // The enemies on the warrior's row, that far from it along x.
    const auto distances = [this](std::array<float, 4> along) {
        const glm::vec3 origin = searcher->GetCenterPosition();
        for (int i = 0; i < 4; ++i) enemies[static_cast<std::size_t>(i)]->SetPosition(origin + glm::vec3(along[static_cast<std::size_t>(i)], 0.0f, 0.0f));
    };
    const auto healths = [this](std::array<int, 4> health) {
        for (int i = 0; i < 4; ++i) Health(i, health[static_cast<std::size_t>(i)]);
    };
    using Draw = ScriptedRandom::Draw;
    struct Case {
        const char* what;
        const char* tree;
        std::function<void()> prepare;
        std::vector<std::vector<int>> expected;  // any of these
        std::vector<Draw> draws;
    };
    const std::vector<Case> cases = {
        {"distance: furthest first, to the thousandth", "UnitTargetSortDistance",
         [&] { distances({12.0f, 12.25f, 10.0001f, 10.0004f}); }, {{1, 0, 2, 3}, {1, 0, 3, 2}}, {}},
        {"distance: the unit's own distance decides, not the list", "UnitTargetSortDistance",
         [&] { distances({3.0f, 1.0f, 4.0f, 2.0f}); }, {{2, 0, 3, 1}}, {}},
        {"lowest health first, equals kept in order", "UnitTargetSortLowestHP", [&] { healths({5, 3, 5, 1}); },
         {{3, 1, 0, 2}}, {}},
        {"commanders first, each group in order", "UnitTargetSortCommanders", [] {}, {{1, 3, 0, 2}}, {}},
        {"weakest, then commanders: commanders first, each group weakest first", "UnitTargetSortWeakestThenCommanders",
         [&] { healths({4, 6, 2, 3}); }, {{3, 1, 2, 0}}, {}},
        {"shuffle: each place swapped with a draw from it to the end", "UnitTargetSortRandom", [] {}, {{2, 3, 0, 1}},
         {ScriptedRandom::Int(0, 4, 2), ScriptedRandom::Int(1, 4, 3), ScriptedRandom::Int(2, 4, 2),
          ScriptedRandom::Int(3, 4, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        auto source = std::make_shared<ScriptedRandom>(c.draws);
        UseRandom(source);
        BehaviourTree* tree = GiveTree(*searcher, c.tree);
        Variable<SharedListINodeDestroyable>(tree, "Targets")->SetValue(List({0, 1, 2, 3}));

        EXPECT_EQ(RunToEnd(tree), TaskStatus::Success);

        EXPECT_THAT(Indices(Variable<SharedListINodeDestroyable>(tree, "Targets")->Value()), ::testing::AnyOfArray(c.expected));
        EXPECT_TRUE(source->Done()) << source->Report();
        Brasswick::Engine::Random::ResetSource();
    }
}

// What: the sorts and the pop node when the tree names no list for them.
// Actions: run a tree whose list nodes leave their list field out. Expected: each fails.
TEST_F(UnitTargetListsTest, ListNodesWithoutAListFail)
{
    BehaviourTree* tree = RunTree(*searcher, "UnitTargetNoList");
    EXPECT_EQ(tree->Status(), TaskStatus::Failure);
    for (const char* node : {"Distance", "LowestHP", "Commanders", "Random", "Pop"}) {
        SCOPED_TRACE(node);
        EXPECT_EQ(NodeNamed<Brasswick::Engine::BehaviourNode>(tree, node)->Status(), TaskStatus::Failure);
    }
    EXPECT_EQ(Variable<AI::SharedTargetAction>(tree, "Plan")->Value(), nullptr);
}

// What: taking targets off a list one at a time, alone and under the repeating decorator.
// Actions: pop a one-entry list twice; then, under the decorator, lists whose first entries'
// units are gone. Expected: one plan from the warrior on the entry, then Failure; the
// decorator skips the gone entries and stops at the first that gives a plan.
TEST_F(UnitTargetListsTest, PopTakesTheFirstEntryAndTheDecoratorTriesEachInTurn)
{
    BehaviourTree* tree = GiveTree(*searcher, "UnitTargetPop");
    Variable<SharedListINodeDestroyable>(tree, "Targets")->SetValue(List({1}));
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_TRUE(IsOneTargetPlan(Variable<AI::SharedTargetAction>(tree, "Plan")->Value(), searcher, Enemy(1)));
    EXPECT_TRUE(Variable<SharedListINodeDestroyable>(tree, "Targets")->Value().empty());
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);

    // Two more troops, whose objects are then destroyed: their entries read as gone.
    NodeControllable* goneA = Place(Kind::Ranger, {15, 0});
    NodeControllable* goneB = Place(Kind::Ranger, {15, 2});
    ASSERT_TRUE(goneA && goneB);
    const AI::NodeRef<Entities::INodeDestroyable> refA(Destroyable(goneA));
    const AI::NodeRef<Entities::INodeDestroyable> refB(Destroyable(goneB));
    goneA->Despawn();
    goneB->Despawn();
    GameObject::DestroyImmediate(goneA->GetGameObject());
    GameObject::DestroyImmediate(goneB->GetGameObject());
    ASSERT_FALSE(refA || refB);

    struct Case {
        const char* what;
        Targets list;
        TaskStatus expected;
        int planOn;  // -1: none
        std::vector<int> left;
    };
    const auto with = [&](Targets front, Targets rest) {
        front.insert(front.end(), rest.begin(), rest.end());
        return front;
    };
    const std::vector<Case> cases = {
        {"gone entries first", with({refA, refB}, List({2, 3})), TaskStatus::Success, 2, {3}},
        {"a live first entry", List({0, 3}), TaskStatus::Success, 0, {3}},
        {"only gone entries", {refA, refB}, TaskStatus::Failure, -1, {}},
        {"an empty list", {}, TaskStatus::Failure, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree = GiveTree(*searcher, "UnitTargetTryEach");
        Variable<SharedListINodeDestroyable>(tree, "Targets")->SetValue(c.list);

        EXPECT_EQ(RunToEnd(tree), c.expected);

        const auto plan = Variable<AI::SharedTargetAction>(tree, "Plan")->Value();
        if (c.planOn < 0) {
            EXPECT_EQ(plan, nullptr);
        } else {
            EXPECT_TRUE(IsOneTargetPlan(plan, searcher, Enemy(c.planOn)));
        }
        EXPECT_EQ(Indices(Variable<SharedListINodeDestroyable>(tree, "Targets")->Value()), c.left);
    }
}

// The distance keys the furthest-first sort compares: thousandths, truncated, and a defined
// value for what is no distance (a float past the integer's range would be undefined).
TEST(UnitTargetSortKeyTest, DistancesBecomeWholeThousandths)
{
    using Sort = AI::UnitTargetSortTargetListByDistance;
    struct Case {
        float distance;
        std::int64_t key;
    };
    const std::vector<Case> cases = {
        {12.25f, 12250}, {12.0f, 12000}, {10.0001f, 10000}, {10.0004f, 10000}, {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), -1}, {std::numeric_limits<float>::infinity(), -1}, {-1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(Sort::DistanceKey(c.distance), c.key);
    }
    EXPECT_GT(Sort::DistanceKey(std::numeric_limits<float>::max()), Sort::DistanceKey(1.0e6f));
    EXPECT_LT(Sort::FurthestCompare(12.25f, 12.0f), 0);
    EXPECT_EQ(Sort::FurthestCompare(10.0001f, 10.0004f), 0);
}
