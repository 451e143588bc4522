#include "WorldHudFixture.h"

#include "entities/NodeVexilWarrior.h"
#include "grid/GridBorderLine3.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDLinesTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WorldHudTests {
namespace {

using Cindral::Dungeon::Grids::GridBorderLine3;

class HudLinesTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        InitializeHud();
        lines = node->GetHud<UI::HUDLine>();
        outlines = node->GetHud<UI::HUDLines>();
        ASSERT_TRUE(lines && outlines);
    }

    // The four sides of each cell of a row of `count` cells from (x, z).
    std::vector<GridBorderLine3> Sides(int x, int z, int count) const
    {
        std::vector<GridBorderLine3> pieces;
        for (int i = 0; i < count; ++i) {
            for (auto side : {GridBorderLine3::POSITION::LEFT, GridBorderLine3::POSITION::TOP, GridBorderLine3::POSITION::RIGHT,
                              GridBorderLine3::POSITION::BOTTOM}) {
                pieces.emplace_back(Cell(x + i, z), side, 0.02f);
            }
        }
        return pieces;
    }
    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    std::shared_ptr<Engine::Material> Named(const char* name) { return app->Render().Content().LoadMaterial(name); }

    UI::HUDLine* lines = nullptr;
    UI::HUDLines* outlines = nullptr;
};

// What is tested: a named line's segment colours and its creation material.
// Actions: per row, show a line of the row's points in one colour; then show a known id again
//   with another material, and an id made without material with one.
// Expected: one colour per segment (n - 1 for n points), each the colour; a line keeps the
//   material it was made with, and one made without keeps the line renderer's default.
TEST_F(HudLinesTest, ANamedLineHasOneColourPerSegmentAndKeepsItsCreationMaterial)
{
    const Engine::Color amber{1.0f, 0.7f, 0.1f, 1.0f};
    const struct {
        const char* id;
        std::vector<glm::vec3> points;
    } rows[] = {
        {"Two", {{16, 0, 26}, {18, 0, 26}}},
        {"Four", {{16, 0, 26}, {18, 0, 26}, {18, 0, 28}, {20, 0, 28}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        lines->ShowLine(row.id, row.points, amber, 4.0f, "HUD/PathLine", glm::vec3(0.0f));
        const auto& colours = UI::HUDLine::GetSegmentColors(row.id);
        ASSERT_EQ(colours.size(), row.points.size() - 1);
        for (const Engine::Color& colour : colours) EXPECT_EQ(colour, amber);
        ASSERT_NE(UI::HUDLine::GetLine(row.id), nullptr);
        EXPECT_EQ(UI::HUDLine::GetLine(row.id)->Positions(), row.points);
    }

    const auto path = Named("HUD/PathLine");
    lines->ShowLine("Two", {{16, 0, 26}, {17, 0, 26}}, amber, 4.0f, "HUD/AimLine", glm::vec3(0.0f));
    EXPECT_EQ(UI::HUDLine::GetLine("Two")->SharedMaterial(), path) << "the material argument of a known id is ignored";
    lines->ShowLine("Bare", {{16, 0, 26}, {17, 0, 26}}, amber, 4.0f, "", glm::vec3(0.0f));
    const auto bare = UI::HUDLine::GetLine("Bare")->SharedMaterial();
    lines->ShowLine("Bare", {{16, 0, 26}, {17, 0, 26}}, amber, 4.0f, "HUD/AimLine", glm::vec3(0.0f));
    EXPECT_EQ(UI::HUDLine::GetLine("Bare")->SharedMaterial(), bare) << "made without, it keeps the default";
}

// What is tested: the line that follows a walking unit.
// Actions: a path of three points followed by the warrior; hide an id never drawn; the warrior
//   steps to within 0.05 of the second point, then of the last.
// Expected: the unknown hide changes nothing; the passed point falls off the start; with two
//   close points left the line hides instead of shortening.
TEST_F(HudLinesTest, TheFollowedLineLosesEachPassedPointAndHidesAtItsEnd)
{
    auto* warrior = Only<Cindral::Dungeon::Entities::NodeVexilWarrior>();
    ASSERT_NE(warrior, nullptr);
    const auto stepTo = [&](glm::vec3 at) {
        warrior->GetGameObject()->GetTransform().SetPosition(at);
        warrior->SetPosition(at);
        app->Tick();
    };
    stepTo({20.5f, 0, 30.5f});
    const std::vector<glm::vec3> walk = {{20.5f, 0, 30.5f}, {22.5f, 0, 30.5f}, {24.5f, 0, 30.5f}};
    lines->ShowLine("Path", walk, Engine::Color{1, 1, 1, 1}, 4.0f, "", glm::vec3(0.0f));
    lines->TrackLine("Path", warrior);
    Engine::LineRenderer* line = UI::HUDLine::GetLine("Path");
    ASSERT_NE(line, nullptr);

    lines->HideLine("Never");
    stepTo({21.5f, 0, 30.5f});
    ASSERT_EQ(line->Positions().size(), 3u) << "an unknown hide leaves the following on";
    stepTo({22.46f, 0, 30.5f});
    EXPECT_EQ(line->Positions().size(), 2u) << "the passed point falls off";
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());
    stepTo({24.46f, 0, 30.5f});
    EXPECT_EQ(line->Positions().size(), 2u) << "two close points: not shortened";
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf()) << "but hidden";
}

