#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "helpers/NodeName.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/FixedRandom.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SingleTargetTests {
namespace LineAttackTests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using LineAim = Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare;
using LineShot = Attacks::Tasks::TaskSkillAttackLineThroughtTargetsExecute;

constexpr std::uint32_t kTop = 0xFFFFFFFFu;

// The drudge on (2, 2) fires its 0-8 beam (line of sight from "Obstacle2") along +x: "Near" on
// (4, 2), the warrior on (6, 2).
class LineAttackTest : public SingleTargetExecuteFixture {
protected:
    void SetUp() override
    {
        SingleTargetExecuteFixture::SetUp();
        if (HasFatalFailure()) return;
        beam = Give(*drudge, "Test Line Beam");
        ASSERT_NE(beam, nullptr);
        near = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), "Near",
                                                   grid->GetNode(4, 2), vexil);
        ASSERT_NE(near, nullptr);
        near->Record().isActive = true;
        near->RefreshSearch();
        StandInCalls::Clear();
    }

    // A wall across the line halfway between Near and the warrior, on the named layer.
    Brasswick::Engine::GameObject* Wall(const char* layer)
    {
        auto* wall = scene->CreateGameObject(std::string("Wall") + layer);
        const glm::vec3 between = (near->GetCenterPosition() + warrior->GetCenterPosition()) * 0.5f;
        wall->GetTransform().SetPosition(between);
        wall->SetLayer(Brasswick::Engine::Physics::NameToLayer(layer));
        wall->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize(glm::vec3(0.2f, 6.0f, 6.0f));
        return wall;
    }
    // The units the line test toward the warrior lists, in line order.
    std::vector<std::string> Line(LineAim& aim, const glm::vec3& toward)
    {
        aim.GetTargets(toward);
        std::vector<std::string> names;
        for (const auto& info : aim.GetTargetInfos()) names.push_back(Cindral::Config::NodeName::Of(info->GetTarget()));
        return names;
    }
    glm::vec3 Start() const { return drudge->GetCenterPosition() + glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 Ahead() const { return warrior->GetCenterPosition() + glm::vec3(0.0f, 1.0f, 0.0f); }

    Data::ISkill* beam = nullptr;
    Entities::NodeVexilWarrior* near = nullptr;
};

// What: the line test, one wall per row. Actions: per row, put the row's wall (none, on
// "Obstacle3", on "Obstacle1") between the two units and test the line toward the warrior on a
// task never started.
// Expected: both units in line order, the line at its full reach of 8; a wall at or above the
// rule's sight level stops it at its face with Near alone; one below it does not; each result aims
// at its hit point less the unit's centre under the rule; the drudge is never listed.
TEST_F(LineAttackTest, TheLineRunsThroughUnitsUpToTheFirstBlockingWall)
{
    struct Row {
        const char* layer;
        std::vector<std::string> units;
        bool stopped;
    };
    const glm::vec3 direction = glm::normalize(Ahead() - Start());
    for (const Row& row : {Row{nullptr, {"Near", "Warrior"}, false}, Row{"Obstacle3", {"Near"}, true},
                           Row{"Obstacle1", {"Near", "Warrior"}, false}}) {
        SCOPED_TRACE(row.layer ? row.layer : "no wall");
        Brasswick::Engine::GameObject* wall = row.layer ? Wall(row.layer) : nullptr;
        LineAim aim(drudge, beam);
        EXPECT_EQ(Line(aim, Ahead()), row.units);
        if (row.stopped) {
            EXPECT_LT(aim.GetDestination().x, wall->GetTransform().Position().x);
            EXPECT_GT(aim.GetDestination().x, near->GetCenterPosition().x);
        } else {
            // Both lines reach 8: the lower one, on a tie.
            const glm::vec3 lowerEnd = Start() - glm::vec3(0.0f, 0.5f, 0.0f) + direction * 8.0f;
            EXPECT_NEAR(glm::distance(aim.GetDestination(), lowerEnd), 0.0f, 1e-3f);
        }
        for (const auto& info : aim.GetTargetInfos()) {
            EXPECT_EQ(info->GetResearcher(), beam->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo());
            EXPECT_EQ(info->Source(), static_cast<Entities::INodeSkillable*>(drudge));
        }
        if (wall) Brasswick::Engine::GameObject::DestroyImmediate(wall);
    }
    LineAim still(drudge, beam);
    EXPECT_THAT(Line(still, Start()), IsEmpty()) << "a line toward its own start touches nothing";
}

// What: the line's shots. Actions: fire the line execution on both units, its end 8 ahead.
// Expected: Near on the first character lane leaves at once, the warrior 0.1 s later; no extra
// shot on an interactive lane; both hurt.
TEST_F(LineAttackTest, TheLinesShotsLeaveInLineOrderWithoutExtraShots)
{
    LineAim aim(drudge, beam);
    aim.GetTargets(Ahead());
    ASSERT_EQ(aim.GetTargetInfos().size(), 2u);
    auto shot = std::dynamic_pointer_cast<LineShot>(beam->GetBehaviourTask()->GetTaskAttackExecute());
    ASSERT_NE(shot, nullptr);
    for (const auto& info : aim.GetTargetInfos()) shot->AddTargetInfo(info);
    shot->SetDestination(aim.GetDestination());
    const int nearBefore = Health(*near);
    const int warriorBefore = Health(*warrior);

    Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(kTop));
    ASSERT_TRUE(lanes.Run(*app, shot, 900));
    Brasswick::Engine::Random::ResetSource();

    const LAYER first = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(0);
    const LAYER second = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(1);
    EXPECT_THAT(LaneOf(first, {"StepWait"}), ::testing::Contains("StepWait 0"));
    EXPECT_THAT(LaneOf(second, {"StepWait"}), ::testing::Contains("StepWait 0.1"));
    EXPECT_THAT(lanes.Texts(LAYER::INTERACTIVE_1), IsEmpty());
    EXPECT_LT(Health(*near), nearBefore);
    EXPECT_LT(Health(*warrior), warriorBefore);
}

} // namespace LineAttackTests
} // namespace SingleTargetTests
