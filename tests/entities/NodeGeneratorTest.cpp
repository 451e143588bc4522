/*
 * Checks a generator spawned from shipped content, first through its interfaces and then through
 * its model. The first test drives the awake and disabled states, reads the tasks and settings it
 * answers with, and follows its registry entries up to the despawn. The second switches the model
 * on and off and samples its light between frames, so its frame counts depend on the app's time
 * step.
 */
#include "tasks/interactive/MapObjectSkillFixture.h"

#include "entities/NodeGeneratorModel.h"
#include "helpers/Search.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorDisable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorEnable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorExecute.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace SkillTaskBaseTests {
namespace {

using Entities::NodeGenerator;
using Search = Cindral::Config::Search;
namespace IT = Interactive::Tasks;

using NodeGeneratorTest = MapObjectSkillFixture;

// What is tested: the generator's answers, registries and data-net flags from the shipped content.
TEST_F(NodeGeneratorTest, TheGeneratorAnswersItsContracts)
{
    NodeGenerator* generator = Generator(10, 3, false);
    ASSERT_NE(generator, nullptr);
    // Both interfaces answer IsActive, with different rules, so the test calls each through its
    // own reference. The interactive answer needs the generator awake and not disabled: false
    // asleep, true once awake, false again when disabled. The data-net answer stays true in that
    // last state.
    Entities::INodeInteractive& interactive = *generator;
    Entities::INodeLumivellable& seen = *generator;
    EXPECT_FALSE(interactive.IsActive()) << "asleep";
    generator->SetAwake(true);
    EXPECT_TRUE(interactive.IsActive());
    interactive.SetDisable(true);
    EXPECT_FALSE(interactive.IsActive());
    EXPECT_TRUE(seen.IsActive()) << "the data net sees it whatever its state";
    EXPECT_EQ(interactive.GetTaskInitialize(), nullptr);
    EXPECT_EQ(interactive.GetTaskLaunchPostAScan(), nullptr);
    const auto execute = interactive.GetTaskExecute();
    const auto enable = interactive.GetTaskEnable();
    const auto disable = interactive.GetTaskDisable();
    // The typeid checks below dereference these tasks, so a null one has to end the test here.
    ASSERT_TRUE(execute && enable && disable);
    EXPECT_EQ(typeid(*execute), typeid(IT::TaskINodeInteractiveGeneratorExecute));
    EXPECT_EQ(typeid(*enable), typeid(IT::TaskINodeInteractiveGeneratorEnable));
    EXPECT_EQ(typeid(*disable), typeid(IT::TaskINodeInteractiveGeneratorDisable));
    EXPECT_EQ(interactive.GetAutoExecuteEveryXTurn(), 1);
    EXPECT_EQ(interactive.GetMaxExecution(), 2147483647);
    EXPECT_TRUE(interactive.CenterOnNodeWhenExecuted());
    EXPECT_FALSE(interactive.CanBeTriggeredSimultaneously());
    EXPECT_TRUE(interactive.NeedEnableOnFirstExecution());
    EXPECT_TRUE(interactive.CanDisable());
    EXPECT_TRUE(generator->IsDestroyable());
    EXPECT_EQ(generator->GetLoadTask(), nullptr);
    EXPECT_EQ(generator->GetDefaultSearchPoint()->Name(), "POINT_SEARCH_Core");

    // The data-net flags are its own, stored in the record.
    seen.SetInMainLumivellRange(true);
    // One flag is set from each pair, main for the current range and weak for the past one. If a
    // setter wrote to its neighbour's field, one of the two checks below would fail.
    seen.SetHasBeenInWeakLumivell(true);
    const auto record = generator->GetNodeGeneratorData();
    EXPECT_TRUE(record->inMainLumivellRange && record->hasBeenInWeakLumivell);
    EXPECT_FALSE(record->inWeakLumivellRange || record->hasBeenInMainLumivell);

    EXPECT_TRUE(Search::INodeAwakables.Holds(generator) && Search::INodeDestroyables.Holds(generator) &&
                Search::INodeSkillables.Holds(generator) && Search::INodeSaveables.Holds(generator) &&
                Search::INodeInteractives.Holds(generator) && Search::INodeLumivellables.Holds(generator));
    // Despawning has to take the generator out of the registries at once: no frame runs before the
    // check.
    generator->Despawn();
    EXPECT_FALSE(Search::INodeInteractives.Holds(generator) || Search::INodeAwakables.Holds(generator));
}

// What is tested: the generator's model.
// Expected: dark and unlit once initialised; enabled, its glow and light come back over 0.3 s
// with the idle effect on; disabled, both fade to 0 over 1.5 s.
TEST_F(NodeGeneratorTest, TheModelLightsUpAndFadesOut)
{
    NodeGenerator* generator = Generator(10, 3);
    ASSERT_NE(generator, nullptr);
    Entities::NodeGeneratorModel* model = generator->GetModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->matGenerator && model->lightGenerator.Get());
    // The base intensities are the targets that Enable returns to. They have to be above 0 while
    // the live values are 0, which shows that they were kept when the model went dark.
    EXPECT_GT(model->baseMatIntensity, 0.0f);
    EXPECT_GT(model->baseLightIntensity, 0.0f);
    EXPECT_FLOAT_EQ(model->matGenerator->GetFloat("_EmissionIntensity"), 0.0f);
    EXPECT_FLOAT_EQ(model->lightGenerator.Get()->intensity, 0.0f);

    model->Enable();
    // The frame counts bracket the 0.3 s rise: 5 frames must fall short of it and 15 must cover
    // it, so a frame has to last roughly between 0.02 and 0.06 s.
    for (int frame = 0; frame < 5; ++frame) app->Tick();
    EXPECT_LT(model->lightGenerator.Get()->intensity, model->baseLightIntensity) << "still rising";
    for (int frame = 0; frame < 10; ++frame) app->Tick();
    EXPECT_FLOAT_EQ(model->lightGenerator.Get()->intensity, model->baseLightIntensity);
    EXPECT_FLOAT_EQ(model->matGenerator->GetFloat("_EmissionIntensity"), model->baseMatIntensity);

    model->Disable();
    // The 1.5 s fade is bracketed the same way: 30 frames fall short and 50 cover it, which
    // narrows the step to about 0.03 to 0.05 s. A change of the app's time step means recounting
    // these loops.
    for (int frame = 0; frame < 30; ++frame) app->Tick();
    EXPECT_GT(model->lightGenerator.Get()->intensity, 0.0f) << "1.5 s to fade";
    for (int frame = 0; frame < 20; ++frame) app->Tick();
    EXPECT_FLOAT_EQ(model->lightGenerator.Get()->intensity, 0.0f);
    EXPECT_FLOAT_EQ(model->matGenerator->GetFloat("_EmissionIntensity"), 0.0f);
}

} // namespace
} // namespace SkillTaskBaseTests
