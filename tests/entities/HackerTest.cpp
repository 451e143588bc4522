#include "CommanderFixture.h"

#include "data/AttributeLumivellRadius.h"
#include "entities/NodeControllableHacker.h"
#include "entities/NodeControllableHackerData.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherLumivell.h"

#include <climits>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Data::Attribute;
using Cindral::Dungeon::Data::AttributeLumivellRadius;
using Cindral::Dungeon::Grids::TargetResearcherLumivell;

// A troop's collector body over a bare collector record.
class TroopCollector : public NodeControllableHacker {
public:
    TroopCollector() { data = std::make_shared<NodeControllableHackerData>(); }
};

class HackerTest : public CommanderFixture {
protected:
    NodeForgewright* Commander()
    {
        commander = Spawn<Forgewright>("Forgewright_Aldren");
        NodeForgewright* unit = commander->GetNodeComponent();
        EXPECT_NE(unit, nullptr);
        return unit;
    }
    TroopCollector* Troop()
    {
        Brasswick::Engine::GameObject* object = app->Scenes().GetActiveScene()->CreateGameObject("Troop");
        return object->AddComponent<TroopCollector>();
    }
    static float Reach(const std::shared_ptr<TargetResearcherLumivell>& researcher)
    {
        return researcher->GetAreaRange()->GetRange().Max();
    }

    std::shared_ptr<Forgewright> commander;
};

// Collections are counted by both forms, within the int range, and reset to 0; only the
// commander may collect, and it has no cap, while a troop's cap is 0.
TEST_F(HackerTest, BothFormsCountCollectionsButOnlyTheCommanderMayCollect)
{
    const struct {
        const char* unit;
        NodeControllableHacker* hacker;
        bool canCollect;
        int cap;
    } cases[] = {{"commander", Commander(), true, INT_MAX}, {"troop", Troop(), false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        INodeHacker& hacker = *c.hacker;
        EXPECT_EQ(hacker.CanCollect(), c.canCollect);
        EXPECT_EQ(hacker.GetMaxCollectPerTurn(), c.cap);
        EXPECT_EQ(hacker.GetINodeControllable(), static_cast<INodeControllable*>(c.hacker));
        EXPECT_EQ(hacker.GetNbCollect(), 0);
        hacker.Collect(2);
        hacker.Collect(3);
        EXPECT_EQ(hacker.GetNbCollect(), 5);
        hacker.ResetCollect();
        EXPECT_EQ(hacker.GetNbCollect(), 0);
        hacker.Collect(INT_MAX);
        hacker.Collect(1);
        EXPECT_EQ(hacker.GetNbCollect(), INT_MAX) << "held, not wrapped round";
        hacker.ResetCollect();
    }
}

// The data-net reach of a set-up commander.
// Read it, raise the radius attribute by 2, ask the range for another span.
// The reach is 0 to the authored radius 3.5, follows the attribute to 5.5, ignores the span asked.
TEST_F(HackerTest, TheReachFollowsTheCurrentRadiusAttribute)
{
    NodeForgewright* unit = Commander();
    auto researcher = std::dynamic_pointer_cast<TargetResearcherLumivell>(unit->GetTargetResearcher());
    ASSERT_NE(researcher, nullptr);
    EXPECT_EQ(researcher, unit->GetNodeForgewrightData()->lumivellRadius);
    EXPECT_FLOAT_EQ(unit->GetRadiusMax(), 3.5f);

    AttributeLumivellRadius modifier(2.0f);
    modifier.SetType(Attribute::TYPE::ADD);
    unit->Record().attributes.AddModifier(modifier);
    EXPECT_FLOAT_EQ(unit->GetRadiusMax(), 5.5f);
    EXPECT_EQ(unit->GetTargetResearcher(), researcher) << "the same researcher reads the new value";
    const auto asked = researcher->GetAreaRange()->GetRangeFunc({7.0f, 9.0f});
    EXPECT_FLOAT_EQ(asked.min, 0.0f);
    EXPECT_FLOAT_EQ(asked.max, 5.5f);
}

// Set-up and restore of a collector record.
// A troop before and after its record's set-up; then a loaded record with radius 1.5 injected.
// None, then a researcher; the loaded record has a new one over its own radius, and the replaced
// record's researcher, still held, reaches nowhere instead of reading the freed record.
TEST_F(HackerTest, SetUpAndRestoreEachBuildAResearcherOverTheirOwnRecord)
{
    TroopCollector* troop = Troop();
    EXPECT_EQ(troop->GetTargetResearcher(), nullptr);
    EXPECT_EQ(troop->GetRadiusMax(), 0.0f);
    troop->Record().Setup(nullptr, nullptr, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
    ASSERT_NE(troop->GetTargetResearcher(), nullptr);

    NodeForgewright* unit = Commander();
    auto old = unit->GetNodeForgewrightData();
    std::weak_ptr<NodeForgewrightData> oldRecord = old;
    auto oldResearcher = old->lumivellRadius;
    ASSERT_NE(oldResearcher, nullptr);
    old.reset();

    auto loaded = std::make_shared<NodeForgewrightData>();
    AttributeLumivellRadius radius(1.5f);
    loaded->attributes.Add(radius);
    unit->Inject(0, loaded);
    ASSERT_EQ(unit->Data(), loaded);
    ASSERT_NE(loaded->lumivellRadius, nullptr);
    EXPECT_NE(loaded->lumivellRadius, oldResearcher);
    EXPECT_EQ(unit->GetTargetResearcher(), loaded->lumivellRadius);
    EXPECT_FLOAT_EQ(unit->GetRadiusMax(), 1.5f);

    ASSERT_TRUE(oldRecord.expired());
    EXPECT_EQ(Reach(oldResearcher), 0.0f);
}

} // namespace
} // namespace EntityTests
