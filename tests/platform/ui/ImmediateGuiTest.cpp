/*
 * Runs an immediate-mode GUI pass inside real app ticks and checks the recorded draw list against
 * scripted pointer input. The fixture registers the pass, and each Frame() ticks the app and
 * returns the list drawn. Window rectangle, scroll offset and click count live in the fixture, so
 * the test can read what the pass changed. Scripted input comes first and is answered in the tick
 * after it.
 */
#include "UITestSupport.h"

#include "platform/framework_support/IImmediateGui.h"
#include "platform/framework_support/RecordingImmediateGui.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIImmediateGui.h"

namespace UITests {

namespace {

// A developer window like the console's: a drag bar, a scroll view with a read-only text,
// and a row of buttons, drawn in the UI's immediate-mode pass.
class ImmediateGuiTest : public UIFixture {
protected:
    ImmediateGuiTest() : UIFixture(800, 600)
    {
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        pass = UISystem::AddGuiPass([this] {
            IImmediateGui& gui = IImmediateGui::Current();
            // The gui calls hand back the new rectangle and scroll offset, so both are stored and
            // passed in again next frame; dropping the result would lose a drag or a scroll.
            window = gui.Window(7, window, [&](int) {
                gui.DragWindow({0, 0, 10000, 20});
                scroll = gui.BeginScrollView(scroll);
                gui.TextArea("line one\nline <two>");
                gui.EndScrollView();
            }, "Console");
            gui.BeginHorizontal();
            if (gui.Button({"Clear", "Empties the log"})) ++clears;
            gui.EndHorizontal();
        });
    }
    // The pass captures this, so it must be gone before the fixture's members are.
    ~ImmediateGuiTest() override { UISystem::RemoveGuiPass(pass); }
    const DrawList& Frame()
    {
        app->Tick();
        return app->Render().LastFrame();
    }
    std::vector<const DrawList::UiItem*> Of(const DrawList& frame, const std::string& kind)
    {
        std::vector<const DrawList::UiItem*> out;
        for (const auto& item : frame.ui) {
            if (item.kind == kind) out.push_back(&item);
        }
        return out;
    }

    EventSystem* events = nullptr;
    int pass = 0;
    GuiRect window{10, 10, 300, 200};
    glm::vec2 scroll{0.0f};
    int clears = 0;
};

} // namespace

TEST_F(ImmediateGuiTest, DrawsAfterTheCanvasesAndAnswersThePointer)
{
    const DrawList& frame = Frame();
    ASSERT_EQ(Of(frame, "GuiWindow").size(), 1u);
    // The window's top is 10 below the screen's top, so its lower edge is at 600 - 10 - 200 = 390.
    EXPECT_EQ(Of(frame, "GuiWindow")[0]->screenRect, glm::vec4(10, 600 - 10 - 200, 300, 200)) << "y-down box on a y-up screen";
    ASSERT_EQ(Of(frame, "GuiText").size(), 1u);
    EXPECT_EQ(Of(frame, "GuiText")[0]->text, "line one\nline <two>");
    EXPECT_TRUE(Of(frame, "GuiText")[0]->clipped) << "inside the scroll view";
    EXPECT_NE(dynamic_cast<RecordingImmediateGui*>(&IImmediateGui::Current()), nullptr)
        << "outside the pass the headless recorder is current again";

    // Hover the button: its tooltip shows; press it: it fires once.
    const glm::vec4 button = Of(frame, "GuiButton")[0]->screenRect;
    events->Scripted().MovePointer({button.x + 5, button.y + 5});
    ASSERT_EQ(Of(Frame(), "GuiTooltip").size(), 1u);
    EXPECT_EQ(Of(app->Render().LastFrame(), "GuiTooltip")[0]->text, "Empties the log");
    events->Scripted().Press(0);
    Frame();
    events->Scripted().Release(0);
    Frame();
    EXPECT_EQ(clears, 1);

    // Drag the title bar 50 right and 30 down (screen y up: -30).
    events->Scripted().MovePointer({100, 600 - 15});
    Frame();
    events->Scripted().Press(0);
    Frame();
    events->Scripted().MovePointer({150, 600 - 45});
    Frame();
    events->Scripted().Release(0);
    Frame();
    EXPECT_FLOAT_EQ(window.x, 60.0f);
    EXPECT_FLOAT_EQ(window.y, 40.0f);

    // The wheel over the scroll view scrolls it.
    events->Scripted().MovePointer({100, 600 - 100});
    events->Scripted().Scroll({0, -2});
    Frame();
    EXPECT_GT(scroll.y, 0.0f);
}

} // namespace UITests
