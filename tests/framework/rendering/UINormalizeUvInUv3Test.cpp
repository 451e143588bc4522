/*
 * Checks a mesh modifier that writes unit-square corner coordinates into the uv3 channel of UI
 * vertices. The first test calls the modifier directly on hand-built meshes; the second lets it
 * run as a component beside an image and reads the vertices back from the draw list of the last
 * frame. Both compare the coordinates in vertex order, because the corner a vertex gets depends on
 * when it first appears in the mesh.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/rendering/UINormalizeUvInUv3.h"
#include "platform/core/Application.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasswick::Rendering {
namespace {

// Joins the parts in order into one list, so the expected values can be written down without
// regard to how the mesh is split.
std::vector<glm::vec2> Uv3(const Engine::UIMesh& mesh)
{
    std::vector<glm::vec2> out;
    for (const auto& part : mesh.Parts()) {
        for (const auto& vertex : part.vertices) out.push_back(vertex.uv3);
    }
    return out;
}

TEST(UINormalizeUvInUv3Test, CornersGetTheirUnitCoordinatesAndLaterOnesZero)
{
    UINormalizeUvInUv3 modifier;
    // A quad as our triangle lists hold it: bottom-left, top-left, top-right, then
    // bottom-left, top-right, bottom-right.
    Engine::UIMesh quad;
    quad.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Engine::Color32{});
    modifier.ModifyMesh(quad);
    // Repeated vertices take the corner they got the first time: the fourth and fifth entries
    // repeat bottom-left and top-right. Bottom-right is the fourth distinct vertex, though sixth
    // in the list, and so gets (1, 0).
    const std::vector<glm::vec2> quadCorners{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    EXPECT_EQ(Uv3(quad), quadCorners);

    // Six distinct vertices: the fifth and sixth get (0, 0).
    Engine::UIMesh six;
    // The vertices differ in position alone, so position is what makes them distinct here.
    const auto at = [](float x, float y) { return Engine::UIMesh::Vertex{{x, y}, {0, 0}, {}}; };
    six.AddTriangle(nullptr, at(0, 0), at(0, 1), at(1, 1));
    six.AddTriangle(nullptr, at(1, 0), at(5, 5), at(6, 6));
    modifier.ModifyMesh(six);
    const std::vector<glm::vec2> sixCorners{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(Uv3(six), sixCorners);
}

TEST(UINormalizeUvInUv3Test, TheDrawnGraphicCarriesThem)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("UI");
    Engine::GameObject* canvas = scene->CreateGameObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = canvas->CreateChild("Panel");
    panel->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 50});
    panel->AddComponent<Engine::Image>();
    auto* modifier = panel->AddComponent<UINormalizeUvInUv3>();

    app.Tick();
    const Engine::DrawList::UiItem* item = app.Render().LastFrame().FindUi("UI/Canvas/Panel");
    ASSERT_NE(item, nullptr);
    // A single batch is required first, since the check below reads batch 0 and would miss
    // vertices held in another.
    ASSERT_EQ(item->batches.size(), 1u);
    std::vector<glm::vec2> drawn;
    for (const auto& vertex : item->batches[0].vertices) drawn.push_back(vertex.uv3);
    const std::vector<glm::vec2> corners{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    EXPECT_EQ(drawn, corners);

    // Switching the modifier off must make the panel's geometry anew: if the old vertices were
    // kept, they would still carry the corners. The item is looked up again because the pointer
    // belonged to the earlier frame.
    modifier->SetEnabled(false);
    app.Tick();
    item = app.Render().LastFrame().FindUi("UI/Canvas/Panel");
    ASSERT_NE(item, nullptr);
    for (const auto& vertex : item->batches[0].vertices) EXPECT_EQ(vertex.uv3, glm::vec2(0.0f));
}

} // namespace
} // namespace Brasswick::Rendering
