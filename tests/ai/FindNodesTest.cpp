/*
 * Runs three target-choosing behaviour trees against a table of room layouts and compares the plan
 * each leaves behind. The fixture places two warriors on one side, one of them bound to a forced
 * target, and three enemies that every case rearranges. For each case the test arranges the
 * enemies, gives the searcher a tree, seeds the tree's "Plan" variable and runs it to the end. The
 * case then expects either a plan on one enemy or the seed still in place. All cases share one
 * room, so each must set everything it depends on.
 */
#include "AiRoomFixture.h"
#include "OneTargetPlan.h"

#include "data/BuffAggroTarget.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace Cindral::Dungeon;
using Brasswick::Engine::TaskStatus;

namespace {

class FindNodesTest : public AiRoomFixture {
protected:
    void SetUp() override
    {
        AiRoomFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so it is checked here
        // before anything is placed in a half-built room.
        if (HasFatalFailure()) return;
        plain = Place(Kind::Warrior, {0, 0});
        taunted = Place(Kind::Warrior, {0, 19});
        enemies = {Place(Kind::Ranger, {5, 0}), Place(Kind::Ranger, {0, 5}), Place(Kind::Aldren, {2, 2})};
        ASSERT_TRUE(plain && taunted && enemies[0] && enemies[1] && enemies[2]);
        // The taunted warrior is forced onto the third enemy, found by the identity of its object.
        auto* identity = enemies[2]->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = enemies[2]->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        // A guid the object already carries is kept; only an empty one is replaced. The search
        // data is refreshed afterwards, before the aggro link is made.
        if (identity->GetGuid().IsEmpty()) identity->OverrideGuid(Brasswick::Engine::Guid::New());
        enemies[2]->RefreshSearch();
        auto link = std::make_shared<Data::BuffAggroTarget>();
        link->SetTarget(Destroyable(2));
        dynamic_cast<Entities::INodeBuffable*>(taunted)->GetBuffs().Add(link);
        // Confirms that the link resolves to the third enemy before any forced-target case relies
        // on it.
        ASSERT_EQ(Cindral::Config::SearchINodeSkillableConstraints::GetAggroTarget(taunted), Destroyable(2));
    }

    Entities::INodeDestroyable* Destroyable(int index) const
    {
        return dynamic_cast<Entities::INodeDestroyable*>(enemies[static_cast<std::size_t>(index)]);
    }
    // The enemy on the cell, or out of play (inactive) without one; armour as energy, physical.
    void Arrange(int index, std::optional<Cell> cell, std::pair<int, int> armour)
    {
        NodeControllable* enemy = enemies[static_cast<std::size_t>(index)];
        // An enemy without a cell is only switched off: it keeps its last position, and a later
        // case brings it back by giving it a cell.
        enemy->Record().isActive = cell.has_value();
        if (cell) Move(*enemy, *cell);
        enemy->RefreshSearch();
        Entities::EntityLife* life = enemy->GetLife();
        // The troops come with no health of their own.
        life->SetMax(Entities::EntityLife::TYPE::HEALTH, 10);
        life->Set(Entities::EntityLife::TYPE::HEALTH, 10);
        life->SetMax(Entities::EntityLife::TYPE::ARMOR_ENERGETIC, 10);
        life->SetMax(Entities::EntityLife::TYPE::ARMOR_PHYSICAL, 10);
        // Written for every case, so armour left over from the previous one cannot decide the
        // next.
        life->Set(Entities::EntityLife::TYPE::ARMOR_ENERGETIC, armour.first);
        life->Set(Entities::EntityLife::TYPE::ARMOR_PHYSICAL, armour.second);
    }

    // The searchers: plain has no forced target, taunted has one. Indexes into enemies are the
    // ones used by the cells, armour and expected columns.
    NodeControllable* plain = nullptr;
    NodeControllable* taunted = nullptr;
    std::array<NodeControllable*, 3> enemies{};
};

} // namespace

