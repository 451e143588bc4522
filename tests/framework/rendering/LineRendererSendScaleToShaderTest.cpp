/*
 * Checks that LineRendererSendScaleToShader writes the object's world z scale into the renderer's
 * own material copies and lets go of them when it is destroyed.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/rendering/LineRendererSendScaleToShader.h"
#include "platform/core/Application.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brasswick::Rendering {
namespace {

TEST(LineRendererSendScaleToShaderTest, WritesTheWorldZScaleToItsCopiesAndFreesThem)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("World");
    Engine::GameObject* parent = scene->CreateGameObject("Parent");
    parent->GetTransform().SetLocalScale({1, 1, 2});
    Engine::GameObject* object = parent->CreateChild("Line");
    // World z is 2 * 3 = 6, while the local z is 3 and the world x is 5, so a wrong axis or space
    // shows in the result.
    object->GetTransform().SetLocalScale({5, 1, 3});
    auto* line = object->AddComponent<Engine::LineRenderer>();
    auto shared = std::make_shared<Engine::Material>("Brasswick/Line");
    line->SetSharedMaterials({shared});
    auto* feed = object->AddComponent<LineRendererSendScaleToShader>();
    feed->shaderPropertyName = "_LineScale";
    ASSERT_EQ(feed->materials.size(), 1u);
    // Held weakly so that the test does not keep the copy alive and expired() can show its
    // release.
    std::weak_ptr<Engine::Material> copy = feed->materials[0];
    EXPECT_NE(copy.lock(), shared) << "the renderer's own copy";

    app.Tick();
    EXPECT_FLOAT_EQ(copy.lock()->GetFloat("_LineScale"), 6.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_LineScale"), 0.0f) << "the shared material is left alone";

    // Destroys the component alone; the line renderer lives on with an emptied list.
    Engine::GameObject::DestroyImmediate(feed);
    EXPECT_TRUE(line->SharedMaterials().empty());
    EXPECT_TRUE(copy.expired());
}

} // namespace
} // namespace Brasswick::Rendering
