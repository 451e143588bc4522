#include "tasks/interactive/MapObjectSkillFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffGeneratorExplode.h"
#include "entities/EntityLife.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorExecute.h"
#include "vfx/VFXProjectileContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Entities::NodeGenerator;
using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
namespace IT = Interactive::Tasks;

class GeneratorExecuteTest : public MapObjectSkillFixture {
protected:
    void SetUp() override
    {
        MapObjectSkillFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->vexilArea = "Effects/VFX/vexilArea";
        effects->vexilGeneratorLightning = "Effects/VFX/vexilGeneratorLightning";
        lanes.DescribeProjectiles<Effects::VFXProjectileContainer>();
    }
    std::vector<Entities::NodeVexilWarrior*> Squad()
    {
        std::vector<Entities::NodeVexilWarrior*> squad{warrior};
        for (const auto& [name, x] : {std::pair{"Warrior2", 7}, std::pair{"Warrior3", 8}}) {
            squad.push_back(Activate(units.Spawn<Entities::VexilWarrior>(
                *app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), name, grid->GetNode(x, 2), vexil)));
        }
        return squad;
    }
    static int Armour(Entities::INodeDestroyable* unit)
    {
        return unit->GetLife()->armorPhysicalMax + unit->GetLife()->armorEnergeticMax;
    }
};

// What is tested: a generator's turn with three units of its side in range.
// Expected: its bar shown until the shield is over; the shield on its lane (1 s, the area effect),
// then per unit on lanes 100000 to 100002 side by side: 0.8 s, the lightning, the buff effect,
// one point of each armour announced on lines 1 and 2 for 2 s, then 2 s; each unit buffed.
TEST_F(GeneratorExecuteTest, TheShieldBuffsEveryUnitAroundOnItsOwnLane)
{
    const auto squad = Squad();
    NodeGenerator* generator = Generator(7, 3);
    ASSERT_NE(generator, nullptr);
    std::vector<int> before;
    for (auto* unit : squad) before.push_back(Armour(unit));
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveGeneratorExecute>(generator)));
    const std::string name = generator->GetGameObject()->Name();
    const auto bar = Read({"StepHUDINodeDestroyableHealthShow", "StepHUDINodeDestroyableHealthHide"});
    EXPECT_EQ(bar, (std::vector<std::string>{"StepHUDINodeDestroyableHealthShow " + name + " -1",
                                             "StepHUDINodeDestroyableHealthHide " + name}));
    for (int i = 0; i < 3; ++i) {
        const auto lane = lanes.Texts(static_cast<LAYER>(100000 + i));
        ASSERT_EQ(lane.size(), 6u) << i;
        EXPECT_EQ(lane[0], "StepWait 0.8");
        EXPECT_NE(lane[1].find("StepVFXProjectileContainerPlay"), std::string::npos) << lane[1];
        EXPECT_NE(lane[3].find(" 2 | 1: +1 physical armour"), std::string::npos) << lane[3];
        EXPECT_NE(lane[4].find(" 2 | 2: +1 energy armour"), std::string::npos) << lane[4];
        EXPECT_EQ(lane[5], "StepWait 2");
    }
    for (std::size_t i = 0; i < squad.size(); ++i) {
        EXPECT_EQ(squad[i]->GetBuffs().GetList().size(), 2u) << i;
        EXPECT_EQ(Armour(squad[i]), before[i] + 2) << i;
    }
}

// What is tested: a generator without its shield skill.
// Expected: an error naming it; the bar shown is hidden again and nothing is buffed.
TEST_F(GeneratorExecuteTest, WithoutAShieldSkillTheGeneratorOnlyShowsItsBar)
{
    NodeGenerator* generator = Generator(7, 3);
    ASSERT_NE(generator, nullptr);
    for (const auto& skill : generator->GetSkills().GetAllSkills()) generator->GetSkills().Disable(skill);
    LogCapture errors;
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveGeneratorExecute>(generator)));
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Generator", "GENERATOR_SHIELD"}), 1) << errors.Text();
    const std::string name = generator->GetGameObject()->Name();
    EXPECT_EQ(Read({"StepHUDINodeDestroyableHealthShow", "StepHUDINodeDestroyableHealthHide"}),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthShow " + name + " -1",
                                        "StepHUDINodeDestroyableHealthHide " + name}));
    EXPECT_TRUE(warrior->GetBuffs().GetList().empty());
}

// What is tested: the enable on a generator's first execution, also after a restore.
// Expected: its first execution lights it first; later ones, and one after a restore of a
// generator that had acted, do not.
TEST_F(GeneratorExecuteTest, OnlyTheFirstExecutionLightsTheGenerator)
{
    NodeGenerator* generator = Generator(20, 8);
    ASSERT_NE(generator, nullptr);
    const auto enables = [&] { return Read({"StepNodeGeneratorEnable"}).size(); };
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveExecute>(generator, true)));
    EXPECT_EQ(enables(), 1u);
    lanes.Clear();
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveExecute>(generator, true)));
    EXPECT_EQ(enables(), 0u);

    auto saved = std::make_shared<Entities::NodeGeneratorData>(*generator->GetNodeGeneratorData());
    saved->currentExecution = 1;
    generator->Inject(0, saved);
    lanes.Clear();
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveExecute>(generator, true)));
    EXPECT_EQ(enables(), 0u) << "a restored generator that had acted";
}

// What is tested: the explosion started by the generator-explosion buff.
// Expected: a living unit in its area takes the skill's flat hit, without a wait after it.
TEST_F(GeneratorExecuteTest, TheExplosionHitsTheLivingWithoutAWait)
{
    // Two cells from the drudge: not engaged in melee with it.
    NodeGenerator* generator = Generator(4, 2);
    ASSERT_NE(generator, nullptr);
    const auto buff = content.Named<Data::BuffGeneratorExplode>("BuffGeneratorExplode_Overload");
    ASSERT_NE(buff, nullptr);
    const int before = drudge->GetLife()->hp;
    ASSERT_TRUE(RunRead(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(generator, buff)));
    EXPECT_LT(drudge->GetLife()->hp, before) << "the flat hit of its explosion";
    const auto waits = Read({"StepWait"});
    EXPECT_EQ(std::find(waits.begin(), waits.end(), "StepWait 1"), waits.end()) << "no wait after a living target";
}

} // namespace
} // namespace SkillTaskBaseTests
