#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "blackbox/StepCallMethod.h"
#include "entities/Node.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "support/FixedRandom.h"
#include "tasks/attacks/ConeAreaTargetSweepData.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillLordMorkhalMeleeExecute.h"
#include "timelines/StepINodeRotate.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/input/ControllerManager.h"
#include "vfx/VFXProjectileContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace SingleTargetTests {
namespace ConeExecuteTests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sweep = Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepExecute;
using Volley = Attacks::Tasks::TaskSkillAttackConeAreaTargetMultiProjectilesExecute;
using Rotate = Timelines::StepINodeRotate;
using Effect = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXProjectileContainer>;
using Controller = UI::ControllerManager;
using Brasswick::Engine::RotateMode;

constexpr const char* kSunder = "BuffArmorBreaker_Sunder";
// Every percentage 100 and every range its top: hits land unless the unit dodges 100.
constexpr std::uint32_t kTop = 0xFFFFFFFFu;

float Wrapped(float degrees)
{
    const float turned = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    return turned > 180.0f ? turned - 360.0f : turned;
}

// The drudge on (2, 2) attacks along +x: the warrior on (6, 2) and "Near" on (4, 3).
class ConeExecuteTest : public SingleTargetExecuteFixture {
protected:
    void SetUp() override
    {
        SingleTargetExecuteFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.DescribeProjectiles<Effects::VFXProjectileContainer>();
        near = Target("Near", 4, 3);
        ASSERT_NE(near, nullptr);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        Controller::SetOverrideControllerType(Controller::CONTROLLER_TYPE::MOUSE);
        SingleTargetExecuteFixture::TearDown();
    }

    Entities::NodeVexilWarrior* Target(const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), name,
                                                         grid->GetNode(x, z), vexil);
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }

    // The skill's cone searched from the drudge toward the warrior, the drudge left out.
    std::shared_ptr<Grids::TargetDestroyableSearch> ConeSearch(Data::ISkill* skill)
    {
        auto search = std::make_shared<Grids::TargetDestroyableSearch>(drudge, skill->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo());
        search->SetLookAt(warrior->GetCenterPosition());
        search->AddExcludedTarget(static_cast<Entities::INodeDestroyable*>(drudge));
        search->SearchTarget(Controller::GetControllerType() != Controller::CONTROLLER_TYPE::GAMEPAD);
        return search;
    }
    // The skill's execution holding the search's targets in order.
    template <class T = Blackbox::Tasks::ITask>
    std::shared_ptr<T> Built(Data::ISkill* skill, const std::shared_ptr<Grids::TargetDestroyableSearch>& search)
    {
        auto attack = skill->GetBehaviourTask()->GetTaskAttackExecute();
        auto* aimed = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get());
        if (!aimed) return nullptr;
        for (const auto& info : search->GetTargets()) aimed->AddTargetInfo(info);
        return std::dynamic_pointer_cast<T>(attack);
    }
    bool Fire(const std::shared_ptr<Blackbox::Tasks::ITask>& attack)
    {
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(kTop));
        const bool ended = lanes.Run(*app, attack, 1500);
        Brasswick::Engine::Random::ResetSource();
        return ended;
    }
    std::vector<const Rotate*> Rotations(LAYER lane) const
    {
        std::vector<const Rotate*> found;
        for (const auto& entry : lanes.Lane(lane)) {
            if (const auto* rotate = entry.As<Rotate>()) found.push_back(rotate);
        }
        return found;
    }
    static void Health(Entities::INodeDestroyable& unit, int value) { unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, value); }
    using SingleTargetExecuteFixture::Health;
    static LAYER Character(int index) { return Blackbox::Timelines::TimelineConfig::GetCharacterLayer(index); }
    static LAYER Interactive(int index) { return Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(index); }

    Entities::NodeVexilWarrior* near = nullptr;
};

