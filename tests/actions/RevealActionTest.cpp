// The scan actions: revealing and hiding a unit's life, and scanning an enemy prop.

#include "actions/LifeActionFixture.h"
#include "support/LogCapture.h"
#include "support/RoomObjects.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "actions/ActionINodeDestroyableUnrevealLife.h"
#include "actions/ActionNodeVexilPropsScan.h"
#include "data/BuffDisableScan.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <gtest/gtest.h>

namespace BattleActionTests {
namespace {

using namespace Actions;

class RevealActionTest : public LifeActionFixture {
protected:
    // Counts the scanned event while the test runs.
    void SetUp() override
    {
        LifeActionFixture::SetUp();
        ActionINodeDestroyableRevealLife::OnScanned.Add(listen);
    }
    void TearDown() override
    {
        ActionINodeDestroyableRevealLife::OnScanned.Remove(listen);
        LifeActionFixture::TearDown();
    }

    std::vector<Entities::INodeDestroyable*> scanned;
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*> listen{
        [this](Entities::INodeDestroyable* unit) { scanned.push_back(unit); }};
};

// What is tested: what a reveal shows by the unit's state, its past scans and the scan's kind.
// Actions: a fresh risen enemy per row, alive or downed (countdown 2), scanned before or not;
// reveal it from an attack or from a plain scan; play the steps.
// Expected: the unit counts as scanned with both data-net flags; the event only for a first
// scan; the bar revealed, then refreshed (alive, or downed and first scanned by an attack) or
// showing the reanimation progress (2 of 3 turns); shown for 2.5 s; the turn list refreshed.
TEST_F(RevealActionTest, ARevealRefreshesTheBarOrShowsTheReanimationProgress)
{
    struct Row {
        const char* what;
        bool alive;
        bool scannedBefore;
        bool isAttack;
        bool refresh;
    };
    const std::vector<Row> rows{
        {"alive, first scan", true, false, false, true},
        {"alive, scanned before, attack", true, true, true, true},
        {"downed, first scan by an attack", false, false, true, true},
        {"downed, first plain scan", false, false, false, false},
        {"downed, scanned before, attack", false, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* risen = SpawnRisen(true);
        if (!row.alive) {
            risen->GetLife()->Set(TYPE::HEALTH, 0);
            risen->SetReviveCountdown(2);
        }
        risen->SetHasBeenInMainLumivell(row.scannedBefore);
        risen->SetHasBeenInWeakLumivell(false);
        scanned.clear();
        Fresh();
        Add(std::make_shared<ActionINodeDestroyableRevealLife>(risen, row.isAttack));
        lanes.Frames(*app, 80);

        EXPECT_TRUE(risen->GetHasBeenInMainLumivell());
        EXPECT_TRUE(risen->GetHasBeenInWeakLumivell());
        EXPECT_TRUE(Entities::INodeDestroyableExtensions::IsScanned(risen));
        EXPECT_EQ(scanned, row.scannedBefore ? std::vector<Entities::INodeDestroyable*>{}
                                             : std::vector<Entities::INodeDestroyable*>{risen});
        std::vector<std::string> expected{"StepHUDINodeDestroyableHealthReveal Risen"};
        if (row.refresh) {
            expected.push_back("StepHUDINodeDestroyableHealthRefresh Risen");
        } else {
            expected.push_back("StepHUDINodeDestroyableHealthSetStateRegenerate Risen");
            expected.push_back("StepHUDINodeDestroyableHealthSetRegeneratePercent Risen 2/3");
        }
        expected.push_back("StepHUDINodeDestroyableHealthShow Risen 2.5");
        expected.push_back("StepUITurnEntitiesRefresh");
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected);
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>()) {
            EXPECT_TRUE(entry.step->IsCompleted()) << "the reanimation gauge is set when the lane plays";
        }
        StandInCalls::Clear();
    }
}

// What is tested: the bar's 2.5 s hold on the lane, and an instant reveal.
// Actions: reveal the warrior, then the same reveal made instant; tick 2 s, then past 2.5 s.
// Expected: the turn list refreshed only after 2.5 s, or at once when instant; only the first
// reveal raises the event.
TEST_F(RevealActionTest, TheShownBarHoldsTheLaneUnlessTheRevealIsInstant)
{
    // The turn-list refreshes queued since the last Clear that have played.
    const auto refreshed = [&] {
        std::size_t played = 0;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUITurnEntitiesRefresh>()) {
            if (entry.step->IsCompleted()) ++played;
        }
        return played;
    };
    warrior->SetHasBeenInMainLumivell(false);
    Add(std::make_shared<ActionINodeDestroyableRevealLife>(warrior, false));
    lanes.Frames(*app, 60);
    ASSERT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUITurnEntitiesRefresh>().size(), 1u);
    EXPECT_EQ(refreshed(), 0u);
    lanes.Frames(*app, 20);
    EXPECT_EQ(refreshed(), 1u);

    lanes.Clear();
    auto instant = std::make_shared<ActionINodeDestroyableRevealLife>(warrior, false);
    instant->SetInstant();
    Add(instant);
    lanes.Frames(*app, 3);
    EXPECT_EQ(refreshed(), 1u);
    EXPECT_EQ(scanned, std::vector<Entities::INodeDestroyable*>{warrior});
}

