#include "SmallWidgetsScene.h"

#include "support/BrokenTemplates.h"

#include "framework/Utils/TimeManager.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/FixScrollRect.h"
#include "ui/UIButtonKeyboard.h"
#include "ui/UIConstraintGameObjectActive.h"
#include "ui/UIConstraintGameObjectDeactive.h"
#include "ui/UIConstraintHubEscapeMenu.h"
#include "ui/UIConstraintRegistry.h"
#include "ui/UIConstraintTutoHidden.h"
#include "ui/UIDrag.h"
#include "ui/UIDraggable.h"
#include "ui/UIFixedItemContainer.h"
#include "ui/UIHorizontalPopup.h"
#include "ui/UIPointerEvent.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UIPrefabItemContainer.h"
#include "ui/UIVerticalPopup.h"
#include "ui/buttons/UIStateButton.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace SmallWidgetTests {
namespace {

using namespace Cindral::Dungeon::UI;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SmallWidgetsTest : public ::testing::Test, public SmallWidgetsScene {};

std::vector<std::string> ChildNames(const Engine::GameObject& object)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.GetChild(i)->Name());
    return names;
}

// What is tested: a container walks its items from the last to the first, the typed walk
// skipping items without the part; a slot's push destroys what it held and puts the new item
// at its place; clearing empties the list at the frame's end, and an empty one stays empty.
TEST_F(SmallWidgetsTest, ContainersWalkBackwardsAndASlotHoldsOneItem)
{
    auto* list = Get<UIPrefabContainer>("List");
    std::vector<std::string> seen;
    list->OnEach([&](Engine::GameObject& item) { seen.push_back(item.Name()); });
    EXPECT_THAT(seen, ElementsAre("Third", "Second", "First"));
    int buttons = 0;
    list->OnEach<UIStateButton>([&](UIStateButton& button) {
        ++buttons;
        EXPECT_EQ(button.GetGameObject()->Name(), "Second");
    });
    EXPECT_EQ(buttons, 1);

    auto* slot = Get<UIPrefabItemContainer>("Slot");
    Engine::GameObject* held = Object("Slot/Held");
    Engine::GameObject* loose = Object("Loose");
    loose->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({33.0f, 44.0f});
    slot->Push(loose->GetTransform());
    EXPECT_TRUE(held->IsDestroyPending());
    EXPECT_EQ(loose->Parent(), slot->GetGameObject());
    EXPECT_EQ(loose->GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    Frames(1);
    EXPECT_THAT(ChildNames(*slot->GetGameObject()), ElementsAre("Loose"));

    list->Clear();
    Frames(1);
    EXPECT_EQ(list->GetGameObject()->ChildCount(), 0u);
    list->Clear();
    seen.clear();
    list->OnEach([&](Engine::GameObject& item) { seen.push_back(item.Name()); });
    EXPECT_TRUE(seen.empty());
}

// What is tested: both popups are built under their parent at the world point with scale 1,
// sized to their items by a layout group that neither stretches them nor lets them grow; the
// vertical one closes when the pointer leaves it, its object going before OnClose is raised; a
// dropdown hangs from the top left of its target, filling it.
TEST_F(SmallWidgetsTest, PopupsAreBuiltAtThePointAndTheVerticalOneClosesWhenThePointerLeaves)
{
    Engine::GameObject* parent = Object("Column");
    const glm::vec3 point{400.0f, 300.0f, 0.0f};
    UIHorizontalPopup* row = UIHorizontalPopup::Create(parent->GetTransform(), point);
    UIVerticalPopup* column = UIVerticalPopup::Create(parent->GetTransform(), point);
    for (Engine::GameObject* made : {row->GetGameObject(), column->GetGameObject()}) {
        SCOPED_TRACE(made->Name());
        EXPECT_EQ(made->Parent(), parent);
        EXPECT_LT(glm::length(made->GetTransform().Position() - point), 1e-3f);
        EXPECT_EQ(made->GetTransform().LocalScale(), glm::vec3(1.0f));
        auto* fitter = made->GetComponent<Engine::ContentSizeFitter>();
        ASSERT_NE(fitter, nullptr);
        EXPECT_EQ(fitter->HorizontalFit(), Engine::ContentSizeFitter::FitMode::PreferredSize);
        EXPECT_EQ(fitter->VerticalFit(), Engine::ContentSizeFitter::FitMode::PreferredSize);
        auto* group = made->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->ControlsChildSize(0));
        EXPECT_TRUE(group->ControlsChildSize(1));
    }
    EXPECT_EQ(row->GetGameObject()->Name(), "Horizontal Popup");
    EXPECT_NE(row->GetGameObject()->GetComponent<Engine::HorizontalLayoutGroup>(), nullptr);
    EXPECT_EQ(column->GetGameObject()->Name(), "Vertical Popup");
    EXPECT_NE(column->GetGameObject()->GetComponent<Engine::VerticalLayoutGroup>(), nullptr);

    std::vector<bool> goneWhenClosed;
    column->OnClose.Add([&] { goneWhenClosed.push_back(column->GetGameObject()->IsDestroyPending()); });
    Engine::PointerEventData data;
    Engine::ExecuteEvents::Execute(column->GetGameObject(), data, &Engine::IPointerEnterHandler::OnPointerEnter);
    EXPECT_TRUE(goneWhenClosed.empty()) << "entering keeps it open";
    Engine::ExecuteEvents::Execute(column->GetGameObject(), data, &Engine::IPointerExitHandler::OnPointerExit);
    EXPECT_THAT(goneWhenClosed, ElementsAre(true));
    Frames(1);
    EXPECT_THAT(ChildNames(*parent), ::testing::Not(::testing::Contains("Vertical Popup")));
    EXPECT_THAT(ChildNames(*parent), ::testing::Contains("Horizontal Popup"));

    Engine::RectTransform* target = Rect("Slot");
    UIVerticalPopup* dropdown = UIVerticalPopup::CreateDropdown(*target);
    auto* rect = dropdown->GetGameObject()->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(dropdown->GetGameObject()->Parent(), target->GetGameObject());
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
}

