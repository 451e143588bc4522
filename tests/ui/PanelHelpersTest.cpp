#include "ui/PanelSceneFixture.h"

#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Screen.h"
#include "ui/UIExtensions.h"
#include "ui/UIImageColorColor.h"
#include "ui/UINumberedIcon.h"
#include "ui/UITweenExtension.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::Label;

class PanelHelpersTest : public Testing::PanelSceneTest {
protected:
    PanelHelpersTest() { Frames(1); }
};

// What is tested: a counting tween on a label.
// Actions: count 0 to 250 over 1 s, linear, reading the label each frame.
// Expected end state: whole numbers, never going back, some between the ends, 250 at the end.
TEST_F(PanelHelpersTest, DOCountShowsWholeNumbersOnTheWayAndTheEndValue)
{
    auto* score = Get<Label>("Canvas/Score");
    ASSERT_NE(score, nullptr);
    auto tween = UITweenExtension::DOCount(*score, 0, 250, 1.0f, Brasswick::Engine::Ease::Linear);
    std::vector<int> seen;
    for (int frame = 0; frame < 35; ++frame) {
        Frames(1);
        std::size_t used = 0;
        seen.push_back(std::stoi(score->Text(), &used));
        EXPECT_EQ(used, score->Text().size()) << score->Text();
    }
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(score->Text(), "250");
    int between = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    for (int value : seen) between += value > 0 && value < 250 ? 1 : 0;
    EXPECT_GT(between, 20);
}

TEST_F(PanelHelpersTest, ANumberedIconIsWhiteWhenActiveRedOtherwiseAndWarnsOnceWithoutItsLabel)
{
    auto* icon = Get<UINumberedIcon>("Canvas/CanticleIcon");
    auto* count = Get<Label>("Canvas/CanticleIcon/Count");
    ASSERT_TRUE(icon && count);
    const struct {
        int number;
        bool active;
        const char* text;
        Brasswick::Engine::Color color;
    } rows[] = {{3, false, "3", {1, 0, 0, 1}}, {3, true, "3", {1, 1, 1, 1}}, {12, false, "12", {1, 0, 0, 1}}};
    for (const auto& row : rows) {
        icon->Setup(row.number, row.active);
        EXPECT_EQ(count->Text(), row.text);
        EXPECT_EQ(count->GetColor(), row.color);
    }
    auto* bare = Get<UINumberedIcon>("Canvas/BareIcon");
    ASSERT_NE(bare, nullptr);
    bare->Setup(4, true);
    bare->Setup(5, false);
    EXPECT_EQ(Warnings({"BareIcon", "no number label"}), 1);
}

TEST_F(PanelHelpersTest, ReduceHSVValueLowersTheValueKeepingHueAndSaturation)
{
    auto* portrait = Get<Brasswick::Engine::Image>("Canvas/Portrait");
    ASSERT_NE(portrait, nullptr);
    Get<UIImageColorColor>("Canvas/Portrait")->ReduceHSVValue(51);
    // (0.8, 0.4, 0.2) has value 0.8: at 0.6 each channel is three quarters of what it was.
    EXPECT_NEAR(portrait->GetColor().r, 0.6f, 1e-5f);
    EXPECT_NEAR(portrait->GetColor().g, 0.3f, 1e-5f);
    EXPECT_NEAR(portrait->GetColor().b, 0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(portrait->GetColor().a, 1.0f);
}

// What is tested: the parallax offset from a mouse outside the screen.
// Actions: on a 1280 x 720 screen move the mouse to (1400, -20) and run a frame.
// Expected end state: the mouse counts as (1280, 0): the backdrop sits at (-0.64, 0.36, 0).
TEST_F(PanelHelpersTest, TheParallaxDriftsAgainstTheMouseKeptOnTheScreen)
{
    Brasswick::Engine::Screen::SetResolution(1280, 720, false);
    Brasswick::Engine::Screen::Resized(1280, 720);
    app.Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1,
                               Brasswick::Engine::DeviceEvent::MouseMoveTo({1400.0f, -20.0f}));
    Frames(2);
    const glm::vec3 at = Object("Canvas/Backdrop")->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, -0.64f, 1e-5f);
    EXPECT_NEAR(at.y, 0.36f, 1e-5f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    Brasswick::Engine::Screen::Reset();
}

TEST_F(PanelHelpersTest, DetachToCanvasMovesUnderTheCanvasKeepingTheWorldPosition)
{
    auto* dropdown = Object("Canvas/Window/Dropdown");
    auto* canvas = Object("Canvas");
    ASSERT_TRUE(dropdown && canvas);
    const glm::vec3 world = dropdown->GetTransform().Position();
    UIExtensions::DetachToCanvas(dropdown->GetTransform());
    EXPECT_EQ(dropdown->Parent(), canvas);
    EXPECT_NEAR(dropdown->GetTransform().Position().x, world.x, 1e-4f);
    EXPECT_NEAR(dropdown->GetTransform().Position().y, world.y, 1e-4f);

    auto* orphan = Object("Floating/Orphan");
    ASSERT_NE(orphan, nullptr);
    UIExtensions::DetachToCanvas(orphan->GetTransform());
    EXPECT_EQ(orphan->Parent(), Object("Floating")) << "no canvas above it";
}

} // namespace
} // namespace Cindral::Dungeon::UI
