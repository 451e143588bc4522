/*
 * Checks how the members of two layer enums become layer indices and bit masks. EngineConfig holds
 * the name for each member, and Engine3DLayer looks that name up in the layer table of the running
 * application. Both must therefore be ready before a lookup: the fixture initializes the names
 * before a test and resets them after it, because they are shared static state.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/rendering/Engine3DLayer.h"
#include "platform/core/Application.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Brasswick::Rendering {
namespace {

using ENV = EngineConfig::ENVIRONMENT;
using EL = EngineConfig::ENGINE_LAYERS;

class Engine3DLayerTest : public ::testing::Test {
protected:
    void SetUp() override { EngineConfig::Initialize(); }
    void TearDown() override { EngineConfig::Reset(); }

    int Named(const char* name) { return app.Physics().Layers().NameToLayer(name); }
    // The shift is done on an unsigned value, so index 31 is well defined too.
    static std::int32_t Bit(int index) { return static_cast<std::int32_t>(1u << index); }

    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(Engine3DLayerTest, MembersResolveToTheContentLayersOfTheirName)
{
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(ENV::Ground), Named("Ground"));
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(ENV::CameraWall), Named("CameraWall"));
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(EL::HUD), Named("HUD"));
    EXPECT_EQ(Engine3DLayer::GetLayerMask(ENV::Fade), Bit(Named("Fade")));

    const std::array<ENV, 1> one{ENV::Ground};
    EXPECT_EQ(Engine3DLayer::GetLayersMask(one), Bit(Named("Ground")));
    const std::array<ENV, 2> two{ENV::Ground, ENV::Hole};
    EXPECT_EQ(Engine3DLayer::GetLayersMask(two), Bit(Named("Ground")) | Bit(Named("Hole")));
    // An empty list does not give 0 but -5, which in two's complement is every bit set except bit
    // 2.
    EXPECT_EQ(Engine3DLayer::GetLayersMask(std::span<const ENV>{}), -5);
    EXPECT_EQ(Engine3DLayer::GetLayersMask(std::span<const EL>{}), -5);
}

TEST_F(Engine3DLayerTest, ObstacleMasksCountFromTheGivenHeightUp)
{
    const std::int32_t all = Bit(Named("Obstacle1")) | Bit(Named("Obstacle2")) | Bit(Named("Obstacle3")) |
                             Bit(Named("Obstacle4"));
    // The mask takes in the given obstacle layer and the higher ones: Obstacle3 gives the bits of
    // 3 and 4. Layers outside the obstacle series give 0.
    EXPECT_EQ(Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENV::Obstacle1), all);
    EXPECT_EQ(Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENV::Obstacle3),
              Bit(Named("Obstacle3")) | Bit(Named("Obstacle4")));
    EXPECT_EQ(Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENV::Obstacle4), Bit(Named("Obstacle4")));
    EXPECT_EQ(Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENV::Ground), 0);
    EXPECT_EQ(Engine3DLayer::GetLayersMaskSuperiorOrEqual(ENV::Fade), 0);

    EXPECT_TRUE(Engine3DLayer::LayerIsObstacle(Named("Obstacle2")));
    EXPECT_FALSE(Engine3DLayer::LayerIsObstacle(Named("Ground")));
    // The index of a missing layer must not pass for an obstacle.
    EXPECT_FALSE(Engine3DLayer::LayerIsObstacle(-1));
}

TEST(Engine3DLayerContentTest, AMissingLayerHasIndexMinusOneAndMaskBit31)
{
    TemporaryFolder content;
    std::filesystem::create_directories(content / "physics");
    // A layer's index is its place in the list, and the empty name still takes up a place, so
    // Ground is 3. CameraWall is left out.
    WriteText(content / "physics/layers.json", R"({"layers": ["Default", "", "IgnoreRaycast", "Ground"]})");
    Engine::Application app{content.Path()};
    EngineConfig::Initialize();
    LogCapture log;
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(ENV::CameraWall), -1);
    // A missing layer does not yield an empty mask. Its index -1 taken modulo 32 is 31, so bit 31
    // is set.
    EXPECT_EQ(Engine3DLayer::GetLayerMask(ENV::CameraWall), std::int32_t(0x80000000u));
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(ENV::Ground), 3);
    // There is no fixture here to clear the shared names for the next test.
    EngineConfig::Reset();
}

TEST_F(Engine3DLayerTest, ALookupBeforeTheViewIsSetUpLogsAndAnswersMissing)
{
    // SetUp has already filled the names, so they are cleared again to reach the state before
    // initialization.
    EngineConfig::Reset();
    LogCapture log;
    EXPECT_EQ(Engine3DLayer::GetLayerIndex(ENV::Ground), -1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"before the 3D view was set up"}), 1);
    // Asking for the name itself returns an empty string in that state, and initializing
    // afterwards restores the lookups.
    EXPECT_EQ(EngineConfig::GetEnvironment(ENV::Ground), "");
    EngineConfig::Initialize();
    EXPECT_EQ(EngineConfig::GetEnvironment(ENV::Ground), "Ground");
    EXPECT_EQ(EngineConfig::GetEngineLayer(EL::Obstacle2), "Obstacle2");
}

} // namespace
} // namespace Brasswick::Rendering
