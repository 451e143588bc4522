#include "WorldHudFixture.h"

#include "platform/render/LineRenderer.h"
#include "ui/hud/HUDCursor.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace WorldHudTests {
namespace {

class HudCursorTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        InitializeHud();
        cursor = scene->CreateGameObject("Cursor")->AddComponent<UI::HUDCursor>();
        cursor->Initialize();
    }

    // The line's points where they are drawn in the world.
    static std::vector<glm::vec3> World(const Engine::LineRenderer& line)
    {
        std::vector<glm::vec3> points;
        const glm::vec3 origin = line.GetGameObject()->GetTransform().Position();
        for (const glm::vec3& point : line.Positions()) points.push_back(origin + point);
        return points;
    }
    static bool Shown(const Engine::LineRenderer* line) { return line && line->GetGameObject()->ActiveInHierarchy(); }

    UI::HUDCursor* cursor = nullptr;
};

// What is tested: what the cursor draws for its flags and look-at point.
// Actions: per row, show the cursor on a cell with the row's tile flag, scale and look-at point.
// Expected: the tile only with the flag, a square of the scale on the cell; the mark a ring at
//   the cell plus the offset, with a pointer towards the look-at point (turned only about the
//   vertical) unless it looks straight down at its own cell; Hide takes both off.
TEST_F(HudCursorTest, TheTileShowsOnlyWhenAskedAndTheMarkPointsAtTheLookAt)
{
    const glm::vec3 cell(20.5f, 0.0f, 30.5f);
    const glm::vec3 offset(0.0f, 1.5f, 0.0f);
    const Engine::Color colour{0.3f, 0.9f, 0.8f, 1.0f};
    const struct {
        const char* what;
        bool tile;
        float scale;
        glm::vec3 lookAt;
        bool pointer;
    } rows[] = {
        {"a tiled cursor looking along +x", true, 2.0f, cell + glm::vec3(3.0f, 5.0f, 0.0f), true},
        {"no tile, looking at its own cell", false, 1.0f, cell, false},
        {"no tile, looking along -z", false, 1.0f, cell + glm::vec3(0.0f, 0.0f, -2.0f), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        cursor->Show(nullptr, row.tile, false, cell, offset, row.lookAt, row.scale, colour);
        ASSERT_TRUE(Shown(cursor->GetMark()));
        EXPECT_EQ(Shown(cursor->GetTile()), row.tile);
        if (row.tile) {
            const auto square = World(*cursor->GetTile());
            ASSERT_EQ(square.size(), 5u) << "a closed square";
            for (const glm::vec3& corner : square) {
                EXPECT_NEAR(std::abs(corner.x - cell.x), 0.5f * row.scale, 1e-4f);
                EXPECT_NEAR(std::abs(corner.z - cell.z), 0.5f * row.scale, 1e-4f);
            }
        }
        const auto mark = World(*cursor->GetMark());
        const glm::vec3 centre = cell + offset;
        ASSERT_EQ(mark.size(), row.pointer ? 14u : 13u);
        EXPECT_NEAR(glm::distance(mark.front(), centre), 0.3f, 1e-4f) << "a ring around the centre";
        if (row.pointer) {
            const glm::vec3 tip = mark.back() - centre;
            const glm::vec3 towards = glm::normalize(glm::vec3(row.lookAt.x - centre.x, 0.0f, row.lookAt.z - centre.z));
            EXPECT_NEAR(tip.y, 0.0f, 1e-4f) << "turned only about the vertical";
            EXPECT_NEAR(glm::dot(glm::normalize(tip), towards), 1.0f, 1e-4f);
        }
        EXPECT_EQ(cursor->GetMark()->startColor, colour);
    }
    cursor->Hide();
    EXPECT_FALSE(Shown(cursor->GetMark()));
    EXPECT_FALSE(Shown(cursor->GetTile()));
}

} // namespace
} // namespace WorldHudTests
