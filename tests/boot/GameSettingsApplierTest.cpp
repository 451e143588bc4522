#include "boot/SettingsFixture.h"

#include "config/GameConfigSettings.h"
#include "boot/GameSettingsApplier.h"
#include "boot/GameSettingsHBAO_Integrated.h"
#include "boot/GameTypes.h"
#include "platform/render/AmbientOcclusionEffect.h"
#include "platform/render/DrawList.h"
#include "platform/render/GBufferUtility.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenSpaceReflections.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Boot {
namespace {

using namespace Brasswick::Engine;
using Settings = GameConfigSettings;

constexpr const char* kScene = "TestGraphicsSettings";

struct Graphics {
    bool antialiasing = false;
    bool ambientOcclusion = false;
    bool bloom = false;
    bool motionBlur = false;
    bool reflections = false;
    bool depthOfField = false;
};

void StoreGraphics(const Graphics& g)
{
    Settings::SetAntialiasing(g.antialiasing);
    Settings::SetAmbiantOcclusion(g.ambientOcclusion);
    Settings::SetBloom(g.bloom);
    Settings::SetMotionBlur(g.motionBlur);
    Settings::SetReflections(g.reflections);
    Settings::SetDepthOfField(g.depthOfField);
}

// The test scene's effects (a camera with layer, occlusion and reflections; a second camera
// with a layer; a volume with every effect; one without motion blur and depth of field; and
// appliers with nothing to switch), driven through the settings store in a temporary folder.
class GameSettingsApplierTest : public SettingsFixture {
protected:
    GameSettingsApplierTest() { EXPECT_TRUE(GameTypes::RegisterComponents(app->Components())); }

