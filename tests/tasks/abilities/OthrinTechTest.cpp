#include "tasks/abilities/AbilityFixture.h"

#include "framework/rendering/NodeRenderer3D.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "grid/TargetInteractiveInfo.h"
#include "platform/scene/GameObject.h"
#include "tasks/abilities/TaskSkillOthrinTechExecute.h"
#include "tasks/abilities/TaskSkillOthrinTechPrepare.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "support/UnitNodeHud.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace OthrinTechTests {

using namespace AbilityTests;
using ::testing::ElementsAre;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillOthrinTechPrepare;
using Cindral::Dungeon::Entities::NodeVexilOrrivaxFireballStatic;

// Aldren on (10, 5) with three static fireballs, machines that can be switched off: one awake
// beside him, one already switched off beside him and one awake six cells east, beyond his reach.
class OthrinTechTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        near = Fireball("Near", 11, 6);
        off = Fireball("Off", 9, 6);
        off->SetDisable(true);
        far = Fireball("Far", 16, 5);
    }
    NodeVexilOrrivaxFireballStatic* Fireball(const std::string& name, int x, int z)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        // The model's point the searches aim at.
        auto* renderer = object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        object->CreateChild("POINT_HIT_Body")->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        renderer->RefreshPoints();
        auto* fireball = object->AddComponent<NodeVexilOrrivaxFireballStatic>();
        fireball->player = vexil;
        const auto record = fireball->GetNodeVexilOrrivaxFireballStaticData();
        record->life = Entities::EntityLife(5, 0, 0);
        record->isSetuped = true;
        record->isAwake = true;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        UnitNodeHud::Give(*object);
        Place(*fireball, x, z);
        fireball->RefreshSearch();
        return fireball;
    }

    NodeVexilOrrivaxFireballStatic* near = nullptr;
    NodeVexilOrrivaxFireballStatic* off = nullptr;
    NodeVexilOrrivaxFireballStatic* far = nullptr;
};

// What is tested: the aim offers only the machines in the owner's own reach that are on; a hover
// highlights only those; a click on one, not hovered first, pays first and then turns to it,
// works on it and switches it off; a click on another does nothing. Expected: only the near
// one offered; no highlight for the switched-off one; no use after its click; then the order
// paid, turn, waits and trigger; the machine off; one use.
TEST_F(OthrinTechTest, AClickOnAMachineInReachSwitchesItOff)
{
    auto aim = Start<TaskSkillOthrinTechPrepare>("Othrin Tech");
    ASSERT_NE(aim, nullptr);
    std::vector<Entities::INodeInteractive*> offered;
    for (const auto& info : aim->GetTargetsInRange()) offered.push_back(info->GetTarget());
    EXPECT_THAT(offered, ElementsAre(near));

    After([&] { aim->OnHovered(off); });
    EXPECT_EQ(aim->GetCurrentTarget(), nullptr) << "a switched-off machine is never highlighted";
    After([&] { aim->OnSelected(off); });
    After([&] { aim->OnSelected(far); });
    EXPECT_EQ(Uses(), 0);

    const auto played = Shown(After([&] { aim->OnSelected(near); }));
    const int paid = IndexOf(played, "Paid");
    ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
    EXPECT_LT(paid, IndexOf(played, "LookAt Aldren"));
    EXPECT_LT(IndexOf(played, "LookAt Aldren"), IndexOf(played, "Wait 0.5"));
    EXPECT_LT(IndexOf(played, "Wait 0.5"), IndexOf(played, "Trigger Aldren Interract"));
    EXPECT_LT(IndexOf(played, "Trigger Aldren Interract"), IndexOf(played, "Wait 1.5"));
    EXPECT_FALSE(static_cast<Entities::INodeInteractive*>(near)->IsActive()) << "switched off";
    EXPECT_TRUE(near->GetDisable());
    EXPECT_EQ(Uses(), 1);
}

} // namespace OthrinTechTests
