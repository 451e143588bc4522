#include "MoveAimFixture.h"
#include "support/OneCellBarriers.h"

#include "entities/AreaTriggerAll.h"
#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "framework/rendering/Engine3DLayer.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridPath.h"
#include "helpers/Search.h"
#include "platform/physics/BoxCollider.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepareUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace MoveAimTests {
namespace {

using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepareUtils;
using Utils = TaskINodeSkillableSkillMovePrepareUtils;
using TAG = Data::SkillBehaviourTag::TAG;
using Coordinates = std::set<std::pair<int, int>>;
using GridNode = Grids::GridNode;

Coordinates CoordinatesOf(const Utils::Cells& cells)
{
    Coordinates out;
    for (const GridNode* cell : cells) out.emplace(cell->x, cell->z);
    return out;
}

class MoveRulesTest : public MoveAimFixture {
protected:
    // The first move range the aiming uses: the rest of the current use, or a full use when
    // less than one unit is left.
    static float FirstRange(float range, float walked) { return range - walked >= 1.0f ? range - walked : range; }

    // A laser barrier closing the one cell (x, z).
    void Barrier(int x, int z) { barriers.Close(*scene, Cell(x, z)); }

    OneCellBarriers barriers;
};

// The price of a destination by the distance walked, the extra uses and the campaign option.
// Actions: the commander on (3, 8) with range 6; price cells straight along +x after a flood
// over the rest of the current use.
// Expected: the free rest costs nothing up to exactly its end, each started range beyond adds
// the next extra use's price, and with under one unit left even one step starts a paid use.
TEST_F(MoveRulesTest, ADestinationCostsTheExtraUsesItsDistanceStarts)
{
    struct Case {
        const char* name;
        int option;
        float walked;
        int extraUses;
        int cells;
        int price;
    };
    const Case cases[] = {
        {"inside the free rest", 1, 2.0f, 0, 3, 0},
        {"exactly the free rest", 1, 2.0f, 0, 4, 0},
        {"one stretch beyond", 1, 2.0f, 0, 7, 1},
        {"two stretches beyond", 1, 2.0f, 0, 11, 2},
        {"two stretches at rising prices", -1, 2.0f, 0, 11, 3},
        {"rising prices after one extra use", -1, 2.0f, 1, 7, 2},
        {"0.4 left: one step pays", 1, 5.6f, 0, 1, 1},
        {"0.4 left at a fixed 2 after one extra use", 2, 5.6f, 1, 1, 2},
    };
    Place(*commander, 3, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign(c.option);
        Metering(6.0f, c.walked, c.extraUses);
        const auto flood = Flood(commander, 6.0f - c.walked);
        GridNode* destination = Cell(3 + c.cells, 8);
        EXPECT_EQ(Utils::GetTacticalPointCost(commander, Move(), destination, FirstRange(6.0f, c.walked), 6.0f,
                                              flood.get(), static_cast<float>(c.cells)),
                  c.price);
    }

    // Without a destination or a path the price is the next step's.
    Campaign(1);
    Metering(6.0f, 5.6f, 0);
    EXPECT_EQ(Utils::GetBaseTacticalPointCost(commander, Move()), 1);
    EXPECT_EQ(Utils::GetTacticalPointCost(commander, Move(), static_cast<GridNode*>(nullptr), 6.0f, 6.0f, nullptr, 9.0f), 1);
    EXPECT_EQ(Utils::GetTacticalPointCost(commander, Move(), static_cast<const Grids::GridPath*>(nullptr), 6.0f, 6.0f,
                                          nullptr, 9.0f),
              1);
    // A range of 0 never uses a distance up: the stretches are not counted (and the loop ends).
    Metering(0.0f, 0.0f, 0);
    EXPECT_EQ(Utils::GetTacticalPointCost(commander, Move(), Cell(14, 8), 4.0f, 0.0f, nullptr, 11.0f), 1);
}

// A wide unit's destination that the first flood knows only inside another standing point's
// footprint.
// Actions: a 2 x 2 warrior on (3, 1) with range 6 and 3 walked; flood 3; price each flooded cell.
// Expected: its own standing points cost the base price, a footprint-only cell one extra use more.
TEST_F(MoveRulesTest, AFootprintOnlyDestinationCostsOneExtraUse)
{
    auto* broad = Warrior("Broad", 3, 1, "Vexil Warrior Broad");
    ASSERT_NE(broad, nullptr);
    GiveTo(broad, "Stride");
    ASSERT_NE(Move(broad), nullptr);
    Metering(6.0f, 3.0f, 0, broad);
    const auto flood = Flood(broad, 3.0f);
    int footprintOnly = 0;
    int standing = 0;
    for (GridNode* cell : flood->GetAllNodes()) {
        const auto record = flood->GetNodeData(cell);
        ASSERT_NE(record, nullptr);
        const int price = Utils::GetTacticalPointCost(broad, Move(broad), cell, 3.0f, 6.0f, flood.get(), record->totalDistance);
        if (record->node == cell) {
            ++standing;
            EXPECT_EQ(price, 0) << cell->x << ", " << cell->z;
        } else {
            ++footprintOnly;
            EXPECT_EQ(price, 1) << cell->x << ", " << cell->z;
        }
    }
    EXPECT_GT(standing, 0);
    EXPECT_GT(footprintOnly, 0) << "the flood files footprint cells under their standing point";
}

// Which destination a pointed cell stands for, for a unit that can pay and one that cannot.
// Actions: the commander on (3, 8), flood 3, a barrier on (6, 8); point at cells with the
// campaign's extra moves paid, then free of points (the commander then cannot pay).
// Expected: a payer gets the cell; a non-payer its flood cell or the reached cell nearest in
// 3D; the unit's own cell, a missing cell and a closed cell give none.
TEST_F(MoveRulesTest, APointedCellStandsForAWalkableDestination)
{
    Place(*commander, 3, 8);
    Barrier(6, 9);
    const auto flood = Flood(commander, 3.0f);
    ASSERT_TRUE(commander->CanUseTacticalPoint());
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(12, 8), flood.get()), Cell(12, 8)) << "a payer aims anywhere";
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(3, 8), flood.get()), nullptr) << "its own cell";
    EXPECT_EQ(Utils::GridNodeWalkable(commander, nullptr, flood.get()), nullptr);
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(6, 9), flood.get()), nullptr) << "closed by the barrier";
    EXPECT_EQ(Utils::CheckGridNode(commander, Cell(6, 9)), nullptr);
    EXPECT_EQ(Utils::CheckGridNode(commander, Cell(5, 8)), Cell(5, 8));

    Campaign(0);
    ASSERT_FALSE(commander->CanUseTacticalPoint());
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(5, 8), flood.get()), Cell(5, 8)) << "inside the free area";
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(12, 8), flood.get()), Cell(6, 8)) << "the nearest reached cell";

    // The nearest reached cell closed: none.
    Barrier(6, 8);
    EXPECT_EQ(Utils::GridNodeWalkable(commander, Cell(12, 8), flood.get()), nullptr);
}

