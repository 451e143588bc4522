#include "ToolSceneFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderContent.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tools/PropsCsvReadWrite.h"
#include "tools/PropsViewer.h"
#include "tools/ToolFileName.h"

#include <glm/vec3.hpp>

#include <vector>

namespace ToolTests {
namespace {

using Cindral::Tools::PropsCsvReadWrite;
using Cindral::Tools::PropsViewer;
using Cindral::Tools::ToolFileName;

constexpr int kCindral = 9;
constexpr int kSethnar = 1;

// The shipped prop viewer, started, with its parts at hand.
class PropsViewerTest : public ToolSceneFixture {
protected:
    PropsViewerTest()
    {
        scene = Load("Tool_PropsViewer");
        Frames(2);
        viewer = scene ? Object(scene, "Viewer")->GetComponent<PropsViewer>() : nullptr;
    }
    std::string VariantLabel() const { return viewer->labelVariants->Text(); }
    glm::vec3 CameraAt(std::size_t index = 0) const
    {
        return viewer->renderingCameras.at(index)->GetTransform()->LocalPosition();
    }
    void Show(const std::string& templatePath)
    {
        viewer->propsIndex = 0;
        viewer->variantsIndex = 0;
        viewer->prefabs[0] = {templatePath};
        viewer->Refresh();
    }

    Engine::Scene* scene = nullptr;
    PropsViewer* viewer = nullptr;
};

// What is tested: the category and template steps of the buttons, and their labels.
// Actions: step categories past both ends, then templates by 1, 10 and 100 in "Cindral", then
// into an empty category. Expected: categories stop at 0 and 9; templates stay within the list;
// the label reads "<name> (i / n)"; an empty category shows no label and keeps the shown prop.
TEST_F(PropsViewerTest, ButtonsStepWithinCategoriesAndTemplates)
{
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->labelProps->Text(), "Generic");
    viewer->OnClickBtnPropsPrev();
    EXPECT_EQ(viewer->propsIndex, 0);
    for (int i = 0; i < 12; ++i) viewer->OnClickBtnPropsNext();
    EXPECT_EQ(viewer->propsIndex, kCindral);
    EXPECT_EQ(viewer->labelProps->Text(), "Cindral");
    EXPECT_EQ(VariantLabel(), "CindralCrate (1 / 3)");

    // Through the calls the scene's buttons make.
    struct Step {
        const char* method;
        int index;
        const char* label;
    };
    const Step steps[] = {
        {"OnClickBtnVariantsNext100", 2, "CindralBeacon (3 / 3)"},
        {"OnClickBtnVariantsNext", 2, "CindralBeacon (3 / 3)"},
        {"OnClickBtnVariantsPrev", 1, "CindralPillar (2 / 3)"},
        {"OnClickBtnVariantsPrev10", 0, "CindralCrate (1 / 3)"},
        {"OnClickBtnVariantsNext10", 2, "CindralBeacon (3 / 3)"},
        {"OnClickBtnVariantsPrev100", 0, "CindralCrate (1 / 3)"},
    };
    for (const Step& step : steps) {
        const auto* call = Engine::CallableRegistry::Find("PropsViewer", step.method);
        ASSERT_NE(call, nullptr) << step.method;
        (*call)(*viewer->GetGameObject(), Engine::CallArgument());
        EXPECT_EQ(viewer->variantsIndex, step.index) << step.label;
        EXPECT_EQ(VariantLabel(), step.label);
    }
    Frames(1);
    ASSERT_NE(viewer->Shown(), nullptr);
    EXPECT_EQ(viewer->Shown()->Name(), "CindralCrate");

    viewer->propsIndex = kSethnar + 1;
    viewer->OnClickBtnPropsPrev();
    EXPECT_EQ(viewer->GetPropsCategory(), "Sethnar");
    EXPECT_EQ(VariantLabel(), "");
    Frames(1);
    ASSERT_NE(viewer->Shown(), nullptr) << "an empty category leaves the last prop shown";
    EXPECT_EQ(viewer->Shown()->Name(), "CindralCrate");
    EXPECT_EQ(viewer->GetGameObject()->ChildCount(), 1u);
}

// What is tested: holding an arrow key. Actions: hold Right for a second over a list of ten.
// Expected: one step on the first frame, then one every 0.25 s (8 frames at 1/30 s).
TEST_F(PropsViewerTest, AHeldArrowStepsEveryQuarterSecond)
{
    ASSERT_NE(viewer, nullptr);
    viewer->propsIndex = 0;
    viewer->prefabs[0] = std::vector<std::string>(10, "Tests/Props/SmallCube");
    viewer->variantsIndex = 0;
    viewer->Refresh();
    Key(Engine::KeyCode::RightArrow, true);
    std::vector<int> changes;
    int last = viewer->variantsIndex;
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        if (viewer->variantsIndex != last) changes.push_back(frame);
        last = viewer->variantsIndex;
    }
    Key(Engine::KeyCode::RightArrow, false);
    Frames(12);
    EXPECT_EQ(changes, (std::vector<int>{1, 9, 17, 25}));
    EXPECT_EQ(viewer->variantsIndex, 4) << "nothing more once released";
}

