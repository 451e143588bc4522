#include "ui/input/MissionInputFixture.h"

#include "framework/input/InputContextNone.h"
#include "framework/input/InputProvider.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextExploLeaveDungeon.h"
#include "ui/input/InputContextStoryMessage.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterUIExploEvent.h"
#include "ui/input/InputInterpreterUIExploIdle.h"
#include "ui/input/InputInterpreterUILeaveDungeon.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"
#include "ui/input/InputInterpreterUIStoryMessage.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using ::testing::ElementsAre;
using Brasswick::Input::InputContextNone;
using Brasswick::Input::InputProvider;
using MAPPING = ControllerManager::CONTROLLER_MAPPING;
using RAW = Brasswick::Input::InputEnum::RAW;

std::string Text(const void* pointer)
{
    std::ostringstream out;
    out << pointer;
    return out.str();
}

// The exploration and panel interpreters over the mission's input road, each event they raise
// written as "Event(args)". The bus is cleaned before and after.
class ExploInterpretersTest : public MissionInputTest {
protected:
    ExploInterpretersTest()
    {
        InputEvents::Clean();
        InputManager::SetContext<InputContextNone>(1);
        RecordIdle();
        RecordDialog();
        auto* leave = Of<InputContextExploLeaveDungeon, InputInterpreterUILeaveDungeon>();
        leave->OnLeaveDungeonTriggered.Add([this] { Add("Leave"); });
        leave->OnLeaveDungeonCanceled.Add([this] { Add("Stay"); });
        auto* spawn = Of<InputContextDeployCindralEntities, InputInterpreterUISpawnCindral>();
        spawn->OnBtnValidateSpawn.Add([this] { Add("ValidateSpawn"); });
        spawn->OnBtnRemoveTroop.Add([this] { Add("RemoveTroop"); });
        Of<InputContextStoryMessage, InputInterpreterUIStoryMessage>()->OnValidateStoryMessage.Add([this] { Add("Story"); });
    }
    ~ExploInterpretersTest() override { InputEvents::Clean(); }

    void Add(std::string line) { heard.push_back(std::move(line)); }
    void RecordIdle()
    {
        auto* idle = Of<InputContextExploIdle, InputInterpreterUIExploIdle>();
        idle->OnRoomMove.Add([this] { Add("RoomMove"); });
        idle->OnNext.Add([this] { Add("Next"); });
        idle->OnPrev.Add([this] { Add("Prev"); });
        idle->OnEventTriggered.Add([this](Entities::INodeDungeonEvent* node) { Add("Event(" + Text(node) + ")"); });
    }
    void RecordDialog()
    {
        auto* dialog = Of<InputContextExploEvent, InputInterpreterUIExploEvent>();
        dialog->OnDialogEventActionTriggered.Add(
            [this](Exploration::DungeonEventDialogActionInfo* info) { Add("Action(" + Text(info) + ")"); });
        dialog->OnDialogEventActionIndexTriggered.Add([this](int index) { Add("Index(" + std::to_string(index) + ")"); });
        dialog->OnDialogEventEndActionTriggered.Add([this] { Add("End"); });
        dialog->OnEventCloseTriggered.Add([this](Entities::INodeDungeonEvent* node) { Add("Close(" + Text(node) + ")"); });
    }
    template <class TContext>
    void Current()
    {
        InputManager::SetContext<TContext>(0);
    }
    std::vector<std::string> Raise(RAW raw, bool overUi = false)
    {
        heard.clear();
        InputProvider::TriggerInputAction(raw, overUi);
        return heard;
    }
    std::vector<std::string> Dispatch(const std::function<void()>& raise)
    {
        heard.clear();
        raise();
        return heard;
    }
    std::vector<std::string> DialogBus(Exploration::DungeonEventDialogActionInfo* info, Entities::INodeDungeonEvent* node)
    {
        heard.clear();
        InputEvents::OnDialogEventActionTriggered.Dispatch(info);
        InputEvents::OnDialogEventEndActionTriggered.Dispatch();
        InputEvents::OnEventCloseTriggered.Dispatch(node);
        return heard;
    }
    // Fake addresses: the relays only carry them.
    int tokens[2]{};
    void* Token(int i) { return &tokens[i]; }
};

