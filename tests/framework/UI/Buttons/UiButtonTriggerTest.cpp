/*
 * Checks the two components that act when a button triggers: UiButtonTrigger fires a game event
 * and UiButtonTriggerEngineEvent runs a callback list. The tests click or submit buttons from a
 * loaded scene, then read the event's listener entries, the probe's notes, the label text and the
 * log. Enabling and disabling the components is what registers and unregisters them, so several
 * tests switch them off and on.
 */
#include "framework/UI/Buttons/UiButtonSceneFixture.h"

#include "framework/UI/Buttons/Triggers/UiButtonTrigger.h"
#include "framework/UI/Buttons/Triggers/UiButtonTriggerEngineEvent.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Brasswick::UI::Testing {
namespace {

using Notes = std::vector<std::string>;

// "Fire" triggers the game event FirePressed and runs its callback list; "Dud" names an asset
// that is no game event and has no callback list.
class UiButtonTriggerTest : public UiButtonSceneFixture {
protected:
    // Loaded in the constructor, so each test body can look up its objects at once.
    UiButtonTriggerTest() { LoadScene(); }

    static constexpr const char* kFire = "UIRoot/Fire";
    static constexpr const char* kDud = "UIRoot/Dud";

    // The entries of the button event that belong to `listener`, with whether each has a callback.
    static std::vector<bool> EntriesOf(const void* listener)
    {
        // An empty result means the listener is not registered; {false} means it is registered
        // once, without a callback.
        std::vector<bool> withCallback;
        for (const auto& entry : UiButtonTestEvent::Instance()->events) {
            if (entry->listener == listener) withCallback.push_back(static_cast<bool>(entry->callback));
        }
        return withCallback;
    }

    // Builds a new delegate on each call, so Unlisten must recognise one that is equal to the
    // delegate given to Listen, not the same object.
    Delegates::Delegate<> Hearing() { return {this, &UiButtonTriggerTest::OnFirePressed}; }
    int heard = 0;

private:
    void OnFirePressed() { ++heard; }
};

TEST_F(UiButtonTriggerTest, AClickFiresTheGameEventWhileTheTriggerIsEnabled)
{
    auto* trigger = Get<UiButtonTrigger>(kFire);
    // Must hold before EntriesOf is called, which uses the instance without a check.
    ASSERT_NE(UiButtonTestEvent::Instance(), nullptr);
    EXPECT_EQ(EntriesOf(trigger), std::vector<bool>{false}) << "listens without a callback";
    UiButtonTestEvent::Listen(this, Hearing());

    Click(kFire);
    EXPECT_EQ(heard, 1) << "the event's other listeners hear the click";
    Get<UiButton>(kFire)->Submit();
    EXPECT_EQ(heard, 2);

    trigger->SetEnabled(false);
    EXPECT_TRUE(EntriesOf(trigger).empty());
    Click(kFire);
    EXPECT_EQ(heard, 2) << "disabled, it neither listens nor fires";

    trigger->SetEnabled(true);
    EXPECT_EQ(EntriesOf(trigger), std::vector<bool>{false});
    // The trigger is enabled again here, so the missing event can only come from the locked
    // button.
    Lock(kFire, true);
    Click(kFire);
    EXPECT_EQ(heard, 2) << "a disabled button does not trigger";
    // The event is reached through a static instance, and the delegate points to this fixture, so
    // it must be gone before the fixture is.
    UiButtonTestEvent::Unlisten(this, Hearing());
}

TEST_F(UiButtonTriggerTest, TheCallbackListRunsOnEachTrigger)
{
    Click(kFire);
    Get<UiButton>(kFire)->Submit();
    EXPECT_EQ(UiButtonTestProbe::Notes(), (Notes{"Fire", "Fire"}));
    EXPECT_EQ(Get<Engine::Label>("UIRoot/Status")->Text(), "Fired.");

    // Two notes came from the click and the submit; the count staying at 2 shows that the disabled
    // component skipped the third trigger.
    Get<UiButtonTriggerEngineEvent>(kFire)->SetEnabled(false);
    Click(kFire);
    EXPECT_EQ(UiButtonTestProbe::Notes().size(), 2u);
}

TEST_F(UiButtonTriggerTest, WithoutAGameEventOrCallbackListItDoesNothing)
{
    auto* trigger = Get<UiButtonTrigger>(kDud);
    // The reference itself is filled in, so what is tested is an asset of the wrong kind, not an
    // empty field.
    ASSERT_NE(trigger->triggerEvent, nullptr) << "the note is there";
    EXPECT_EQ(trigger->GameEvent(), nullptr);
    EXPECT_TRUE(EntriesOf(trigger).empty());
    EXPECT_EQ(Get<UiButtonTriggerEngineEvent>(kDud)->engineEvent, std::nullopt);
    Click(kDud);
    // Enabling again repeats the lookup, yet the warning counted below must still appear only
    // once.
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    Click(kDud);
    EXPECT_TRUE(UiButtonTestProbe::Notes().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonTrigger] 'Dud'", "no game event"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// The components are added to an object without a button, and switching them off and on must not
// repeat the warnings. The trigger has two things to report, no button and no event, and gives
// each its own warning.
TEST_F(UiButtonTriggerTest, WithoutAButtonTheyDoNothingAndWarnOnce)
{
    Engine::GameObject* status = Object("UIRoot/Status");
    auto* trigger = status->AddComponent<UiButtonTrigger>();
    auto* callbacks = status->AddComponent<UiButtonTriggerEngineEvent>();
    trigger->SetEnabled(false);
    callbacks->SetEnabled(false);
    trigger->SetEnabled(true);
    callbacks->SetEnabled(true);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonTrigger] 'Status' has no button"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonTriggerEngineEvent] 'Status' has no button"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"[UiButtonTrigger] 'Status': no trigger event"}), 1);
}

} // namespace
} // namespace Brasswick::UI::Testing
