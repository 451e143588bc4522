#include "ui/PanelSceneFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelStateMap.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::PanelSceneTest;
using STATE = UIPanel::STATE;

// Everything a panel raises, in order: "change OPEN instant", "open animated", ...
struct PanelRecorder {
    std::vector<std::string> seen;
    static std::string How(bool instant) { return instant ? "instant" : "animated"; }
    void Change(STATE state, bool instant)
    {
        seen.push_back(std::string("change ") + (state == STATE::OPEN ? "OPEN " : "CLOSE ") + How(instant));
    }
    void Opened(bool instant) { seen.push_back("open " + How(instant)); }
    void Closed(bool instant) { seen.push_back("close " + How(instant)); }
    void Join(UIPanel& panel)
    {
        panel.OnChangeState.Add({this, &PanelRecorder::Change});
        panel.OnOpen.Add({this, &PanelRecorder::Opened});
        panel.OnClose.Add({this, &PanelRecorder::Closed});
    }
};

class PanelTest : public PanelSceneTest {};

// What is tested: each way to open or close a panel, from each state, active or not.
// Actions: put the inventory panel in the row's state at once, then run the row's operation.
// Expected end state: the row's events in order, the row's state, its content shown when open.
TEST_F(PanelTest, OperationsRaiseByTheStateAndTheActiveFlag)
{
    Frames(1);
    auto* panel = Get<UIPanel>("Canvas/Inventory");
    auto* content = Object("Canvas/Inventory/Content");
    ASSERT_TRUE(panel && content);
    PanelRecorder recorder;
    recorder.Join(*panel);

    struct Row {
        const char* name;
        STATE from;
        bool active;
        void (*run)(UIPanel&);
        std::vector<std::string> events;
        STATE after;
    };
    const Row rows[] = {
        {"animated open of an open panel", STATE::OPEN, true, [](UIPanel& p) { p.Open(); }, {}, STATE::OPEN},
        {"instant open of an open panel", STATE::OPEN, true, [](UIPanel& p) { p.Open(true); },
         {"change OPEN instant", "open instant"}, STATE::OPEN},
        {"animated open", STATE::CLOSE, true, [](UIPanel& p) { p.Open(); }, {"change OPEN animated", "open animated"},
         STATE::OPEN},
        {"animated close", STATE::OPEN, true, [](UIPanel& p) { p.Close(); },
         {"change CLOSE animated", "close animated"}, STATE::CLOSE},
        {"animated close of a closed panel", STATE::CLOSE, true, [](UIPanel& p) { p.Close(); }, {}, STATE::CLOSE},
        {"instant close of a closed panel", STATE::CLOSE, true, [](UIPanel& p) { p.Close(true); },
         {"change CLOSE instant", "close instant"}, STATE::CLOSE},
        {"toggle of a closed panel", STATE::CLOSE, true, [](UIPanel& p) { p.Toggle(); },
         {"change OPEN animated", "open animated"}, STATE::OPEN},
        {"toggle of an open panel", STATE::OPEN, true, [](UIPanel& p) { p.Toggle(); },
         {"change CLOSE animated", "close animated"}, STATE::CLOSE},
        {"inactive: animated open ignored", STATE::CLOSE, false, [](UIPanel& p) { p.Open(); }, {}, STATE::CLOSE},
        {"inactive: animated close ignored", STATE::OPEN, false, [](UIPanel& p) { p.Close(); }, {}, STATE::OPEN},
        {"inactive: toggle ignored", STATE::OPEN, false, [](UIPanel& p) { p.Toggle(); }, {}, STATE::OPEN},
        {"inactive: instant open applies", STATE::CLOSE, false, [](UIPanel& p) { p.Open(true); },
         {"change OPEN instant", "open instant"}, STATE::OPEN},
        {"inactive: instant close applies", STATE::OPEN, false, [](UIPanel& p) { p.Close(true); },
         {"change CLOSE instant", "close instant"}, STATE::CLOSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        panel->active = true;
        if (row.from == STATE::OPEN) panel->Open(true);
        else panel->Close(true);
        panel->active = row.active;
        recorder.seen.clear();
        row.run(*panel);
        EXPECT_THAT(recorder.seen, ElementsAreArray(row.events));
        EXPECT_EQ(panel->GetState(), row.after);
        EXPECT_EQ(content->ActiveSelf(), row.after == STATE::OPEN);
    }
}

// What is tested: the serialized state is applied at once at start-up, effects included.
// Actions: load the scene and run its first frame.
// Expected end state: the closed inventory hides its content; the closed pop-up is hidden,
// transparent and shrunk; the open briefing is shown at scale 1.
TEST_F(PanelTest, StartUpAppliesTheSerializedStateInstantly)
{
    Frames(1);
    EXPECT_EQ(Get<UIPanel>("Canvas/Inventory")->GetState(), STATE::CLOSE);
    EXPECT_FALSE(Object("Canvas/Inventory/Content")->ActiveSelf());
    auto* popup = Object("Canvas/QuickPopup");
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->GetComponent<Brasswick::Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Object("Canvas/QuickPopup/Frame")->GetTransform().LocalScale().x, 0.9f);
    EXPECT_TRUE(Object("Canvas/Briefing")->ActiveSelf());
    EXPECT_FLOAT_EQ(Object("Canvas/Briefing/Frame")->GetTransform().LocalScale().x, 1.0f);
}

// What is tested: a handler that throws stops neither an open nor a close.
// Actions: a failing change handler joins before a recorder; open, then close, at once.
// Expected end state: the recorder hears both changes and both ends, the content follows, and
// each failure is logged once naming the panel and the event.
TEST_F(PanelTest, AFailingHandlerLeavesTheOthersRunningAndIsLogged)
{
    Frames(1);
    auto* panel = Get<UIPanel>("Canvas/Inventory");
    ASSERT_NE(panel, nullptr);
    panel->OnChangeState.Add([](STATE, bool) { throw std::runtime_error("effect broke"); });
    PanelRecorder recorder;
    recorder.Join(*panel);

    panel->Open(true);
    EXPECT_TRUE(Object("Canvas/Inventory/Content")->ActiveSelf());
    panel->Close(false);
    EXPECT_THAT(recorder.seen,
                ElementsAre("change OPEN instant", "open instant", "change CLOSE animated", "close animated"));
    EXPECT_FALSE(Object("Canvas/Inventory/Content")->ActiveSelf());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Inventory", "OnChangeState", "effect broke"}), 2);
}

TEST(PanelStateMapTest, AnythingButCloseReadsAsOpen)
{
    const UIPanelStateMap<int> map{10, 20};
    EXPECT_EQ(map.Get(STATE::OPEN), 10);
    EXPECT_EQ(map.Get(STATE::CLOSE), 20);
    EXPECT_EQ(map.Get(static_cast<STATE>(7)), 10);
}

TEST(PanelContentTest, AStateOutsideItsListFailsTheLoadNamingFileAndField)
{
    LogCapture log;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
    std::string error;
    EXPECT_EQ(app.Scenes().LoadScene("TestPanelsBadState", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr);
    EXPECT_THAT(error, ::testing::AllOf(::testing::HasSubstr("TestPanelsBadState"), ::testing::HasSubstr("state"),
                                        ::testing::HasSubstr("HALF_OPEN")));
    app.Shutdown();
}

} // namespace
} // namespace Cindral::Dungeon::UI
