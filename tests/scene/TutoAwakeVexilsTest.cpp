// The tutorial tomb's awakening on the test tomb "TestTutoAwake": three consoles, a computer
// with its middle, decoration, light and sparks, two broken computers, two cognition props and
// two sarcophagi (each with a light, the sarcophagi with dust), a fog plane, a camera with its
// shake and a volume whose profile carries a chromatic aberration. Frames are 1/30 s.

#include "framework/sound/SoundTestSupport.h"
#include "support/GameContent.h"

#include "framework/camera/CameraShake.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/routines/Routine.h"
#include "platform/scene/LoadSceneMode.h"
#include "scene/TutoAwakeVexils.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <string>

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::TutoAwakeVexils;

class TutoAwakeVexilsTest : public SoundTests::SoundFixture {
protected:
    TutoAwakeVexilsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        tombScene = app.Scenes().LoadScene("TestTutoAwake", LoadSceneMode::Additive, &error);
        EXPECT_NE(tombScene, nullptr) << error;
        Frames(1);
        for (GameObject* root : tombScene->GetRootGameObjects()) {
            if (auto* found = root->GetComponent<TutoAwakeVexils>()) tomb = found;
        }
    }
    Light* ComputerLight() const { return tomb->propComputer->GetComponentInChildren<Light>(true); }
    static float Emission(MeshRenderer* renderer) { return TutoAwakeVexils::Emission(renderer); }

    Scene* tombScene = nullptr;
    TutoAwakeVexils* tomb = nullptr;
};

// What is tested: the awakening routine from a tomb turned off.
// Actions: TurnOffAll, then the awakening, watched every frame to its end.
// Expected: consoles lit 1 s apart; the computer's light from 0 at 5 s to 5 at 11 s; the broken
// computers flicker between 0.75 and back every 0.25 s; the aberration from 0 to 0.5 over 10 s;
// the camera gets the trauma while it is up; the fog ends at 0.12; every cognition prop and
// sarcophagus lit.
TEST_F(TutoAwakeVexilsTest, TheTombWakesPieceByPieceOnItsTimings)
{
    ASSERT_NE(tomb, nullptr);
    ASSERT_EQ(tomb->meshPropComputerConsoles.size(), 3u);
    tomb->TurnOffAll();
    EXPECT_FALSE(ComputerLight()->Enabled());
    for (GameObject* prop : tomb->propsSarcophagus) EXPECT_FALSE(prop->GetComponentInChildren<Light>(true)->Enabled());

    tomb->StartRoutine(tomb->TurnOnAllDelayed());
    Frames(1);
    EXPECT_FLOAT_EQ(Emission(tomb->meshPropComputerConsoles[0]), 1.0f);
    EXPECT_FLOAT_EQ(Emission(tomb->meshPropComputerConsoles[1]), 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Emission(tomb->meshPropComputerConsoles[1]), 1.0f);
    EXPECT_FLOAT_EQ(Emission(tomb->meshPropComputerConsoles[2]), 0.0f);
    Seconds(3.8f);
    EXPECT_FALSE(ComputerLight()->Enabled()) << "three 1 s waits and 2 s before the light";
    Seconds(0.4f);
    EXPECT_TRUE(ComputerLight()->Enabled());
    EXPECT_LT(ComputerLight()->intensity, 0.5f);
    Seconds(6.0f);
    EXPECT_NEAR(ComputerLight()->intensity, 5.0f, 0.01f);

    // The broken computers flicker: the first between 0 and 0.75 in 0.25 s swings.
    float low = 1.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        low = std::min(low, Emission(tomb->propComputersBroken01));
        high = std::max(high, Emission(tomb->propComputersBroken01));
    }
    EXPECT_LT(low, 0.15f);
    EXPECT_GT(high, 0.6f);
    EXPECT_LE(high, 0.75f + 1e-4f);

    auto& profile = tomb->postProcessVolume->Profile();
    float trauma = 0.0f;
    for (int frame = 0; frame < 30 * 12; ++frame) {
        Frames(1);
        trauma = std::max(trauma, tomb->shakeTrauma);
    }
    EXPECT_NEAR(trauma, 0.15f, 0.01f);
    EXPECT_FLOAT_EQ(tomb->shakeTrauma, 0.0f);
    EXPECT_NEAR(profile.chromaticAberrationIntensity, 0.5f, 0.01f);
    EXPECT_TRUE(tomb->fogPlane->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(TutoAwakeVexils::Emission(tomb->fogPlane, TutoAwakeVexils::kFogIntensity), 0.12f, 1e-4f);
    for (GameObject* prop : tomb->propsCognitions) EXPECT_TRUE(prop->GetComponentInChildren<Light>(true)->Enabled());
    for (GameObject* prop : tomb->propsSarcophagus) {
        EXPECT_TRUE(prop->GetComponentInChildren<Light>(true)->Enabled());
        EXPECT_FLOAT_EQ(Emission(prop->GetComponent<MeshRenderer>()), 1.0f);
    }
    for (MeshRenderer* console : tomb->meshPropComputerConsoles) EXPECT_FLOAT_EQ(Emission(console), 1.0f);
}

// What is tested: the per-frame shake.
// Actions: a trauma of 0 for a frame, then 0.15 for a frame.
// Expected: 0 adds nothing to the camera's trauma; 0.15 adds 0.15 (less the frame's decay).
TEST_F(TutoAwakeVexilsTest, TheTraumaIsAddedToTheCameraEveryFrameOnlyWhileAboveZero)
{
    ASSERT_NE(tomb, nullptr);
    tomb->shakeTrauma = 0.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(tomb->cameraShake->trauma, 0.0f);
    tomb->shakeTrauma = 0.15f;
    Frames(1);
    EXPECT_GT(tomb->cameraShake->trauma, 0.1f);
    EXPECT_LE(tomb->cameraShake->trauma, 0.15f + 1e-4f);
}

// What is tested: the tomb's parts are checked when its scene is built.
// Actions: tombs naming a console that is not there, a fog plane without a renderer, a camera
// without its shake.
// Expected: each load fails naming the scene, the component and the field.
TEST(TutoAwakeVexilsContentTest, APartThatNamesNothingIsALoadErrorNamingTheField)
{
    TemporaryFolder folder;
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "scenes");
    LogCapture quiet;
    Application app(content);
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    const struct {
        const char* name;
        const char* fields;
        const char* expected;
    } cases[] = {
        {"NoConsole", R"("meshPropComputerConsoles": [ "Consoles/Console9" ])",
         "field 'meshPropComputerConsoles': names no object ('Consoles/Console9')"},
        {"BareFog", R"("fogPlane": "Fog")", "field 'fogPlane': object 'Fog' has no MeshRenderer"},
        {"StillCamera", R"("cameraShake": "Fog")", "field 'cameraShake': object 'Fog' has no CameraShake"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WriteText(content / "scenes" / (std::string(c.name) + ".json"),
                  std::string(R"({ "objects": [ { "name": "Tomb", "components": [ { "type": "TutoAwakeVexils", "fields": { )") +
                      c.fields + R"( } } ], "children": [ { "name": "Fog" } ] } ] })");
        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene(c.name, LoadSceneMode::Single, &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("scene '" + std::string(c.name) + "'"), std::string::npos) << error;
    }
}

} // namespace
} // namespace SceneClipTests
