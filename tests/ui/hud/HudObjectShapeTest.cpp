#include "WorldHudFixture.h"

#include "grid/IShapeRenderer.h"
#include "grid/ShapeDataCircle.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "ui/hud/HUDTextInfo.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace WorldHudTests {
namespace {

constexpr const char* kMarker = "HUD/TextInfo";
constexpr const char* kOtherMarker = "HUD/RadiusNode";
constexpr const char* kCircle = "Shapes/AreaCircle";

class HudObjectShapeTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        // Off the origin, so local and world positions differ.
        view->dynamicObjects->GetTransform().SetPosition({1, 0, 2});
        InitializeHud();
    }

    // The widest vertex distance of the shape's mesh from its centre.
    static float Extent(Cindral::Shapes::IShapeRenderer& shape)
    {
        float widest = 0.0f;
        for (const glm::vec3& vertex : shape.GetMeshFilter()->SharedMesh()->Vertices()) {
            widest = std::max(widest, glm::length(glm::vec3(vertex.x, 0.0f, vertex.z)));
        }
        return widest;
    }
};

// What is tested: a named object is made once per id under the dynamic objects and placed in
// their space. Actions: show "Blocked" from a template at a position looking at another point,
// then again with another template at a point it looks at itself. Expected: one object under
// the dynamic objects, the first template's, at the local positions and scales given; turned
// the first time, the turn kept the second.
TEST_F(HudObjectShapeTest, AnObjectIsMadeOncePerIdAndPlacedLocally)
{
    objects->Show("Blocked", kMarker, {3, 0, 3}, {3, 0, 8}, {2, 2, 2});
    Engine::GameObject* object = UI::HUDObject::Get("Blocked");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform().Parent(), &view->dynamicObjects->GetTransform());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(3, 0, 3));
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    const glm::quat turned = object->GetTransform().Rotation();
    EXPECT_NE(turned, glm::quat(1, 0, 0, 0)) << "turned to the look-at point";
    const std::size_t children = view->dynamicObjects->ChildCount();

    objects->Show("Blocked", kOtherMarker, {5, 0, 5}, {5, 0, 5}, {1, 1, 1});
    EXPECT_EQ(UI::HUDObject::Get("Blocked"), object);
    EXPECT_NE(object->GetComponent<UI::HUDTextInfo>(), nullptr) << "the template is ignored for a known id";
    EXPECT_EQ(view->dynamicObjects->ChildCount(), children);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(5, 0, 5));
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(object->GetTransform().Rotation(), turned) << "at its look-at point it keeps its turn";
}

// What is tested: hiding named objects, and bad ids. Actions: show two ids, hide one, then
// all; hide and get an id never shown; show a new id without template. Expected: each hide
// switches off; the unknown id gives nothing; the empty template one warning, no entry.
TEST_F(HudObjectShapeTest, HideSwitchesObjectsOffAndUnknownIdsDoNothing)
{
    objects->Show("A", kMarker, {0, 0, 0}, {0, 0, 1}, {1, 1, 1});
    objects->Show("B", kMarker, {1, 0, 0}, {1, 0, 1}, {1, 1, 1});
    objects->Hide("A");
    EXPECT_FALSE(UI::HUDObject::Get("A")->ActiveSelf());
    EXPECT_TRUE(UI::HUDObject::Get("B")->ActiveSelf());
    objects->Hide();
    EXPECT_FALSE(UI::HUDObject::Get("B")->ActiveSelf());

    objects->Hide("Never");
    EXPECT_EQ(UI::HUDObject::Get("Never"), nullptr);
    log.entries.clear();
    objects->Show("Bare", "", {0, 0, 0}, {0, 0, 1}, {1, 1, 1});
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Bare", "no template"}), 1);
    EXPECT_FALSE(UI::HUDObject::objects.count("Bare"));
}

