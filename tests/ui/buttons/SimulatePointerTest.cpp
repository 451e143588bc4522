// The simulated pointer: the pad's focus and submit reach a mouse widget as its pointer enter,
// exit and click (on the object itself, not its children); a widget that knows the pad gets its
// own routine instead; a submit counts only on an interactable button; an inactive target is
// skipped when asked; the relative one picks a child by place once and keeps it.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "platform/scene/GameObject.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/buttons/UiButtonGamepadSimulatePointerRelative.h"
#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Heard = std::vector<std::string>;

class SimulatePointerTest : public GamepadWidgetsTest {
protected:
    ~SimulatePointerTest() override { UIExploEventAction::didClick = false; }

    Heard Probe(const std::string& path)
    {
        auto* probe = Get<PointerProbe>("Pointer/" + path);
        return probe ? std::exchange(probe->heard, {}) : Heard{"no probe"};
    }
    void Send(const std::string& path, UiButton::EVENT event)
    {
        UiButton* button = Button("Pointer/" + path);
        if (!button) return;
        switch (event) {
        case UiButton::EVENT::ON_SELECT: button->OnSelect(eventData); break;
        case UiButton::EVENT::ON_DESELECT: button->OnDeselect(eventData); break;
        case UiButton::EVENT::ON_SUBMIT: button->OnSubmit(eventData); break;
        default: break;
        }
    }
};

TEST_F(SimulatePointerTest, FocusAndSubmitBecomeThePointersEnterExitAndClick)
{
    Send("Plain", UiButton::EVENT::ON_SELECT);
    Send("Plain", UiButton::EVENT::ON_SUBMIT);
    Send("Plain", UiButton::EVENT::ON_DESELECT);
    EXPECT_EQ(Probe("Widget"), (Heard{"enter", "click", "exit"}));
    EXPECT_EQ(Probe("Widget/Child"), Heard{}) << "the object itself, not its children";

    SetInteractable("Pointer/Plain", false);
    Send("Plain", UiButton::EVENT::ON_SUBMIT);
    EXPECT_EQ(Probe("Widget"), Heard{}) << "no click through a button that cannot be used";

    ControllerManager::SetOverrideControllerType(Type::MOUSE);
    SetInteractable("Pointer/Plain", true);
    Send("Plain", UiButton::EVENT::ON_SELECT);
    Send("Plain", UiButton::EVENT::ON_SUBMIT);
    EXPECT_EQ(Probe("Widget"), Heard{}) << "only under the pad";
}

TEST_F(SimulatePointerTest, APadAwareWidgetGetsItsOwnRoutineInsteadOfThePointerHandlers)
{
    auto* choice = Get<UIStateButton>("Pointer/Choice");
    ASSERT_TRUE(choice);
    Send("OnChoice", UiButton::EVENT::ON_SELECT);
    EXPECT_EQ(choice->GetState(), UIStateButton::STATE::HIGHLIGHT);
    Send("OnChoice", UiButton::EVENT::ON_DESELECT);
    EXPECT_EQ(choice->GetState(), UIStateButton::STATE::NORMAL);
    Send("OnChoice", UiButton::EVENT::ON_SUBMIT);
    EXPECT_EQ(Probe("Choice"), Heard{}) << "the other handlers on the choice hear nothing";

    // A commander portrait is selected and unselected by its own routines too.
    Send("OnCommander", UiButton::EVENT::ON_SELECT);
    Send("OnCommander", UiButton::EVENT::ON_DESELECT);
    EXPECT_EQ(Probe("Commander"), Heard{});
}

TEST_F(SimulatePointerTest, AnInactiveTargetIsSkippedOnlyWhenAsked)
{
    auto* hidden = Get<UIStateButton>("Pointer/Hidden");
    ASSERT_TRUE(hidden);
    Send("OnHidden", UiButton::EVENT::ON_SELECT);
    EXPECT_EQ(hidden->GetState(), UIStateButton::STATE::NORMAL);
    Send("OnHiddenAnyway", UiButton::EVENT::ON_SELECT);
    EXPECT_EQ(hidden->GetState(), UIStateButton::STATE::HIGHLIGHT);
}

TEST_F(SimulatePointerTest, TheRelativeOnePicksAChildByPlaceAndKeepsIt)
{
    Send("Relative", UiButton::EVENT::ON_SELECT);
    EXPECT_EQ(Probe("Row/Slot1"), Heard{"enter"});
    Object("Pointer/Row/Slot1")->SetSiblingIndex(0);
    Send("Relative", UiButton::EVENT::ON_DESELECT);
    EXPECT_EQ(Probe("Row/Slot1"), Heard{"exit"}) << "kept however the row is reordered";
    EXPECT_EQ(Probe("Row/Slot0"), Heard{});

    // Past the last child: nothing, and nothing chosen.
    auto* pastEnd = Get<UiButtonGamepadSimulatePointerRelative>("Pointer/RelativePastEnd");
    ASSERT_TRUE(pastEnd);
    Send("RelativePastEnd", UiButton::EVENT::ON_SELECT);
    Send("RelativePastEnd", UiButton::EVENT::ON_SUBMIT);
    for (const char* slot : {"Row/Slot0", "Row/Slot1", "Row/Slot2"}) EXPECT_EQ(Probe(slot), Heard{}) << slot;
    EXPECT_EQ(pastEnd->simulateObject.Peek(), nullptr);
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
