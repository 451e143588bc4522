#include "UnitKindFixture.h"

#include "actions/ActionINodeDestroyableDisintegrateDefault.h"
#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/HalvanniRanger.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeControllableHackerData.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilMite.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilWarrior.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherLumivell.h"
#include "platform/core/Random.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <typeinfo>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;

class UnitPatternTest : public UnitKindFixture {
protected:
    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        UnitKindFixture::TearDown();
    }
};

// The starting armour is drawn anew on every ask over the definition's whole range, both ends
// included: the content's support unit has 2 to 4.
TEST_F(UnitPatternTest, TheStartingArmourIsDrawnOverTheWholeRangeOnEveryAsk)
{
    auto entity = SpawnEntity<VexilUmbrath>("VexilUmbrath_Default");
    units.push_back(entity);
    NodeControllable* unit = entity->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit->GetGameObject());
    const auto* definition = unit->Record().GetDefinition();
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->armorMin, 2);
    ASSERT_EQ(definition->armorMax, 4);
    std::set<int> drawn;
    for (int ask = 0; ask < 300; ++ask) drawn.insert(unit->GetArmorWhenInit());
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

// The warrior's kill and disintegration: a new default action of each for the unit on every ask,
// no disintegration task; and one turn entry, at its drawn initiative times 100.
TEST_F(UnitPatternTest, TheWarriorDiesByNewDefaultActionsAndTakesOneTurnEntry)
{
    NodeControllable* unit = Spawn<VexilWarrior>("Vexil Warrior");
    ASSERT_NE(unit, nullptr);
    INodeDestroyable& destroyable = *unit;
    const auto kill = destroyable.GetActionKill();
    const auto again = destroyable.GetActionKill();
    ASSERT_NE(kill, nullptr);
    EXPECT_NE(kill, again) << "a new kill on every ask";
    EXPECT_EQ(typeid(*kill), typeid(Cindral::Dungeon::Actions::ActionINodeDestroyableKilledDefault));
    EXPECT_EQ(kill->GetNode(), &destroyable);
    const auto disintegrate = destroyable.GetActionDisintegrate();
    ASSERT_NE(disintegrate, nullptr);
    EXPECT_NE(disintegrate, destroyable.GetActionDisintegrate()) << "a new disintegration on every ask";
    EXPECT_EQ(typeid(*disintegrate), typeid(Cindral::Dungeon::Actions::ActionINodeDestroyableDisintegrateDefault));
    EXPECT_EQ(disintegrate->GetNode(), &destroyable);
    EXPECT_EQ(destroyable.GetTaskDisintegrated(), nullptr);

    const auto entries = unit->GetTurnEntityControllables();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->NodeControllable(), unit);
    const float drawn = unit->GetAttributes().GetValue<Cindral::Dungeon::Data::AttributeInitiative>();
    EXPECT_EQ(entries[0]->GetInitiative(std::numeric_limits<int>::max()), static_cast<int>(drawn) * 100);
}

// What: the record forms of three kinds spawned from content and initialised as the mission
// does: the warrior (cognition fields, its own attributes, plain inject), the swarm (no
// cognition fields) and a ranger troop (data-net researcher, zeroed attributes, researcher
// rebuilt on inject); the ranger's definition gives it a data-net radius of 3.
// Actions: read the set-up records and attributes; restore each through the save serializer.
// End state: each record has its row's fields; the troop's researcher reaches 0 to its current
// radius, which initialisation made 0 with its collection; the loaded troop record has a new
// researcher of its own; every name term is carried over.
TEST_F(UnitPatternTest, EachRecordFormSetsUpInitialisesAndRestoresAsItsRowSays)
{
    using Cindral::Dungeon::Data::AttributeCognitionPointCollect;
    using Cindral::Dungeon::Data::AttributeLumivellRadius;
    enum class SETUP { N, N_P, N_R };
    const struct {
        const char* kind;
        NodeControllable* unit;
        SETUP setup;
        bool zeroed;  // I0
        float collect;  // the collection attribute after initialisation
    } cases[] = {
        {"warrior", Spawn<VexilWarrior>("Vexil Warrior"), SETUP::N_P, false, 1.0f},
        {"swarm", Spawn<VexilMite>("Vexil Mite"), SETUP::N, false, 1.0f},
        {"ranger troop", Spawn<HalvanniRanger>("Troop_HalvanniRanger"), SETUP::N_R, true, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.unit, nullptr);
        NodeControllableData& record = c.unit->Record();
        ASSERT_NE(record.GetDefinition(), nullptr);
        EXPECT_FALSE(record.unitName.empty());
        EXPECT_EQ(record.unitName, record.GetDefinition()->unitName);

        // Set-up: cognition fields for N+P only, a researcher for N+R only.
        auto* cognition = dynamic_cast<NodeControllableCollectableData*>(&record);
        EXPECT_EQ(cognition != nullptr, c.setup == SETUP::N_P);
        EXPECT_EQ(dynamic_cast<INodeTacticalPointCollectable*>(c.unit) != nullptr, c.setup == SETUP::N_P);
        if (cognition) {
            EXPECT_EQ(cognition->tacticalPointMax, 1);
            EXPECT_EQ(cognition->tacticalPoint, 1);
        }
        auto* collector = dynamic_cast<NodeControllableHackerData*>(&record);
        ASSERT_EQ(collector != nullptr, c.setup == SETUP::N_R);

        // Initialisation: I0 replaces the definition's radius and the collection by 0.
        auto& attributes = c.unit->GetAttributes();
        const float radius = attributes.GetValue<AttributeLumivellRadius>();
        EXPECT_EQ(radius, c.zeroed ? 0.0f : record.lumivellRadius);
        if (c.zeroed) { EXPECT_EQ(record.lumivellRadius, 3.0f) << "the definition's radius, replaced"; }
        EXPECT_EQ(attributes.GetValue<AttributeCognitionPointCollect>(), c.collect);

        std::shared_ptr<Cindral::Dungeon::Grids::TargetResearcherLumivell> researcher;
        if (collector) {
            researcher = collector->lumivellRadius;
            ASSERT_NE(researcher, nullptr);
            const auto range = researcher->GetAreaRange()->GetRange();
            EXPECT_EQ(range.Min(), 0.0f);
            EXPECT_EQ(range.Max(), radius);
        }

        // Inject: the name term always, a new researcher over the loaded record for J+R.
        const std::string name = c.unit->GetName();
        const std::string term = record.unitName;
        const NodeControllableData* fresh = &record;
        ASSERT_NO_FATAL_FAILURE(RestoreThroughSave(*c.unit));
        NodeControllableData& loaded = c.unit->Record();
        ASSERT_NE(&loaded, fresh);
        EXPECT_EQ(loaded.unitName, term);
        EXPECT_EQ(c.unit->GetName(), name);
        if (researcher) {
            auto* loadedCollector = dynamic_cast<NodeControllableHackerData*>(&loaded);
            ASSERT_NE(loadedCollector, nullptr);
            ASSERT_NE(loadedCollector->lumivellRadius, nullptr);
            EXPECT_NE(loadedCollector->lumivellRadius, researcher) << "its own, over the loaded record";
        }
    }
}

} // namespace
} // namespace EntityTests