// What is tested: a named shape is built from its data once, rebuilt only when forced, shown
// by its mesh renderer and hidden by it. Actions: show "Area" with a range-1 disc, again with a
// range-3 disc unforced, then forced; hide it. Expected: the first disc kept until forced; the
// mesh renderer enabled by each show and disabled by the hide; the shape at the world position.
TEST_F(HudObjectShapeTest, AShapeIsRebuiltOnlyWhenForced)
{
    const Cindral::Shapes::ShapeDataCircle small({0, 0, 0}, 1.0f, 12);
    const Cindral::Shapes::ShapeDataCircle large({0, 0, 0}, 3.0f, 12);
    shapes->Show("Area", kCircle, small, {4, 0, 4}, {4, 0, 4}, false);
    Cindral::Shapes::IShapeRenderer* shape = UI::HUDShape::Get("Area");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetGameObject()->GetTransform().Parent(), &view->dynamicObjects->GetTransform());
    EXPECT_EQ(shape->GetGameObject()->GetTransform().Position(), glm::vec3(4, 0, 4));
    EXPECT_TRUE(shape->GetMeshRenderer()->Enabled());
    EXPECT_NEAR(Extent(*shape), 1.0f, 0.05f);

    shapes->Show("Area", kCircle, large, {4, 0, 4}, {4, 0, 4}, false);
    EXPECT_EQ(UI::HUDShape::Get("Area"), shape);
    EXPECT_NEAR(Extent(*shape), 1.0f, 0.05f) << "a known id keeps its shape unless forced";
    shapes->Show("Area", kCircle, large, {4, 0, 4}, {4, 0, 4}, true);
    EXPECT_NEAR(Extent(*shape), 3.0f, 0.05f);

    shapes->Hide("Area");
    EXPECT_FALSE(shape->GetMeshRenderer()->Enabled());
    shapes->Show("Area", kCircle, large, {4, 0, 4}, {4, 0, 4}, false);
    EXPECT_TRUE(shape->GetMeshRenderer()->Enabled());
    shapes->Hide();
    EXPECT_FALSE(shape->GetMeshRenderer()->Enabled());
}

// What is tested: a shape given a parent. Actions: show it at a world point with a moved parent.
// Expected: under the parent, still at that world point.
TEST_F(HudObjectShapeTest, WithAParentTheShapeMovesUnderItKeepingItsWorldPosition)
{
    Engine::GameObject* parent = scene->CreateGameObject("Unit");
    parent->GetTransform().SetPosition({10, 0, 10});
    const Cindral::Shapes::ShapeDataCircle disc({0, 0, 0}, 2.0f, 12);
    shapes->Show("Aura", kCircle, disc, {12, 0, 11}, {12, 0, 15}, false, parent);
    Cindral::Shapes::IShapeRenderer* shape = UI::HUDShape::Get("Aura");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetGameObject()->GetTransform().Parent(), &parent->GetTransform());
    const glm::vec3 at = shape->GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(glm::length(at - glm::vec3(12, 0, 11)), 0.0f, 1e-4f);
}

// What is tested: bad shape ids. Actions: a new id without template; a new id whose template has
// no shape renderer. Expected: one warning each, naming the id, no entry; the copy destroyed.
TEST_F(HudObjectShapeTest, AShapeWithoutTemplateOrRendererWarnsAndRegistersNothing)
{
    const Cindral::Shapes::ShapeDataCircle disc({0, 0, 0}, 2.0f, 12);
    const std::size_t children = view->dynamicObjects->ChildCount();
    for (const char* prefab : {"", kMarker}) {
        log.entries.clear();
        shapes->Show("Broken", prefab, disc, {0, 0, 0}, {0, 0, 1}, false);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << prefab;
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Broken"}), 1) << prefab;
        EXPECT_FALSE(UI::HUDShape::shapes.count("Broken"));
    }
    app->Tick();
    EXPECT_EQ(view->dynamicObjects->ChildCount(), children);
}

// What is tested: the registries outlive nothing of their element. Actions: show an object and
// a shape, destroy both elements. Expected: both registries empty; the object and shape remain
// for their scene.
TEST_F(HudObjectShapeTest, DestroyingAnElementEmptiesItsRegistryAndKeepsTheObjects)
{
    objects->Show("Kept", kMarker, {0, 0, 0}, {0, 0, 1}, {1, 1, 1});
    const Cindral::Shapes::ShapeDataCircle disc({0, 0, 0}, 2.0f, 12);
    shapes->Show("KeptShape", kCircle, disc, {0, 0, 0}, {0, 0, 0}, false);
    const Engine::ObjectRef<Engine::GameObject> object = UI::HUDObject::Get("Kept");
    const Engine::ObjectRef<Engine::GameObject> shape = UI::HUDShape::Get("KeptShape")->GetGameObject();
    Engine::GameObject::DestroyImmediate(objects->GetGameObject());
    Engine::GameObject::DestroyImmediate(shapes->GetGameObject());
    EXPECT_TRUE(UI::HUDObject::objects.empty());
    EXPECT_TRUE(UI::HUDShape::shapes.empty());
    EXPECT_TRUE(object && shape);
}

} // namespace
} // namespace WorldHudTests
