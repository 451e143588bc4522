#include "support/BattleActionFixture.h"

#include "actions/ActionNodeVexilSorvethOverwatchActive.h"
#include "actions/ActionNodeVexilSorvethOverwatchDeactive.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Cindral::Dungeon::Actions::ActionNodeVexilSorvethOverwatchActive;
using Cindral::Dungeon::Actions::ActionNodeVexilSorvethOverwatchDeactive;
using Steps = std::vector<std::string>;

class SniperOverwatchActionTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        sniper = dynamic_cast<Entities::NodeVexilSorveth*>(units.Spawn<Entities::VexilSorveth>(
            *app, content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"), "Sniper", grid->GetNode(5, 6),
            vexil));
        ASSERT_NE(sniper, nullptr);
        sniper->Get()->SetPosition({1.0f, 0.0f, 1.0f});
    }

    Entities::NodeVexilSorvethData& Record() const
    {
        return *std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper->Data());
    }

    Entities::NodeVexilSorveth* sniper = nullptr;
};

// What: the sniper taking and leaving overwatch. Actions: overwatch on, watching (4, 0, 5)
// from (1, 0, 1); then overwatch off.
// Expected: on, the watched direction (3, 0, 4) as is, a turn to the point at 360 degrees a
// second, the instant stance trigger and a 1.5 s hold; off, the flag cleared with the direction
// kept, the stand-up sound on the sniper and its stance parameter set to 0, with no trigger and
// no wait.
TEST_F(SniperOverwatchActionTest, TheSniperTurnsKneelsAndHoldsThenStandsUp)
{
    Add(std::make_shared<ActionNodeVexilSorvethOverwatchActive>(sniper, glm::vec3(4.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(LaneReader::Vector(Record().lookAtDir), "(3, 0, 4)");
    const auto on = lanes.Lane(LAYER::CHARACTER_1);
    ASSERT_EQ(on.size(), 3u);
    EXPECT_EQ(on[0].Text(), "StepINodeLookAt Sniper (4, 0, 5) 360 InSine");
    EXPECT_EQ(on[1].Text(), "StepINodeAnimateState Sniper Overwatch");
    EXPECT_TRUE(on[1].instant);
    EXPECT_EQ(on[2].Text(), "StepWait 1.5");

    lanes.Frames(*app, 90);
    lanes.Clear();
    Add(std::make_shared<ActionNodeVexilSorvethOverwatchDeactive>(sniper));
    EXPECT_FALSE(Record().overwatch);
    EXPECT_EQ(LaneReader::Vector(Record().lookAtDir), "(3, 0, 4)");
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1),
              (Steps{"StepFmodEventPlayOneShotAttached event:/ANIMATIONS_PERSONNAGES/VEXIL_SORVETH/M_Anim_VexilSORVETH_StandUP on Sniper",
                     "StepINodeAnimateParameter Sniper Overwatch_Value 0"}));
}

} // namespace
