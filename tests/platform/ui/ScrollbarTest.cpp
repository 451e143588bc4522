/*
 * Drives a scrollbar through whole application frames with a scripted pointer, and checks both its
 * value and where its handle lands on screen. The fixture builds the canvas and event system for
 * each test; MakeBar then adds a track, keeps its handle in a shared member and records the
 * notified values in heard. The pointer helpers run a frame after each change of input, so a test
 * can read the result straight away. Two more tests link the bar to a scroll view, one by calls
 * and one by JSON fields.
 */
#include "UITestSupport.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace UITests {

namespace {

// A scrollbar whose track has its lower-left corner at (100, 100) on a 1280x720 overlay
// canvas, with a stretched handle, driven by scripted pointer input.
class ScrollbarTest : public UIFixture {
protected:
    ScrollbarTest()
    {
        canvas = MakeCanvas("Canvas");
        canvas->GetGameObject()->AddComponent<GraphicRaycaster>();
        input = &scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>()->Scripted();
    }

    // Replaces the handle member, so the pointer helpers and rect checks refer to the bar made
    // last. heard is not cleared here: a test that makes several bars has to clear it itself.
    Scrollbar* MakeBar(Scrollbar::Direction direction, glm::vec2 size)
    {
        RectTransform* track = Widget("Track", canvas->GetGameObject(), size);
        track->SetAnchorMin({0.0f, 0.0f});
        track->SetAnchorMax({0.0f, 0.0f});
        track->SetPivot({0.0f, 0.0f});
        track->SetAnchoredPosition({100.0f, 100.0f});
        track->GetGameObject()->AddComponent<Image>();
        // With a zero size delta and stretched anchors the handle has no size of its own; its rect
        // follows from its anchors within the track.
        handle = Widget("Handle", track->GetGameObject(), {0.0f, 0.0f});
        handle->SetAnchorMin({0.0f, 0.0f});
        handle->SetAnchorMax({1.0f, 1.0f});
        handle->GetGameObject()->AddComponent<Image>();
        auto* bar = track->GetGameObject()->AddComponent<Scrollbar>();
        bar->SetDirection(direction);
        bar->SetSize(0.25f);
        bar->SetHandle(handle);
        // Added last, so nothing the setup above does can end up in heard.
        bar->OnValueChanged().AddListener([this](float v) { heard.push_back(v); });
        return bar;
    }
    void Frame() { app->Tick(); }
    void MoveTo(glm::vec2 p)
    {
        input->MovePointer(p);
        Frame();
    }
    // The pointer arrives in one frame and the button goes down in the next, so the press happens
    // with the pointer already at p.
    void Press(glm::vec2 p)
    {
        MoveTo(p);
        input->Press(0);
        Frame();
    }
    void Release()
    {
        input->Release(0);
        Frame();
    }

