#include "actions/DeathFixture.h"

#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "actions/ActionINodeDestroyableKilledFactory.h"
#include "actions/ActionINodeDestroyableKilledForgewrightRevivable.h"
#include "actions/ActionNodeAshbaradPillarKilled.h"
#include "actions/ActionNodeForgewrightKilled.h"
#include "actions/ActionNodeGeneratorKilled.h"
#include "actions/ActionNodeMitesKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"
#include "actions/ActionNodeVexilOrrivaxKilled.h"
#include "actions/ActionNodeVexilPropsKilled.h"
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"
#include "actions/ActionNodeVexilRavagerKilled.h"
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"
#include "actions/ActionNodeVexilTurretCrossKilled.h"
#include "actions/ActionNodeVexilTurretKilled.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilWarrior.h"
#include "tasks/battle/BattleManager.h"

#include <gmock/gmock.h>

#include <functional>

namespace DeathTests {
namespace {

using ::testing::ElementsAreArray;

// What a death leaves of the body's cells.
enum class CELLS { FREED_RESCAN, FREED_NO_RESCAN, KEPT };

// A body ready to die and the death action made for it; `dies` counts its deaths, null for an
// object without a life to die.
struct Dead {
    std::shared_ptr<Blackbox::Actions::Action> action;
    const int* dies = nullptr;
    std::string name;
};

template <class K, class A>
Dead Kill(K* body)
{
    return {std::make_shared<A>(body), &body->dies, body->GetGameObject()->Name()};
}
template <class K, class A>
Dead Break(K* body)
{
    return {std::make_shared<A>(body), nullptr, body->GetGameObject()->Name()};
}

class DeathTest : public DeathFixture {
protected:
    // The wall's cell: a scan finds it blocked. The floor's cell: a scan finds it free.
    static constexpr int WALL_X = 19, WALL_Z = 3, FLOOR_X = 12, FLOOR_Z = 3;
};

// What is tested: every death class, on the cells a body holds, on the body, on the lane.
// Actions: for each row, a body blocking a floor cell and another on the wall's cell die by the
// row's action added on a character lane.
// Expected: the cells freed with a rescan (floor free, wall blocked), without one (both free) or
// kept (both blocked); the body told of its death once or not at all; the row's steps in order,
// all on the task's lane.
TEST_F(DeathTest, EachDeathFreesOrKeepsTheCellsAndPlaysItsSteps)
{
    // "@" stands for the body's name.
    const std::vector<std::string> defaultSteps{"StepWaitForNodeEvent @ Death_End", "StepINodeAnimateState @ Death held",
                                                "StepHUDINodeUnSelect @"};
    auto with = [](std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    struct Row {
        const char* what;
        std::function<Dead(int x, int z)> make;
        CELLS cells;
        bool dies;
        std::vector<std::string> steps;
    };
    const std::vector<Row> rows{
        {"default",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilWarrior>, Actions::ActionINodeDestroyableKilledDefault>(Body<Dying<Entities::NodeVexilWarrior>>("Warrior", x, z)); },
         CELLS::FREED_RESCAN, true, defaultSteps},
        {"revivable commander",
         [&](int x, int z) { return Kill<Dying<Entities::NodeForgewright>, Actions::ActionINodeDestroyableKilledForgewrightRevivable>(Body<Dying<Entities::NodeForgewright>>("Commander", x, z)); },
         CELLS::KEPT, true, defaultSteps},
        {"commander's own",
         [&](int x, int z) { return Kill<Dying<Entities::NodeForgewright>, Actions::ActionNodeForgewrightKilled>(Body<Dying<Entities::NodeForgewright>>("Commander", x, z)); },
         CELLS::FREED_RESCAN, true, {"StepINodeAnimateState @ Death held", "StepHUDINodeUnSelect @"}},
        {"generator",
         [&](int x, int z) { return Break<Entities::NodeGenerator, Actions::ActionNodeGeneratorKilled>(Body<Entities::NodeGenerator>("Generator", x, z)); },
         CELLS::KEPT, false, {"StepNodeGeneratorDestroy @", "StepHUDINodeUnSelect @"}},
        {"revenant",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilSpindrelRevenant>, Actions::ActionNodeVexilSpindrelRevenantKilled>(Body<Dying<Entities::NodeVexilSpindrelRevenant>>("Revenant", x, z)); },
         CELLS::FREED_RESCAN, true, {"StepFmodEventInstanceStop 1"}},
        {"moving fireball",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilOrrivaxFireballMoveable>, Actions::ActionNodeVexilOrrivaxFireballMoveableKilled>(Body<Dying<Entities::NodeVexilOrrivaxFireballMoveable>>("Fireball", x, z)); },
         CELLS::FREED_RESCAN, true, {"StepFmodEventInstanceStop 1"}},
        {"static fireball",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilOrrivaxFireballStatic>, Actions::ActionNodeVexilOrrivaxFireballStaticKilled>(Body<Dying<Entities::NodeVexilOrrivaxFireballStatic>>("Fireball", x, z)); },
         CELLS::FREED_NO_RESCAN, true, {"StepFmodEventInstanceStop 1", std::string("StepFmodEventPlayOneShot ") + Actions::ActionNodeVexilOrrivaxFireballStaticKilled::DEATH_SFX, "StepNodeVexilOrrivaxFireballStaticDestroy", "StepHUDINodeUnSelect @"}},
        {"star-god",
         [&](int x, int z) {
             auto* boss = Body<Dying<Entities::NodeVexilOrrivax>>("Orrivax", x, z);
             boss->vfxContainer = boss->GetGameObject()->CreateChild("Effects");
             return Kill<Dying<Entities::NodeVexilOrrivax>, Actions::ActionNodeVexilOrrivaxKilled>(boss);
         },
         CELLS::FREED_RESCAN, true, {"StepHUDINodeUnSelect @", "StepFmodEventInstanceStop 2", "StepGameObjectScale"}},
        {"gun platform: no death told, cells kept",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilRavager>, Actions::ActionNodeVexilRavagerKilled>(Body<Dying<Entities::NodeVexilRavager>>("Ravager", x, z)); },
         CELLS::KEPT, false, with({"StepNodeVexilRavagerWeaponUnload @"}, defaultSteps)},
        {"heavy gun platform",
         [&](int x, int z) { return Kill<Dying<Entities::NodeVexilRavagerHeavy>, Actions::ActionNodeVexilRavagerHeavyKilled>(Body<Dying<Entities::NodeVexilRavagerHeavy>>("Ravager", x, z)); },
         CELLS::KEPT, false, with({"StepNodeVexilRavagerHeavyWeaponUnload @"}, defaultSteps)},
        {"prop",
         [&](int x, int z) { return Break<Entities::NodeVexilProps, Actions::ActionNodeVexilPropsKilled>(Body<Entities::NodeVexilProps>("Prop", x, z)); },
         CELLS::KEPT, false, {"StepNodeVexilPropsDestroy @", "StepHUDINodeUnSelect @"}},
        {"turret",
         [&](int x, int z) { return Break<Entities::NodeVexilTurret, Actions::ActionNodeVexilTurretKilled>(Body<Entities::NodeVexilTurret>("Turret", x, z)); },
         CELLS::KEPT, false, {"StepNodeVexilTurretDestroy @", "StepHUDINodeUnSelect @"}},
        {"cross turret",
         [&](int x, int z) { return Break<Entities::NodeVexilTurretCross, Actions::ActionNodeVexilTurretCrossKilled>(Body<Entities::NodeVexilTurretCross>("Turret", x, z)); },
         CELLS::KEPT, false, {"StepNodeVexilTurretCrossDestroy @", "StepHUDINodeUnSelect @"}},
        {"pillar",
         [&](int x, int z) { return Break<Entities::NodeAshbaradPillar, Actions::ActionNodeAshbaradPillarKilled>(Body<Entities::NodeAshbaradPillar>("Pillar", x, z)); },
         CELLS::KEPT, false, {"StepNodeAshbaradPillarDestroy @", "StepHUDINodeUnSelect @"}},
        {"swarm",
         [&](int x, int z) { return Kill<Dying<Entities::NodeMites>, Actions::ActionNodeMitesKilled>(Body<Dying<Entities::NodeMites>>("Mites", x, z)); },
         CELLS::FREED_RESCAN, true, {"StepHUDINodeUnSelect @"}},
    };
    int lane = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Block(FLOOR_X, FLOOR_Z);
        ASSERT_FALSE(Walkable(WALL_X, WALL_Z)) << "the wall's cell starts blocked";
        const Dead onFloor = row.make(FLOOR_X, FLOOR_Z);
        const Dead onWall = row.make(WALL_X, WALL_Z);
        const LAYER layer = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(lane++);
        const std::vector<LaneReader::Entry> steps = Play(onFloor.action, layer);
        Play(onWall.action, Blackbox::Timelines::TimelineConfig::GetCharacterLayer(lane++));

        EXPECT_EQ(Walkable(FLOOR_X, FLOOR_Z), row.cells != CELLS::KEPT) << "floor";
        EXPECT_EQ(Walkable(WALL_X, WALL_Z), row.cells == CELLS::FREED_NO_RESCAN) << "wall";
        for (const Dead& dead : {onFloor, onWall}) {
            if (dead.dies) {
                EXPECT_EQ(*dead.dies, row.dies ? 1 : 0);
            }
        }
        std::vector<std::string> expected = row.steps;
        const std::string& name = onFloor.name;
        for (std::string& text : expected) {
            if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, name);
        }
        EXPECT_THAT(Texts(steps), ElementsAreArray(expected));
        for (const LaneReader::Entry& step : steps) EXPECT_EQ(step.lane, layer) << step.Text();

        // The wall's cell back as the scene has it, for the next row.
        grid->GetNode(WALL_X, WALL_Z)->SetWalkable(true, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
}

