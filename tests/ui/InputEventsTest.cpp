/*
 * Drives each event of the InputEvents bus through one table, although their argument types
 * differ. Row wraps an event in closures for listening, raising and cleaning, which hides its
 * signature from the test. The test then counts deliveries before and after InputEvents::Clean().
 * The events belong to the bus and outlive the table, so listeners left on them would remain after
 * the test; the last step removes them.
 */
#include "ui/input/InputEvents.h"

#include "framework/input/InputEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

// One event of the bus: subscribe a counting listener, raise it with plain arguments.
struct BusEvent {
    int number;
    const char* name;
    // The listener keeps a reference to the counter passed in, so that counter must stay alive and
    // in place until the event is cleaned.
    std::function<void(int&)> listen;
    std::function<void()> dispatch;
    std::function<void()> clean;
};

// The argument types are deduced from the event alone, because type_identity_t takes the trailing
// values out of deduction. This lets a row pass a bare nullptr for a pointer parameter; otherwise
// it would be deduced as nullptr_t and conflict with the event's own type. The event is captured
// by reference and the arguments are copied into the dispatch closure, so each raise sends the
// same values.
template <class... Args>
BusEvent Row(int number, const char* name, Brasswick::Input::InputEvent<Args...>& event,
             std::type_identity_t<Args>... args)
{
    using Handler = typename Brasswick::Input::InputEvent<Args...>::Handler;
    return {number, name, [&event](int& calls) { event.Listen(Handler([&calls](Args...) { ++calls; })); },
            [&event, args...] { event.Dispatch(args...); }, [&event] { event.Clean(); }};
}

// Rows are numbered from 1 in list order, and the test picks its two exceptions by number. A new
// row inserted in the middle shifts those numbers, and a row added anywhere also changes the
// expected size of 39.
std::vector<BusEvent> AllEvents()
{
    using E = InputEvents;
    return {
        Row(1, "OnBtnSkillPrepareClicked", E::OnBtnSkillPrepareClicked, nullptr, true),
        Row(2, "OnBtnSkillExecuteClicked", E::OnBtnSkillExecuteClicked, nullptr, false),
        Row(3, "OnBtnSkillPointerEnter", E::OnBtnSkillPointerEnter, nullptr),
        Row(4, "OnBtnSkillPointerExit", E::OnBtnSkillPointerExit, nullptr),
        Row(5, "OnBtnDeleteDeployTroop", E::OnBtnDeleteDeployTroop),
        Row(6, "OnBtnCancel", E::OnBtnCancel),
        Row(7, "OnBtnValidate", E::OnBtnValidate),
        Row(8, "OnBtnMoveCancel", E::OnBtnMoveCancel),
        Row(9, "OnBtnMoveValidate", E::OnBtnMoveValidate),
        Row(10, "OnBtnMapClicked", E::OnBtnMapClicked),
        Row(11, "OnBtnMenuClicked", E::OnBtnMenuClicked),
        Row(12, "OnBtnYesLeaveDungeonClicked", E::OnBtnYesLeaveDungeonClicked),
        Row(13, "OnBtnNoLeaveDungeonClicked", E::OnBtnNoLeaveDungeonClicked),
        Row(14, "OnCanticleOpenTriggered", E::OnCanticleOpenTriggered),
        Row(15, "OnCanticleChooseTriggered", E::OnCanticleChooseTriggered, nullptr, nullptr),
        Row(16, "OnCanticleCloseTriggered", E::OnCanticleCloseTriggered),
        Row(17, "OnBtnContinueVexilAwakeningClicked", E::OnBtnContinueVexilAwakeningClicked),
        Row(18, "OnBtnDelayTurnClicked", E::OnBtnDelayTurnClicked),
        Row(19, "OnBtnEndTurnClicked", E::OnBtnEndTurnClicked),
        Row(20, "OnBtnReinforcementClicked", E::OnBtnReinforcementClicked),
        Row(21, "OnBtnRotateCameraClicked", E::OnBtnRotateCameraClicked, 90.0f),
        Row(22, "OnTacticalPointCollectPointerEnter", E::OnTacticalPointCollectPointerEnter, nullptr, nullptr, 2),
        Row(23, "OnTacticalPointCollectPointerExit", E::OnTacticalPointCollectPointerExit, nullptr, nullptr, 2),
        Row(24, "OnTacticalPointCollectClick", E::OnTacticalPointCollectClick, nullptr, nullptr, 2),
        Row(25, "OnDispatchLumivellClickDown", E::OnDispatchLumivellClickDown),
        Row(26, "OnDispatchLumivellClickUp", E::OnDispatchLumivellClickUp),
        Row(27, "OnBtnNodePlayableClicked", E::OnBtnNodePlayableClicked, nullptr),
        Row(28, "OnBtnValidateSpawn", E::OnBtnValidateSpawn),
        Row(29, "OnBtnMissionCancel", E::OnBtnMissionCancel),
        Row(30, "OnBtnSkipTutorial", E::OnBtnSkipTutorial),
        Row(31, "OnBtnSkipBattle", E::OnBtnSkipBattle),
        Row(32, "OnScan", E::OnScan, nullptr),
        Row(33, "OnEventTriggered", E::OnEventTriggered, nullptr),
        Row(34, "OnEventCloseTriggered", E::OnEventCloseTriggered, nullptr),
        Row(35, "OnDialogEventActionTriggered", E::OnDialogEventActionTriggered, nullptr),
        Row(36, "OnValidateStoryMessage", E::OnValidateStoryMessage),
        Row(37, "OnTimelineTurnEntityPointerEnter", E::OnTimelineTurnEntityPointerEnter, nullptr),
        Row(38, "OnTimelineTurnEntityPointerExit", E::OnTimelineTurnEntityPointerExit, nullptr),
        Row(39, "OnDialogEventEndActionTriggered", E::OnDialogEventEndActionTriggered),
    };
}

// What is tested: the bus carries each widget event to its listeners, and its clean keeps only
// the camera's rotate buttons and an open event screen's cancel.
// Actions: listen to every event, raise each, clean the bus, raise each again.
// Expected end state: every event reached its listener once before the clean; after it only
// the rotate (21) and the event cancel (34) still do.
TEST(InputEventsTest, CleanDropsEveryListenerButTheCameraRotationAndTheEventCancel)
{
    std::vector<BusEvent> events = AllEvents();
    ASSERT_EQ(events.size(), 39u);
    for (const BusEvent& event : events) event.dispatch(); // nobody listens: nothing happens
    // Sized once and never grown: each listener holds a reference to its own element, and a
    // reallocation would leave those references dangling.
    std::vector<int> calls(events.size(), 0);
    for (std::size_t i = 0; i < events.size(); ++i) events[i].listen(calls[i]);
    for (const BusEvent& event : events) event.dispatch();
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(calls[i], 1) << events[i].name;

    InputEvents::Clean();
    for (const BusEvent& event : events) event.dispatch();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A counter that survives the clean goes from 1 to 2 on the second raise, and a dropped
        // one stays at 1. For example, index 20 holds number 21, the camera rotation, and must
        // read 2, while index 0 must read 1.
        const bool kept = events[i].number == 21 || events[i].number == 34;
        EXPECT_EQ(calls[i], kept ? 2 : 1) << events[i].number << " " << events[i].name;
    }
    // Two events still have listeners that refer to the local calls vector. Cleaning each event
    // directly removes them before the vector is destroyed, so a later raise in the same process
    // cannot write to freed memory.
    for (const BusEvent& event : events) event.clean();
}

} // namespace
} // namespace Cindral::Dungeon::UI