Engine::Routine CountFrames(int& frames)
{
    while (true) {
        ++frames;
        co_yield nullptr;
    }
}

// What is tested: the routine filling a fixed column stops when the column is destroyed; the
// column finds its authored banner, texts and slots.
TEST_F(SmallWidgetsTest, AFixedColumnStopsItsFillingWhenDestroyed)
{
    auto* column = Get<UIFixedItemContainer>("Column");
    EXPECT_NE(column->Banner(), nullptr);
    EXPECT_NE(column->Title(), nullptr);
    EXPECT_NE(column->Description(), nullptr);
    ASSERT_EQ(column->Items().size(), 2u);
    EXPECT_EQ(column->Items()[1]->GetGameObject()->Name(), "B");

    int frames = 0;
    column->crtSetup = Brasswick::Utils::TimeManager::LaunchCoroutine(CountFrames(frames));
    Frames(3);
    const int running = frames;
    EXPECT_GE(running, 3);
    Engine::GameObject::Destroy(column->GetGameObject());
    Frames(3);
    EXPECT_LE(frames, running + 1) << "the routine runs on the time manager, not on the column";
}

struct DropRow {
    const char* name;
    const char* zone;  // where it is let go; null: over nothing
    const char* parentAfter;
};

// What is tested: an element let go over a zone of its channel stays there, laid out by the
// zone at once; over a zone of another channel, or over nothing, it goes back under its old
// parent at its old place. While carried its state buttons are off and its image lets the
// pointer through; afterwards both are back.
TEST(SmallWidgetsDragTest, ADraggedElementStaysOnlyInAZoneOfItsChannel)
{
    const DropRow rows[] = {
        {"same channel", "ZoneSame", "ZoneSame"},
        {"other channel", "ZoneOther", "Home"},
        {"no zone", nullptr, "Home"},
    };
    for (const DropRow& row : rows) {
        SCOPED_TRACE(row.name);
        SmallWidgetsScene widgets;
        Engine::GameObject* piece = widgets.Object("Home/Piece");
        auto* image = piece->GetComponent<Engine::Image>();
        auto* button = piece->GetComponent<UIStateButton>();
        auto* element = piece->GetComponent<UIDraggable>();
        const glm::vec3 before = piece->GetTransform().Position();
        // Let go near a corner of the zone, where the zone's layout would not leave it.
        const glm::vec2 to = row.zone ? widgets.Rect(row.zone)->ScreenRect().Center() + glm::vec2(70.0f, -50.0f)
                                      : glm::vec2(1200.0f, 650.0f);

        const glm::vec2 start = widgets.Centre("Home/Piece");
        widgets.PointAt(start);
        widgets.Press();
        widgets.PointAt(start + glm::vec2(20.0f, 0.0f));
        widgets.PointAt(to);
        widgets.Frames(1);
        EXPECT_TRUE(element->dragging);
        EXPECT_EQ(piece->Parent()->Name(), "UIRoot") << "carried under the canvas";
        EXPECT_FALSE(button->Enabled());
        EXPECT_FALSE(image->RaycastTarget());
        // Its pivot (the lower left corner) sits under the pointer.
        EXPECT_NEAR(piece->GetComponent<Engine::RectTransform>()->ScreenRect().x, to.x, 1.0f) << "it follows the pointer";
        EXPECT_NEAR(piece->GetComponent<Engine::RectTransform>()->ScreenRect().y, to.y, 1.0f);
        widgets.Release();

        EXPECT_EQ(piece->Parent(), widgets.Object(row.parentAfter));
        EXPECT_EQ(element->absorbed, row.parentAfter == std::string("ZoneSame"));
        EXPECT_FALSE(element->dragging);
        EXPECT_TRUE(button->Enabled());
        EXPECT_TRUE(image->RaycastTarget());
        if (element->absorbed) {
            const auto zone = widgets.Rect("ZoneSame")->ScreenRect();
            const auto placed = piece->GetComponent<Engine::RectTransform>()->ScreenRect();
            EXPECT_NEAR(placed.y + placed.height, zone.y + zone.height, 1.0f) << "laid out at the zone's top";
        } else {
            const glm::vec3 after = piece->GetTransform().Position();
            EXPECT_NEAR(after.x, before.x, 0.01f);
            EXPECT_NEAR(after.y, before.y, 0.01f);
        }
    }
}