    Canvas* canvas = nullptr;
    ScriptedUIInput* input = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

} // namespace

// A drag moves the handle by the pointer's own travel and does not centre it under the pointer.
TEST_F(ScrollbarTest, DraggedHandleKeepsWhereItWasGrabbed)
{
    Scrollbar* bar = MakeBar(Scrollbar::Direction::LeftToRight, {200.0f, 20.0f});
    Frame();
    ExpectRect(handle->ScreenRect(), {100.0f, 100.0f, 50.0f, 20.0f}, "value 0, a quarter of the track");

    Press({110.0f, 110.0f});  // 15 px left of the handle's centre
    EXPECT_TRUE(heard.empty()) << "a press on the handle does not page";
    MoveTo({160.0f, 110.0f});
    // The pointer went 50 px to the right. The handle is 0.25 * 200 = 50 px long and can travel
    // 200 - 50 = 150 px, so the value is 50 / 150, not 50 / 200.
    EXPECT_NEAR(bar->Value(), 50.0f / 150.0f, 1e-5f);
    ExpectRect(handle->ScreenRect(), {150.0f, 100.0f, 50.0f, 20.0f}, "moved as far as the pointer");
    // Far past the track's end at x = 300. The handle stops with its left edge at 300 - 50 = 250.
    MoveTo({900.0f, 110.0f});
    Release();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "clamped at the end";
    ExpectRect(handle->ScreenRect(), {250.0f, 100.0f, 50.0f, 20.0f}, "at the far end");
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

// A press on the track beside the handle moves the value by one handle size, 0.25, towards the
// pointer. The same low corner is the low end for two directions and the high end for the reversed
// two, so 0.5 becomes 0.25 or 0.75.
TEST_F(ScrollbarTest, TrackPressPagesTowardsThePointerInEveryDirection)
{
    struct Case {
        Scrollbar::Direction direction;
        glm::vec2 size;
        float expected;
    };
    const Case cases[] = {
        {Scrollbar::Direction::LeftToRight, {200.0f, 20.0f}, 0.25f},
        {Scrollbar::Direction::RightToLeft, {200.0f, 20.0f}, 0.75f},
        {Scrollbar::Direction::BottomToTop, {20.0f, 200.0f}, 0.25f},
        {Scrollbar::Direction::TopToBottom, {20.0f, 200.0f}, 0.75f},
    };
    for (const Case& c : cases) {
        const int direction = static_cast<int>(c.direction);
        Scrollbar* bar = MakeBar(c.direction, c.size);
        // At 0.5 the handle covers 175 to 225 along the track, so the press at 110 misses it.
        bar->SetValueWithoutNotify(0.5f);
        Frame();
        // Drops what the previous direction's bar reported; the check below compares the whole
        // list.
        heard.clear();
        Press({110.0f, 110.0f});  // the low corner of the track, beside the centred handle
        Release();
        // A single entry shows that the press paged once and that the release added nothing.
        EXPECT_EQ(heard, std::vector<float>{c.expected}) << "direction " << direction;
        const int axis = c.size.x > c.size.y ? 0 : 1;
        const bool reversed = c.expected > 0.5f;
        // The handle's low edge is 100 plus its share of the 0.75 * 200 = 150 px of travel,
        // counted from the other end when reversed. All four cases give 100 + 0.25 * 150 = 137.5.
        const float start = 100.0f + (reversed ? 1.0f - c.expected : c.expected) * 0.75f * 200.0f;
        EXPECT_FLOAT_EQ(handle->ScreenRect().Min()[axis], start) << "direction " << direction;
        // The next bar is put at the same place, so this one has to go first.
        GameObject::DestroyImmediate(bar->GetGameObject());
    }
}

TEST_F(ScrollbarTest, ScrollViewAndItsScrollbarFollowEachOther)
{
    // A 100x100 view over a 100x400 list, its top showing.
    RectTransform* view = Widget("View", canvas->GetGameObject(), {100.0f, 100.0f});
    RectTransform* content = Widget("Content", view->GetGameObject(), {100.0f, 400.0f});
    content->SetAnchorMin({0.5f, 1.0f});
    content->SetAnchorMax({0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    Scrollbar* bar = MakeBar(Scrollbar::Direction::BottomToTop, {20.0f, 200.0f});
    // MakeBar leaves the size at 0.25, which is also the expected share of 100 / 400. Starting
    // from 1 makes sure the value checked below comes from the link.
    bar->SetSize(1.0f);
    scroll->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->Size(), 0.25f) << "the visible share of the content";
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_TRUE(heard.empty()) << "the view moves its bar silently";

    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    // The content is 400 - 100 = 300 taller than the view; half of that is scrolled away.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150.0f);

    // The bar outlives the view: moving it then must not reach the destroyed view.
    GameObject::DestroyImmediate(view->GetGameObject());
    bar->SetValue(0.1f);
    // The one listener left is the one MakeBar added; the view's own is gone.
    EXPECT_EQ(bar->OnValueChanged().ListenerCount(), 1u);
}

// Loads the same links from JSON: the handle, the content and the bar are given by object name,
// the direction by its enumerator's name.
TEST_F(ScrollbarTest, ContentFieldsLinkTheViewToItsBar)
{
    Scrollbar* bar = MakeBar(Scrollbar::Direction::LeftToRight, {200.0f, 20.0f});
    bar->LoadFields(FieldReader(
        nlohmann::json::parse(R"({ "direction": "TopToBottom", "size": 2.0, "value": 0.4, "handle": "Handle" })"),
        "test"));
    EXPECT_EQ(bar->GetDirection(), Scrollbar::Direction::TopToBottom);
    EXPECT_FLOAT_EQ(bar->Size(), 1.0f) << "clamped";
    EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
    EXPECT_TRUE(heard.empty());
    // An unknown direction name is an error and does not fall back to a default.
    EXPECT_THROW(bar->LoadFields(FieldReader(nlohmann::json::parse(R"({ "direction": "Sideways" })"), "test")),
                 std::exception);

    RectTransform* view = Widget("View", canvas->GetGameObject(), {100.0f, 100.0f});
    Widget("Content", view->GetGameObject(), {400.0f, 100.0f});
    // Puts the track under the view, beside the content, before the view's fields name both.
    bar->GetGameObject()->GetComponent<RectTransform>()->SetParent(view, false);
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->LoadFields(FieldReader(
        nlohmann::json::parse(R"({ "content": "Content", "horizontal": true, "horizontalScrollbar": "Track" })"), "test"));
    Frame();
    EXPECT_EQ(scroll->HorizontalScrollbar(), bar);
    // 100 of 400 units are visible. The bar's size was 1 from the fields above, so 0.25 can only
    // come from the view.
    EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
}

} // namespace UITests
