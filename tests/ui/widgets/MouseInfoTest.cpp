/*
 * Drives the cursor tooltip and the touch hint through their public calls and reads the result
 * back from the scene: active flags, positions, row objects and label texts. Pointer moves are
 * scripted for the next frame, so a position is read only after that frame has run. Rows are
 * looked at from two sides, the tooltip's own list and the children of its container, which need
 * not empty at the same moment.
 */
#include "ui/widgets/WidgetsFixture.h"

#include "platform/input/DeviceEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIMouseInfoLine.h"
#include "ui/mission/UITouchMessage.h"

#include <gmock/gmock.h>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::UI::UIMouseInfo;
using Cindral::Dungeon::UI::UIMouseInfoLine;
using Cindral::Dungeon::UI::UITouchMessage;

const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class MouseInfoTest : public WidgetsTest {
protected:
    // Looked up afresh on each call and dereferenced unchecked, so a UIMouseInfo must be
    // registered before a test uses it.
    UIMouseInfo& Tooltip() { return *UIManager::GetUI<UIMouseInfo>(); }
    Engine::GameObject* Container() { return Widget("MouseInfo/Container"); }
    glm::vec2 Anchored() { return Widget("MouseInfo")->GetComponent<Engine::RectTransform>()->AnchoredPosition(); }
    void MoveTo(glm::vec2 at)
    {
        // The move is queued for the coming frame and that one frame is then run, so on return the
        // pointer is already at its new place.
        Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at));
        Frames(1);
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (UIMouseInfoLine* line : Tooltip().Lines()) texts.push_back(line->GetLabel()->Text());
        return texts;
    }
};

// The tooltip sits 16 px right of and 8 px above the pointer when a row is added, and follows
// the pointer every frame while it is shown.
TEST_F(MouseInfoTest, TheTooltipSitsBesideThePointerAndFollowsIt)
{
    // The pointer has to be in place before the row is added: the first position is checked before
    // Show, giving 100 + 16 = 116 and 200 + 8 = 208.
    MoveTo({100.0f, 200.0f});
    Tooltip().AddLine("First", kWhite);
    EXPECT_EQ(Anchored(), glm::vec2(116.0f, 208.0f));
    Tooltip().Show();
    EXPECT_TRUE(Widget("MouseInfo")->ActiveSelf());
    MoveTo({300.0f, 50.0f});
    EXPECT_EQ(Anchored(), glm::vec2(316.0f, 58.0f));
    MoveTo({640.0f, 360.0f});
    EXPECT_EQ(Anchored(), glm::vec2(656.0f, 368.0f));
}

// Rows come in call order with their colours kept; Hide destroys them, and a Show without rows
// shows nothing until rows are added again.
TEST_F(MouseInfoTest, RowsComeInOrderAndHideDestroysThem)
{
    Tooltip().Show();
    EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf()) << "no rows: nothing shown";

    Tooltip().AddLine("Armour", kWhite);
    Tooltip().AddLine("Burning", kRed);
    Tooltip().Show();
    EXPECT_TRUE(Widget("MouseInfo")->ActiveSelf());
    EXPECT_THAT(Texts(), ElementsAre("Armour", "Burning"));
    // Fatal on a mismatch, because the lines below index into the children and the rows.
    ASSERT_EQ(Container()->ChildCount(), 2u);
    EXPECT_EQ(Container()->GetChild(0)->GetComponent<UIMouseInfoLine>()->GetLabel()->Text(), "Armour");
    EXPECT_EQ(Tooltip().Lines()[1]->color, kRed);
    EXPECT_EQ(Container()->GetChild(1)->GetTransform().LocalScale(), glm::vec3(1.0f));

    Tooltip().Hide();
    EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf());
    EXPECT_THAT(Tooltip().Lines(), IsEmpty());
    // The list is empty as soon as Hide returns; the row objects are counted only after a further
    // frame.
    Frames(1);
    EXPECT_EQ(Container()->ChildCount(), 0u);

    Tooltip().Show();
    EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf()) << "rows do not come back";
}

// A tooltip without its row template or its container warns, naming what is missing, and
// shows nothing.
TEST_F(MouseInfoTest, AMissingRowTemplateOrContainerIsWarnedByName)
{
    Engine::GameObject* copy = app.Scenes().Instantiate("UI/TestMouseInfoBroken", Object("Widgets"));
    ASSERT_NE(copy, nullptr);
    struct Case {
        const char* object;
        const char* named;
    };
    const Case cases[] = {{"NoRowTemplate", "prefabUIMouseInfoLine"}, {"NoContainer", "container"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        auto* broken = copy->FindChild(c.object)->GetComponent<UIMouseInfo>();
        // Cleared for each case, so the single problem expected below can only come from this
        // AddLine and not from the instantiation or the case before.
        ClearProblems();
        broken->AddLine("Lost", kWhite);
        ASSERT_EQ(Problems().size(), 1u);
        EXPECT_NE(Problems()[0].find(c.named), std::string::npos) << Problems()[0];
        EXPECT_THAT(broken->Lines(), IsEmpty());
        broken->Show();
        EXPECT_THAT(broken->Lines(), IsEmpty());
    }
}

// The touch hint shows its text and hides.
TEST_F(MouseInfoTest, TheTouchHintShowsItsTextAndHides)
{
    auto* hint = UIManager::GetUI<UITouchMessage>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(Widget("TouchMessage")->ActiveSelf());
    // The label is expected to hand back the markup tags unchanged, as part of its text.
    hint->Show("Tap a <b>target</b>");
    EXPECT_TRUE(Widget("TouchMessage")->ActiveSelf());
    EXPECT_EQ(Widget("TouchMessage/Text")->GetComponent<Engine::Label>()->Text(), "Tap a <b>target</b>");
    hint->Hide();
    EXPECT_FALSE(Widget("TouchMessage")->ActiveSelf());
}

} // namespace
} // namespace WidgetTests