// What: the sweep's turns, pause and effect by cone angle, aimed at the warrior's centre.
// Actions: per row, build the row's sweep on the cone's targets, no aimed point, and fire it.
// Expected: on the default lane the turn to the first edge at 360°/s, InSine, the shortest way;
// on lane 300000 the wait for the default lane, 0.5 s, then the sweep at 80°/s, OutSine; the
// effect on the default lane for angle / 80 + 0.5 s. 90°: edges at 45° and 135° (the aim along
// +x is 90°), the shortest way; 200°: 200° the long way; 360°: a full turn from the current
// heading.
TEST_F(ConeExecuteTest, TheSweepTurnsEdgeToEdgeAtItsSpeedAfterItsPause)
{
    struct Row {
        const char* skill;
        float start;
        float turn;
        RotateMode mode;
        float duration;
    };
    const float heading = drudge->GetPivot()->GetTransform().EulerAngles().y;
    for (const Row& row : {Row{"Test Sweep Flame 90", 45.0f, 90.0f, RotateMode::Shortest, 1.625f},
                           Row{"Test Sweep Flame 200", -10.0f, 200.0f, RotateMode::FullDifference, 3.0f},
                           Row{"Test Sweep Flame 360", heading, 360.0f, RotateMode::FullDifference, 5.0f}}) {
        SCOPED_TRACE(row.skill);
        lanes.Clear();
        Health(*warrior, 60);
        Health(*near, 60);
        drudge->GetPivot()->GetTransform().SetEulerAngles(glm::vec3(0.0f, heading, 0.0f));
        auto* skill = Give(*drudge, row.skill);
        ASSERT_NE(skill, nullptr);
        const auto sweep = Built<Sweep>(skill, ConeSearch(skill));
        ASSERT_NE(sweep, nullptr);
        ASSERT_TRUE(Fire(sweep));
        EXPECT_EQ(sweep->GetTargetPoint(), std::optional<glm::vec3>(sweep->GetDefaultTargetInfo()->GetTarget()->GetCenterPosition()));

        const auto first = Rotations(LAYER::DEFAULT);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_FLOAT_EQ(first[0]->GetDegreesPerSeconds(), 360.0f);
        EXPECT_EQ(first[0]->GetEasing(), Brasswick::Engine::Ease::InSine);
        EXPECT_EQ(first[0]->GetRotateMode(), RotateMode::Shortest);
        EXPECT_NEAR(Wrapped(first[0]->GetEulerAngles().y - row.start), 0.0f, 0.05f);

        const auto kinds = lanes.Texts(LAYER::INTERACTIVE_1);
        ASSERT_GE(kinds.size(), 3u);
        EXPECT_EQ(kinds[0].rfind("StepWaitLastStepLayer", 0), 0u) << kinds[0];
        EXPECT_EQ(kinds[1], "StepWait 0.5");
        const auto sweeping = Rotations(LAYER::INTERACTIVE_1);
        ASSERT_EQ(sweeping.size(), 1u);
        EXPECT_FLOAT_EQ(sweeping[0]->GetDegreesPerSeconds(), 80.0f);
        EXPECT_EQ(sweeping[0]->GetEasing(), Brasswick::Engine::Ease::OutSine);
        EXPECT_EQ(sweeping[0]->GetRotateMode(), row.mode);
        EXPECT_NEAR(sweeping[0]->GetEulerAngles().y - first[0]->GetEulerAngles().y, row.turn, 0.05f);

        const auto effects = lanes.Of<Effect>();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].lane, LAYER::DEFAULT);
        ASSERT_TRUE(effects[0].As<Effect>()->GetCustomDuration().has_value());
        EXPECT_NEAR(*effects[0].As<Effect>()->GetCustomDuration(), row.duration, 1e-4f);
        EXPECT_FALSE(lanes.Of<Blackbox::Steps::StepCallMethod>().empty()) << "the records' release after the effect";
    }
}

// What: an aimed point on the drudge's own centre (no horizontal aim). Actions: fire the 90°
// sweep aimed there. Expected: both turns keep the current heading, and no angle is NaN.
TEST_F(ConeExecuteTest, AnAimOnTheOwnersCentreKeepsTheHeading)
{
    auto* skill = Give(*drudge, "Test Sweep Flame 90");
    ASSERT_NE(skill, nullptr);
    const auto sweep = Built<Sweep>(skill, ConeSearch(skill));
    ASSERT_NE(sweep, nullptr);
    sweep->SetTargetPoint(drudge->GetCenterPosition());
    const glm::vec3 heading = drudge->GetPivot()->GetTransform().EulerAngles();

    ASSERT_TRUE(Fire(sweep));

    std::vector<const Rotate*> turns = Rotations(LAYER::DEFAULT);
    const auto sweeping = Rotations(LAYER::INTERACTIVE_1);
    turns.insert(turns.end(), sweeping.begin(), sweeping.end());
    ASSERT_EQ(turns.size(), 2u);
    for (const Rotate* turn : turns) {
        EXPECT_FALSE(std::isnan(turn->GetEulerAngles().y));
        EXPECT_NEAR(Wrapped(turn->GetEulerAngles().y - heading.y), 0.0f, 1e-3f);
    }
}

