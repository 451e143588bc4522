#include "CommanderFixture.h"

#include "data/AttributeLumivellRadius.h"
#include "entities/Drudge.h"
#include "entities/KyrathiForgewright.h"
#include "entities/NodeControllableHacker.h"
#include "entities/NodeControllableHackerData.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilSpindrelScythid.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherCircle.h"
#include "grid/TargetResearcherLumivell.h"

#include <climits>
#include <typeinfo>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Data::Attribute;
using Cindral::Dungeon::Data::AttributeLumivellRadius;
using Cindral::Dungeon::Grids::TargetResearcherCircle;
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
        lastTroop = object->AddComponent<TroopCollector>();
        return lastTroop;
    }
    // A unit of the kind's entity spawned from the named definition and initialised, as its
    // collector contract (null when the kind has none); lastUnit is the unit.
    template <class E>
    INodeHacker* Unit(const char* definition)
    {
        auto entity = Spawn<E>(definition);
        units.push_back(entity);
        lastUnit = entity->GetNodeComponent();
        EXPECT_NE(lastUnit, nullptr) << definition;
        return dynamic_cast<INodeHacker*>(lastUnit);
    }
    static float Reach(const std::shared_ptr<TargetResearcherLumivell>& researcher)
    {
        return researcher->GetAreaRange()->GetRange().Max();
    }

    std::shared_ptr<Forgewright> commander;
    std::vector<std::shared_ptr<IEntity>> units;
    TroopCollector* lastTroop = nullptr;
    NodeControllable* lastUnit = nullptr;
};

// The three collector forms, one row per unit: the troops' and the commander's count their
// collections within the int range and reset them to 0, and search with their record's data-net
// researcher, the same one on every ask, reaching its range's top; only the commander may
// collect, without a cap, a troop's cap is 0. The enemy's collectors may collect up to 10000,
// count nothing (1000 whatever is collected or reset) and search with a new stealth-seeing circle
// rule on every ask, its other settings as built, within 1.0.
TEST_F(HackerTest, EachCollectorFormCountsCapsAndSearchesAsItsRowSays)
{
    enum class FORM { TROOP, COMMANDER, ENEMY };
    const struct {
        const char* unit;
        INodeHacker* hacker;
        INodeControllable* controllable;
        FORM form;
    } cases[] = {
        {"bare troop", Troop(), lastTroop, FORM::TROOP},
        {"servant troop", Unit<Drudge>("Troop_Drudge"), lastUnit, FORM::TROOP},
        {"commander", Commander(), commander->GetNodeComponent(), FORM::COMMANDER},
        {"scythid", Unit<VexilSpindrelScythid>("VexilSpindrelScythid_Default"), lastUnit, FORM::ENEMY},
        {"star-god", Unit<VexilOrrivax>("VexilOrrivax_Default"), lastUnit, FORM::ENEMY},
        {"Morkhal", Unit<VexilLordMorkhal>("VexilLordMorkhal_Default"), lastUnit, FORM::ENEMY},
        {"Sethnar", Unit<VexilLordSethnar>("VexilLordSethnar_Default"), lastUnit, FORM::ENEMY},
        {"Quthran", Unit<VexilLordQuthran>("VexilLordQuthran_Default"), lastUnit, FORM::ENEMY},
        {"Ashbarad", Unit<VexilLordAshbarad>("VexilLordAshbarad_Default"), lastUnit, FORM::ENEMY},
        {"Velkhor", Unit<VexilLordVelkhor>("VexilLordVelkhor_Default"), lastUnit, FORM::ENEMY},
        {"Tirzhel", Unit<VexilLordTirzhel>("VexilLordTirzhel_Default"), lastUnit, FORM::ENEMY},
        {"sect commander", Unit<KyrathiForgewright>("KyrathiForgewright_Default"), lastUnit, FORM::ENEMY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_NE(c.hacker, nullptr);
        INodeHacker& hacker = *c.hacker;
        const bool enemy = c.form == FORM::ENEMY;
        auto* unit = dynamic_cast<NodeControllable*>(c.controllable);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(hacker.CanCollect(), c.form != FORM::TROOP);
        EXPECT_EQ(hacker.GetMaxCollectPerTurn(), enemy ? 10000 : c.form == FORM::COMMANDER ? INT_MAX : 0);
        EXPECT_EQ(hacker.GetINodeControllable(), c.controllable);

        // Counting: 0, 5, 0, held at the int range's top; the enemy's stays at 1000.
        const auto counted = [&](int value) { return enemy ? 1000 : value; };
        EXPECT_EQ(hacker.GetNbCollect(), counted(0));
        hacker.Collect(2);
        hacker.Collect(3);
        EXPECT_EQ(hacker.GetNbCollect(), counted(5));
        hacker.ResetCollect();
        EXPECT_EQ(hacker.GetNbCollect(), counted(0));
        hacker.Collect(INT_MAX);
        hacker.Collect(1);
        EXPECT_EQ(hacker.GetNbCollect(), counted(INT_MAX)) << "held, not wrapped round";
        hacker.ResetCollect();
        if (enemy) { EXPECT_EQ(unit->Record().nbCollectThisTurn, 0) << "the record counts nothing either"; }

        // Searching.
        const auto first = hacker.GetTargetResearcher();
        const auto second = hacker.GetTargetResearcher();
        if (!enemy) {
            auto* record = dynamic_cast<NodeControllableHackerData*>(&unit->Record());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(first, record->lumivellRadius);
            EXPECT_EQ(second, first) << "the record's own researcher";
            if (!first) {
                EXPECT_EQ(hacker.GetRadiusMax(), 0.0f) << "nothing set up yet";
                continue;
            }
            EXPECT_FLOAT_EQ(hacker.GetRadiusMax(), first->GetAreaRange()->GetRange().Max());
            continue;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second) << "a new rule on every ask";
        EXPECT_EQ(typeid(*first), typeid(TargetResearcherCircle)) << "the plain circle rule";
        EXPECT_TRUE(first->CanTargetStealth());
        EXPECT_TRUE(first->GetTargetRelations().empty());
        EXPECT_EQ(first->GetConstraints(), nullptr);
        EXPECT_FALSE(first->CanTargetOwner());
        EXPECT_TRUE(first->IgnoreNodeControllableRelations().empty());
        EXPECT_EQ(first->GetFovLevel(), TargetResearcherCircle::ENVIRONMENT::NONE);
        EXPECT_FALSE(first->AllowMovementWhenCover());
        EXPECT_FALSE(first->SearchOnlyOnDefaultSearchPoint());
        EXPECT_EQ(first->GetAreaRange(), nullptr);
        EXPECT_TRUE(first->GetValues().empty());
        EXPECT_FLOAT_EQ(hacker.GetRadiusMax(), 1.0f);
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
