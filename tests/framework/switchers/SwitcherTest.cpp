/*
 * Checks the switchers, components that change or remove a graphics component beside them
 * according to the platform the game runs on. Each switcher holds a desktop and a mobile property
 * set, each with its own override flag, and applies the matching set when its object becomes
 * active. The helpers build such objects while inactive, activate them and tick the application,
 * after which the tests look at the component and at the last rendered frame. The platform is
 * global state: it must be set before an object is activated, and it is reset after every test.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/switchers/SwitcherAmplifyBloomEffect.h"
#include "framework/switchers/SwitcherGBufferUtils.h"
#include "framework/switchers/SwitcherHBAOIntegrated.h"
#include "framework/switchers/SwitcherPostProcessLayer.h"
#include "framework/switchers/SwitcherPostProcessVolume.h"
#include "framework/switchers/SwitcherScreenSpaceReflections.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/PlatformClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Switchers {
namespace {

using namespace Engine;
using AA = PostProcessLayer::Antialiasing;

class SwitcherTest : public ::testing::Test {
protected:
    SwitcherTest()
    {
        FrameworkTypes::RegisterComponents(app.Components());
        scene = app.Scenes().CreateScene("Switchers");
    }
    // Some tests set the platform, and a failed assertion can leave them before they reset it
    // themselves.
    ~SwitcherTest() override { PlatformClass::Reset(); }

    // An object with the effect (when asked) and then a switcher set up by `configure`, made
    // while inactive so that the switcher is created with its fields in place.
    template <class S, class C>
    GameObject* Make(bool withEffect, const std::function<void(S&)>& configure)
    {
        GameObject* object = scene->CreateGameObject("Effects");
        object->SetActive(false);
        // The camera gives the frame a view to record, and CheckRemove uses it as a neighbour that
        // has to survive.
        object->AddComponent<Camera>()->isMain = true;
        // The effect is added ahead of the switcher, so it is already there when the switcher
        // looks for it.
        if (withEffect) object->AddComponent<C>();
        configure(*object->AddComponent<S>());
        // Activation applies the property set: the volume case below sees the result before any
        // tick. The fields must therefore be final by this line.
        object->SetActive(true);
        app.Tick();
        return object;
    }

    // Every kind: `remove` on the running platform's set destroys the effect; without the effect,
    // or without a set for this platform, nothing happens.
    template <class S, class C>
    void CheckRemove(const char* kind)
    {
        SCOPED_TRACE(kind);
        // The running platform's override flag and its remove flag are both set, so the effect has
        // to go.
        GameObject* removed = Make<S, C>(true, [](S& s) {
            s.overrideMobile = true;
            s.mobileProperties.remove = true;
        });
        EXPECT_EQ(removed->GetComponent<C>(), nullptr);

        // Both sets ask for removal, yet the effect stays: the desktop set is enabled but belongs
        // to the other platform, and the mobile set matches but its override flag was not raised.
        GameObject* kept = Make<S, C>(true, [](S& s) {
            s.overrideDesktop = true;
            s.desktopProperties.remove = true;
            s.mobileProperties.remove = true;
        });
        EXPECT_NE(kept->GetComponent<C>(), nullptr);

        // With no effect to find, the switcher's reference stays null and the other components on
        // the object are left alone.
        GameObject* bare = Make<S, C>(false, [](S& s) {
            s.overrideMobile = true;
            s.mobileProperties.remove = true;
        });
        EXPECT_EQ(bare->GetComponent<S>()->component.Get(), nullptr);
        EXPECT_NE(bare->GetComponent<Camera>(), nullptr);
    }

    Application app{SceneTests::ContentDir()};
    Scene* scene = nullptr;
};

TEST_F(SwitcherTest, EachKindActsOnlyWithItsComponentAndThisPlatformsSet)
{
    // CheckRemove takes the default platform to be mobile. Should that change, its expectations
    // would swap sides, so it is checked first.
    EXPECT_TRUE(PlatformClass::IsMobile());
    CheckRemove<SwitcherAmplifyBloomEffect, BloomEffect>("bloom");
    CheckRemove<SwitcherGBufferUtils, GBufferUtility>("g-buffer");
    CheckRemove<SwitcherHBAOIntegrated, AmbientOcclusionEffect>("ambient occlusion");
    CheckRemove<SwitcherPostProcessLayer, PostProcessLayer>("layer");
    CheckRemove<SwitcherPostProcessVolume, PostProcessVolume>("volume");
    CheckRemove<SwitcherScreenSpaceReflections, ScreenSpaceReflections>("reflections");
}

TEST_F(SwitcherTest, PropertySetsAdjustTheirComponent)
{
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // The cases share one application and scene and leave their objects behind, so their order
    // matters.
    const Case cases[] = {
        {"the layer takes the antialiasing mode",
         [&] {
             GameObject* object = Make<SwitcherPostProcessLayer, PostProcessLayer>(true, [](auto& s) {
                 s.overrideMobile = true;
                 s.mobileProperties.antialiasing = AA::Temporal;
                 // The desktop set carries a different mode, so taking the wrong set would show.
                 s.desktopProperties.antialiasing = AA::FastApproximate;
             });
             EXPECT_EQ(object->GetComponent<PostProcessLayer>()->antialiasingMode, AA::Temporal);
             app.Tick();
             // The mode must also reach the rendered frame, where the view keeps it as a plain
             // number. View 0 belongs to this object because the case runs first, while the scene
             // has no other camera.
             EXPECT_EQ(app.Render().LastFrame().views.at(0).antialiasingMode, 3);
         }},
        {"a volume set without a profile drops the old instance and leaves no profile",
         [&] {
             // Built by hand instead of with Make, because the volume needs its profiles filled in
             // before the switcher is activated.
             GameObject* object = scene->CreateGameObject("Volume");
             object->SetActive(false);
             auto* volume = object->AddComponent<PostProcessVolume>();
             volume->sharedProfile->bloom = true;
             // Profile() gives the volume an instance of its own beside the shared profile;
             // HasInstance() below must find it gone.
             volume->Profile().ambientOcclusion = true;
             auto* s = object->AddComponent<SwitcherPostProcessVolume>();
             // The mobile set is enabled but names no profile, and that null is applied like any
             // other value.
             s->overrideMobile = true;
             object->SetActive(true);
             EXPECT_FALSE(volume->HasInstance());
             EXPECT_EQ(volume->sharedProfile, nullptr);
             // Current() can still be read without a profile and then reports bloom as off.
             EXPECT_FALSE(volume->Current().bloom);
             app.Tick();
             EXPECT_EQ(app.Render().LastFrame().postProcessing.count("bloom"), 0u);
         }},
        {"a volume set with a profile gives it to the volume",
         [&] {
             auto profile = std::make_shared<PostProcessProfile>();
             profile->motionBlur = true;
             GameObject* object = Make<SwitcherPostProcessVolume, PostProcessVolume>(true, [&](auto& s) {
                 s.overrideMobile = true;
                 s.mobileProperties.postProcess = profile;
             });
             // Pointers are compared, so the volume must hold this very profile and not an equal
             // copy.
             EXPECT_EQ(object->GetComponent<PostProcessVolume>()->sharedProfile, profile);
         }},
        {"remove wins over the other fields",
         [&] {
             GameObject* object = Make<SwitcherPostProcessLayer, PostProcessLayer>(true, [](auto& s) {
                 s.overrideMobile = true;
                 s.mobileProperties.remove = true;
                 s.mobileProperties.antialiasing = AA::Temporal;
             });
             EXPECT_EQ(object->GetComponent<PostProcessLayer>(), nullptr);
         }},
        {"on desktop the desktop pair is chosen",
         [&] {
             // Set before Make, since the switcher picks its set on activation. Both sets are
             // enabled with different modes, so only the platform can decide between them.
             PlatformClass::Set(PlatformClass::Kind::Desktop);
             GameObject* object = Make<SwitcherPostProcessLayer, PostProcessLayer>(true, [](auto& s) {
                 s.overrideDesktop = true;
                 s.desktopProperties.antialiasing = AA::SubpixelMorphological;
                 s.overrideMobile = true;
                 s.mobileProperties.antialiasing = AA::Temporal;
             });
             EXPECT_EQ(object->GetComponent<PostProcessLayer>()->antialiasingMode, AA::SubpixelMorphological);
             // Cases added after this one would otherwise run as desktop.
             PlatformClass::Reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }
}

TEST_F(SwitcherTest, ContentSwitchersReadTheirSetsForEitherPlatform)
{
    struct Case {
        PlatformClass::Kind platform;
        AA antialiasing;
        bool bloomKept;
        bool occlusionKept;
        bool volumeProfile;
    };
    // On mobile the prefab loses its bloom, keeps its ambient occlusion and ends without a volume
    // profile; on desktop each of these is the other way round.
    const Case cases[] = {
        {PlatformClass::Kind::Mobile, AA::FastApproximate, false, true, false},
        {PlatformClass::Kind::Desktop, AA::Temporal, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform == PlatformClass::Kind::Mobile ? "mobile" : "desktop");
        // The prefab's switchers act when it is created, so the platform has to be in place before
        // Instantiate.
        PlatformClass::Set(c.platform);
        GameObject* object = app.Scenes().Instantiate("Effects/GraphicsSwitchers");
        ASSERT_NE(object, nullptr);
        app.Tick();
        EXPECT_EQ(object->GetComponent<PostProcessLayer>()->antialiasingMode, c.antialiasing);
        EXPECT_EQ(object->GetComponent<BloomEffect>() != nullptr, c.bloomKept);
        EXPECT_EQ(object->GetComponent<AmbientOcclusionEffect>() != nullptr, c.occlusionKept);
        const auto& profile = object->GetComponent<PostProcessVolume>()->sharedProfile;
        EXPECT_EQ(profile != nullptr, c.volumeProfile);
        // Only the desktop row gets here, as the mobile row expects a null profile.
        if (profile) {
            EXPECT_TRUE(profile->bloom && !profile->ambientOcclusion);
        }
        // The views record the image effects still on the camera.
        ASSERT_EQ(app.Render().LastFrame().views.size(), 1u);
        // Exactly one of the two effects is kept in either row, so bloomKept alone names the
        // single entry.
        const std::vector<std::string> effects{c.bloomKept ? "Bloom" : "AmbientOcclusion"};
        EXPECT_EQ(app.Render().LastFrame().views[0].imageEffects, effects);
        // Destroyed at once so that the next row's frame has a single camera again; a leftover
        // object would break the check for one view.
        GameObject::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Brasswick::Switchers