// What: each target of a sweep on its own lane, with its own roll. Actions: Near dodges 100;
// fire the 90° sweep on the cone's two units.
// Expected: each lane turns its unit at once toward the drudge; the warrior is hurt and holds the
// skill's buff; Near waits for Attack_Hit, dodges at once, waits for Attack_Hit_End and ends its
// dodge, unhurt and unbuffed; the sweep records were all released.
TEST_F(ConeExecuteTest, EachSweptUnitRollsOnItsLaneAndADodgerGetsNoBuff)
{
    auto* skill = Give(*drudge, "Test Sweep Flame 90");
    ASSERT_NE(skill, nullptr);
    Dodge(*near, 100);
    const auto search = ConeSearch(skill);
    ASSERT_EQ(search->GetTargets().size(), 2u);
    const int nearLane = search->GetTargets()[0]->GetTarget() == near ? 0 : 1;
    const auto sweep = Built<Sweep>(skill, search);
    ASSERT_NE(sweep, nullptr);
    const int nearBefore = Health(*near);
    const int warriorBefore = Health(*warrior);

    ASSERT_TRUE(Fire(sweep));

    const std::string toward = " " + LaneReader::Vector(drudge->GetCenterPosition()) + " 360 InSine (instant)";
    EXPECT_THAT(LaneOf(Character(nearLane), {"StepINodeLookAt", "StepWaitForNodeEvent", "StepINodeAnimateState"}),
                ElementsAre("StepINodeLookAt Near" + toward, "StepWaitForNodeEvent Near Attack_Hit",
                            "StepINodeAnimateState Near Dodge (instant)", "StepWaitForNodeEvent Near Attack_Hit_End",
                            "StepINodeAnimateState Near Dodge_End"));
    const auto hit = LaneOf(Character(1 - nearLane), {"StepINodeLookAt"});
    ASSERT_FALSE(hit.empty());
    EXPECT_EQ(hit.front(), "StepINodeLookAt Warrior" + toward);
    EXPECT_EQ(Health(*near), nearBefore);
    EXPECT_FALSE(Holds(*near, kSunder));
    EXPECT_LT(Health(*warrior), warriorBefore);
    EXPECT_TRUE(Holds(*warrior, kSunder));
    ASSERT_EQ(sweep->GetSweepData().size(), 2u);
    for (const auto& record : sweep->GetSweepData()) {
        EXPECT_EQ(record.GetNbTrigger() <= 1, true);
        EXPECT_FALSE(record.IsTriggered()) << "released by the end";
    }
}

// What: one sweep record under scripted headings. Actions: a pivot on the drudge turned, call
// after call, along the warrior's line, away, back on it; then a fresh record never touched,
// and one whose unit is gone.
// Expected: the first entry raises Attack_Hit, the exit Attack_Hit_End, once each; the second
// entry raises nothing; ManualTrigger of the untouched one raises both; the gone one nothing.
TEST_F(ConeExecuteTest, ASweepRecordRaisesItsUnitsEventsOnceEach)
{
    const auto points = warrior->GetHitPoints();
    ASSERT_FALSE(points.empty()) << "the warrior's model has its hit points";
    auto* pivot = scene->CreateGameObject("Pivot");
    pivot->GetTransform().SetPosition(glm::vec3(points.front()->GetTransform().Position().x - 40.0f, 0.0f,
                                                points.front()->GetTransform().Position().z));
    auto info = Aim(drudge, strike, warrior);
    Attacks::Tasks::ConeAreaTargetSweepData record(pivot, 0, info, 11.0f);
    Entities::Node* node = warrior->Get();
    node->CleanTriggerEvents();
    struct Row {
        float yaw;
        bool hit;
        bool hitEnd;
    };
    // The warrior lies along +x, 40 away: yaw 90.
    for (const Row& row : {Row{30.0f, false, false}, Row{85.0f, true, false}, Row{93.0f, false, false}, Row{120.0f, false, true},
                           Row{90.0f, false, false}, Row{150.0f, false, false}}) {
        SCOPED_TRACE(row.yaw);
        pivot->GetTransform().SetEulerAngles(glm::vec3(0.0f, row.yaw, 0.0f));
        record.Update();
        EXPECT_EQ(node->CheckTriggerEvent("Attack_Hit"), row.hit);
        EXPECT_EQ(node->CheckTriggerEvent("Attack_Hit_End"), row.hitEnd);
    }
    EXPECT_EQ(record.GetNbTrigger(), 2);
    record.ManualTrigger();
    record.End();
    EXPECT_FALSE(node->CheckTriggerEvent("Attack_Hit"));
    EXPECT_FALSE(node->CheckTriggerEvent("Attack_Hit_End"));

    Attacks::Tasks::ConeAreaTargetSweepData untouched(pivot, 0, info, 11.0f);
    untouched.ManualTrigger();
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit"));
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit_End"));

    // Under the heading at the end: End releases it.
    Attacks::Tasks::ConeAreaTargetSweepData under(pivot, 0, info, 11.0f);
    pivot->GetTransform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    under.Update();
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit"));
    under.End();
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit_End"));

    Attacks::Tasks::ConeAreaTargetSweepData gone(pivot, 0, Aim(drudge, strike, near), 11.0f);
    Brasswick::Engine::GameObject::DestroyImmediate(near->GetGameObject());
    gone.Update();
    gone.ManualTrigger();
    gone.End();
}

