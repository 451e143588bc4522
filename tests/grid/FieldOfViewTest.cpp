#include "grid/WallGridFixture.h"

#include "grid/FOVManager.h"
#include "grid/IFOVObstacle.h"
#include "grid/IFOVOwner.h"
#include "grid/IFOVSource.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FieldOfViewTests {
namespace {

using Cindral::Dungeon::Grids::GridNode;
using Cindral::FOV::IFOVObstacle;
using Cindral::FOV::IFOVOwner;
using Cindral::FOV::IFOVSource;
using Manager = Cindral::FOV::FOVManager<GridNode>;
using NodeSet = Manager::NodeSet;

class Party : public IFOVOwner {};

class Lookout : public IFOVSource<GridNode> {
public:
    Lookout(std::shared_ptr<IFOVOwner> owner, std::shared_ptr<NodeSet> nodes) : owner(std::move(owner)), nodes(std::move(nodes)) {}
    std::shared_ptr<IFOVOwner> GetFOVOwner() const override { return owner; }
    std::shared_ptr<NodeSet> GetFOVSourceNodes() const override { return nodes; }

    std::shared_ptr<IFOVOwner> owner;
    std::shared_ptr<NodeSet> nodes;
};

// A scene object that may block sight.
class SightWall : public Brasswick::Engine::Component, public IFOVObstacle {
public:
    bool IsBlockingFOV() const override { return blocking; }
    bool blocking = true;
};

// The walled test grid with an empty field of view. Sight walls are added on the default
// layer after the scan, so they cut rays without cutting the grid's links.
class FieldOfViewTest : public WallGridFixture {
protected:
    void SetUp() override
    {
        WallGridFixture::SetUp();
        Manager::Clear();
    }
    void TearDown() override
    {
        Manager::Clear();
        WallGridFixture::TearDown();
    }

    std::shared_ptr<NodeSet> Nodes(const std::vector<std::pair<int, int>>& cells) const
    {
        auto set = std::make_shared<NodeSet>();
        for (const auto& [x, z] : cells) set->insert(Cell(x, z));
        return set;
    }
    std::shared_ptr<Lookout> Source(std::shared_ptr<IFOVOwner> owner, const std::vector<std::pair<int, int>>& cells) const
    {
        return std::make_shared<Lookout>(std::move(owner), Nodes(cells));
    }
    // A wall standing across x = `x`, over the cells of row z, `thickness` thick.
    SightWall* Wall(float x, int z, bool blocking, float thickness = 0.1f)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("SightWall");
        object->GetTransform().SetPosition({x, 0.5f, z + 0.5f});
        object->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({thickness, 3.0f, 0.9f});
        auto* wall = object->AddComponent<SightWall>();
        wall->blocking = blocking;
        return wall;
    }
    bool Sees(const IFOVOwner& owner, int x, int z) const { return Manager::IsNodeVisible(&owner, Cell(x, z)); }
};

// Sight through a wall across x = 2 on row 3, from cell (0, 3) with range 3.
// Register the source with the wall not blocking, then blocking, then not again.
// Cells behind the wall are seen only while it does not block; the rest always.
TEST_F(FieldOfViewTest, OnlyBlockingObstaclesHideNodes)
{
    SightWall* wall = Wall(2.0f, 3, false);
    const auto party = std::make_shared<Party>();
    const auto lookout = Source(party, {{0, 3}});
    struct Case {
        int x, z;
        bool behindWall;
    };
    const std::vector<Case> cells = {{0, 3, false}, {1, 3, false}, {2, 3, true}, {3, 3, true}, {2, 4, false}, {1, 2, false}};
    for (bool blocking : {false, true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "not blocking");
        wall->blocking = blocking;
        Manager::AddSource(lookout, 3);
        for (const Case& c : cells) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.z));
            EXPECT_EQ(Sees(*party, c.x, c.z), !(blocking && c.behindWall));
        }
        EXPECT_FALSE(Sees(*party, 4, 3));
    }
}

