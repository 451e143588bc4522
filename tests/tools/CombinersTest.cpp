#include "ToolSceneFixture.h"

#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace ToolTests {
namespace {

// The combiners' test scene: a two-part model under a combiner at (3, 0, 2), an assembler at
// (-3, 0, 0) making a five-part head (base, body, cabeca, uniform, shirt; crates 24 vertices
// each), and one whose head has no base.
class CombinersTest : public ToolSceneFixture {
protected:
    CombinersTest()
    {
        scene = Load("TestCombiners");
        Frames(2);
    }
    std::vector<Engine::SkinnedMeshRenderer*> Renderers(const std::string& path)
    {
        return Object(scene, path)->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    }
    std::size_t CrateVertices()
    {
        return app.Render().Content().LoadModel("Demo/Crate")->VertexCount();
    }
    Engine::Scene* scene = nullptr;
};

// What is tested: the skinned combiner. Expected: one renderer on the object holding the
// vertices of both parts where they stood, the parts destroyed, the object back in place.
TEST_F(CombinersTest, TheCombinerMergesItsPartsIntoOneRendererInPlace)
{
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* combined = Object(scene, "Combined");
    const auto renderers = Renderers("Combined");
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->GetGameObject(), combined);
    EXPECT_EQ(combined->ChildCount(), 0u);
    EXPECT_EQ(combined->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 2.0f));
    const Engine::Mesh& mesh = *renderers[0]->sharedMesh;
    ASSERT_EQ(mesh.VertexCount(), 2 * CrateVertices());
    float top = -1.0f;
    for (const glm::vec3& v : mesh.Vertices()) top = std::max(top, v.y);
    EXPECT_FLOAT_EQ(top, 1.5f) << "the raised part keeps its place in the object";
}

// What is tested: the character assembler. Expected: the four parts in one renderer, body and
// head on the texture's left half, uniform and shirt on its right half; the head and its parts
// destroyed; the base's log line; the object back in place. Without a base nothing is combined,
// the head is destroyed and the base is reported invalid.
TEST_F(CombinersTest, TheAssemblerCombinesTheHeadsPartsOnTheTwoHalvesOfTheTexture)
{
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* assembled = Object(scene, "Assembled");
    const auto renderers = Renderers("Assembled");
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->GetGameObject(), assembled);
    EXPECT_EQ(assembled->ChildCount(), 0u);
    EXPECT_EQ(assembled->GetTransform().Position(), glm::vec3(-3.0f, 0.0f, 0.0f));
    const Engine::Mesh& mesh = *renderers[0]->sharedMesh;
    const std::size_t crate = CrateVertices();
    ASSERT_EQ(mesh.VertexCount(), 4 * crate);
    const auto& uv = mesh.Uv(0);
    ASSERT_EQ(uv.size(), mesh.VertexCount());
    for (std::size_t i = 0; i < uv.size(); ++i) {
        if (i < 2 * crate) EXPECT_LE(uv[i].x, 0.5f) << i;
        else EXPECT_GE(uv[i].x, 0.5f) << i;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"Base mesh successfully loaded with 2 bones."}), 1) << log.Text();

    EXPECT_TRUE(Renderers("Headless").empty());
    EXPECT_EQ(Object(scene, "Headless")->ChildCount(), 0u) << "the head without a base is destroyed";
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Base mesh is invalid."}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Headless", "'base'"}), 1) << log.Text();
}

} // namespace
} // namespace ToolTests
