#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/unitturn/SkillTaskTypes.h"

#include <gtest/gtest.h>

namespace SingleTargetTests {
namespace ConeLineWeaponsTests {

namespace T = Attacks::Tasks;

class ConeLineWeaponsTest : public SingleTargetExecuteFixture {};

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

} // namespace ConeLineWeaponsTests
} // namespace SingleTargetTests