// A non-paying wide unit pointing inside another standing point's footprint.
// Actions: a 2 x 2 warrior on (3, 1), flood 3; point at every footprint-only cell.
// Expected: the destination is the standing point the cell belongs to.
TEST_F(MoveRulesTest, ANonPayerPointingAtAFootprintCellGetsItsStandingPoint)
{
    auto* broad = Warrior("Broad", 3, 1, "Vexil Warrior Broad");
    ASSERT_NE(broad, nullptr);
    ASSERT_FALSE(broad->CanUseTacticalPoint());
    const auto flood = Flood(broad, 3.0f);
    int checked = 0;
    for (GridNode* cell : flood->GetAllNodes()) {
        const auto record = flood->GetNodeData(cell);
        if (!record || record->node == cell || !Utils::CheckGridNode(broad, cell)) continue;
        if (!Utils::CheckGridNode(broad, record->node)) continue;
        ++checked;
        EXPECT_EQ(Utils::GridNodeWalkable(broad, cell, flood.get()), record->node) << cell->x << ", " << cell->z;
    }
    EXPECT_GT(checked, 0);
}

// The cells a sniper in overwatch watches.
// Actions: a sniper of the enemy side with an overwatch zone over three cells; ask with the
// overwatch off, on, and with the zone gone; ask for a warrior.
// Expected: only a sniper in overwatch gives data, exactly the zone's cells.
TEST_F(MoveRulesTest, OnlyASniperInOverwatchWatchesItsZoneCells)
{
    auto* sniper = dynamic_cast<Entities::NodeVexilSorveth*>(
        Spawn<Entities::VexilSorveth>(content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"), "Sorveth", 20, 8, vexil));
    ASSERT_NE(sniper, nullptr);
    auto* zone = scene->CreateGameObject("Overwatch")->AddComponent<Entities::AreaTriggerAll>();
    zone->GetGridNodes() = {Cell(12, 8), Cell(13, 8), Cell(14, 8)};
    sniper->overwatchArea = std::shared_ptr<Entities::IAreaTrigger>(std::shared_ptr<void>(), zone);
    auto data = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper->Data());
    ASSERT_NE(data, nullptr);

    EXPECT_FALSE(Utils::CheckSorvethData(sniper).has_value()) << "not in overwatch";
    data->overwatch = true;
    const auto watched = Utils::CheckSorvethData(sniper);
    ASSERT_TRUE(watched.has_value());
    EXPECT_EQ(watched->first, sniper);
    EXPECT_EQ(CoordinatesOf(watched->second), (Coordinates{{12, 8}, {13, 8}, {14, 8}}));
    EXPECT_FALSE(Utils::CheckSorvethData(warrior).has_value());
    EXPECT_FALSE(Utils::CheckSorvethData(nullptr).has_value());
    EXPECT_FALSE(Utils::CheckTurretData(sniper).has_value()) << "a sniper is no turret";
    sniper->overwatchArea.reset();
}

// A cross turret's threatened cells by its active sides.
// Actions: a skillable enemy on (14, 7) holding the top and right side skills; ask with only the
// top side on, then top and right, then only the bottom side (no skill of its tag).
// Expected: only the top skill's cells; the union of both; no cells.
TEST_F(MoveRulesTest, ACrossTurretThreatensTheCellsOfItsActiveSides)
{
    // A duellist warrior: it has the search points a turret searches from.
    auto* turret = Warrior("Turret", 14, 7, "Vexil Warrior Duellist");
    ASSERT_NE(turret, nullptr);
    GiveTo(turret, "Test Move Cross Top");
    GiveTo(turret, "Test Move Cross Right");
    const auto top = Utils::GetTurretCrossTargetNodes(turret, TAG::TURRET_CROSS_NERROW_SHREDDER_TOP, {0.0f, 0.0f, 1.0f});
    const auto right = Utils::GetTurretCrossTargetNodes(turret, TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(top && right);
    ASSERT_FALSE(top->empty());
    ASSERT_FALSE(right->empty());
    for (const GridNode* cell : *top) EXPECT_GE(cell->z, 7) << "the top side looks towards +z";
    for (const GridNode* cell : *right) EXPECT_GE(cell->x, 14) << "the right side looks towards +x";
    EXPECT_FALSE(Utils::GetTurretCrossTargetNodes(turret, TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT, {-1.0f, 0.0f, 0.0f}))
        << "no skill of that tag";

    Entities::NodeVexilTurretCrossData sides;
    sides.topIsActive = true;
    EXPECT_EQ(CoordinatesOf(Utils::GetTurretCrossSidesNodes(turret, sides)), CoordinatesOf(*top));
    sides.rightIsActive = true;
    Utils::Cells both = *top;
    both.insert(right->begin(), right->end());
    EXPECT_EQ(CoordinatesOf(Utils::GetTurretCrossSidesNodes(turret, sides)), CoordinatesOf(both));
    Entities::NodeVexilTurretCrossData bottomOnly;
    bottomOnly.bottomIsActive = true;
    EXPECT_TRUE(Utils::GetTurretCrossSidesNodes(turret, bottomOnly).empty());
    EXPECT_FALSE(Utils::CheckTurretData(turret).has_value()) << "a warrior is no warning node";
}

// The skills that reach each enemy from a cell.
// Actions: a shooter of the commander's side (a duellist warrior on (10, 3), which has search
// points) with a reach skill (circle up to 5); enemies on (14, 5) and (26, 5); ask from (10, 5)
// and from (22, 5).
// Expected: every active enemy has a record in order, with the skill only where it reaches.
TEST_F(MoveRulesTest, EveryActiveEnemyIsListedWithTheSkillsThatReachIt)
{
    auto* shooter = Spawn<Entities::VexilWarrior>(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior Duellist"),
                                                  "Shooter", 10, 3, cindral);
    ASSERT_NE(shooter, nullptr);
    Data::ISkill* reach = GiveTo(shooter, "Test Move Reach");
    ASSERT_NE(reach, nullptr);
    auto* far = Warrior("Far", 26, 5);
    ASSERT_NE(far, nullptr);
    auto reached = [&](GridNode* origin) {
        std::vector<std::pair<Entities::INodeDestroyable*, std::size_t>> out;
        for (const auto& record : Utils::GetTargetSkillables(shooter, {reach}, origin)) {
            out.emplace_back(record.target, record.skills->size());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    using Expected = std::vector<std::pair<Entities::INodeDestroyable*, std::size_t>>;
    Expected fromHere{{warrior, 1}, {far, 0}};
    Expected fromThere{{warrior, 0}, {far, 1}};
    std::sort(fromHere.begin(), fromHere.end());
    std::sort(fromThere.begin(), fromThere.end());
    EXPECT_EQ(reached(Cell(10, 5)), fromHere);
    EXPECT_EQ(reached(Cell(22, 5)), fromThere);

    // Copies of a record share its list.
    Utils::TargetSkillables record(warrior);
    Utils::TargetSkillables copy = record;
    copy.AddSkill(reach);
    EXPECT_EQ(record.skills->size(), 1u);
}

// The covered sides of a cell, cast again at each enumeration.
// Actions: enumerate beside the room's wall (x 19), in the open, then again after a crate is
// put on the obstacle layer above and below an open cell.
// Expected: right of (18, 4) and left of (20, 4); none in the open; the crate's sides once it
// stands, in the order right, left, top, bottom.
TEST_F(MoveRulesTest, CoverSidesAreCastFreshAtEachEnumeration)
{
    auto sides = [](const GridNode* cell) {
        std::vector<const Grids::IGridNodeDirection*> out;
        for (const Grids::IGridNodeDirection* side : Utils::GetCoverNodes(cell)) out.push_back(side);
        return out;
    };
    using Sides = std::vector<const Grids::IGridNodeDirection*>;
    EXPECT_EQ(sides(Cell(18, 4)), Sides{&Grids::GridConfigSquare::right});
    EXPECT_EQ(sides(Cell(20, 4)), Sides{&Grids::GridConfigSquare::left});
    const auto open = Utils::GetCoverNodes(Cell(8, 2));
    EXPECT_EQ(std::distance(open.begin(), open.end()), 0);

    const int layer = Brasswick::Rendering::Engine3DLayer::GetLayerIndex(Brasswick::Rendering::EngineConfig::ENVIRONMENT::Obstacle2);
    for (int dz : {-1, 1}) {
        Brasswick::Engine::GameObject* crate = scene->CreateGameObject("Crate");
        crate->SetLayer(layer);
        crate->GetTransform().SetPosition(Cell(8, 2 + dz)->Position() + glm::vec3(0.0f, 1.0f, 0.0f));
        crate->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
    }
    app->Tick();
    EXPECT_EQ(std::distance(open.begin(), open.end()), 2) << "the same sequence casts again";
    EXPECT_EQ(sides(Cell(8, 2)), (Sides{&Grids::GridConfigSquare::top, &Grids::GridConfigSquare::bottom}));
}

} // namespace
} // namespace MoveAimTests