// What: the three find nodes' choices over three enemies, with and without a forced target.
// Actions: per case, arrange the enemies (cell or out of play, armour), run the node's tree on
// the plain or the taunted warrior. Expected: a plan from the warrior on the chosen enemy, or
// Failure with the plan variable untouched.
TEST_F(FindNodesTest, EachFindNodeChoosesByItsRule)
{
    using Spot = std::optional<Cell>;
    struct Case {
        const char* what;
        const char* tree;
        bool taunt;
        std::array<Spot, 3> cells;
        std::array<std::pair<int, int>, 3> armour;
        int expected;  // -1: none
    };
    const Spot out = std::nullopt;
    // Empty armour braces mean zero for all three enemies. In the first armour case the sums are
    // 1+2=3, 3+0=3 and 0+1=1, so the tie goes to enemy 0. In the forced furthest case the warrior
    // stands at {0, 19}, so the enemies are 9, 7 and 2 cells away, and enemy 2 still wins. With
    // cells {3, 0}, {9, 9} and {10, 9}, enemy 0 is nearest the searcher but the other two are
    // neighbours, so it is the loneliest.
    const std::vector<Case> cases = {
        {"furthest: of two at 5, the first", "FindFurthestUnit", false, {Cell{5, 0}, Cell{0, 5}, Cell{2, 2}}, {}, 0},
        {"furthest: the one at 7", "FindFurthestUnit", false, {Cell{2, 0}, Cell{0, 7}, Cell{3, 3}}, {}, 1},
        {"furthest: the forced target, though nearest", "FindFurthestUnit", true, {Cell{0, 10}, Cell{7, 19}, Cell{0, 17}}, {}, 2},
        {"armour: energy and physical added, the first of equals", "FindMostArmorUnit", false,
         {Cell{5, 0}, Cell{0, 5}, Cell{2, 2}}, {{{1, 2}, {3, 0}, {0, 1}}}, 0},
        {"armour: the most", "FindMostArmorUnit", false, {Cell{5, 0}, Cell{0, 5}, Cell{2, 2}}, {{{0, 1}, {4, 0}, {1, 2}}}, 1},
        {"armour: none at all still chooses", "FindMostArmorUnit", false, {Cell{5, 0}, Cell{0, 5}, Cell{2, 2}}, {}, 0},
        {"armour: the forced target, without armour", "FindMostArmorUnit", true, {Cell{5, 0}, Cell{0, 5}, Cell{2, 2}},
         {{{3, 3}, {2, 2}, {0, 0}}}, 2},
        {"loneliest: far from both others", "FindLoneliest", false, {Cell{7, 7}, Cell{0, 2}, Cell{1, 2}}, {}, 0},
        {"loneliest: the forced target is not asked", "FindLoneliest", true, {Cell{7, 7}, Cell{0, 2}, Cell{1, 2}}, {}, 0},
        {"loneliest: apart from its fellows, not from the unit", "FindLoneliest", false, {Cell{3, 0}, Cell{9, 9}, Cell{10, 9}}, {}, 0},
        {"loneliest: a lone enemy", "FindLoneliest", false, {out, Cell{0, 6}, out}, {}, 1},
        {"furthest: no enemy", "FindFurthestUnit", false, {out, out, out}, {}, -1},
        {"armour: no enemy", "FindMostArmorUnit", false, {out, out, out}, {}, -1},
        {"loneliest: no enemy", "FindLoneliest", false, {out, out, out}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) Arrange(i, c.cells[static_cast<std::size_t>(i)], c.armour[static_cast<std::size_t>(i)]);
        NodeControllable* searcher = c.taunt ? taunted : plain;
        BehaviourTree* tree = GiveTree(*searcher, c.tree);
        // A marker plan. The failure branch compares shared pointers, so even an equal-looking new
        // plan would count as a change.
        const auto earlier = std::make_shared<Grids::TargetAction>();
        Variable<AI::SharedTargetAction>(tree, "Plan")->SetValue(earlier);

        const TaskStatus status = RunToEnd(tree);

        const auto plan = Variable<AI::SharedTargetAction>(tree, "Plan")->Value();
        if (c.expected < 0) {
            EXPECT_EQ(status, TaskStatus::Failure);
            EXPECT_EQ(plan, earlier);
        } else {
            // Non-fatal expectations let the remaining cases run after a mismatch, and the trace
            // names the case that failed.
            EXPECT_EQ(status, TaskStatus::Success);
            EXPECT_TRUE(IsOneTargetPlan(plan, searcher, Destroyable(c.expected)));
        }
    }
}