    Scene* Load()
    {
        Scene* scene = app->Scenes().LoadScene(kScene, LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static GameObject* Object(Scene* scene, const char* name)
    {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    template <class T>
    static T* On(Scene* scene, const char* name)
    {
        return Object(scene, name)->GetComponent<T>();
    }
    // The main camera's view in the last frame (an empty one, with a failure, when missing).
    DrawList::View MainView() const
    {
        for (const DrawList::View& view : app->Render().LastFrame().views) {
            if (view.cameraPath == "MainCamera") return view;
        }
        ADD_FAILURE() << "the main camera drew nothing";
        return {};
    }
    static bool Has(const std::vector<std::string>& names, const char* name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Everything the settings switch in one copy of the scene, as the last frame drew it.
    void ExpectSwitched(Scene* scene, const Graphics& g)
    {
        const int mode = g.antialiasing ? 3 : 0;
        EXPECT_EQ(static_cast<int>(On<PostProcessLayer>(scene, "MainCamera")->antialiasingMode), mode);
        EXPECT_EQ(static_cast<int>(On<PostProcessLayer>(scene, "MapCamera")->antialiasingMode), mode);
        EXPECT_EQ(MainView().antialiasingMode, mode) << "the camera renders with it";

        EXPECT_EQ(On<AmbientOcclusionEffect>(scene, "MainCamera")->Enabled(), g.ambientOcclusion);
        EXPECT_EQ(On<ScreenSpaceReflections>(scene, "MainCamera")->Enabled(), g.reflections);
        EXPECT_EQ(On<GBufferUtility>(scene, "MainCamera")->Enabled(), g.reflections);
        EXPECT_EQ(Has(MainView().imageEffects, "AmbientOcclusion"), g.ambientOcclusion);
        EXPECT_EQ(Has(MainView().imageEffects, "ScreenSpaceReflections"), g.reflections);
        EXPECT_EQ(Has(MainView().imageEffects, "GBufferUtility"), g.reflections);

        const PostProcessProfile& all = On<PostProcessVolume>(scene, "GlobalVolume")->Current();
        EXPECT_EQ(all.ambientOcclusion, g.ambientOcclusion);
        EXPECT_EQ(all.bloom, g.bloom);
        EXPECT_EQ(all.motionBlur, g.motionBlur);
        EXPECT_EQ(all.screenSpaceReflections, g.reflections);
        EXPECT_EQ(all.depthOfField.enabled, g.depthOfField);
        EXPECT_TRUE(all.chromaticAberration) << "not a setting: left as authored";
        EXPECT_FLOAT_EQ(all.depthOfField.aperture, 4.0f);

        // No motion blur and no depth of field in this profile: the rest still switch.
        const PostProcessProfile& still = On<PostProcessVolume>(scene, "StillVolume")->Current();
        EXPECT_EQ(still.ambientOcclusion, g.ambientOcclusion);
        EXPECT_EQ(still.bloom, g.bloom);
        EXPECT_EQ(still.screenSpaceReflections, g.reflections);
        EXPECT_FALSE(still.hasMotionBlur || still.motionBlur);
        EXPECT_FALSE(still.hasDepthOfField || still.depthOfField.enabled);

        // Appliers without their effect (reflections without the G-buffer copy) never touch it.
        EXPECT_TRUE(On<ScreenSpaceReflections>(scene, "ReflectionsWithoutGBuffer")->Enabled());
    }
};

TEST_F(GameSettingsApplierTest, ApplyingTheSettingsSwitchesEveryEffect)
{
    Scene* scene = Load();
    app->Tick();

    struct Row {
        const char* what;
        Graphics settings;
    };
    const Row rows[] = {
        {"everything on", {true, true, true, true, true, true}},
        {"everything off", {}},
        {"antialiasing only", {.antialiasing = true}},
        {"ambient occlusion only", {.ambientOcclusion = true}},
        {"bloom and depth of field", {.bloom = true, .depthOfField = true}},
        {"motion blur only", {.motionBlur = true}},
        {"reflections only", {.reflections = true}},
        {"all but antialiasing and reflections", {false, true, true, true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StoreGraphics(row.settings);
        Settings::ApplySettings();
        app->Tick();
        ExpectSwitched(scene, row.settings);
        // The frame records what the live volumes ask for.
        const auto& post = app->Render().LastFrame().postProcessing;
        EXPECT_EQ(post.count("bloom") == 1, row.settings.bloom);
        EXPECT_EQ(post.count("motionBlur") == 1, row.settings.motionBlur);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(GameSettingsApplierTest, ComponentsApplyTheStoredSettingsWhenTheyAreCreated)
{
    // Authored otherwise in the scene (layers at modes 1 and 2, every effect on): the stored
    // settings win at once, without waiting for an apply.
    const Graphics stored{.antialiasing = true, .bloom = true, .depthOfField = true};
    StoreGraphics(stored);
    Scene* scene = Load();
    app->Tick();
    ExpectSwitched(scene, stored);

    // Only the appliers that found their effects listen: three on the main camera, the map
    // camera's layer, and the two volumes.
    EXPECT_EQ(Settings::OnSettingsApplied.Count(), 6u);
    for (GameSettingsApplier* applier : Object(scene, "NoEffects")->GetComponents<GameSettingsApplier>()) {
        EXPECT_FALSE(applier->IsSubscribed());
    }
    EXPECT_FALSE(On<GameSettingsApplier>(scene, "ReflectionsWithoutGBuffer")->IsSubscribed());
}

TEST_F(GameSettingsApplierTest, DestroyedComponentsLeaveNoSubscriberBehind)
{
    Scene* first = Load();
    Scene* second = Load();
    app->Tick();
    ASSERT_EQ(Settings::OnSettingsApplied.Count(), 12u);

    // Unloading one copy takes its six subscriptions with it; the next apply reaches only the
    // other copy (a dangling one would be a use after free under the sanitizers).
    app->Scenes().UnloadSceneAsync(first->Name());
    app->Tick();
    ASSERT_EQ(app->Scenes().LoadedScenes().size(), 1u);
    second = app->Scenes().LoadedScenes().front();
    EXPECT_EQ(Settings::OnSettingsApplied.Count(), 6u);

    // One applier destroyed on its own, and an effect removed from under another.
    GameObject::Destroy(On<GameSettingsHBAO_Integrated>(second, "MainCamera"));
    GameObject::Destroy(On<GBufferUtility>(second, "MainCamera"));
    app->Tick();
    EXPECT_EQ(Settings::OnSettingsApplied.Count(), 5u);

    const Graphics on{true, true, true, true, true, true};
    StoreGraphics(on);
    Settings::ApplySettings();
    app->Tick();
    EXPECT_FALSE(On<AmbientOcclusionEffect>(second, "MainCamera")->Enabled()) << "its applier is gone";
    EXPECT_TRUE(On<ScreenSpaceReflections>(second, "MainCamera")->Enabled());
    EXPECT_EQ(static_cast<int>(On<PostProcessLayer>(second, "MapCamera")->antialiasingMode), 3);
    EXPECT_TRUE(On<PostProcessVolume>(second, "StillVolume")->Current().bloom);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
} // namespace Cindral::Boot
