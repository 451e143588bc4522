/*
 * Checks how the event system turns scripted pointer and navigation input into drags, drops,
 * clicks, hover changes and selection. The fixture builds a canvas with a raycaster and an event
 * system; a test queues input and runs a frame, and small test components act on the resulting
 * callbacks or write them to a journal. A drag depends on order: the drop zone has to claim the
 * item before the end of the drag is reported, because the end handler sends an unclaimed item
 * home.
 */
#include "UITestSupport.h"

#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace UITests {

namespace {

// A dragged item as a game's inventory would have it: follows the pointer, drops into a zone
// of its channel (which takes it), otherwise goes back where it came from.
class TestDraggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::string channel;
    bool absorbed = false;
    GameObject* home = nullptr;
    // Anchored position under home, so it has its meaning back once home is the parent again.
    glm::vec2 homePosition{0.0f};

    void OnBeginDrag(PointerEventData&) override
    {
        auto* rect = GetGameObject()->GetComponent<RectTransform>();
        // Parent and position are saved before SetParent below, which replaces the one and may
        // change the other.
        home = GetGameObject()->Parent();
        homePosition = rect->AnchoredPosition();
        // Cleared for each drag; an item once taken by a zone would otherwise not return after a
        // later failed drop.
        absorbed = false;
        // Carried on top of everything, and not in the way of the drop's ray cast.
        rect->SetParent(home->GetComponentInParent<Canvas>()->GetGameObject()->GetComponent<RectTransform>(), true);
        GetGameObject()->GetComponent<Graphic>()->SetRaycastTarget(false);
    }
    void OnDrag(PointerEventData& data) override
    {
        auto* rect = GetGameObject()->GetComponent<RectTransform>();
        // The delta is added with no canvas scale applied, so the item keeps up with the pointer
        // where a canvas unit is one pixel.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + data.delta);
    }
    void OnEndDrag(PointerEventData&) override
    {
        if (!absorbed) {
            auto* rect = GetGameObject()->GetComponent<RectTransform>();
            // Parent first, then position, because the anchored position is relative to the
            // current parent.
            rect->SetParent(home->GetComponent<RectTransform>(), false);
            rect->SetAnchoredPosition(homePosition);
        }
        // Done for taken and returned items alike; otherwise ray casts would keep passing over the
        // item and it could not be picked up again.
        GetGameObject()->GetComponent<Graphic>()->SetRaycastTarget(true);
    }
};

class TestDropZone : public Component, public IDropHandler {
public:
    std::string channel;
    std::vector<std::string> received;

    // Does nothing without a dragged TestDraggable of the same channel. The item's absorbed flag
    // then stays false and OnEndDrag takes it back.
    void OnDrop(PointerEventData& data) override
    {
        GameObject* dragged = data.pointerDrag.Get();
        auto* item = dragged ? dragged->GetComponent<TestDraggable>() : nullptr;
        if (!item || item->channel != channel) return;
        dragged->GetComponent<RectTransform>()->SetParent(GetGameObject()->GetComponent<RectTransform>(), true);
        item->absorbed = true;
        received.push_back(dragged->Name());
    }
};

class TestRecorder : public Component, public IPointerClickHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // Not owned, and used without a check, so it must be set before the first event arrives.
    // Recorders may share one journal, which shows the order of events across objects.
    std::vector<std::string>* journal = nullptr;
    std::vector<int> clickCounts;

    void OnPointerClick(PointerEventData& data) override
    {
        clickCounts.push_back(data.clickCount);
        journal->push_back("click " + GetGameObject()->Name());
    }
    void OnPointerEnter(PointerEventData&) override { journal->push_back("enter " + GetGameObject()->Name()); }
    void OnPointerExit(PointerEventData&) override { journal->push_back("exit " + GetGameObject()->Name()); }
};

// A 1280x720 overlay canvas that takes the pointer, and an event system driven by script.
class EventSystemTest : public UIFixture {
protected:
    EventSystemTest()
    {
        canvas = MakeCanvas("Canvas");
        canvas->GetGameObject()->AddComponent<GraphicRaycaster>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        input = &events->Scripted();
    }

    // An image with its lower-left corner at (x, y) in canvas pixels.
    Image* Box(const std::string& name, GameObject* parent, float x, float y, float w = 100.0f, float h = 100.0f)
    {
        RectTransform* rect = Widget(name, parent, {w, h});
        // With anchors and pivot at the lower left, the anchored position is the offset between
        // the two corners. For a nested box, x and y therefore count from the parent's corner.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({x, y});
        return rect->GetGameObject()->AddComponent<Image>();
    }
    void Frame() { app->Tick(); }
    void MoveTo(glm::vec2 p)
    {
        input->MovePointer(p);
        Frame();
    }
    // Takes two frames, which matters to tests that time their clicks.
    void Click(int button = 0)
    {
        input->Press(button);
        Frame();
        input->Release(button);
        Frame();
    }

    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    ScriptedUIInput* input = nullptr;
};

} // namespace

