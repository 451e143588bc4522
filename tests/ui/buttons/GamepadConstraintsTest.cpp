// The constraints that watch another widget: the polled ones refresh their button only when the
// answer changes, each has its fixed answer without a widget (one warning), and the commander
// slot's answer is taken at the first question after it is enabled and kept.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "hub/ForgewrightData.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "ui/buttons/UiButtonConstraintForgewrightSlotUnlocked.h"

#include <functional>
#include <memory>

namespace Cindral::Dungeon::UI::Testing {
namespace {

// A button of the scene with its refresh counter and the constraint under test (the one after
// the counter).
struct Counted {
    UiButton* button = nullptr;
    Brasswick::UI::Testing::RefreshCounter* counter = nullptr;
    Brasswick::UI::UiButtonConstraint* constraint = nullptr;

    bool Interactable() const { return button && button->IsInteractable(); }
    int Refreshes() const { return counter ? counter->refreshes : -1; }
};

class GamepadConstraintsTest : public GamepadWidgetsTest {
protected:
    Counted At(std::string_view path)
    {
        Counted found;
        Engine::GameObject* object = Object("Constraints/" + std::string(path));
        if (!object) return found;
        found.button = object->GetComponent<UiButton>();
        found.counter = object->GetComponent<Brasswick::UI::Testing::RefreshCounter>();
        const auto constraints = object->GetComponents<Brasswick::UI::UiButtonConstraint>();
        if (!constraints.empty()) found.constraint = constraints.back();
        EXPECT_TRUE(found.button && found.counter && found.constraint && found.constraint != found.counter) << path;
        return found;
    }
};

TEST_F(GamepadConstraintsTest, WithoutTheirWidgetTheConstraintsGiveTheirFixedAnswer)
{
    const struct {
        const char* button;
        bool valid;
        const char* field;
    } cases[] = {
        {"NeedsNoTarget", true, "selectable"},
        {"NeedsNoButton", true, "button"},
        {"NeedsNoWindow", false, "window"},
        {"NeedsNoSlot", false, "slotForgewright"},
    };
    Frames(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Counted item = At(c.button);
        EXPECT_EQ(item.Interactable(), c.valid);
        EXPECT_EQ(item.constraint->IsValid(), c.valid);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {c.button, c.field}), 1);
    }
}

TEST_F(GamepadConstraintsTest, APolledConstraintRefreshesItsButtonOnlyWhenItsAnswerChanges)
{
    auto* window = Get<Hub::UIStarholdDeployCanticleSelectionWindow>("Constraints/CanticleWindow");
    ASSERT_TRUE(window);
    const struct {
        const char* button;
        bool before;
        std::function<void()> change;
    } cases[] = {
        {"NeedsTarget", true, [&] { Get<Engine::Selectable>("Constraints/TargetSelectable")->SetInteractable(false); }},
        {"NeedsEnabledButton", true, [&] { SetInteractable("Constraints/TargetButton", false); }},
        {"NeedsCanticle", false, [&] { window->canticles.push_back(nullptr); }},
    };
    Frames(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Counted item = At(c.button);
        ASSERT_EQ(item.Interactable(), c.before);
        const int refreshes = item.Refreshes();
        Frames(3);
        EXPECT_EQ(item.Refreshes(), refreshes) << "an unchanged answer asks for nothing";

        c.change();
        EXPECT_EQ(item.Interactable(), c.before) << "seen at the next poll";
        Frames(1);
        EXPECT_EQ(item.Interactable(), !c.before);
        Frames(3);
        EXPECT_EQ(item.Refreshes(), refreshes + 1) << "one refresh for the one change";
    }
}

TEST_F(GamepadConstraintsTest, TheCommanderSlotIsReadAtTheFirstQuestionAfterEnabling)
{
    auto* slot = Get<Hub::UIStarholdDeployForgewright>("Constraints/CommanderSlot");
    Counted item = At("NeedsCommander");
    ASSERT_TRUE(slot && item.constraint);
    Frames(2);
    // The button asked while enabling, before its constraint was enabled in turn: this is the
    // first question after enabling, and its answer is kept.
    item.button->RefreshButtonState();
    EXPECT_FALSE(item.Interactable()) << "an empty slot";

    slot->data = std::make_shared<Hub::ForgewrightData>();
    item.button->RefreshButtonState();
    Frames(3);
    EXPECT_FALSE(item.Interactable()) << "kept until disabled, not polled";

    item.constraint->SetEnabled(false);
    item.constraint->SetEnabled(true);
    item.button->RefreshButtonState();
    EXPECT_TRUE(item.Interactable()) << "read again after enabling";
    slot->data.reset();
    item.button->RefreshButtonState();
    EXPECT_TRUE(item.Interactable());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