// What is tested: dragging a copy source carries a copy under the canvas that lets the pointer
// through, while the source stays; a zone never takes the copy, which is gone at the end.
TEST_F(SmallWidgetsTest, ACarriedCopyIsNeverTakenAndVanishesWhenLetGo)
{
    Engine::GameObject* source = Object("Home/Stamp");
    Engine::GameObject* canvas = scene->GetRootGameObjects().back();
    ASSERT_EQ(canvas->Name(), "UIRoot");
    const std::size_t zoneItems = Object("ZoneSame")->ChildCount();
    const glm::vec2 start = Centre("Home/Stamp");
    const glm::vec2 to = Centre("ZoneSame");
    PointAt(start);
    Press();
    PointAt(start + glm::vec2(20.0f, 0.0f));
    PointAt(to);
    Frames(1);
    Engine::GameObject* copy = canvas->GetComponentInChildren<UIDrag>() ? canvas->GetComponentInChildren<UIDrag>()->GetGameObject()
                                                                       : nullptr;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Parent(), canvas);
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(copy->GetComponent<Engine::Image>()->RaycastTarget());
    EXPECT_NEAR(copy->GetComponent<Engine::RectTransform>()->ScreenRect().x, to.x, 1.0f) << "its pivot follows the pointer";
    EXPECT_EQ(source->Parent(), Object("Home"));
    Release();
    Frames(1);
    EXPECT_EQ(canvas->GetComponentInChildren<UIDrag>(true), nullptr);
    EXPECT_EQ(Object("ZoneSame")->ChildCount(), zoneItems);
    EXPECT_EQ(source->Parent(), Object("Home"));
}

struct ShortcutRow {
    const char* name;
    bool flagActive;
    bool hiddenActive;
    int triggers;
};

// What is tested: the shortcut's key going down triggers it once, and only while every
// constraint holds: the watched objects active, the others inactive (no hub pause menu or
// story here, the tutorial constraint always holding).
TEST_F(SmallWidgetsTest, AShortcutTriggersOnceOnlyWhileEveryConstraintHolds)
{
    const ShortcutRow rows[] = {
        {"all hold", true, false, 1},
        {"a watched object inactive", false, false, 0},
        {"an object that must be hidden shown", true, true, 0},
    };
    auto* shortcut = Get<UIButtonKeyboard>("Shortcut");
    ASSERT_EQ(shortcut->constraints.size(), 4u);
    int triggers = 0;
    shortcut->onTrigger.AddListener([&] { ++triggers; });
    for (const ShortcutRow& row : rows) {
        SCOPED_TRACE(row.name);
        Object("Flag")->SetActive(row.flagActive);
        Object("Hidden")->SetActive(row.hiddenActive);
        triggers = 0;
        TapKey(Engine::KeyCode::F5);
        Frames(2);
        EXPECT_EQ(triggers, row.triggers);
    }
    triggers = 0;
    TapKey(Engine::KeyCode::F6);
    EXPECT_EQ(triggers, 0) << "another key";
}