// What is tested: the raw codes of the exploration map and of the event dialog.
// Actions: with each context current, raise each code, off and over the UI.
// Expected: the shoulders step the rooms and the first top-row button moves (through the
// context's gamepad interpreter), the other pad buttons raise nothing; the three choice keys give
// the positions 0, 1 and 2, over the UI too; the map hears nothing over the UI.
TEST_F(ExploInterpretersTest, RawCodesRaiseTheirEventsInTheirContext)
{
    const struct {
        bool dialog;
        RAW raw;
        bool overUi;
        std::vector<std::string> events;
    } cases[] = {
        {false, RAW::RIGHT_SHOULDER_1, false, {"Next"}},
        {false, RAW::LEFT_SHOULDER_1, false, {"Prev"}},
        {false, RAW::ACTION_TOP_ROW_1, false, {"RoomMove"}},
        {false, RAW::ACTION_TOP_ROW_2, false, {}},
        {false, RAW::RIGHT_SHOULDER_2, false, {}},
        {false, RAW::LEFT_SHOULDER_2, false, {}},
        {false, RAW::ACTION_TOP_ROW_1_UP, false, {}},
        {false, RAW::ACTION_EVENT_1, false, {}},
        {false, RAW::ACTION_TOP_ROW_1, true, {}},
        {true, RAW::ACTION_EVENT_1, false, {"Index(0)"}},
        {true, RAW::ACTION_EVENT_2, false, {"Index(1)"}},
        {true, RAW::ACTION_EVENT_3, false, {"Index(2)"}},
        {true, RAW::ACTION_EVENT_1, true, {"Index(0)"}},
        {true, RAW::ACTION_EVENT_2, true, {"Index(1)"}},
        {true, RAW::ACTION_EVENT_3, true, {"Index(2)"}},
        {true, RAW::ACTION_TOP_ROW_1, false, {}},
        {true, RAW::RIGHT_SHOULDER_1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.raw)) + (c.dialog ? " dialog" : " map") + (c.overUi ? " over UI" : ""));
        if (c.dialog) {
            Current<InputContextExploEvent>();
        } else {
            Current<InputContextExploIdle>();
        }
        EXPECT_EQ(Raise(c.raw, c.overUi), c.events);
    }
}

// What is tested: only the first top-row mapping of the context's gamepad interpreter moves,
// and only while the map's context is enabled.
// Actions: raise every button mapping on the map context's gamepad interpreter; disable the
// context and raise the top-row mapping again.
// Expected: one RoomMove, for mapping 4; nothing once disabled.
TEST_F(ExploInterpretersTest, OnlyTheFirstTopRowMappingMoves)
{
    Current<InputContextExploIdle>();
    auto* gamepad = Of<InputContextExploIdle, InputInterpreterGamepad>();
    const MAPPING mappings[] = {MAPPING::ACTION_BOTTOM_ROW_1, MAPPING::ACTION_BOTTOM_ROW_2, MAPPING::ACTION_TOP_ROW_1,
                                MAPPING::ACTION_TOP_ROW_2,    MAPPING::LEFT_SHOULDER_1,     MAPPING::RIGHT_SHOULDER_1,
                                MAPPING::LEFT_SHOULDER_2,     MAPPING::RIGHT_SHOULDER_2};
    std::vector<std::string> moves;
    for (MAPPING mapping : mappings) {
        for (const std::string& event : Dispatch([&] { gamepad->OnDown.Invoke(mapping); })) {
            moves.push_back(std::to_string(static_cast<int>(mapping)) + " " + event);
        }
    }
    EXPECT_THAT(moves, ElementsAre("4 RoomMove"));
    Current<InputContextNone>();
    EXPECT_TRUE(Dispatch([&] { gamepad->OnDown.Invoke(MAPPING::ACTION_TOP_ROW_1); }).empty());
    EXPECT_TRUE(Raise(RAW::ACTION_TOP_ROW_1).empty());
}