// What is tested: outline containers and their merge.
// Actions: initialise; draw 12 pieces into "B"; a frame; another frame; hide "B"; draw again
//   and let two frames run; draw "B" once more without hiding.
// Expected: "LineContainer B" and "LineContainer A" exist hidden; the drawing shows 12 pieces;
//   the frame after, one mesh on the container with every piece's strip (4 vertices each) in
//   the drawing's material, and no children the frame after that; the hide drops that mesh and
//   deactivates it; the next drawing merges again; a drawing over a merged container adds its
//   pieces unmerged.
TEST_F(HudLinesTest, AnOutlineIsMergedIntoOneMeshAFrameAfterItIsDrawn)
{
    for (const char* id : {UI::HUDLines::BASE_MOVE_LINE, UI::HUDLines::BASE_MOVE_ALL_LINE}) {
        Engine::GameObject* container = UI::HUDLines::GetLineContainer(id);
        ASSERT_NE(container, nullptr) << id;
        EXPECT_EQ(container->Name(), std::string("LineContainer ") + id);
        EXPECT_FALSE(container->ActiveSelf()) << id;
    }
    Engine::GameObject* container = UI::HUDLines::GetLineContainer("B");
    UI::HUDLinesTest* merger = UI::HUDLines::GetLineMerger("B");
    ASSERT_NE(merger, nullptr);
    const auto pieces = Sides(4, 4, 3);
    const auto area = Named("HUD/AreaLine");

    outlines->ShowLine("B", pieces, Engine::Color{0.3f, 0.9f, 1.0f, 1.0f}, 4.0f, "HUD/AreaLine", glm::vec3(0.0f, 0.02f, 0.0f));
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(container->ChildCount(), pieces.size());
    EXPECT_EQ(merger->GetMerged(), nullptr);
    app->Tick();
    ASSERT_NE(merger->GetMerged(), nullptr) << "merged the frame after";
    EXPECT_EQ(merger->GetMerged()->SharedMesh()->VertexCount(), 4 * pieces.size());
    EXPECT_EQ(container->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), area);
    app->Tick();
    app->Tick();
    EXPECT_EQ(container->ChildCount(), 0u) << "the pieces are gone";

    outlines->HideLine("B");
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(merger->GetMerged(), nullptr);
    app->Tick();
    EXPECT_EQ(container->GetComponent<Engine::MeshFilter>(), nullptr) << "the merged mesh is dropped";

    outlines->ShowLine("B", Sides(4, 5, 1), Engine::Color{1, 1, 1, 1}, 4.0f, "HUD/AreaLine", glm::vec3(0.0f));
    app->Tick();
    ASSERT_NE(merger->GetMerged(), nullptr) << "the next drawing merges again";
    EXPECT_EQ(merger->GetMerged()->SharedMesh()->VertexCount(), 16u);
    app->Tick();
    app->Tick();
    outlines->ShowLine("B", Sides(4, 6, 1), Engine::Color{1, 1, 1, 1}, 4.0f, "HUD/AreaLine", glm::vec3(0.0f));
    app->Tick();
    app->Tick();
    EXPECT_EQ(container->ChildCount(), 4u) << "drawn over a merged container: kept as pieces";
    EXPECT_EQ(merger->GetMerged()->SharedMesh()->VertexCount(), 16u);
}

} // namespace
} // namespace WorldHudTests
