#include "ui/mission/MissionUIFixture.h"

#include "entities/ColorConstant.h"
#include "platform/ui/Image.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "ui/UIPrefabContainer.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UICognitionGaugeExplo.h"
#include "ui/battle/UICognitionItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::UICognitionGauge;
using Cindral::Dungeon::UI::UICognitionGaugeBattle;
using Cindral::Dungeon::UI::UICognitionGaugeExplo;
using Cindral::Dungeon::UI::UICognitionItem;
using Cindral::Dungeon::UI::UIPrefabContainer;

// The shipped battle gauge of the mission interface, over a campaign whose technology record
// sets the gauge size.
class CognitionGaugeTest : public MissionUITest {
protected:
    CognitionGaugeTest()
    {
        auto state = SaveState::Create(0, TYPE::NORMAL);
        EXPECT_TRUE(state && state->dataStarhold);
        if (!state || !state->dataStarhold) return;
        tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        state->dataStarhold->tech = tech;
        SaveManager::Set(state);
    }

    void Size(int size)
    {
        tech->cognitionBonusPoint = 0;
        tech->cognitionBonusPoint = size - tech->GetCognitionGaugeSize();
        ASSERT_EQ(tech->GetCognitionGaugeSize(), size);
    }
    UICognitionGauge& Gauge() { return *UIManager::GetUI<UICognitionGaugeBattle>(); }

    static bool Near(const Engine::Color& a, const Engine::Color& b)
    {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < 0.01f;
    }
    static float Distance(const Engine::Color& a, const Engine::Color& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    }
    static bool BurstOn(const UICognitionItem& item, const std::string& path)
    {
        const Engine::GameObject* burst = item.GetGameObject()->FindChild(path);
        return burst && burst->ActiveSelf();
    }
    // One character a point: 'L' lit, '.' unlit, 'R' red, '~' between; '+' unlit with its gain
    // burst on, '-' lit with its spend burst on. With `nearest` a colour between lit and red
    // reads as the nearer of the two (a blink seen a frame off its turning point).
    std::string Drawn(bool nearest = false)
    {
        const Engine::Color litColor = Cindral::Dungeon::Entities::ColorConstant::cognitionUIColor;
        const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
        std::string drawn;
        for (const auto& ref : Gauge().cognitionItems) {
            const UICognitionItem* item = ref.Get();
            const Engine::Image* image = item ? item->GetImage() : nullptr;
            if (!image) {
                drawn += '?';
                continue;
            }
            const Engine::Color color = image->GetColor();
            const bool lit = Near(color, litColor);
            const bool unlit = Near(color, {1.0f, 1.0f, 1.0f, 16.0f / 255.0f});
            if (BurstOn(*item, "VfxGain")) drawn += unlit ? '+' : '!';
            else if (BurstOn(*item, "VfxUse")) drawn += lit ? '-' : '!';
            else if (lit) drawn += 'L';
            else if (unlit) drawn += '.';
            else if (Near(color, red)) drawn += 'R';
            else if (nearest) drawn += Distance(color, red) < Distance(color, litColor) ? 'R' : 'L';
            else drawn += '~';
        }
        return drawn;
    }
    // The live point objects of the row.
    int RowObjects()
    {
        const Engine::GameObject* row = Object("Screens/CognitionGaugeBattle/Points");
        int count = 0;
        for (std::size_t i = 0; row && i < row->ChildCount(); ++i) count += row->GetChild(i)->IsDestroyPending() ? 0 : 1;
        return count;
    }

    std::shared_ptr<Cindral::Saves::SaveDataStarholdTech> tech;
};

