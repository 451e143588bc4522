#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LogCapture.h"
#include "support/OneActionTask.h"
#include "actions/ActionNodeVexilRavagerHeavyWeaponLoad.h"
#include "actions/ActionNodeVexilRavagerHeavyWeaponUnload.h"
#include "actions/ActionNodeVexilRavagerWeaponLoad.h"
#include "actions/ActionNodeVexilRavagerWeaponUnload.h"
#include "blackbox/ITaskLoadData.h"
#include "blackbox/Timeline.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/renderers/NodeRendererMaterialVexilGun.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include "TwoTurnEntries.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Blackbox::Actions::Action;

// One gun platform kind as the tests drive it: spawned from a definition, its record's flag, its
// own gun material part, its load and unload actions and its bare load step.
struct GunKind {
    const char* what;
    std::function<Entities::NodeControllable*(const std::string& definition)> spawn;
    std::function<bool&(Entities::NodeControllable*)> loaded;
    std::function<Entities::NodeRendererMaterialVexilGun*(Entities::NodeControllable*)> gun;
    std::function<std::shared_ptr<Action>(Entities::NodeControllable*)> load;
    std::function<std::shared_ptr<Action>(Entities::NodeControllable*)> unload;
    std::function<std::shared_ptr<Blackbox::Steps::IStep>(Entities::NodeControllable*)> loadStep;
    const char* definition;
    const char* initiative30;
};

class GunPlatformTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        // The gun platforms with an initiative attribute of 30.
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    }
    template <class E, class D>
    Entities::NodeControllable* Platform(const std::string& definition, int x)
    {
        return units.Spawn<E>(*app, content.Named<D>(definition), "Platform " + definition, grid->GetNode(x, 5), vexil);
    }
    template <class NODE, class DATA, class ENTITY, class DEF, class PART, class LOAD, class UNLOAD, class STEP>
    GunKind Kind(const char* what, const char* definition, const char* initiative30)
    {
        return GunKind{
            what,
            [this](const std::string& name) { return Platform<ENTITY, DEF>(name, NextColumn()); },
            [](Entities::NodeControllable* unit) -> bool& {
                return std::dynamic_pointer_cast<DATA>(unit->Data())->isWeaponLoaded;
            },
            [](Entities::NodeControllable* unit) -> Entities::NodeRendererMaterialVexilGun* {
                return unit->GetNodeRenderer()->Get<PART>();
            },
            [](Entities::NodeControllable* unit) { return std::make_shared<LOAD>(dynamic_cast<NODE*>(unit)); },
            [](Entities::NodeControllable* unit) { return std::make_shared<UNLOAD>(dynamic_cast<NODE*>(unit)); },
            [](Entities::NodeControllable* unit) { return std::make_shared<STEP>(dynamic_cast<NODE*>(unit)); },
            definition,
            initiative30};
    }
    std::vector<GunKind> Kinds()
    {
        using namespace Entities;
        return {Kind<NodeVexilRavager, NodeVexilRavagerData, VexilRavager, VexilRavagerDataBase, NodeRendererMaterialVexilRavager,
                     Actions::ActionNodeVexilRavagerWeaponLoad, Actions::ActionNodeVexilRavagerWeaponUnload,
                     Timelines::StepNodeVexilRavagerWeaponLoad>("gun platform", "VexilRavager_Default",
                                                               "TestUnit_VexilRavager_Initiative30"),
                Kind<NodeVexilRavagerHeavy, NodeVexilRavagerHeavyData, VexilRavagerHeavy, VexilRavagerHeavyDataBase,
                     NodeRendererMaterialVexilRavagerHeavy, Actions::ActionNodeVexilRavagerHeavyWeaponLoad,
                     Actions::ActionNodeVexilRavagerHeavyWeaponUnload, Timelines::StepNodeVexilRavagerHeavyWeaponLoad>(
                    "heavy gun platform", "VexilRavagerHeavy_Default", "TestUnit_VexilRavagerHeavy_Initiative30")};
    }
    // A fresh cell for every platform spawned in a test.
    int NextColumn() { return column++; }
    static float Glow(Entities::NodeRendererMaterialVexilGun* gun)
    {
        return gun->GetMaterials(gun->gunMaterial).front()->GetFloat("_EmissionIntensity");
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }

    int column = 3;
};