// Two sources of one party and one of another, each with range 1.
// Register all three.
// The party sees the union of its two sources' views and nothing of the other party's.
TEST_F(FieldOfViewTest, OwnerSeesTheUnionOfItsOwnSources)
{
    const auto allies = std::make_shared<Party>();
    const auto rivals = std::make_shared<Party>();
    const auto west = Source(allies, {{0, 0}});
    const auto east = Source(allies, {{4, 3}});
    const auto rival = Source(rivals, {{2, 5}});
    Manager::AddSource(west, 1);
    Manager::AddSource(east, 1);
    Manager::AddSource(rival, 1);

    NodeSet expected = *Manager::GetFOV(west.get());
    expected.insert(Manager::GetFOV(east.get())->begin(), Manager::GetFOV(east.get())->end());
    EXPECT_EQ(*Manager::GetFOV(allies.get()), expected);
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {4, 3}, {5, 3}, {4, 2}}) {
        EXPECT_TRUE(Sees(*allies, x, z)) << x << "," << z;
    }
    EXPECT_FALSE(Sees(*allies, 2, 5));
    EXPECT_FALSE(Sees(*allies, 2, 0));
    EXPECT_TRUE(Sees(*rivals, 2, 5));
    EXPECT_FALSE(Sees(*rivals, 0, 0));
}

// Source nodes change only when a new node is given: a subset keeps the old set; a set with a
// new node replaces it by that very set. A range of 0 or less sees the source nodes alone.
TEST_F(FieldOfViewTest, SourceNodesAndRangeRules)
{
    const auto party = std::make_shared<Party>();
    const auto lookout = Source(party, {{0, 0}, {4, 0}});
    const std::shared_ptr<NodeSet> first = lookout->nodes;
    Manager::AddSource(lookout, 1);

    lookout->nodes = Nodes({{0, 0}});
    Manager::AddSource(lookout, 1);
    EXPECT_EQ(Manager::GetSource(lookout).SourceNodes(), first);
    EXPECT_TRUE(Sees(*party, 5, 0));

    lookout->nodes = Nodes({{0, 0}, {3, 3}});
    Manager::AddSource(lookout, 1);
    EXPECT_EQ(Manager::GetSource(lookout).SourceNodes(), lookout->nodes);
    EXPECT_FALSE(Sees(*party, 5, 0));
    EXPECT_TRUE(Sees(*party, 3, 4));

    for (int range : {0, -2}) {
        SCOPED_TRACE(range);
        Manager::AddSource(lookout, range);
        EXPECT_EQ(*Manager::GetFOV(party.get()), *Nodes({{0, 0}, {3, 3}}));
    }
}

// The direct test: false for a source never registered and for a node outside the owner's
// view even with a clear line; otherwise true when a ray from a source node meets no blocking
// obstacle among all its hits, while the view itself judged rays on their first 10 hits.
TEST_F(FieldOfViewTest, IsNodeVisibleForASource)
{
    for (int i = 0; i < 10; ++i) Wall(1.0f + 0.2f * static_cast<float>(i), 0, false, 0.02f);
    Wall(4.0f, 0, true, 0.02f);
    const auto party = std::make_shared<Party>();
    const auto lookout = Source(party, {{0, 0}});
    const auto stranger = Source(party, {{0, 0}});
    Manager::AddSource(lookout, 6);

    EXPECT_FALSE(Manager::IsNodeVisible(stranger.get(), Cell(1, 0)));
    EXPECT_TRUE(Manager::IsNodeVisible(lookout.get(), Cell(3, 0)));
    // Beyond the blocking wall: in the view (its ray's first 10 hits block nothing), not seen
    // by the direct test.
    EXPECT_TRUE(Sees(*party, 5, 0));
    EXPECT_FALSE(Manager::IsNodeVisible(lookout.get(), Cell(5, 0)));

    Manager::AddSource(lookout, 1);
    EXPECT_FALSE(Manager::IsNodeVisible(lookout.get(), Cell(3, 0)));
}

// Sources that go away, and the end of a mission.
// Register two sources of one party, let one go, then clear the manager.
// The gone source's nodes leave the party's view; after the clear nothing is seen.
TEST_F(FieldOfViewTest, GoneSourcesAreDroppedAndClearForgetsAll)
{
    const auto party = std::make_shared<Party>();
    const auto west = Source(party, {{0, 0}});
    auto east = Source(party, {{4, 3}});
    Manager::AddSource(west, 1);
    Manager::AddSource(east, 1);
    ASSERT_TRUE(Sees(*party, 4, 3));

    east.reset();
    EXPECT_FALSE(Sees(*party, 4, 3));
    EXPECT_TRUE(Sees(*party, 0, 0));

    Manager::Clear();
    EXPECT_TRUE(Manager::GetFOV(party.get())->empty());
    EXPECT_TRUE(Manager::GetFOV(west.get())->empty());
    EXPECT_FALSE(Manager::IsNodeVisible(west.get(), Cell(0, 0)));
}

} // namespace
} // namespace FieldOfViewTests
