// The cognition steps on the shipped mission interface's two gauges, the battle screen's and the
// exploration screen's, over a campaign whose gauge holds six points.

#include "ui/mission/MissionUIFixture.h"

#include "entities/ColorConstant.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/ui/Image.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/LogCapture.h"
#include "timelines/StepUICognitionPointsGain.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UICognitionGaugeExplo.h"
#include "ui/battle/UICognitionItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Timelines = Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::Entities::NodePlayer;
using Cindral::Dungeon::UI::UICognitionGauge;
using Cindral::Dungeon::UI::UICognitionGaugeBattle;
using Cindral::Dungeon::UI::UICognitionGaugeExplo;
using Cindral::Dungeon::UI::UICognitionItem;

class CognitionGaugeStepTest : public MissionUITest {
protected:
    static constexpr float kFrame = Engine::Application::kHeadlessStep;
    static constexpr int kSize = 6;

    CognitionGaugeStepTest()
    {
        auto state = SaveState::Create(0, TYPE::NORMAL);
        EXPECT_TRUE(state && state->dataStarhold);
        if (!state || !state->dataStarhold) return;
        auto tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        state->dataStarhold->tech = tech;
        SaveManager::Set(state);
        tech->cognitionBonusPoint = kSize - tech->GetCognitionGaugeSize();
        EXPECT_EQ(tech->GetCognitionGaugeSize(), kSize);
        Engine::Scene* mission = app.Scenes().CreateScene("Mission");
        side = mission->CreateGameObject("Player_Cindral")->AddComponent<NodePlayer>();
        EXPECT_NE(side->GetNodePlayerData(), nullptr);
    }

    static UICognitionGauge* Battle() { return UIManager::GetUI<UICognitionGaugeBattle>(); }
    static UICognitionGauge* Explo() { return UIManager::GetUI<UICognitionGaugeExplo>(); }
    void Points(int points) { side->GetNodePlayerData()->tacticalPoint = points; }

    // Frames of the game, each followed by an update of the step, until it is done; the frame it
    // was done in (1 for the first), or -1.
    int Run(Step& step, int max = 30)
    {
        for (int frame = 1; frame <= max; ++frame) {
            if (step.Execute(kFrame)) return frame;
            app.Tick();
        }
        return -1;
    }

    // One character a point: 'L' lit, '.' unlit, 'R' red, '+' unlit with its gain burst on, '-'
    // lit with its spend burst on, '~' anything else.
    static std::string Drawn(const UICognitionGauge* gauge)
    {
        if (!gauge) return "<none>";
        const Engine::Color lit = Cindral::Dungeon::Entities::ColorConstant::cognitionUIColor;
        const auto near = [](const Engine::Color& a, const Engine::Color& b) {
            return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
                   std::abs(a.a - b.a) < 0.01f;
        };
        const auto burst = [](const UICognitionItem& item, const char* path) {
            const Engine::GameObject* found = item.GetGameObject()->FindChild(path);
            return found && found->ActiveSelf();
        };
        std::string drawn;
        for (const auto& ref : gauge->cognitionItems) {
            const UICognitionItem* item = ref.Get();
            const Engine::Image* image = item ? item->GetImage() : nullptr;
            if (!image) {
                drawn += '?';
                continue;
            }
            const Engine::Color color = image->GetColor();
            const bool isLit = near(color, lit);
            if (burst(*item, "VfxGain") && !isLit) drawn += '+';
            else if (burst(*item, "VfxUse") && isLit) drawn += '-';
            else if (isLit) drawn += 'L';
            else if (near(color, {1.0f, 1.0f, 1.0f, 16.0f / 255.0f})) drawn += '.';
            else if (near(color, {1.0f, 0.0f, 0.0f, 1.0f})) drawn += 'R';
            else drawn += '~';
        }
        return drawn;
    }

    LogCapture log;
    NodePlayer* side = nullptr;
};

