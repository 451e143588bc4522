/*
 * Checks which authored callbacks a button's events reach, depending on whether the button is
 * interactable. Input goes in through the scripted pointer, the event system or a direct submit;
 * the button raises an event, and the component beside it picks the matching record and invokes
 * it. The scene's record calls a probe that adds the target's name to a static list, which the
 * tests read. That list is shared, so it has to be emptied between cases.
 */
#include "framework/UI/Buttons/UiButtonSceneFixture.h"

#include "framework/UI/Buttons/Events/UiButtonEventEngineEvent.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::UI::Testing {
namespace {

using EVENT = UiButton::EVENT;
using Notes = std::vector<std::string>;

// "Locked" has one record, onPointerClickDisable: it writes a status line and notes itself
// through a call that takes the event's data.
class UiButtonEventTest : public UiButtonSceneFixture {
protected:
    UiButtonEventTest() { LoadScene(); }

    static constexpr const char* kLocked = "UIRoot/Locked";
    UiButton* Locked() const { return Get<UiButton>(kLocked); }
    UiButtonEventEngineEvent* LockedEvents() const { return Get<UiButtonEventEngineEvent>(kLocked); }
    std::string Status() const { return Get<Engine::Label>("UIRoot/Status")->Text(); }
    // Goes through a constraint and also asserts that the button's interactability followed.
    void SetLocked(bool locked) { Lock(kLocked, locked); }
};

TEST_F(UiButtonEventTest, ARecordSetOnlyForDisabledClicksHearsNothingElse)
{
    // Only a full click on the locked button is noted. In the press case the pointer leaves before
    // the release, so no click comes about.
    const struct {
        const char* input;
        bool locked;
        std::function<void()> act;
        Notes notes;
    } cases[] = {
        {"click while disabled", true, [this] { Click(kLocked); }, {"Locked"}},
        {"hover while disabled", true, [this] { PointAt(kLocked); PointAway(); }, {}},
        {"press without release while disabled", true, [this] { PointAt(kLocked); Press(); PointAway(); Release(); }, {}},
        {"select and deselect while disabled", true,
         [this] {
             Engine::EventSystem::Current()->SetSelectedGameObject(Object(kLocked), false);
             Engine::EventSystem::Current()->SetSelectedGameObject(nullptr, false);
         },
         {}},
        {"submit while disabled", true, [this] { Locked()->Submit(); }, {}},
        {"click while interactable", false, [this] { Click(kLocked); }, {}},
        {"submit while interactable", false, [this] { Locked()->Submit(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        SetLocked(c.locked);
        PointAway();
        // Emptied after the lock and the pointer have been set up, so that only what the case
        // itself does is counted.
        UiButtonTestProbe::Notes().clear();
        c.act();
        EXPECT_EQ(UiButtonTestProbe::Notes(), c.notes);
    }
    // The status line is not reset between cases: the first one wrote it, and it still stands at
    // the end.
    EXPECT_EQ(Status(), "Locked for now.");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "the call taking the event's data ran without complaint";
}

TEST_F(UiButtonEventTest, GetDataPicksThePairHalfByInteractability)
{
    UiButtonEventEngineEvent* events = LockedEvents();
    // These three records are added by hand, while the scroll event's disabled half stays null.
    // GetData is expected to return null there, not the other half of the pair.
    events->onDeselect = std::make_shared<UiButtonEventDataEngineEvent>();
    events->onDeselectDisable = std::make_shared<UiButtonEventDataEngineEvent>();
    events->onScroll = std::make_shared<UiButtonEventDataEngineEvent>();
    // Event numbers outside the known range fall back to the deselect pair, and the lock still
    // picks the half: 15 while interactable gives onDeselect, -3 while locked gives
    // onDeselectDisable.
    const struct {
        EVENT event;
        bool locked;
        const UiButtonEventDataEngineEvent* expected;
    } cases[] = {
        {EVENT::ON_POINTER_CLICK, true, events->onPointerClickDisable.get()},
        {EVENT::ON_POINTER_CLICK, false, nullptr},
        {EVENT::ON_SCROLL, false, events->onScroll.get()},
        {EVENT::ON_SCROLL, true, nullptr},
        {EVENT::ON_DESELECT, false, events->onDeselect.get()},
        {static_cast<EVENT>(15), false, events->onDeselect.get()},
        {static_cast<EVENT>(-3), true, events->onDeselectDisable.get()},
    };
    ASSERT_NE(events->onPointerClickDisable, nullptr) << "authored in the scene";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.event) << (c.locked ? " disabled" : " interactable"));
        SetLocked(c.locked);
        EXPECT_EQ(events->GetData(*Locked(), c.event), c.expected);
    }
}

TEST_F(UiButtonEventTest, ItListensOnlyWhileEnabled)
{
    // The one authored record answers disabled clicks, so without the lock neither click would be
    // noted and the first check would prove nothing.
    SetLocked(true);
    LockedEvents()->SetEnabled(false);
    Click(kLocked);
    EXPECT_TRUE(UiButtonTestProbe::Notes().empty());
    LockedEvents()->SetEnabled(true);
    Click(kLocked);
    EXPECT_EQ(UiButtonTestProbe::Notes(), Notes{"Locked"}) << "once: enabling again subscribes once";
}

TEST_F(UiButtonEventTest, WithoutAButtonItDoesNothingAndWarnsOnce)
{
    Engine::GameObject* status = Object("UIRoot/Status");
    auto* events = status->AddComponent<UiButtonEventEngineEvent>();
    // Switching the component off and on gives it a second chance to look for its button and
    // complain, yet the count must stay at one.
    events->SetEnabled(false);
    events->SetEnabled(true);
    EXPECT_EQ(events->Button(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'Status' has no button"}), 1);
}

} // namespace
} // namespace Brasswick::UI::Testing
