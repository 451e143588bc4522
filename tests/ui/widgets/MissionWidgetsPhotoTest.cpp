#include "ui/widgets/WidgetsFixture.h"

#include "platform/input/DeviceEvent.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/util/Color.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIMeta.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UITouchMessage.h"

#include <cstdlib>
#include <filesystem>

namespace WidgetTests {
namespace {

using namespace Cindral::Dungeon::UI;

// The mission interface as a touch player sees it while aiming: the meta bar with its menu
// button, the three touch buttons, the camera buttons, a hint and the cursor tooltip with two
// rows, photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names, else in the
// test's own.
TEST_F(WidgetsTest, TheTouchInterfaceIsPhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
    fs::create_directories(into);
    ASSERT_NE(UIManager::GetUI<UIMeta>(), nullptr);
    UIManager::GetUI<UIMeta>()->Show();
    auto* touch = UIManager::GetUI<UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    touch->ShowBtnCancel();
    touch->ShowBtnValidate();
    touch->ShowBtnUse(nullptr, true);
    UIManager::GetUI<UIBtnTouchCamera>()->Show();
    UIManager::GetUI<UITouchMessage>()->Show("Tap a <color=#E8C060>target</color> to aim");
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo({640.0f, 360.0f}));
    Frames(1);
    auto* tooltip = UIManager::GetUI<UIMouseInfo>();
    tooltip->AddLine("Cover: half", Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    tooltip->AddLine("Chance to hit: 65%", Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    tooltip->Show();
    Frames(5);
    EXPECT_TRUE(Problems().empty()) << Problems().front();

    const fs::path file = into / "mission-touch-headless.png";
    fs::remove(file);
    app.Render().CaptureScreenshotTo(file);
    Frames(1);
    const auto picture = Engine::RenderContent::ReadPng(file, "mission-touch-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace
} // namespace WidgetTests