// What is tested: each cognition step on the battle gauge shown and the exploration gauge hidden.
// Actions: both gauges show 5 of 6 points; the side's points are already what the rule left
// (the step follows the state); run the step, then 2 s of the game.
// Expected: done in its first frame. A gain or a spend animates the shown gauge point by point
// and sets the hidden one straight to the side's points; a preview marks both, shown or not
// (more than is held: every held point red); an update sets both.
TEST_F(CognitionGaugeStepTest, EachStepDrivesTheShownGaugeAndTheHiddenOneAsItsKindSays)
{
    struct Row {
        const char* name;
        int sidePoints;
        std::function<std::shared_ptr<Step>(NodePlayer*)> make;
        std::string battleAtOnce, battleLater, exploAtOnce, exploLater;
    };
    const std::vector<Row> rows{
        {"gain 1 to 6", 6, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsGain>(s, 1); },
         "LLLLL+", "LLLLLL", "LLLLLL", "LLLLLL"},
        {"gain 3 past the top", 6, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsGain>(s, 3); },
         "LLLLL+", "LLLLLL", "LLLLLL", "LLLLLL"},
        {"spend 2 to 3", 3, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsSpend>(s, 2); },
         "LLLL-.", "LLL...", "LLL...", "LLL..."},
        {"preview more than held", 5, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsPreview>(s, 6); },
         "RRRRR.", "RRRRR.", "RRRRR.", "RRRRR."},
        {"preview 0 clears", 5, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsPreview>(s, 0); },
         "LLLLL.", "LLLLL.", "LLLLL.", "LLLLL."},
        {"update to 2", 2, [](NodePlayer* s) { return std::make_shared<Timelines::StepUICognitionPointsUpdate>(s); },
         "LL....", "LL....", "LL....", "LL...."},
    };
    ASSERT_TRUE(Battle() && Explo());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Battle()->GetGameObject()->SetActive(true);
        Explo()->GetGameObject()->SetActive(false);
        ASSERT_TRUE(Battle()->GetGameObject()->ActiveInHierarchy());
        for (UICognitionGauge* gauge : {Battle(), Explo()}) gauge->SetValue(5);
        ASSERT_EQ(Drawn(Battle()), "LLLLL.");
        Points(row.sidePoints);
        std::shared_ptr<Step> step = row.make(side);
        EXPECT_EQ(Run(*step), 1);
        EXPECT_EQ(Drawn(Battle()), row.battleAtOnce);
        EXPECT_EQ(Drawn(Explo()), row.exploAtOnce);
        Seconds(2.0f);
        EXPECT_EQ(Drawn(Battle()), row.battleLater);
        EXPECT_EQ(Drawn(Explo()), row.exploLater);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: a gauge step whose side is gone, and one whose gauge is gone.
// Actions: queue an update for a side holding 3 points and destroy the side before it plays;
// then remove the exploration gauge and run a gain.
// Expected: the update shows the 3 points it read when queued on both gauges, done in its first
// frame. Without the exploration gauge the gain still drives the battle gauge, logs one error
// naming the step and the gauge, and is done on its next frame.
TEST_F(CognitionGaugeStepTest, AGoneSideShowsItsQueuedPointsAndAMissingGaugeIsOneErrorDoneNextFrame)
{
    ASSERT_TRUE(Battle() && Explo());
    Points(3);
    auto queued = std::make_shared<Timelines::StepUICognitionPointsUpdate>(side);
    Engine::GameObject::DestroyImmediate(side->GetGameObject());
    side = nullptr;
    EXPECT_EQ(queued->GetSide(), nullptr);
    EXPECT_EQ(queued->GetSideName(), "Player_Cindral");
    EXPECT_EQ(Run(*queued), 1);
    EXPECT_EQ(Drawn(Battle()), "LLL...");
    EXPECT_EQ(Drawn(Explo()), "LLL...");
    Timelines::StepUICognitionPointsUpdate sideless(nullptr);
    EXPECT_EQ(sideless.GetSideName(), "none");
    EXPECT_EQ(Run(sideless), 1);
    EXPECT_EQ(Drawn(Battle()), "......");

    Engine::GameObject::DestroyImmediate(Explo()->GetGameObject());
    ASSERT_EQ(Explo(), nullptr);
    Battle()->GetGameObject()->SetActive(true);
    Timelines::StepUICognitionPointsGain gain(nullptr, 2);
    EXPECT_EQ(Run(gain), 2);
    EXPECT_EQ(Battle()->currentValue, 2) << "the battle gauge still gains";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"[StepUICognitionPointsGain]", "screen UICognitionGaugeExplo"}), 1) << log.Text();
}

} // namespace
} // namespace MissionUITests