// What: the volley's staggered shots and its extra shots at free cells.
// Actions: per row, fire the 120° volley on the cone's two units, built as the row
// says: with its search, with a gamepad-made search, without a search, or the lord's melee.
// Expected: each target's lane turns its unit, waits for the default lane, then waits j × 0.1 s
// (0 for the melee); the extra shots, each on its own interactive lane waiting for the default
// lane, at distinct cells no active unit holds: up to 10 with the search, none otherwise.
TEST_F(ConeExecuteTest, TheVolleyStaggersItsShotsAndFillsFreeCells)
{
    struct Row {
        const char* what;
        bool gamepad;
        bool withSearch;
        bool melee;
        std::size_t extra;
    };
    auto* skill = Give(*drudge, "Test Cone Volley");
    ASSERT_NE(skill, nullptr);
    for (const Row& row : {Row{"with its search", false, true, false, 10}, Row{"gamepad", true, true, false, 0},
                           Row{"no search", false, false, false, 0}, Row{"the lord's melee", false, true, true, 0}}) {
        SCOPED_TRACE(row.what);
        lanes.Clear();
        Health(*warrior, 60);
        Health(*near, 60);
        Controller::SetOverrideControllerType(row.gamepad ? Controller::CONTROLLER_TYPE::GAMEPAD : Controller::CONTROLLER_TYPE::MOUSE);
        const auto search = ConeSearch(skill);
        ASSERT_EQ(search->GetTargets().size(), 2u);
        std::shared_ptr<Volley> volley;
        if (row.melee) {
            volley = std::make_shared<Attacks::Tasks::TaskSkillLordMorkhalMeleeExecute>(drudge, skill);
            for (const auto& info : search->GetTargets()) volley->AddTargetInfo(info);
        } else {
            volley = Built<Volley>(skill, search);
        }
        ASSERT_NE(volley, nullptr);
        if (row.withSearch) volley->SetSearch(search);
        ASSERT_TRUE(Fire(volley));

        for (int j = 0; j < 2; ++j) {
            const auto lane = LaneOf(Character(j), {"StepINodeLookAt", "StepWaitLastStepLayer", "StepWait"});
            ASSERT_GE(lane.size(), 3u) << j;
            EXPECT_EQ(lane[0].rfind("StepINodeLookAt", 0), 0u) << lane[0];
            EXPECT_EQ(lane[1], "StepWaitLastStepLayer DEFAULT DEFAULT");
            EXPECT_EQ(lane[2], "StepWait " + LaneReader::Number(row.melee ? 0.0f : 0.1f * static_cast<float>(j)));
        }
        std::size_t extra = 0;
        while (!lanes.Texts(Interactive(static_cast<int>(extra))).empty()) {
            EXPECT_THAT(LaneOf(Interactive(static_cast<int>(extra)), {"StepWaitLastStepLayer"}), ElementsAre("StepWaitLastStepLayer DEFAULT DEFAULT"));
            ++extra;
        }
        EXPECT_EQ(extra, row.extra);
        EXPECT_TRUE(Holds(*warrior, kSunder));
    }
}

} // namespace ConeExecuteTests
} // namespace SingleTargetTests