// What is tested: what the deaths change beside the cells. Actions: a gun platform, a heavy one
// and a prop die. Expected: both weapons are unloaded, the prop counts among the battle's
// destroyed props, and the star-god's effects shrink to nothing.
TEST_F(DeathTest, TheKindsDeathsUnloadWeaponsCountPropsAndShrinkEffects)
{
    auto* ravager = Body<Entities::NodeVexilRavager>("Ravager", 12, 3);
    auto* heavy = Body<Entities::NodeVexilRavagerHeavy>("Heavy", 13, 3);
    auto* prop = Body<Entities::NodeVexilProps>("Prop", 14, 3);
    auto* boss = Body<Entities::NodeVexilOrrivax>("Orrivax", 15, 3);
    Brasswick::Engine::GameObject* effects = boss->GetGameObject()->CreateChild("Effects");
    boss->vfxContainer = effects;
    auto ravagerData = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(ravager->Data());
    auto heavyData = std::dynamic_pointer_cast<Entities::NodeVexilRavagerHeavyData>(heavy->Data());
    ASSERT_TRUE(ravagerData && heavyData);
    ravagerData->isWeaponLoaded = heavyData->isWeaponLoaded = true;
    Battle::BattleManager::ClearDestroyedProps();

    Play(std::make_shared<Actions::ActionNodeVexilRavagerKilled>(ravager), LAYER::DEFAULT);
    Play(std::make_shared<Actions::ActionNodeVexilRavagerHeavyKilled>(heavy), LAYER::CHARACTER_1);
    Play(std::make_shared<Actions::ActionNodeVexilPropsKilled>(prop), LAYER::CHARACTER_2);
    Play(std::make_shared<Actions::ActionNodeVexilOrrivaxKilled>(boss), Blackbox::Timelines::TimelineConfig::GetCharacterLayer(3));
    for (int frame = 0; frame < 10; ++frame) app->Tick();

    EXPECT_FALSE(ravagerData->isWeaponLoaded);
    EXPECT_FALSE(heavyData->isWeaponLoaded);
    EXPECT_EQ(Battle::BattleManager::GetDestroyedVexilProps().count(prop), 1u);
    EXPECT_EQ(effects->GetTransform().LocalScale(), glm::vec3(0.0f));
    Battle::BattleManager::ClearDestroyedProps();
}

