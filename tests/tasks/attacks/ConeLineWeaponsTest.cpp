#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "entities/NodeUlmarothRobot.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/SLOT.h"
#include "platform/core/LogType.h"
#include "support/LogCapture.h"
#include "entities/UlmarothRobot.h"
#include "entities/UlmarothRobotDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "timelines/StepGameObjectRotate.h"
#include "timelines/StepINodeRotate.h"
#include "grid/TargetDestroyableSearch.h"
#include "support/FixedRandom.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillTalvicFlamerExecute.h"
#include "tasks/unitturn/SkillTaskTypes.h"

#include <gtest/gtest.h>

namespace SingleTargetTests {
namespace ConeLineWeaponsTests {

namespace T = Attacks::Tasks;

class ConeLineWeaponsTest : public SingleTargetExecuteFixture {
protected:
    static void Health(Entities::INodeDestroyable& unit, int value) { unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, value); }
};

template <class Base>
std::shared_ptr<Base> Made(const std::string& name)
{
    return std::dynamic_pointer_cast<Base>(UnitTurn::Tasks::SkillTaskTypes::Get().Create(name));
}

// What: the shape classes and the weapon classes by name. Actions: make each by its name.
// Expected: each of its shape; the sweeps turn at 80°/s but the Talvic flamer's 40; the volleys
// stagger 0.1 s with up to 10 extra shots, the area blows 0 and 0; the lines are 0.2 wide.
TEST_F(ConeLineWeaponsTest, EveryShapeAndWeaponClassLoadsByNameWithItsValues)
{
    for (const char* name : {"TaskSkillAttackConeAreaTargetsPrepare", "TaskSkillAttackConeAreaTargetSweepPrepare",
                             "TaskSkillAttackConeAreaTargetMultiProjectilesPrepare", "TaskSkillBrazimorCombustorPrepare",
                             "TaskSkillTalvicFlamerPrepare", "TaskSkillUlmarothRobotBrazimorCombustorPrepare"}) {
        EXPECT_NE(Made<T::TaskSkillAttackConeAreaTargetsPrepare>(name), nullptr) << name;
    }
    for (const char* name : {"TaskSkillBrazimorCombustorPrepare", "TaskSkillTalvicFlamerPrepare",
                             "TaskSkillUlmarothRobotBrazimorCombustorPrepare"}) {
        EXPECT_NE(Made<T::TaskSkillAttackConeAreaTargetSweepPrepare>(name), nullptr) << name;
    }
    for (const char* name : {"TaskSkillGlimmartBlasterPrepare", "TaskSkillHeavyGlimmartBlasterPrepare",
                             "TaskSkillKyrathiAxeAreaDmgMeleePrepare", "TaskSkillLordVelkhorMeleePrepare",
                             "TaskSkillLordMorkhalMeleePrepare"}) {
        EXPECT_NE(Made<T::TaskSkillAttackConeAreaTargetMultiProjectilesPrepare>(name), nullptr) << name;
    }
    struct Sweep {
        const char* name;
        float speed;
    };
    for (const Sweep& row : {Sweep{"TaskSkillAttackConeAreaTargetSweepExecute", 80.0f}, Sweep{"TaskSkillBrazimorCombustorExecute", 80.0f},
                             Sweep{"TaskSkillTalvicFlamerExecute", 40.0f}, Sweep{"TaskSkillUlmarothRobotBrazimorCombustorExecute", 80.0f},
                             Sweep{"TaskSkillUlmarothRobotBrazimorCombustor360Execute", 80.0f}}) {
        SCOPED_TRACE(row.name);
        const auto made = Made<T::TaskSkillAttackConeAreaTargetSweepExecute>(row.name);
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->GetSpeed(), row.speed);
    }
    struct Volley {
        const char* name;
        float stagger;
        int extra;
    };
    for (const Volley& row : {Volley{"TaskSkillAttackConeAreaTargetMultiProjectilesExecute", 0.1f, 10},
                              Volley{"TaskSkillGlimmartBlasterExecute", 0.1f, 10}, Volley{"TaskSkillHeavyGlimmartBlasterExecute", 0.1f, 10},
                              Volley{"TaskSkillKyrathiAxeAreaDmgMeleeExecute", 0.0f, 0}, Volley{"TaskSkillLordVelkhorMeleeExecute", 0.0f, 0},
                              Volley{"TaskSkillLordMorkhalMeleeExecute", 0.0f, 0}}) {
        SCOPED_TRACE(row.name);
        const auto made = Made<T::TaskSkillAttackConeAreaTargetMultiProjectilesExecute>(row.name);
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->WaitBetweenProjectiles(), row.stagger);
        EXPECT_EQ(made->GetMaxProjectilesOnEmptyNodes(), row.extra);
    }
    for (const char* name : {"TaskSkillAttackLineThroughtTargetsPrepare", "TaskSkillPyrelancePrepare", "TaskSkillScathrilRayPrepare",
                             "TaskSkillPlasmaCaliverPrepare", "TaskSkillPlasmaCulverinPrepare"}) {
        SCOPED_TRACE(name);
        const auto made = Made<T::TaskSkillAttackLineThroughtTargetsPrepare>(name);
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->GetLineWidth(), 0.2f);
    }
    for (const char* name : {"TaskSkillAttackLineThroughtTargetsExecute", "TaskSkillPyrelanceExecute", "TaskSkillScathrilRayExecute",
                             "TaskSkillPlasmaCaliverExecute", "TaskSkillPlasmaCulverinExecute"}) {
        SCOPED_TRACE(name);
        const auto made = Made<T::TaskSkillAttackLineThroughtTargetsExecute>(name);
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->WaitBetweenProjectiles(), 0.1f);
    }
}

