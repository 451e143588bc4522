#include "ui/PanelSceneFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelPopEffect.h"
#include "ui/UIPanelScaleEffect.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::RectTransform;
using DIRECTION = UIPanelPopEffect::DIRECTION;

// The briefing panel (pop effect, 0.5 s, its frame at rest at (40, 20)) once started.
class PanelEffectTest : public Testing::PanelSceneTest {
protected:
    PanelEffectTest()
    {
        Frames(1);
        panel = Get<UIPanel>("Canvas/Briefing");
        pop = Get<UIPanelPopEffect>("Canvas/Briefing");
        frame = Get<RectTransform>("Canvas/Briefing/Frame");
        group = Get<CanvasGroup>("Canvas/Briefing");
    }
    float Scale() const { return frame->GetGameObject()->GetTransform().LocalScale().x; }
    bool Shown() const { return panel->GetGameObject()->ActiveSelf(); }

    UIPanel* panel = nullptr;
    UIPanelPopEffect* pop = nullptr;
    RectTransform* frame = nullptr;
    CanvasGroup* group = nullptr;
};

// What is tested: an animated open grows the frame and slides it in from its direction.
// Actions: for each direction close the briefing at once, open it with animation, watch it.
// Expected end state: it starts at 0.9 and base plus the offset, moves with out-sine while the
// scale follows the default ease, and rests at scale 1 on its base; NONE never moves.
TEST_F(PanelEffectTest, AnAnimatedOpenGrowsAndSlidesInFromItsSide)
{
    ASSERT_TRUE(panel && pop && frame && group);
    const glm::vec2 base(40.0f, 20.0f);
    EXPECT_EQ(pop->basePosition, base);
    const struct {
        DIRECTION direction;
        glm::vec2 offset;
    } rows[] = {{DIRECTION::NONE, {0, 0}},    {DIRECTION::LEFT, {-100, 0}}, {DIRECTION::RIGHT, {100, 0}},
                {DIRECTION::UP, {0, 100}},    {DIRECTION::DOWN, {0, -100}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.direction));
        pop->direction = row.direction;
        panel->Close(true);
        panel->Open();
        EXPECT_TRUE(Shown());
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(Scale(), 0.9f);
        EXPECT_EQ(frame->AnchoredPosition(), base + row.offset);

        Frames(6);
        // Both tweens share their start: the scale's out-quad gives the time, out-sine the place.
        const float grown = (Scale() - 0.9f) / 0.1f;
        ASSERT_GT(grown, 0.0f);
        ASSERT_LT(grown, 1.0f);
        const float time = 1.0f - std::sqrt(1.0f - grown);
        const float moved = std::sin(time * std::numbers::pi_v<float> / 2.0f);
        const glm::vec2 expected = base + row.offset * (1.0f - moved);
        EXPECT_NEAR(frame->AnchoredPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(frame->AnchoredPosition().y, expected.y, 0.5f);

        Frames(10);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_EQ(frame->AnchoredPosition(), base);
    }
}

// What is tested: instant opens and closes, the 0.1 s close whatever the duration, and an
// open that comes during a close.
// Actions: open at once from a slid-out state; close at once; open at once, close with animation
// and watch; close again and open after one frame.
// Expected end state: see each step.
TEST_F(PanelEffectTest, InstantStepsAndTheShortCloseKeepThePanelConsistent)
{
    ASSERT_TRUE(panel && pop && frame && group);
    pop->direction = DIRECTION::RIGHT;
    panel->Close(true);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);

    panel->Open(true);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(frame->AnchoredPosition(), pop->basePosition);
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "no tween left running";
    EXPECT_EQ(frame->AnchoredPosition(), pop->basePosition);

    panel->Close();
    Frames(2);
    EXPECT_TRUE(Shown()) << "still fading";
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Frames(2);
    EXPECT_FALSE(Shown()) << "0.1 s, though an open lasts 0.5 s";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);

    panel->Open(true);
    panel->Close();
    Frames(1);
    panel->Open();
    Frames(20);
    EXPECT_TRUE(Shown()) << "the open stopped the fade before it could hide the panel";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PanelEffectTest, ADurationOfZeroBecomesAThousandthOfASecond)
{
    auto* quick = Get<UIPanelPopEffect>("Canvas/QuickPopup");
    ASSERT_NE(quick, nullptr);
    EXPECT_FLOAT_EQ(quick->duration, 0.001f);
    Get<UIPanel>("Canvas/QuickPopup")->Open();
    Frames(1);
    EXPECT_FLOAT_EQ(Object("Canvas/QuickPopup/Frame")->GetTransform().LocalScale().x, 1.0f);
}

// What is tested: the scale effect follows the state's scale and time.
// Actions: close the tooltip with animation and watch; open it at once.
// Expected end state: half way after 0.2 s of 0.4, at (0.5, 0.5, 1) after it; back to 1 at once.
TEST_F(PanelEffectTest, TheScaleEffectTweensToTheStatesScaleOverItsTime)
{
    auto* tooltip = Get<UIPanel>("Canvas/Tooltip");
    auto* body = Object("Canvas/Tooltip/Body");
    ASSERT_TRUE(tooltip && body);
    EXPECT_EQ(body->GetTransform().LocalScale(), glm::vec3(1.0f));
    tooltip->Close();
    Frames(6);
    EXPECT_GT(body->GetTransform().LocalScale().x, 0.5f);
    EXPECT_LT(body->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().z, 1.0f);
    Frames(7);
    EXPECT_EQ(body->GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    tooltip->Open(true);
    EXPECT_EQ(body->GetTransform().LocalScale(), glm::vec3(1.0f));
}

// What is tested: effects without their parts.
// Actions: open and close at once and with animation, twice, a panel whose pop effect has no
// container and whose active effect has no target.
// Expected end state: nothing breaks, and each effect warns once.
TEST_F(PanelEffectTest, EffectsWithoutTheirPartsWarnOnceAndDoNothing)
{
    auto* hollow = Get<UIPanel>("Canvas/Hollow");
    ASSERT_NE(hollow, nullptr);
    for (int round = 0; round < 2; ++round) {
        hollow->Close(true);
        hollow->Open();
        hollow->Close();
        hollow->Open(true);
    }
    Frames(4);
    EXPECT_TRUE(hollow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Warnings({"Hollow", "no container"}), 1);
    EXPECT_EQ(Warnings({"Hollow", "no target"}), 1);
}

} // namespace
} // namespace Cindral::Dungeon::UI