// What is tested: the gun platforms' turn entries, from the shipped definition (initiative 10) and
// from one whose initiative attribute is 30.
// Actions: walk each unit's entries twice; then build a turn order with the unit and the warrior
// and take the entries one by one, as the turn loop does, until the full turn's end.
// Expected: each walk gives -1000 then +1000 for the unit, four distinct entries over two walks;
// the unit plays twice before the full turn ends, at +1000 and then at -1000.
TEST_F(GunPlatformTest, EachWalkGivesTwoNewEntriesAndTheUnitPlaysTwicePerFullTurn)
{
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    for (const GunKind& kind : Kinds()) {
        for (const char* definition : {kind.definition, kind.initiative30}) {
            SCOPED_TRACE(std::string(kind.what) + " " + definition);
            Entities::NodeControllable* unit = kind.spawn(definition);
            ASSERT_NE(unit, nullptr);
            EntityTests::ExpectTwoNewEntriesPerWalk(unit);
            EXPECT_EQ(EntityTests::PlayedInOneFullTurn(*turns, unit, warrior), (std::vector<int>{1000, -1000}));
        }
    }
}

// What is tested: the weapon cycle's flag and glow on the shipped gun platforms.
// Actions: read the record at set-up; apply the load action; then the unload action; then run
// the kind's load task on a record saved loaded.
// Expected: unloaded at set-up with a dark gun; the load sets the flag and its step lights the
// kind's gun part to its material's glow over 0.5 s; the unload clears the flag and puts it out;
// the restore of a loaded weapon lights it again.
TEST_F(GunPlatformTest, TheLoadActionSetsTheFlagAndItsStepLightsTheKindsGun)
{
    for (const GunKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Entities::NodeControllable* unit = kind.spawn(kind.definition);
        ASSERT_NE(unit, nullptr);
        Entities::NodeRendererMaterialVexilGun* gun = kind.gun(unit);
        ASSERT_NE(gun, nullptr) << "the shipped template carries the kind's gun part";
        ASSERT_GT(gun->baseIntensity, 0.0f);
        EXPECT_FALSE(kind.loaded(unit));
        EXPECT_EQ(Glow(gun), 0.0f);

        ASSERT_TRUE(Run(std::make_shared<OneActionTask>(kind.load(unit))));
        EXPECT_TRUE(kind.loaded(unit));
        Frames(15);
        EXPECT_FLOAT_EQ(Glow(gun), gun->baseIntensity);

        ASSERT_TRUE(Run(std::make_shared<OneActionTask>(kind.unload(unit))));
        EXPECT_FALSE(kind.loaded(unit));
        Frames(15);
        EXPECT_FLOAT_EQ(Glow(gun), 0.0f);

        // A restore of a loaded weapon lights it again, with no load ability.
        kind.loaded(unit) = true;
        ASSERT_TRUE(Run(unit->GetLoadTask()));
        Frames(15);
        EXPECT_FLOAT_EQ(Glow(gun), gun->baseIntensity);
    }
}

// What is tested: a load step whose unit is gone by the time it plays.
// Actions: queue the bare load step, destroy the unit, let the step play.
// Expected: one error naming the step and the missing gun part; the step ends the frame after;
// nothing else happens.
TEST_F(GunPlatformTest, ALoadStepWhoseUnitIsGoneReportsOnce)
{
    for (const GunKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Entities::NodeControllable* unit = kind.spawn(kind.definition);
        ASSERT_NE(unit, nullptr);
        auto step = kind.loadStep(unit);
        Brasswick::Engine::GameObject::Destroy(unit->GetGameObject());
        Frames(1);
        LogCapture log;
        BlackboxManager::GetTimeline()->Append(step, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        Frames(3);
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"gun material part"}), 1);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