// What is tested: a reveal on a unit that carries a scan-blocking buff.
// Actions: give the unscanned warrior the cloak buff, reveal it from an attack.
// Expected: it stays unscanned, no event, no step.
TEST_F(RevealActionTest, AScanBlockingBuffStopsTheWholeReveal)
{
    warrior->SetHasBeenInMainLumivell(false);
    warrior->SetHasBeenInWeakLumivell(false);
    warrior->GetBuffs().Add(content.Named<Data::BuffDisableScan>("BuffDisableScan_Cloak"));
    Add(std::make_shared<ActionINodeDestroyableRevealLife>(warrior, true));
    EXPECT_FALSE(warrior->GetHasBeenInMainLumivell());
    EXPECT_FALSE(warrior->GetHasBeenInWeakLumivell());
    EXPECT_TRUE(scanned.empty());
    EXPECT_TRUE(lanes.All().empty());
}

// What is tested: hiding a scanned unit's life again.
// Actions: unreveal the scanned warrior.
// Expected: both data-net flags cleared, so it counts as unscanned; the bar's numbers hidden,
// then the turn list refreshed.
TEST_F(RevealActionTest, AnUnrevealClearsTheScanAndHidesTheNumbers)
{
    warrior->SetHasBeenInMainLumivell(true);
    warrior->SetHasBeenInWeakLumivell(true);
    Add(std::make_shared<ActionINodeDestroyableUnrevealLife>(warrior));
    EXPECT_FALSE(warrior->GetHasBeenInMainLumivell());
    EXPECT_FALSE(warrior->GetHasBeenInWeakLumivell());
    EXPECT_FALSE(Entities::INodeDestroyableExtensions::IsScanned(warrior));
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthUnreveal Warrior", "StepUITurnEntitiesRefresh"}));
}

// What is tested: scanning an enemy prop, and a prop without its data.
// Actions: scan an unscanned prop; scan no prop.
// Expected: the prop's data marked scanned and its scan visual queued; without a prop, one
// error and no step.
TEST_F(RevealActionTest, APropScanMarksThePropAndPlaysItsScanVisual)
{
    Entities::NodeVexilProps* crate = RoomObjects::Prop(*scene, "Crate");
    ASSERT_NE(crate->GetNodeVexilPropsData(), nullptr);
    ASSERT_FALSE(crate->GetNodeVexilPropsData()->isScanned);
    Add(std::make_shared<ActionNodeVexilPropsScan>(crate));
    EXPECT_TRUE(crate->GetNodeVexilPropsData()->isScanned);
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), (std::vector<std::string>{"StepNodeVexilPropsScan Crate"}));

    Fresh();
    LogCapture log;
    Add(std::make_shared<ActionNodeVexilPropsScan>(nullptr));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionNodeVexilPropsScan: (none)"}), 1);
    EXPECT_TRUE(lanes.All().empty());
}

} // namespace
} // namespace BattleActionTests