// What: the Talvic flamer's sweep with the shipped effects. Actions: make the flamer's execution
// by its name with the 90° sweep skill, give it the warrior, and fire it.
// Expected: its flame from the effect library's talvicFlammerAttack for 90 / 40 + 0.5 s on the
// default lane; the fire damage effect at the warrior's centre on the warrior's lane.
TEST_F(ConeLineWeaponsTest, TheTalvicFlamerSweepsWithItsFlameAndBurnsWhatItHits)
{
    auto* effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
    effects->talvicFlammerAttack = "Effects/VFX/talvicFlammerAttack";
    effects->fireDamage = "Effects/VFX/fireDamage";
    lanes.DescribeProjectiles<Effects::VFXProjectileContainer>();
    auto* skill = Give(*drudge, "Test Sweep Flame 90");
    ASSERT_NE(skill, nullptr);
    const auto flamer = Made<T::TaskSkillAttackConeAreaTargetSweepExecute>("TaskSkillTalvicFlamerExecute");
    ASSERT_NE(flamer, nullptr);
    flamer->Setup(drudge, skill);
    flamer->AddTargetInfo(Aim(drudge, skill, warrior));
    Health(*warrior, 60);

    Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
    ASSERT_TRUE(lanes.Run(*app, flamer, 1500));
    Brasswick::Engine::Random::ResetSource();

    using Flame = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXProjectileContainer>;
    const auto flames = lanes.Of<Flame>();
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0].lane, LAYER::DEFAULT);
    EXPECT_NE(flames[0].Text().find("talvicFlammerAttack"), std::string::npos) << flames[0].Text();
    ASSERT_TRUE(flames[0].As<Flame>()->GetCustomDuration().has_value());
    EXPECT_NEAR(*flames[0].As<Flame>()->GetCustomDuration(), 2.75f, 1e-4f);
    std::vector<LAYER> burns;
    for (const auto& entry : lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>()) {
        if (entry.Text().find("fireDamage") != std::string::npos) burns.push_back(entry.lane);
    }
    EXPECT_EQ(burns, std::vector<LAYER>{Blackbox::Timelines::TimelineConfig::GetCharacterLayer(0)});
}