// What is tested: with triggerButtonOnClick the shortcut clicks the toolkit button on its object
// and raises nothing itself; without a button it does nothing.
TEST_F(SmallWidgetsTest, AShortcutCanClickItsButtonOrDoNothingWithout)
{
    auto* clicking = Get<UIButtonKeyboard>("ShortcutButton");
    int clicks = 0;
    int raised = 0;
    Get<Engine::Button>("ShortcutButton")->OnClick().AddListener([&] { ++clicks; });
    clicking->onTrigger.AddListener([&] { ++raised; });
    TapKey(Engine::KeyCode::F6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(raised, 0);

    auto* bare = Get<UIButtonKeyboard>("ShortcutBare");
    bare->onTrigger.AddListener([&] { ++raised; });
    TapKey(Engine::KeyCode::F7);
    EXPECT_EQ(raised, 0);
}

// What is tested: each constraint kind alone: empty lists hold; outside the hub (no pause menu,
// no story) the hub one holds; the tutorial one always holds.
TEST_F(SmallWidgetsTest, ConstraintKindsWithNothingToWatchHold)
{
    EXPECT_TRUE(UIConstraintGameObjectActive().IsValid());
    EXPECT_TRUE(UIConstraintGameObjectDeactive().IsValid());
    EXPECT_TRUE(UIConstraintHubEscapeMenu().IsValid());
    EXPECT_TRUE(UIConstraintTutoHidden().IsValid());
    EXPECT_THAT(UIConstraintRegistry::Names(),
                ElementsAre("UIConstraintGameObjectActive", "UIConstraintGameObjectDeactive", "UIConstraintHubEscapeMenu",
                            "UIConstraintTutoHidden"));
    EXPECT_EQ(UIConstraintRegistry::Create("UIButtonKeyboard"), nullptr) << "only the four kinds";
}

// What is tested: shortcuts, drag elements, drop zones, scroll relays and fixed columns with a
// wrong field (an unknown constraint kind, an untyped one, a key name, a flag's type, a channel's
// type, a path naming nothing) fail to load, naming the file and the field.
TEST_F(SmallWidgetsTest, BrokenWidgetFieldsFailTheLoadNamingFileAndField)
{
    ExpectBrokenTemplatesFail(app, {
                                       {"Tests/SmallWidgets/ShortcutUnknownConstraint", "constraints"},
                                       {"Tests/SmallWidgets/ShortcutUntypedConstraint", "constraints"},
                                       {"Tests/SmallWidgets/ShortcutBadKey", "keyCode"},
                                       {"Tests/SmallWidgets/ShortcutMissingObject", "gameObjects"},
                                       {"Tests/SmallWidgets/ShortcutWrongFlag", "triggerButtonOnClick"},
                                       {"Tests/SmallWidgets/DraggableWrongChannel", "dragChannel"},
                                       {"Tests/SmallWidgets/DroppableWrongChannel", "channel"},
                                       {"Tests/SmallWidgets/ScrollRelayMissingView", "scrollRect"},
                                       {"Tests/SmallWidgets/FixedColumnMissingSlot", "items"},
                                   });
}

// What is tested: the pointer relay hands over enter and exit always, click and release only
// when the press began on its own object.
TEST_F(SmallWidgetsTest, ThePointerRelayCountsClicksPressedOnItself)
{
    auto* relay = Get<UIPointerEvent>("Relay");
    std::vector<std::string> heard;
    relay->onEnter = [&] { heard.emplace_back("enter"); };
    relay->onExit = [&] { heard.emplace_back("exit"); };
    relay->onClick = [&] { heard.emplace_back("click"); };
    relay->onUp = [&] { heard.emplace_back("up"); };
    PointAt("Relay");
    Press();
    Release();
    PointAt(glm::vec2(1240.0f, 20.0f));
    EXPECT_THAT(heard, ElementsAre("enter", "up", "click", "exit"));

    heard.clear();
    Engine::PointerEventData elsewhere;
    elsewhere.pointerPress = Object("Loose");
    Engine::ExecuteEvents::Execute(relay->GetGameObject(), elsewhere, &Engine::IPointerUpHandler::OnPointerUp);
    Engine::ExecuteEvents::Execute(relay->GetGameObject(), elsewhere, &Engine::IPointerClickHandler::OnPointerClick);
    EXPECT_TRUE(heard.empty());
}

// What is tested: the scroll relay of an item hands the wheel and drags on to its scroll view;
// one without a view does nothing and warns once.
TEST_F(SmallWidgetsTest, TheScrollRelayFeedsItsViewOrWarnsOnce)
{
    auto* relay = Get<FixScrollRect>("Scroll/Content/Item");
    auto* view = Get<Engine::ScrollRect>("Scroll");
    ASSERT_EQ(relay->scrollRect.Get(), view);
    const float top = view->VerticalNormalizedPosition();
    Engine::PointerEventData wheel;
    wheel.scrollDelta = {0.0f, -1.0f};
    relay->OnScroll(wheel);
    Frames(1);
    const float scrolled = view->VerticalNormalizedPosition();
    EXPECT_LT(scrolled, top);

    Engine::PointerEventData drag;
    drag.position = Centre("Scroll/Content/Item");
    drag.pressPosition = drag.position;
    relay->OnBeginDrag(drag);
    drag.delta = {0.0f, -60.0f};
    drag.position += drag.delta;
    relay->OnDrag(drag);
    relay->OnEndDrag(drag);
    Frames(1);
    EXPECT_NE(view->VerticalNormalizedPosition(), scrolled) << "dragging the item drags the view";

    auto* lonely = Object("Loose")->AddComponent<FixScrollRect>();
    lonely->OnScroll(wheel);
    lonely->OnDrag(drag);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"FixScrollRect", "Loose"}), 1);
}

} // namespace
} // namespace SmallWidgetTests
