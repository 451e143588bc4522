#include "EntityTestSupport.h"

#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FixedRandom.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Random;

class DronePointsTest : public ContentFixture {
protected:
    void TearDown() override
    {
        Random::ResetSource();
        units.clear();
        ContentFixture::TearDown();
    }

    std::shared_ptr<ScriptedRandom> Script(std::vector<ScriptedRandom::Draw> draws)
    {
        auto random = std::make_shared<ScriptedRandom>(std::move(draws));
        Random::SetSource(random);
        return random;
    }
    static void ExpectPoints(const NodeOrbdronePoints& points, const std::vector<glm::vec3>& expected,
                             const GameObject* facing, const char* what)
    {
        ASSERT_EQ(points.points.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const glm::vec3 offset = points.GetOffset(static_cast<int>(i));
            EXPECT_NEAR(offset.x, expected[i].x, 1e-5f) << what << " " << i;
            EXPECT_NEAR(offset.y, expected[i].y, 1e-5f) << what << " " << i;
            EXPECT_NEAR(offset.z, expected[i].z, 1e-5f) << what << " " << i;
            EXPECT_EQ(points.GetLookAtDirection(static_cast<int>(i)), facing) << what << " " << i;
        }
    }

    std::vector<std::shared_ptr<VexilWarrior>> units;
};

// What is tested: the hover points of a warrior of the content set (three children: left, right, back).
// Actions: the points are prepared again under a scripted generator.
// End state: the children shuffled as drawn, then three layers of copies of entries 0, 1 and 2, each raised 0.3.
TEST_F(DronePointsTest, AUnitsPointsAreItsChildrenShuffledThenRaisedCopiesOfTheFirstEntries)
{
    auto entity = SpawnEntity<VexilWarrior>("Vexil Warrior");
    units.push_back(entity);
    NodeVexilWarrior* unit = entity->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    unit->GetGameObject()->GetTransform().SetPosition({3.0f, 0.0f, 2.0f});
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit->GetGameObject());
    GameObject* holder = unit->GetGameObject()->FindChild("OrbdronePoints");
    ASSERT_NE(holder, nullptr);
    auto* points = holder->GetComponent<NodeOrbdronePoints>();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->points.size(), 12u) << "prepared with the unit";

    // Index 0 swaps with 2, index 1 stays, index 2 stays: left, right, back become back, right, left.
    const auto random = Script({ScriptedRandom::Int(0, 3, 2), ScriptedRandom::Int(1, 3, 1), ScriptedRandom::Int(2, 3, 2)});
    points->Prepare();
    EXPECT_TRUE(random->Done()) << random->Report();
    const glm::vec3 right(0.7f, 0.4f, 0.2f), back(0.0f, 0.6f, -0.6f), left(-0.7f, 0.4f, 0.2f);
    const glm::vec3 up(0.0f, 0.3f, 0.0f);
    ExpectPoints(*points,
                 {back, right, left, back + up, back + up, back + up, right + up, right + up, right + up, left + up,
                  left + up, left + up},
                 holder, "three children");
    for (int outside : {-1, 12}) {
        EXPECT_EQ(points->GetOffset(outside), glm::vec3(0.0f)) << outside;
        EXPECT_EQ(points->GetLookAtDirection(outside), holder) << outside;
    }
    // The unit answers its drones from them.
    EXPECT_EQ(unit->GetContainer(), holder);
    for (int index : {-1, 0, 4, 11, 12}) {
        EXPECT_EQ(unit->GetOffset(index), points->GetOffset(index)) << index;
        EXPECT_EQ(unit->GetLookAtTarget(index), points->GetLookAtDirection(index)) << index;
    }
}

TEST_F(DronePointsTest, OneChildGivesAColumnAndNoChildGivesNoPoint)
{
    // Offsets are in world axes, from the holder to each child.
    GameObject* holder = scene->CreateGameObject("Holder");
    holder->GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
    GameObject* child = holder->CreateChild("Above");
    child->GetTransform().SetPosition({2.5f, 1.0f, 3.0f});
    auto* column = holder->AddComponent<NodeOrbdronePoints>();
    const auto random = Script({ScriptedRandom::Int(0, 1, 0)});
    column->Prepare();
    EXPECT_TRUE(random->Done()) << random->Report();
    ExpectPoints(*column, {{0.5f, 1.0f, 0.0f}, {0.5f, 1.3f, 0.0f}, {0.5f, 1.6f, 0.0f}, {0.5f, 1.9f, 0.0f}}, holder,
                 "one child");

    // Without children: no point, no draw, the zero offset and the holder itself for every index.
    GameObject* bare = scene->CreateGameObject("Bare");
    auto* none = bare->AddComponent<NodeOrbdronePoints>();
    const auto silent = Script({});
    none->Prepare();
    EXPECT_TRUE(silent->Done()) << silent->Report();
    EXPECT_TRUE(none->points.empty());
    for (int index : {-1, 0, 1, 3}) {
        EXPECT_EQ(none->GetOffset(index), glm::vec3(0.0f)) << index;
        EXPECT_EQ(none->GetLookAtDirection(index), bare) << index;
    }

    // Preparing again starts from the children anew.
    bare->CreateChild("Late")->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    Script({ScriptedRandom::Int(0, 1, 0)});
    none->Prepare();
    EXPECT_EQ(none->points.size(), 4u);
    column->Prepare();
    EXPECT_EQ(column->points.size(), 4u) << "not appended to the earlier list";
}

} // namespace
} // namespace EntityTests