// What: the battle robot's combustor. Actions: a robot on (2, 3) sweeps the warrior with the
// robot's execution made by its name, its firing animation's event raised.
// Expected: on the default lane its Attack_Range trigger at once and the wait for
// VFX_Attack_Range first; its mount, not the robot, turns to the first edge and sweeps on
// 300000, its X and Z kept; at the end the mount turns back to local (0, 0, 0) at 360°/s, then
// the Attack_Range_End trigger at once.
TEST_F(ConeLineWeaponsTest, TheRobotSweepsWithItsMountAndRestsIt)
{
    auto definition = content.Named<Entities::UlmarothRobotDataBase>("Troop_UlmarothRobot");
    ASSERT_NE(definition, nullptr);
    auto* robot = dynamic_cast<Entities::NodeUlmarothRobot*>(
        units.Spawn<Entities::UlmarothRobot>(*app, definition, "Robot", grid->GetNode(2, 3), cindral));
    ASSERT_NE(robot, nullptr);
    robot->Record().isActive = true;
    robot->RefreshSearch();
    ASSERT_NE(robot->GetLife(), nullptr);
    robot->GetLife()->SetMax(Entities::EntityLife::TYPE::HEALTH, 8);
    robot->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 8);
    Brasswick::Engine::GameObject* mount = robot->brazimorCombustor.Get();
    ASSERT_NE(mount, nullptr);
    auto* skill = Give(*robot, "Test Sweep Flame 90");
    ASSERT_NE(skill, nullptr);
    const auto sweep = Made<T::TaskSkillAttackConeAreaTargetSweepExecute>("TaskSkillUlmarothRobotBrazimorCombustorExecute");
    ASSERT_NE(sweep, nullptr);
    sweep->Setup(robot, skill);
    sweep->AddTargetInfo(Aim(robot, skill, warrior));
    Health(*warrior, 60);
    robot->Get()->TriggerEvent("VFX_Attack_Range");
    const glm::vec3 mountBefore = mount->GetTransform().EulerAngles();

    Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
    ASSERT_TRUE(lanes.Run(*app, sweep, 1500));
    Brasswick::Engine::Random::ResetSource();

    const auto own = LaneOf(LAYER::DEFAULT, {"StepINodeAnimateState", "StepWaitForNodeEvent"});
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(own[0], "StepINodeAnimateState Robot Attack_Range (instant)");
    EXPECT_EQ(own[1], "StepWaitForNodeEvent Robot VFX_Attack_Range");
    EXPECT_EQ(own.back(), "StepINodeAnimateState Robot Attack_Range_End (instant)");
    using MountTurn = Blackbox::Steps::StepGameObjectRotate;
    std::vector<const MountTurn*> onDefault;
    std::vector<const MountTurn*> onSweep;
    for (const auto& entry : lanes.Of<MountTurn>()) {
        (entry.lane == LAYER::DEFAULT ? onDefault : onSweep).push_back(entry.As<MountTurn>());
        EXPECT_TRUE(entry.lane == LAYER::DEFAULT || entry.lane == LAYER::INTERACTIVE_1);
    }
    ASSERT_EQ(onDefault.size(), 2u) << "the first edge, then the rest";
    ASSERT_EQ(onSweep.size(), 1u);
    EXPECT_FLOAT_EQ(onDefault[0]->GetEulerAngles().x, mountBefore.x);
    EXPECT_FLOAT_EQ(onDefault[0]->GetEulerAngles().z, mountBefore.z);
    EXPECT_FALSE(onDefault[0]->IsLocal());
    EXPECT_FLOAT_EQ(onSweep[0]->GetDegreesPerSeconds(), 80.0f);
    EXPECT_TRUE(onDefault[1]->IsLocal());
    EXPECT_EQ(onDefault[1]->GetEulerAngles(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(onDefault[1]->GetDegreesPerSeconds(), 360.0f);
    EXPECT_TRUE(lanes.Of<Timelines::StepINodeRotate>().empty()) << "the robot itself never turns";
}

// What: the flamer's muzzle, read from the weapon slot its item sits in. Actions: the shipped
// Talvic flamer's skill on an item in WEAPON_LEFT (9) and in WEAPON_RIGHT (10), the drudge's
// model first without the flamer's points, then with both, set apart.
// Expected: without the points the drudge's centre, with one warning per attack; with them
// slot 9 fires from the left point and slot 10 from the right one, with no warning.
TEST_F(ConeLineWeaponsTest, TheFlamerFiresFromTheMuzzleOfItsItemsSlot)
{
    using SLOT = ::Cindral::Hub::SLOT;
    const auto asset = content.Named<Data::Equipment>("Talvic Flamer");
    ASSERT_NE(asset, nullptr);
    std::vector<std::shared_ptr<Data::EquipmentInstance>> items;
    const auto flamerIn = [&](SLOT slot) {
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        item->GetInfo().Slot(slot);
        items.push_back(item);
        auto* skill = Give(*drudge, "Talvic Flamer", item.get());
        EXPECT_NE(skill, nullptr);
        return std::make_shared<T::TaskSkillTalvicFlamerExecute>(drudge, skill);
    };
    Brasswick::Rendering::NodeRenderer3D* renderer = drudge->GetNodeRenderer();
    ASSERT_NE(renderer, nullptr);

    {
        LogCapture log;
        const auto flamer = flamerIn(SLOT::WEAPON_LEFT);
        EXPECT_EQ(flamer->GetVfxPoint(), drudge->GetCenterPosition());
        EXPECT_EQ(flamer->GetVfxPoint(), drudge->GetCenterPosition());
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_LEFT"}), 1);
    }

    struct Row {
        SLOT slot;
        const char* point;
        glm::vec3 local;
    };
    const std::vector<Row> rows{{SLOT::WEAPON_LEFT, "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_LEFT", {-0.4f, 1.1f, 0.3f}},
                                {SLOT::WEAPON_RIGHT, "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_RIGHT", {0.4f, 1.1f, 0.3f}}};
    std::vector<glm::vec3> at;
    for (const Row& row : rows) {
        Brasswick::Engine::GameObject* point = renderer->GetGameObject()->CreateChild(row.point);
        point->GetTransform().SetLocalPosition(row.local);
        at.push_back(point->GetTransform().Position());
    }
    renderer->RefreshPoints();
    ASSERT_NE(at[0], at[1]);
    LogCapture log;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].point);
        EXPECT_EQ(flamerIn(rows[i].slot)->GetVfxPoint(), at[i]);
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 0);
}

} // namespace ConeLineWeaponsTests
} // namespace SingleTargetTests
