#include "CommanderFixture.h"

#include "entities/Forgewright.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;

class CommanderModelEventsTest : public CommanderFixture {};

// What is tested: the commander's model plays the attacks its weapons start, raising the events
// their choreography waits for (a wait that hears nothing gives up only after ten seconds).
// Actions: for each attack trigger, a commander given its model, the trigger set on the model's
//   animator, a second of frames.
// Expected: the commander's node hears each awaited event; the model is back at rest after.
TEST_F(CommanderModelEventsTest, AttackTriggersRaiseTheEventsTheirChoreographyWaitsFor)
{
    struct Case {
        const char* trigger;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"Attack_Left", {"VFX_Attack_Left", "VFX_Attack_Left_Loaded"}},
        {"Attack_Right", {"VFX_Attack_Right", "VFX_Attack_Right_Loaded"}},
        {"Attack_Melee", {"Attack_Hit", "Attack_Hit_End"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        auto commander = Spawn<Forgewright>("Forgewright_Aldren");
        NodeForgewright* unit = commander->GetNodeComponent();
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(commander->SpawnModel(), nullptr);
        commander->refEntity()->SetActive(true);
        Brasswick::Engine::Animator* animator = unit->model->Animator();
        ASSERT_NE(animator, nullptr);
        std::vector<std::string> heard;
        unit->Get()->AddOnEventTriggered([&heard](const std::string& name) { heard.push_back(name); });
        animator->SetTrigger(c.trigger);
        for (int frame = 0; frame < 30; ++frame) app->Tick();
        for (const std::string& event : c.heard) {
            EXPECT_NE(std::find(heard.begin(), heard.end(), event), heard.end()) << event;
        }
        EXPECT_TRUE(animator->IsInState("Idle")) << "back at rest";
    }
}

} // namespace
} // namespace EntityTests