TEST_F(EventSystemTest, DragOntoMatchingZoneCarriesTheItemOtherwiseItReturns)
{
    GameObject* root = canvas->GetGameObject();
    Image* slot = Box("Slot", root, 0.0f, 0.0f);
    Image* item = Box("Item", slot->GetGameObject(), 0.0f, 0.0f, 50.0f, 50.0f);
    auto* draggable = item->GetGameObject()->AddComponent<TestDraggable>();
    draggable->channel = "weapons";
    struct Zone {
        const char* name;
        float x;
        const char* channel;
    };
    // Boxes are 100 wide, so the zones span 300 to 400 and 600 to 700, and the drops at x 350 and
    // 650 land in their middle.
    const Zone zones[] = {{"Armour", 300.0f, "armour"}, {"Weapons", 600.0f, "weapons"}};
    std::vector<TestDropZone*> drops;
    for (const Zone& z : zones) {
        auto* zone = Box(z.name, root, z.x, 0.0f)->GetGameObject()->AddComponent<TestDropZone>();
        zone->channel = z.channel;
        drops.push_back(zone);
    }
    const auto drag = [&](float toX) {
        // The centre of the 50x50 item in its slot, so the item must be at home when a drag
        // starts.
        MoveTo({25.0f, 25.0f});
        input->Press(0);
        Frame();
        // One frame per step of 100 pixels: for 350 the pointer visits 25, 125, 225 and 325, and
        // the next line adds 350 itself.
        for (float x = 25.0f; x < toX; x += 100.0f) MoveTo({x, 30.0f});
        MoveTo({toX, 30.0f});
        input->Release(0);
        Frame();
    };

    drag(350.0f);  // onto the armour zone: wrong channel
    EXPECT_TRUE(drops[0]->received.empty());
    EXPECT_EQ(item->GetGameObject()->Parent(), slot->GetGameObject()) << "back home";
    ExpectRect(item->Rect()->ScreenRect(), {0.0f, 0.0f, 50.0f, 50.0f}, "at its old place");

    drag(650.0f);  // onto the weapons zone
    ASSERT_EQ(drops[1]->received, std::vector<std::string>{"Item"});
    EXPECT_EQ(item->GetGameObject()->Parent(), drops[1]->GetGameObject());
    EXPECT_TRUE(item->RaycastTarget());
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwoAndASlowOneStartsOver)
{
    std::vector<std::string> journal;
    auto* target = Box("Target", canvas->GetGameObject(), 100.0f, 100.0f)->GetGameObject()->AddComponent<TestRecorder>();
    target->journal = &journal;
    MoveTo({150.0f, 150.0f});
    Click();  // frames are 1/30 s: the second press comes 2 frames later
    Click();
    // With the two frames of the click before, the third press comes 14 frames, about 0.47 s,
    // after the second.
    for (int i = 0; i < 12; ++i) Frame();  // 0.4 s
    Click();
    EXPECT_EQ(target->clickCounts, (std::vector<int>{1, 2, 1}));

    // A press released elsewhere is no click.
    input->Press(0);
    Frame();
    // Leaves the target's square, 100 to 200 on both axes, with the button still down.
    MoveTo({900.0f, 600.0f});
    input->Release(0);
    Frame();
    EXPECT_EQ(target->clickCounts.size(), 3u);
    EXPECT_EQ(journal.back(), "exit Target");
}