// What is tested: the death factory. Actions: the factory of a gun platform is added, then one
// without a unit. Expected: the task runs the kind's death in the factory's place (its effects
// and steps are that class's), and a factory without a unit builds nothing.
TEST_F(DeathTest, TheFactoryIsReplacedByTheKindsDeathBeforeAnythingRuns)
{
    auto* ravager = Body<Entities::NodeVexilRavager>("Ravager", 12, 3);
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(ravager->Data());
    ASSERT_NE(record, nullptr);
    record->isWeaponLoaded = true;
    std::shared_ptr<Blackbox::Actions::Action> ran;
    const auto steps = Play(std::make_shared<Actions::ActionINodeDestroyableKilledFactory>(ravager), LAYER::DEFAULT, &ran);
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(typeid(*ran), typeid(Actions::ActionNodeVexilRavagerKilled));
    EXPECT_FALSE(record->isWeaponLoaded) << "the platform's own effects ran";
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().Text(), "StepNodeVexilRavagerWeaponUnload Ravager") << "and its own steps";

    // A factory with no unit builds nothing and the task goes on.
    ran.reset();
    EXPECT_TRUE(Play(std::make_shared<Actions::ActionINodeDestroyableKilledFactory>(nullptr), LAYER::DEFAULT, &ran).empty());
    EXPECT_EQ(ran, nullptr);
}

} // namespace
} // namespace DeathTests
