#include "InteractiveTaskFixture.h"
#include "support/RoomObjects.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "saves/GameplayConfig.h"
#include "tasks/interactive/TaskNodeVexilPropsDisintegrate.h"
#include "tasks/interactive/TaskNodeVexilPropsGetRewards.h"
#include "tasks/interactive/TaskNodeVexilPropsScan.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace InteractiveTaskTests {
namespace {

using Interactive::Tasks::TaskNodeVexilPropsDisintegrate;
using Interactive::Tasks::TaskNodeVexilPropsScan;

// A prop in the action tests' battle, linked to a test-kind object and to an object without an
// interactive part (an empty entry), in a campaign as a new game leaves it.
class VexilPropsRewardsTest : public InteractiveTaskFixture {
protected:
    void SetUp() override
    {
        InteractiveTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        UseSaveWithVexilLife(0);
        prop = RoomObjects::Prop(*scene, "Relic", {glm::vec3(3.0f, 0.0f, 3.0f)});
        linked = Object("Gate");
        prop->GetNodeVexilPropsData()->nodeInteractivesToTrigger = {linked, nullptr};
        lanes.Clear();
        StandInCalls::Clear();
    }
    std::vector<std::string> Sequence() const
    {
        return lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShot", "StepINodeLookAt", "StepINodeAnimateStateFactory", "StepINodeAnimateState", "StepWait",
                              "StepNodeVexilPropsScan", "StepCameraCenter", "StepHUDINodeTextInfoShow", "StepHUDTextInfoAdd",
                              "StepHUDTextInfoRemove"});
    }

    // The commander's instant Interract, as the lanes write it.
    std::string Interract() const
    {
        for (const std::string& text : lanes.TextsOf(std::vector<std::string>{"StepINodeAnimateStateFactory", "StepINodeAnimateState"})) {
            if (text.find("Interract") != std::string::npos) return text;
        }
        return "no Interract";
    }

    Entities::NodeVexilProps* prop = nullptr;
    TestInteractive* linked = nullptr;
};

// What is tested: a commander's scan of a prop. Actions: run the scan. Expected: the scan sound,
// the turn to the prop (180 degrees a second, in-sine), the instant Interract, 1.4 s, the scan's
// step, then the payout (camera within 2, the critical sound, the data line for 1.3 s, 2 s) and
// the linked object executed, the empty entry skipped; the prop is scanned.
TEST_F(VexilPropsRewardsTest, AScanTurnsWorksPaysThenSetsOffTheLinkedObjects)
{
    const int payout = Cindral::Boot::GameplayConfig::Get()->GetRewardVexilPropsScannedNoctrine(true);
    ASSERT_EQ(payout, 30) << "the configured payout, a new campaign adding nothing";
    ASSERT_TRUE(Run(std::make_shared<TaskNodeVexilPropsScan>(prop, commander)));
    const std::vector<std::string> sequence = Sequence();
    ASSERT_GE(sequence.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 9),
              (std::vector<std::string>{"StepFmodEventPlayOneShot event:/UI/UI_Bouton_SCAN",
                                        "StepINodeLookAt Aldren (0, 0, 0) 180 InSine", Interract(), "StepWait 1.4",
                                        "StepNodeVexilPropsScan Relic", "StepCameraCenter (0, 0, 0) tolerance 2 speed 10",
                                        "StepFmodEventPlayOneShot event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical",
                                        "StepHUDINodeTextInfoShow Relic 1.3 | 3: +30 data (0, 0.658824, 0.611765, 1)",
                                        "StepWait 2"}));
    EXPECT_TRUE(prop->GetNodeVexilPropsData()->isScanned);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute Gate execution 1", "TaskBattleDialogUnitStart"}))
        << "the linked object set off, the empty entry skipped";

    // Destroyed after its scan: the gauge goes down once, and no second payout of data.
    lanes.Clear();
    StandInCalls::Clear();
    auto task = std::make_shared<TaskNodeVexilPropsDisintegrate>(prop);
    task->SetSource(Side(cindral));
    ASSERT_TRUE(Run(task));
    int gauge = 0;
    int data = 0;
    for (const std::string& text : Sequence()) {
        gauge += text.find("M_DungeonAwakeningGauge_DOWN") != std::string::npos ? 1 : 0;
        data += text.find("data") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(gauge, 1);
    EXPECT_EQ(data, 0);
}

// What is tested: a destroyed prop's payout. Actions: disintegrate it for the player's side.
// Expected: camera within 2, the gauge lowered by the configured 2, the critical sound, the
// awakening label keyed by the prop for 1.3 s then removed, then the linked object executed;
// the prop is not scanned by it.
TEST_F(VexilPropsRewardsTest, ADestroyedPropLowersTheGaugeShowsItsLabelThenSetsOffTheLinkedObjects)
{
    auto task = std::make_shared<TaskNodeVexilPropsDisintegrate>(prop);
    task->SetSource(Side(cindral));
    ASSERT_TRUE(Run(task));
    const std::vector<std::string> sequence = Sequence();
    ASSERT_GE(sequence.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 6),
              (std::vector<std::string>{"StepCameraCenter (0, 0, 0) tolerance 2 speed 10",
                                        "StepFmodEventPlayOneShot event:/SFX/AWAKENING_Gauge/M_DungeonAwakeningGauge_DOWN",
                                        "StepFmodEventPlayOneShot event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical",
                                        "StepHUDTextInfoAdd", "StepWait 1.3", "StepHUDTextInfoRemove"}));
    const auto labels = lanes.Of<Timelines::StepHUDTextInfoAdd>();
    ASSERT_EQ(labels.size(), 1u);
    const auto* label = dynamic_cast<const Timelines::StepHUDTextInfoAdd*>(labels.front().step.get());
    EXPECT_EQ(label->GetId(), static_cast<const void*>(prop)) << "keyed by the prop";
    EXPECT_EQ(label->GetLine2(), "Awakening -2");
    EXPECT_FALSE(prop->GetNodeVexilPropsData()->isScanned) << "destruction does not scan";
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute Gate execution 1", "TaskBattleDialogUnitStart"}));
}

} // namespace
} // namespace InteractiveTaskTests
