#include "EntityTestSupport.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/VexilUmbrath.h"
#include "platform/core/Random.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <set>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;

class UnitPatternTest : public ContentFixture {
protected:
    void TearDown() override
    {
        units.clear();
        Brasswick::Engine::Random::ResetSource();
        ContentFixture::TearDown();
    }
    std::vector<std::shared_ptr<IEntity>> units;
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

} // namespace
} // namespace EntityTests