// What is tested: the framing of a shown template.
// Actions: show a small collider cube, a cube without colliders whose template sits at
// (1, 2, 3), and one whose collider is raised to (2, 3, 0). Expected: the small cube leaves the
// cameras at (0, 0, -20); the bare cube stays at the origin; the raised one moves by its centre
// with its height clamped to 0.
TEST_F(PropsViewerTest, FramingCentresOnCollidersAndBacksTheCamerasOff)
{
    ASSERT_NE(viewer, nullptr);
    struct Case {
        const char* path;
        glm::vec3 local;
    };
    const Case cases[] = {
        {"Tests/Props/SmallCube", {0.0f, 0.0f, 0.0f}},
        {"Tests/Props/BareCube", {0.0f, 0.0f, 0.0f}},
        {"Tests/Props/RaisedCube", {2.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Show(c.path);
        ASSERT_NE(viewer->Shown(), nullptr) << c.path;
        const glm::vec3 local = viewer->Shown()->GetTransform().LocalPosition();
        EXPECT_NEAR(local.x, c.local.x, 1e-4f) << c.path;
        EXPECT_NEAR(local.y, c.local.y, 1e-4f) << c.path;
        EXPECT_NEAR(local.z, c.local.z, 1e-4f) << c.path;
        EXPECT_EQ(viewer->Shown()->GetTransform().LocalScale(), glm::vec3(1.0f)) << c.path;
        EXPECT_TRUE(viewer->IsInFrustum(*viewer->renderingCameras.front(), *viewer->Shown())) << c.path;
        Frames(1);
    }
    Show("Tests/Props/SmallCube");
    EXPECT_EQ(CameraAt(), glm::vec3(0.0f, 0.0f, -20.0f));

    // Without a camera the template is shown unframed, with one warning.
    viewer->renderingCameras.clear();
    Show("Tests/Props/RaisedCube");
    Show("Tests/Props/SmallCube");
    ASSERT_NE(viewer->Shown(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"no rendering camera"}), 1) << log.Text();
}

// What is tested: the zoom and height fields and sliders.
// Expected: a whole number moves the cameras to (0, 0, -|n|) and the rig to (0, n, 0); text
// that is no int (letters, empty, out of range) changes nothing; sliders drop the fraction.
TEST_F(PropsViewerTest, ZoomAndHeightFieldsTakeOnlyWholeNumbers)
{
    ASSERT_NE(viewer, nullptr);
    Engine::GameObject* rig = Object(scene, "CameraContainer");
    ASSERT_NE(rig, nullptr);
    struct Case {
        const char* text;
        float zoom;
        float height;
    };
    const Case cases[] = {
        {"12", -12.0f, 12.0f}, {"-7", -7.0f, -7.0f}, {"abc", -7.0f, -7.0f},
        {"", -7.0f, -7.0f},    {"99999999999", -7.0f, -7.0f}, {"4x", -7.0f, -7.0f},
    };
    for (const Case& c : cases) {
        viewer->inputFieldZoom->OnEndEdit().Invoke(c.text);
        viewer->inputFieldCameraHeight->OnEndEdit().Invoke(c.text);
        EXPECT_EQ(CameraAt(), glm::vec3(0.0f, 0.0f, c.zoom)) << '"' << c.text << '"';
        EXPECT_EQ(rig->GetTransform().LocalPosition(), glm::vec3(0.0f, c.height, 0.0f)) << '"' << c.text << '"';
    }
    viewer->OnValueChangeZoom(30.8f);
    viewer->OnValueChangeCameraHeight(-3.9f);
    EXPECT_EQ(CameraAt(), glm::vec3(0.0f, 0.0f, -30.0f));
    EXPECT_EQ(rig->GetTransform().LocalPosition(), glm::vec3(0.0f, -3.0f, 0.0f));
}

// What is tested: the export of a category with its list and screenshots.
// Actions: press Export with the default nine categories and let it run.
// Expected: only "Cindral" is shot; Saved_data.csv holds one "Cindral,<name>," line per template
// and one empty line; each PNG lands in PropsApproval/Cindral at screen size; the controls hide.
TEST_F(PropsViewerTest, ExportShootsTheLastCategoryAndWritesItsList)
{
    ASSERT_NE(viewer, nullptr);
    viewer->OnClickBtnExport();
    Seconds(1.0f);
    EXPECT_FALSE(Object(scene, "Controls")->ActiveSelf());
    EXPECT_EQ(ReadText(DataDir() / "Saved_data.csv"),
              "Cindral,CindralCrate,\nCindral,CindralPillar,\nCindral,CindralBeacon,\n\n");
    for (const char* name : {"CindralCrate", "CindralPillar", "CindralBeacon"}) {
        const auto file = DataDir() / "PropsApproval" / "Cindral" / (std::string(name) + ".png");
        const auto picture = Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    }
    EXPECT_EQ(viewer->propsIndex, kCindral);
    EXPECT_EQ(viewer->variantsIndex, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: a shot that cannot be written. Actions: put a file where the screenshot
// folder goes, then export. Expected: one error per shot naming its path; the list is written.
TEST_F(PropsViewerTest, AFailedShotIsLoggedAndTheExportGoesOn)
{
    ASSERT_NE(viewer, nullptr);
    std::ofstream(DataDir() / "PropsApproval") << "in the way";
    viewer->AutoPlay();
    Seconds(1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"PropsApproval", "CindralPillar.png"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"PropsApproval"}), 3) << log.Text();
    EXPECT_EQ(ReadText(DataDir() / "Saved_data.csv"),
              "Cindral,CindralCrate,\nCindral,CindralPillar,\nCindral,CindralBeacon,\n\n");
}

// What is tested: the shot keys. Expected: F held writes the shown prop's picture at screen size
// into its category's folder; Space writes "Screenshot.png" in the data folder at twice the
// screen size.
TEST_F(PropsViewerTest, TheShotKeysWriteThePropAndTheDoubleSizeScreen)
{
    ASSERT_NE(viewer, nullptr);
    Key(Engine::KeyCode::F, true);
    Frames(3);
    Key(Engine::KeyCode::F, false);
    Frames(3);
    const auto prop = Engine::RenderContent::ReadPng(DataDir() / "PropsApproval" / "Generic" / "GenericBarrel.png", "prop");
    ASSERT_NE(prop, nullptr) << log.Text();
    EXPECT_EQ(prop->Width(), 1280);
    EXPECT_EQ(prop->Height(), 720);

    Key(Engine::KeyCode::Space, true);
    Frames(1);
    Key(Engine::KeyCode::Space, false);
    Frames(4);
    const auto picture = Engine::RenderContent::ReadPng(DataDir() / "Screenshot.png", "Screenshot");
    ASSERT_NE(picture, nullptr) << log.Text();
    EXPECT_EQ(picture->Width(), 2560);
    EXPECT_EQ(picture->Height(), 1440);
}

// What is tested: a viewer list naming a template that does not exist.
// Expected: the scene does not load, and the error names the file and the field.
TEST_F(ToolSceneFixture, AViewerListNamingAMissingTemplateFailsItsLoad)
{
    std::string error;
    EXPECT_EQ(app.Scenes().LoadScene("TestPropsViewerMissingTemplate", Engine::LoadSceneMode::Additive, &error), nullptr);
    EXPECT_NE(error.find("TestPropsViewerMissingTemplate"), std::string::npos) << error;
    EXPECT_NE(error.find("cindralPrefabs"), std::string::npos) << error;
    EXPECT_NE(error.find("Tests/Props/NoSuchProp"), std::string::npos) << error;
}

// What is tested: names from content made into file names, and list fields without quoting.
TEST(ToolFileNameTest, NamesFromContentStayInTheirFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Crate 01-v2.b_c", "Crate 01-v2.b_c"}, {"../../etc/passwd", "_.._etc_passwd"},
        {"a/b\\c", "a_b_c"}, {".hidden", "hidden"}, {"", "unnamed"}, {"...", "unnamed"}, {"caf\xc3\xa9", "caf__"},
    };
    for (const auto& [text, safe] : cases) EXPECT_EQ(ToolFileName::Safe(text), safe) << text;
}

TEST(PropsCsvReadWriteTest, FieldsLoseCommasAndLineEndsWithAWarning)
{
    LogCapture log;
    PropsCsvReadWrite list;
    list.AddRow("Crate,Big\nTwo", "Cindral");
    list.AddRow("Plain", "Generic");
    EXPECT_EQ(PropsCsvReadWrite::Format(list.rowData), "Cindral,Crate Big Two,\nGeneric,Plain,\n\n");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Crate,Big"}), 1) << log.Text();
    list.Init();
    EXPECT_EQ(list.rowData.back(), (std::vector<std::string>{"Name", "Biome", "State"}));
}

} // namespace
} // namespace ToolTests