// What is tested: every bus event the exploration and panel interpreters relay, with its
// argument, only while their context is enabled.
// Actions: per row, make its context current and raise the bus event; then make the empty
// context current and raise it again.
// Expected: the interpreter's own event once, the argument unchanged; nothing once disabled.
TEST_F(ExploInterpretersTest, EachBusEventIsRelayedOnlyWhileItsContextIsEnabled)
{
    auto* node = static_cast<Entities::INodeDungeonEvent*>(Token(0));
    auto* info = static_cast<Exploration::DungeonEventDialogActionInfo*>(Token(1));
    const struct {
        std::function<void()> enable;
        std::function<void()> raise;
        std::string event;
    } cases[] = {
        {[this] { Current<InputContextExploIdle>(); }, [&] { InputEvents::OnEventTriggered.Dispatch(node); },
         "Event(" + Text(node) + ")"},
        {[this] { Current<InputContextExploEvent>(); }, [&] { InputEvents::OnDialogEventActionTriggered.Dispatch(info); },
         "Action(" + Text(info) + ")"},
        {[this] { Current<InputContextExploEvent>(); }, [] { InputEvents::OnDialogEventEndActionTriggered.Dispatch(); }, "End"},
        {[this] { Current<InputContextExploEvent>(); }, [&] { InputEvents::OnEventCloseTriggered.Dispatch(node); },
         "Close(" + Text(node) + ")"},
        {[this] { Current<InputContextExploLeaveDungeon>(); }, [] { InputEvents::OnBtnYesLeaveDungeonClicked.Dispatch(); }, "Leave"},
        {[this] { Current<InputContextExploLeaveDungeon>(); }, [] { InputEvents::OnBtnNoLeaveDungeonClicked.Dispatch(); }, "Stay"},
        {[this] { Current<InputContextDeployCindralEntities>(); }, [] { InputEvents::OnBtnValidateSpawn.Dispatch(); },
         "ValidateSpawn"},
        {[this] { Current<InputContextDeployCindralEntities>(); }, [] { InputEvents::OnBtnDeleteDeployTroop.Dispatch(); },
         "RemoveTroop"},
        {[this] { Current<InputContextStoryMessage>(); }, [] { InputEvents::OnValidateStoryMessage.Dispatch(); }, "Story"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        c.enable();
        EXPECT_THAT(Dispatch(c.raise), ElementsAre(c.event));
        Current<InputContextNone>();
        EXPECT_TRUE(Dispatch(c.raise).empty());
    }
}

// What is tested: the event dialog's two cleans.
// Actions: with the dialog current, clean the interpreter's events and raise the three bus
// events; record again and clean the bus; raise them; enable the dialog's context again and
// raise them once more.
// Expected: nothing after the interpreter's clean; after the bus's clean only the close
// arrives; everything again after the next enable.
TEST_F(ExploInterpretersTest, CleansDropTheDialogsSubscribersAndAllButTheCloseOfTheBus)
{
    auto* node = static_cast<Entities::INodeDungeonEvent*>(Token(0));
    auto* info = static_cast<Exploration::DungeonEventDialogActionInfo*>(Token(1));
    Current<InputContextExploEvent>();
    auto* dialog = Of<InputContextExploEvent, InputInterpreterUIExploEvent>();
    dialog->CleanEvents();
    EXPECT_TRUE(DialogBus(info, node).empty());
    EXPECT_TRUE(Raise(RAW::ACTION_EVENT_1).empty());

    RecordDialog();
    InputEvents::Clean();
    EXPECT_THAT(DialogBus(info, node), ElementsAre("Close(" + Text(node) + ")"));
    EXPECT_THAT(Raise(RAW::ACTION_EVENT_3), ElementsAre("Index(2)")) << "keys are not on the bus";
    Current<InputContextNone>();
    Current<InputContextExploEvent>();
    EXPECT_THAT(DialogBus(info, node), ElementsAre("Action(" + Text(info) + ")", "End", "Close(" + Text(node) + ")"));
}

// What is tested: destroyed interpreters leave the bus, the map's too.
// Actions: enable every context in turn, destroy the input manager, raise their bus events.
// Expected: no listener is left and nothing is heard.
TEST_F(ExploInterpretersTest, DestroyedInterpretersLeaveTheBus)
{
    Current<InputContextExploLeaveDungeon>();
    Current<InputContextStoryMessage>();
    Current<InputContextExploEvent>();
    Current<InputContextExploIdle>();
    InputManager::Destroy();
    for (std::size_t count : {InputEvents::OnEventTriggered.Count(), InputEvents::OnBtnNodePlayableClicked.Count(),
                              InputEvents::OnBtnSkillPointerEnter.Count(), InputEvents::OnBtnSkillPointerExit.Count(),
                              InputEvents::OnBtnYesLeaveDungeonClicked.Count(), InputEvents::OnValidateStoryMessage.Count(),
                              InputEvents::OnEventCloseTriggered.Count()}) {
        EXPECT_EQ(count, 0u);
    }
    heard.clear();
    InputEvents::OnEventTriggered.Dispatch(nullptr);
    InputEvents::OnBtnSkillPointerEnter.Dispatch(nullptr);
    InputEvents::OnValidateStoryMessage.Dispatch();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