TEST_F(EventSystemTest, NestedSortingCanvasTakesThePointerFirst)
{
    struct Case {
        const char* name;
        bool overrideSorting;
        const char* expected;
    };
    const Case cases[] = {{"override sorting, order 5", true, "click Popup"},
                          {"no override: hierarchy order decides", false, "click Later"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        // The nested canvas comes first among the children, so plain hierarchy order puts the
        // later image on top of it.
        RectTransform* nestedRect = Widget("Nested", canvas->GetGameObject(), {1280.0f, 720.0f});
        auto* nested = nestedRect->GetGameObject()->AddComponent<Canvas>();
        nested->SetOverrideSorting(c.overrideSorting);
        nested->SetSortingOrder(5);
        nestedRect->GetGameObject()->AddComponent<GraphicRaycaster>();
        // Both images cover 700 to 800 by 300 to 400, so the pointer at (750, 350) is over the two
        // of them and sorting decides which one gets the click.
        Image* popup = Box("Popup", nestedRect->GetGameObject(), 700.0f, 300.0f);
        Image* later = Box("Later", canvas->GetGameObject(), 700.0f, 300.0f);
        for (Image* image : {popup, later}) image->GetGameObject()->AddComponent<TestRecorder>()->journal = &journal;
        MoveTo({750.0f, 350.0f});
        Click();
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), c.expected);
        std::vector<RaycastResult> hits;
        events->RaycastAll({750.0f, 350.0f}, hits);
        ASSERT_EQ(hits.size(), 2u) << "both are under the point";
        EXPECT_TRUE(events->IsPointerOverGameObject());
        // The recorders point at this round's journal, so they have to go before it does.
        GameObject::DestroyImmediate(nestedRect->GetGameObject());
        GameObject::DestroyImmediate(later->GetGameObject());
        Frame();
    }
}

TEST_F(EventSystemTest, EnterAndExitWalkToTheCommonAncestor)
{
    std::vector<std::string> journal;
    Image* panel = Box("Panel", canvas->GetGameObject(), 0.0f, 0.0f, 400.0f, 400.0f);
    Image* a = Box("A", panel->GetGameObject(), 0.0f, 0.0f);
    Image* b = Box("B", panel->GetGameObject(), 200.0f, 0.0f);
    for (Image* image : {panel, a, b}) image->GetGameObject()->AddComponent<TestRecorder>()->journal = &journal;
    // A covers x 0 to 100 and B 200 to 300, both inside the panel. Going from A to B stays within
    // the panel, so it gets neither exit nor enter; leaving them all exits B before its parent.
    MoveTo({50.0f, 50.0f});
    MoveTo({250.0f, 50.0f});
    MoveTo({1000.0f, 600.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "enter Panel", "exit A", "enter B", "exit B", "exit Panel"}));
}

TEST_F(EventSystemTest, ExplicitAndAutomaticNavigation)
{
    // Three cells of 100 and two gaps of 10 make exactly 320.
    RectTransform* gridRect = Widget("Grid", canvas->GetGameObject(), {320.0f, 320.0f});
    auto* grid = gridRect->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100.0f, 100.0f});
    grid->SetSpacing({10.0f, 10.0f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    std::vector<Button*> buttons;  // row-major from the top-left: 0 1 2 / 3 4 5 / 6 7 8
    for (int i = 0; i < 9; ++i) {
        RectTransform* cell = Widget("B" + std::to_string(i), gridRect->GetGameObject());
        cell->GetGameObject()->AddComponent<Image>();
        buttons.push_back(cell->GetGameObject()->AddComponent<Button>());
    }
    Frame();
    const auto name = [&] { return events->CurrentSelectedGameObject()->Name(); };
    struct Step {
        glm::vec2 move;
        const char* expected;
    };
    // From B4 the moves go right, up, left, down and down. The last one finds nothing below the
    // bottom row, so B7 stays selected.
    const Step automatic[] = {{{1, 0}, "B5"}, {{0, 1}, "B2"}, {{-1, 0}, "B1"}, {{0, -1}, "B4"}, {{0, -1}, "B7"},
                              {{0, -1}, "B7"}};
    events->SetSelectedGameObject(buttons[4]->GetGameObject());
    for (const Step& step : automatic) {
        input->Move(step.move);
        Frame();
        EXPECT_EQ(name(), step.expected) << "move " << step.move.x << "," << step.move.y;
    }

    Navigation explicitNav;
    explicitNav.mode = Navigation::Mode::Explicit;
    // By position the right neighbour of B7 is B8, so reaching B0 shows that the explicit target
    // is used.
    explicitNav.selectOnRight = buttons[0];
    buttons[7]->SetNavigation(explicitNav);
    input->Move({1, 0});
    Frame();
    EXPECT_EQ(name(), "B0") << "explicit right target";
    input->Move({0, 1});  // B0 is automatic; nothing above it
    Frame();
    EXPECT_EQ(name(), "B0");
    // B3 lies directly below B0, so the downward move has to go on to B6.
    buttons[3]->SetInteractable(false);
    input->Move({0, -1});
    Frame();
    EXPECT_EQ(name(), "B6") << "a non-interactable one is skipped";

    int clicks = 0;
    buttons[6]->OnClick().AddListener([&] { ++clicks; });
    // Submit acts on the selected object, B6 by now, and must raise the same event as a click.
    input->Submit();
    Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace UITests
