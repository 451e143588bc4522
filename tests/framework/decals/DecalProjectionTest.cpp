/*
 * Exercises the cone and pattern decal projections from their property setters through to the
 * drawn frame. A projection holds shared values and builds materials from them on demand, while a
 * Decal component keeps its own list of overrides and passes them on through a property block.
 * Setters mark the projection as changed, and a tick brings marked values to the material and
 * clears the mark. Overrides are addressed by index, so the order of a projection's list matters
 * to the decals and to UnlitConeObject. Most tests share a scene with a camera; the missing shader
 * test builds its own application on a temporary content folder.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/FrameworkTypes.h"
#include "framework/rendering/decals/UnlitCone.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "framework/rendering/decals/UnlitEmissivePattern.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
namespace {

using namespace Engine;

// Returned as the base type so that both factories fit the same std::function in the case tables;
// tests cast back where they need the concrete members. The projection is enabled first, so its
// materials and properties can be asked for at once.
std::shared_ptr<DecalProjection> MakeCone()
{
    auto cone = std::make_shared<UnlitCone>();
    cone->Enable();
    return cone;
}

std::shared_ptr<DecalProjection> MakePattern()
{
    auto pattern = std::make_shared<UnlitEmissivePattern>();
    pattern->Enable();
    return pattern;
}

// Holds an application on the real content and a scene whose main camera looks down at the origin
// from a height of 10, so that decals placed without a position are in view.
class DecalProjectionTest : public ::testing::Test {
protected:
    DecalProjectionTest()
    {
        FrameworkTypes::RegisterComponents(app.Components());
        scene = app.Scenes().CreateScene("Decals");
        GameObject* eye = scene->CreateGameObject("Main Camera");
        eye->GetTransform().SetPosition({0, 10, 0});
        // The small z offset keeps the view direction from being exactly vertical, where it would
        // be parallel to the world's up axis and leave the camera's roll undefined.
        eye->GetTransform().LookAt({0, 0, 0.01f});
        eye->AddComponent<Camera>()->isMain = true;
    }

    // Adds a decal with the given projection to the scene. The projection is shared, not cloned,
    // so two decals placed with the same pointer use the same materials.
    Decal* Place(const std::string& name, std::shared_ptr<DecalProjection> projection)
    {
        GameObject* object = scene->CreateGameObject(name);
        // The object stays inactive while the decal is added, so the projection is already set
        // when the decal first becomes active.
        object->SetActive(false);
        auto* decal = object->AddComponent<Decal>();
        decal->projection = std::move(projection);
        object->SetActive(true);
        return decal;
    }

    Application app{SceneTests::ContentDir()};
    Scene* scene = nullptr;
};

TEST_F(DecalProjectionTest, EachProjectionMakesOneForwardMaterialAndRebuildsItWhenGone)
{
    struct Case {
        const char* shader;
        std::function<std::shared_ptr<DecalProjection>()> make;
        // The material list is a member of each concrete projection, so each case brings its own
        // cast to reach it and damage it from outside.
        std::function<DecalProjection::MaterialList&(DecalProjection&)> list;
    };
    const Case cases[] = {
        {"Brasswick/Decal/Unlit/Cone", MakeCone,
         [](DecalProjection& p) -> DecalProjection::MaterialList& { return static_cast<UnlitCone&>(p).forwardMaterials; }},
        {"Brasswick/Decal/Unlit/EmissivePattern", MakePattern,
         [](DecalProjection& p) -> DecalProjection::MaterialList& {
             return static_cast<UnlitEmissivePattern&>(p).forwardMaterials;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        auto projection = c.make();
        const auto& forward = projection->ForwardMaterials();
        ASSERT_EQ(forward.size(), 1u);
        const auto first = forward[0];
        EXPECT_EQ(first->Shader(), c.shader);
        // A second request must hand back the same material, since a new one per call would lose
        // the identity that decals share.
        EXPECT_EQ(projection->ForwardMaterials()[0], first);
        EXPECT_EQ(first->GetColor("_Color"), (Color{1, 1, 1, 1}));
        EXPECT_EQ(first->GetVector("_TilingOffset"), glm::vec4(1, 1, 0, 0));

        // Three kinds of damage follow: an empty entry, an empty list and a list that is too long.
        // ForwardMaterials has to repair each one when it is next called.
        c.list(*projection)[0].reset();  // its material is gone
        ASSERT_EQ(projection->ForwardMaterials().size(), 1u);
        EXPECT_NE(projection->ForwardMaterials()[0], nullptr);
        c.list(*projection).clear();  // the array is missing
        EXPECT_EQ(projection->ForwardMaterials().size(), 1u);
        // The call above has already refilled the list with one material, so this push makes it
        // two and the next call must bring it back to one.
        c.list(*projection).push_back(Material::Create(c.shader));  // of the wrong length
        EXPECT_EQ(projection->ForwardMaterials().size(), 1u);
        EXPECT_EQ(projection->InstanceLimit(), 500);
    }

    auto cone = MakeCone();
    EXPECT_EQ(cone->ForwardMaterials()[0]->GetFloat("_ConeAngle"), 90.0f);
    EXPECT_TRUE(cone->DeferredOpaqueMaterials().empty());
    auto pattern = MakePattern();
    // The pattern uses one material for the forward and both deferred lists, whereas the cone
    // offers nothing for deferred opaque.
    EXPECT_EQ(pattern->DeferredOpaqueMaterials()[0], pattern->ForwardMaterials()[0]);
    EXPECT_EQ(pattern->DeferredTransparentMaterials()[0], pattern->ForwardMaterials()[0]);
    pattern->DestroyMaterials();
    EXPECT_TRUE(static_cast<UnlitEmissivePattern&>(*pattern).forwardMaterials.empty());
}

TEST_F(DecalProjectionTest, OverrideListsHoldExactlyTheNamedEntries)
{
    struct Case {
        const char* projection;
        std::function<std::shared_ptr<DecalProjection>()> make;
        std::vector<std::string> names;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"UnlitCone", MakeCone, {"Albedo", "ConeAngle"}, {"_Color", "_ConeAngle"}},
        {"UnlitEmissivePattern",
         MakePattern,
         {"Albedo", "Emission", "Scroll", "Noise Tiling", "Random Value"},
         {"_Color", "_EmissionColor", "_Scroll", "_NoiseTiling", "_RandomValue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        auto projection = c.make();
        // Starting sizes of 0 and 1 are shorter than either list and 7 is longer than both, so
        // UpdateProperties has to grow and to shrink the caller's vector. With 7 entries the cone
        // must cut it to 2 and the pattern to 5.
        for (std::size_t start : {0u, 1u, 7u}) {
            std::vector<DecalProperty> overrides(start);
            projection->UpdateProperties(overrides);
            ASSERT_EQ(overrides.size(), c.names.size());
            for (std::size_t i = 0; i < overrides.size(); ++i) {
                EXPECT_EQ(overrides[i].name, c.names[i]);
                EXPECT_EQ(overrides[i].id, c.ids[i]);
            }
        }
    }

    auto cone = MakeCone();
    static_cast<UnlitCone&>(*cone).coneAngle->SetConeAngle(35.0f);
    std::vector<DecalProperty> overrides;
    cone->UpdateProperties(overrides);
    // Index 1 is the cone angle. The entry takes the projection's current value, 35, but stays
    // disabled, so a decal does not override the angle until something enables it.
    EXPECT_EQ(overrides[1].value, 35.0f);
    EXPECT_EQ(overrides[1].kind, DecalProperty::Kind::Float);
    EXPECT_FALSE(overrides[1].enabled);
    auto pattern = MakePattern();
    // The vector still holds the cone's two entries here and is rebuilt as the pattern's five.
    // Index 4 is the random value, which comes enabled, unlike the cone angle.
    pattern->UpdateProperties(overrides);
    EXPECT_TRUE(overrides[4].enabled);
}

// Each case stores the value already held, which must leave the mark clear, and then a different
// one, which must set it. The order matters, because the changed value stays in the projection
// afterwards.
TEST_F(DecalProjectionTest, StoringTheHeldValueMarksNothing)
{
    auto cone = std::static_pointer_cast<UnlitCone>(MakeCone());
    auto pattern = std::static_pointer_cast<UnlitEmissivePattern>(MakePattern());
    const auto noise = std::make_shared<Texture>("Noise", 2, 2);
    // Gives the pattern a known texture, so that the noise case has a held value to store again.
    pattern->pattern->SetNoise(noise);
    struct Case {
        const char* what;
        DecalProjection* projection;
        std::function<void()> same;
        std::function<void()> changed;
    };
    // The changed noise has the same name and size as the held one but is another object, so
    // textures are compared by identity and not by content. The random value is read back first,
    // as it has no fixed starting value.
    const Case cases[] = {
        {"cone angle", cone.get(), [&] { cone->coneAngle->SetConeAngle(90.0f); },
         [&] { cone->coneAngle->SetConeAngle(45.0f); }},
        {"albedo colour", cone.get(), [&] { cone->albedo->SetColor({1, 1, 1, 1}); },
         [&] { cone->albedo->SetColor({1, 0, 0, 1}); }},
        {"scroll", pattern.get(), [&] { pattern->pattern->SetScroll(glm::vec4(0.0f)); },
         [&] { pattern->pattern->SetScroll({0, 1, 0, 0}); }},
        {"noise", pattern.get(), [&] { pattern->pattern->SetNoise(noise); },
         [&] { pattern->pattern->SetNoise(std::make_shared<Texture>("Noise", 2, 2)); }},
        {"noise tiling", pattern.get(), [&] { pattern->pattern->SetNoiseTiling({1, 1, 0, 0}); },
         [&] { pattern->pattern->SetNoiseTiling({2, 2, 0, 0}); }},
        {"random value", pattern.get(), [&] { pattern->pattern->SetRandomValue(pattern->pattern->GetRandomValue()); },
         [&] { pattern->pattern->SetRandomValue(pattern->pattern->GetRandomValue() + 0.5f); }},
        {"emission intensity", pattern.get(), [&] { pattern->emissive->SetIntensity(1.0f); },
         [&] { pattern->emissive->SetIntensity(2.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.projection->ClearMark();
        c.same();
        EXPECT_FALSE(c.projection->IsMarked());
        c.changed();
        EXPECT_TRUE(c.projection->IsMarked());
    }

    // A marked projection's values reach its material before the next frame is drawn.
    Place("Cone", cone);
    app.Tick();
    // The colour case cleared the mark left by the angle change, so the mark still standing after
    // the loop came from the colour alone. Both values must arrive all the same, 45 and red.
    EXPECT_EQ(cone->ForwardMaterials()[0]->GetFloat("_ConeAngle"), 45.0f);
    EXPECT_EQ(cone->ForwardMaterials()[0]->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(cone->IsMarked());
}

// The projection keeps one random value for its material, while each decal draws a fresh one
// whenever its properties are updated.
TEST_F(DecalProjectionTest, PatternDecalsGetTheirOwnRandomValueAtEveryUpdate)
{
    auto pattern = std::static_pointer_cast<UnlitEmissivePattern>(MakePattern());
    const float groupValue = pattern->pattern->GetRandomValue();
    EXPECT_GE(groupValue, 0.0f);
    EXPECT_LE(groupValue, 1.0f);
    Decal* a = Place("A", pattern);
    Decal* b = Place("B", pattern);
    app.Tick();
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(update);
        const float beforeA = a->properties[4].value;
        a->UpdateProperties();
        b->UpdateProperties();
        EXPECT_NE(a->properties[4].value, b->properties[4].value);
        EXPECT_NE(a->properties[4].value, beforeA);
        // The decal's value travels in its property block. Writing it to the shared material
        // instead would change every decal that uses the pattern, so the material must still hold
        // the group value.
        EXPECT_EQ(a->PropertyBlock().GetFloat("_RandomValue"), a->properties[4].value);
        EXPECT_EQ(pattern->ForwardMaterials()[0]->GetFloat("_RandomValue"), groupValue);
    }
}

TEST_F(DecalProjectionTest, ConeObjectsSetColourAngleAndSize)
{
    GameObject* cone = app.Scenes().Instantiate("Decals/UnlitCone");
    ASSERT_NE(cone, nullptr);
    auto* decal = cone->GetComponent<Decal>();
    auto* object = cone->GetComponent<UnlitConeObject>();
    ASSERT_NE(decal->projection, nullptr);
    EXPECT_NE(dynamic_cast<UnlitCone*>(decal->projection.get()), nullptr);
    // A second instance must refer to the same projection object, which is what lets instances
    // share materials.
    EXPECT_EQ(app.Scenes().Instantiate("Decals/UnlitCone")->GetComponent<Decal>()->projection, decal->projection);
    EXPECT_EQ(object->projection.Get(), decal);
    // "ConeAngle" is the second entry in the cone's list, hence index 1.
    EXPECT_EQ(object->coneAnglePropertyIndex, 1);

    object->SetAngle(30.0f);
    object->SetColor({0, 1, 0, 0.5f});
    EXPECT_EQ(decal->properties[1].value, 30.0f);
    EXPECT_EQ(decal->PropertyBlock().GetFloat("_ConeAngle"), 30.0f);
    EXPECT_EQ(decal->PropertyBlock().GetColor("_Color"), (Color{0, 1, 0, 0.5f}));

    cone->GetTransform().SetLocalScale({2, 3, 4});
    // Height changes only y, from (2, 3, 4) to (2, 0.5, 4). Length then sets x and z together and
    // leaves y alone, giving (6, 0.5, 6).
    object->SetHeight(0.5f);
    EXPECT_EQ(cone->GetTransform().LocalScale(), glm::vec3(2, 0.5f, 4));
    object->SetLength(6.0f);
    EXPECT_EQ(cone->GetTransform().LocalScale(), glm::vec3(6, 0.5f, 6));

    app.Tick();
    // Draw items are looked up by scene name and object name, joined with a slash.
    const DrawList::Item* item = app.Render().LastFrame().FindItem(cone->GetScene()->Name() + "/UnlitCone");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shader, "Brasswick/Decal/Unlit/Cone");
    EXPECT_EQ(item->color, (Color{0, 1, 0, 0.5f}));
}

// Kept as the content expects: without a "ConeAngle" override the angle lands in override 0.
TEST_F(DecalProjectionTest, AConeObjectWithoutAConeAngleOverrideWritesOverrideZero)
{
    Decal* decal = Place("Pattern", MakePattern());
    auto* object = decal->GetGameObject()->AddComponent<UnlitConeObject>();
    // The pattern's names do not include "ConeAngle", so the index is 0, which is Albedo in that
    // list.
    EXPECT_EQ(object->coneAnglePropertyIndex, 0);
    object->SetAngle(40.0f);
    EXPECT_EQ(decal->properties[0].name, "Albedo");
    EXPECT_EQ(decal->properties[0].value, 40.0f);
    // SetAngle writes the value field alone; the entry keeps its name and its Color kind.
    EXPECT_EQ(decal->properties[0].kind, DecalProperty::Kind::Color);
}

// Stands outside the fixture because it needs an application whose shader table is empty. The
// folder is declared before the application and so outlives it.
TEST(DecalProjectionShaders, AMissingShaderIsLoggedOnceAndTheDecalDrawsNothing)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "shaders");
    WriteText(folder.Path() / "shaders" / "shaders.json", R"({ "shaders": {} })");
    // Capturing starts before the application exists, so messages from its start-up would be
    // counted too.
    LogCapture log;
    Application app{folder.Path()};
    Scene* scene = app.Scenes().CreateScene("Decals");
    GameObject* eye = scene->CreateGameObject("Main Camera");
    eye->GetTransform().SetPosition({0, 10, 0});
    eye->GetTransform().LookAt({0, 0, 0.01f});
    eye->AddComponent<Camera>()->isMain = true;
    GameObject* object = scene->CreateGameObject("Cone");
    object->SetActive(false);
    object->AddComponent<Decal>()->projection = MakeCone();
    object->SetActive(true);
    app.Tick();
    // The second tick shows that the error is not repeated for each frame: the count must still be
    // exactly 1.
    app.Tick();

    EXPECT_EQ(log.Count(LogType::Error, {"Brasswick/Decal/Unlit/Cone"}), 1);
    EXPECT_EQ(app.Render().LastFrame().FindItem("Decals/Cone"), nullptr);
}

} // namespace
} // namespace Brasswick::Rendering
