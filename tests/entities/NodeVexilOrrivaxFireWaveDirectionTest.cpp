#include "support/LogCapture.h"
#include "support/ScannedGrid.h"

#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "grid/GridNode.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cindral::Dungeon::Entities::NodeVexilOrrivaxFireWaveDirection;
using Brasswick::Engine::GameObject;
using DIRECTION = NodeVexilOrrivaxFireWaveDirection::DIRECTION;
using Cells = std::vector<std::pair<glm::ivec2, glm::ivec2>>;

// A lane marker over a flat 8 x 8 test grid, cell (x, z) centred at (x + 0.5, 0, z + 0.5).
class NodeVexilOrrivaxFireWaveDirectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        scene = app->Scenes().CreateScene("Lanes");
        app->Scenes().SetActiveScene(scene);
    }

    // A marker whose lane starts sit over the cells given (none: the field is left unset).
    NodeVexilOrrivaxFireWaveDirection* Marker(std::optional<glm::ivec2> tile1, std::optional<glm::ivec2> tile2, float limit)
    {
        GameObject* object = scene->CreateGameObject("Lane");
        auto* marker = object->AddComponent<NodeVexilOrrivaxFireWaveDirection>();
        const auto start = [&](const char* name, std::optional<glm::ivec2> cell) -> GameObject* {
            if (!cell) return nullptr;
            GameObject* child = object->CreateChild(name);
            child->GetTransform().SetPosition({cell->x + 0.5f, 0.0f, cell->y + 0.5f});
            return child;
        };
        marker->tile1 = start("Tile1", tile1);
        marker->tile2 = start("Tile2", tile2);
        marker->positionLimit = limit;
        return marker;
    }
    static Cells Read(const std::vector<NodeVexilOrrivaxFireWaveDirection::CellPair>& pairs)
    {
        Cells cells;
        for (const auto& [one, two] : pairs) cells.push_back({{one->x, one->z}, {two->x, two->z}});
        return cells;
    }

    LogCapture log;
    ScannedGrid floor{8, 8};
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
};

// Each direction steps both lanes together from their start cells, one neighbour a time, and
// stops before a step where either next cell is off the grid or the next lane-1 cell lies below
// the limit on z.
TEST_F(NodeVexilOrrivaxFireWaveDirectionTest, BothLanesStepTogetherUntilACellIsMissingOrTheLimitIsPassed)
{
    const struct {
        const char* name;
        glm::ivec2 tile1, tile2;
        float limit;
        DIRECTION direction;
        Cells expected;
    } cases[] = {
        {"+Z to the edge", {2, 5}, {3, 5}, 0.0f, DIRECTION::Z, {{{2, 5}, {3, 5}}, {{2, 6}, {3, 6}}, {{2, 7}, {3, 7}}}},
        {"-Z to the limit", {2, 3}, {3, 3}, 1.0f, DIRECTION::MINUS_Z,
         {{{2, 3}, {3, 3}}, {{2, 2}, {3, 2}}, {{2, 1}, {3, 1}}}},
        {"-Z to the edge", {2, 1}, {3, 1}, -10.0f, DIRECTION::MINUS_Z, {{{2, 1}, {3, 1}}, {{2, 0}, {3, 0}}}},
        {"+X until lane 2 runs off", {4, 2}, {6, 2}, 0.0f, DIRECTION::X, {{{4, 2}, {6, 2}}, {{5, 2}, {7, 2}}}},
        {"-X to the edge", {1, 4}, {1, 5}, 0.0f, DIRECTION::MINUS_X, {{{1, 4}, {1, 5}}, {{0, 4}, {0, 5}}}},
        {"a start below the limit still burns", {2, 0}, {3, 0}, 5.0f, DIRECTION::X, {{{2, 0}, {3, 0}}}},
        {"only lane 1's z meets the limit", {2, 5}, {3, 1}, 2.0f, DIRECTION::MINUS_Z, {{{2, 5}, {3, 1}}, {{2, 4}, {3, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* marker = Marker(c.tile1, c.tile2, c.limit);
        EXPECT_EQ(Read(marker->GetLaneCells(*floor.grid, c.direction)), c.expected);
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 0) << log.Text();
}

// The four directions in the order the boss's waves run them: +Z, -Z, +X, -X.
TEST_F(NodeVexilOrrivaxFireWaveDirectionTest, TheDirectionsRunZMinusZXMinusX)
{
    const glm::ivec2 steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NodeVexilOrrivaxFireWaveDirection::Step(static_cast<DIRECTION>(i)), steps[i]) << i;
}

// A lane without one of its start cells burns nothing and says which field is missing.
TEST_F(NodeVexilOrrivaxFireWaveDirectionTest, ALaneWithoutAStartIsSkippedWithAWarning)
{
    const auto* marker = Marker(glm::ivec2(2, 2), std::nullopt, 0.0f);
    EXPECT_TRUE(marker->GetLaneCells(*floor.grid, DIRECTION::Z).empty());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Lanes:Lane", "tile2"}), 1) << log.Text();
}

} // namespace