// What is tested: gains and spends count at once and light or put out the points one by one.
// Actions: set the points held, then gain or spend; look a quarter second in, then every half
// second.
// Expected: the count at once; one point at a time with its burst, 0.5 s apart, the top point
// first for a spend; past the row only the existing points; a spend below 0 stops at point 0;
// a spend from above the row puts out nothing.
TEST_F(CognitionGaugeTest, GainsAndSpendsCountAtOnceAndDrawThePointsHalfASecondApart)
{
    const struct {
        const char* name;
        int size, held;
        bool gain;
        int amount, counted;
        std::vector<std::string> drawn; // at 0.25 s, then every 0.5 s
    } cases[] = {
        {"gain 3 from 2", 5, 2, true, 3, 5, {"LL+..", "LLL+.", "LLLL+", "LLLLL", "LLLLL"}},
        {"gain past the row", 5, 4, true, 3, 7, {"LLLL+", "LLLLL", "LLLLL"}},
        {"gain from below 0", 5, -2, true, 3, 1, {"+....", "L....", "L...."}},
        {"spend 2 from 5", 5, 5, false, 2, 3, {"LLLL-", "LLL-.", "LLL..", "LLL.."}},
        {"spend more than held", 5, 2, false, 4, -2, {"L-...", "-....", ".....", "....."}},
        {"spend from above the row", 5, 7, false, 1, 6, {"LLLLL", "LLLLL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Size(c.size);
        Gauge().Initialize();
        Gauge().SetValue(c.held);
        if (c.gain) Gauge().Gain(c.amount);
        else Gauge().Spend(c.amount);
        EXPECT_EQ(Gauge().currentValue, c.counted);
        Seconds(0.25f);
        std::vector<std::string> seen{Drawn()};
        for (std::size_t step = 1; step < c.drawn.size(); ++step) {
            Seconds(UICognitionGauge::pointDelay);
            seen.push_back(Drawn());
        }
        EXPECT_EQ(seen, c.drawn);
        EXPECT_EQ(Gauge().currentValue, c.counted);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What is tested: a preview blinks the points a cost would take, endlessly, or turns every held
// point solid red when the cost is more than is held.
// Actions: set the points held, preview; look at 0.25 s, 0.5 s, 0.75 s and 3.25 s.
// Expected: the taken points red at each quarter past, back to lit at each half; 6 of 5 solid
// red throughout; nothing held or nothing to pay: only the redraw.
TEST_F(CognitionGaugeTest, APreviewBlinksTheCostOrTurnsWhatIsHeldSolidRed)
{
    Size(5);
    const struct {
        const char* name;
        int held, cost;
        std::vector<std::string> drawn; // at once, 0.25 s, 0.5 s, 0.75 s, 3.25 s
    } cases[] = {
        {"2 of 5", 5, 2, {"LLLLL", "LLLRR", "LLLLL", "LLLRR", "LLLRR"}},
        {"2 of 3", 3, 2, {"LLL..", "LRR..", "LLL..", "LRR..", "LRR.."}},
        {"6 of 5", 5, 6, {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}},
        {"3 with 2 held", 2, 3, {"RR...", "RR...", "RR...", "RR...", "RR..."}},
        {"0 held", 0, 2, {".....", ".....", ".....", ".....", "....."}},
        {"nothing to pay", 4, 0, {"LLLL.", "LLLL.", "LLLL.", "LLLL.", "LLLL."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge().SetValue(c.held);
        Gauge().Preview(c.cost);
        std::vector<std::string> seen{Drawn()};
        for (float wait : {0.25f, 0.25f, 0.25f, 2.5f}) {
            Seconds(wait);
            seen.push_back(Drawn(true));
        }
        EXPECT_EQ(seen, c.drawn);
        EXPECT_EQ(Gauge().currentValue, c.held) << "a preview counts nothing";
    }
}

// What is tested: the next redraw, value or preview ends a blink.
// Actions: preview 2 of 5 and wait to red; run the ender; look at once and later.
// Expected: every point lit at once and still lit a quarter second later.
TEST_F(CognitionGaugeTest, TheNextRefreshSetValueOrPreviewEndsTheBlink)
{
    Size(5);
    const struct {
        const char* name;
        std::function<void(UICognitionGauge&)> end;
    } cases[] = {
        {"Refresh", [](UICognitionGauge& gauge) { gauge.Refresh(); }},
        {"SetValue", [](UICognitionGauge& gauge) { gauge.SetValue(5); }},
        {"Preview", [](UICognitionGauge& gauge) { gauge.Preview(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge().SetValue(5);
        Gauge().Preview(2);
        Seconds(0.25f);
        ASSERT_EQ(Drawn(true), "LLLRR");
        c.end(Gauge());
        EXPECT_EQ(Drawn(), "LLLLL");
        Seconds(0.25f);
        EXPECT_EQ(Drawn(), "LLLLL");
    }
}

// What is tested: the row is built once from the size of that moment, again only after
// Initialize; a size of 0 or less draws nothing.
// Actions: size 5, set a value; size 3, use the gauge; Initialize; use it; then sizes 0 and -2.
// Expected: 5 points until the Initialize, which destroys them; then 3; no point (and no
// error) for 0 and -2 whatever is asked.
TEST_F(CognitionGaugeTest, TheRowIsBuiltOnceFromTheSizeAndAgainOnlyAfterInitialize)
{
    Gauge().Initialize();
    Size(5);
    Gauge().SetValue(1);
    EXPECT_EQ(Gauge().cognitionItems.size(), 5u);
    Size(3);
    Gauge().SetValue(2);
    Gauge().Preview(1);
    EXPECT_EQ(Gauge().cognitionItems.size(), 5u) << "the size is read once";
    Frames(1);
    EXPECT_EQ(RowObjects(), 5);

    Gauge().Initialize();
    EXPECT_TRUE(Gauge().cognitionItems.empty());
    Frames(1);
    EXPECT_EQ(RowObjects(), 0);
    Gauge().Refresh();
    EXPECT_EQ(Drawn(), "LL.");

    for (int size : {0, -2}) {
        SCOPED_TRACE(size);
        Gauge().Initialize();
        Frames(1);
        Size(size);
        Gauge().SetValue(3);
        Gauge().Gain(2);
        Gauge().Spend(1);
        Gauge().Preview(2);
        Seconds(1.0f);
        EXPECT_TRUE(Gauge().cognitionItems.empty());
        EXPECT_EQ(RowObjects(), 0);
        EXPECT_EQ(Gauge().currentValue, 4);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What is tested: both shipped gauges are registered screens with their own rows, and a gauge
// missing its template or its row warns, naming itself and the field, and draws nothing.
// Actions: set both shipped gauges; make two gauges in code, one without a row, one with a row
// but no template, and set them.
// Expected: each shipped gauge its own 4 points; the others no point and one warning each.
TEST_F(CognitionGaugeTest, EachGaugeHasItsOwnRowAndAMissingPartIsANamedWarning)
{
    Size(4);
    Gauge().SetValue(2);
    UICognitionGauge* explo = UIManager::GetUI<UICognitionGaugeExplo>();
    ASSERT_NE(explo, nullptr);
    explo->SetValue(3);
    EXPECT_EQ(Drawn(), "LL..");
    ASSERT_EQ(explo->cognitionItems.size(), 4u);
    EXPECT_NE(explo->cognitionItems[0].Get(), Gauge().cognitionItems[0].Get());

    Engine::GameObject* noRow = scene->CreateGameObject("GaugeWithoutRow");
    auto* withoutRow = noRow->AddComponent<UICognitionGaugeBattle>();
    withoutRow->prCognitionItem = "UI/Battle/CognitionItem";
    Engine::GameObject* noTemplate = scene->CreateGameObject("GaugeWithoutTemplate");
    Engine::GameObject* row = scene->CreateGameObject("Row");
    row->SetParent(noTemplate, false);
    row->AddComponent<UIPrefabContainer>();
    auto* withoutTemplate = noTemplate->AddComponent<UICognitionGaugeBattle>();
    withoutTemplate->pointContainer = "Row";

    log.entries.clear();
    for (UICognitionGauge* gauge : {withoutRow, withoutTemplate}) {
        gauge->SetValue(2);
        gauge->Gain(1);
        EXPECT_TRUE(gauge->cognitionItems.empty());
    }
    EXPECT_EQ(row->ChildCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"GaugeWithoutRow", "pointContainer"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"GaugeWithoutTemplate", "prCognitionItem"}), 1);
}

// What is tested: the gauge update step on the shipped mission interface.
// Actions: size 5; queue the step for a side holding 3 points, then give the side 1 more; play it.
// Expected: both the battle's and the exploration's gauge light the 3 points read when queued.
TEST_F(CognitionGaugeTest, TheUpdateStepSetsBothGaugesToThePointsReadWhenQueued)
{
    Size(5);
    auto* side = scene->CreateGameObject("Player_Cindral")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
    ASSERT_NE(side->GetNodePlayerData(), nullptr);
    side->GetNodePlayerData()->tacticalPoint = 3;
    auto step = std::make_shared<Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate>(side);
    side->GetNodePlayerData()->tacticalPoint = 4;
    EXPECT_TRUE(step->Execute(0.0f));
    EXPECT_EQ(Drawn(), "LLL..");
    UICognitionGauge* explo = UIManager::GetUI<UICognitionGaugeExplo>();
    ASSERT_NE(explo, nullptr);
    EXPECT_EQ(explo->currentValue, 3);
    ASSERT_EQ(explo->cognitionItems.size(), 5u);
}

} // namespace
} // namespace MissionUITests
