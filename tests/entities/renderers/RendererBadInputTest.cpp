#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "entities/renderers/RendererFixture.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <string>

namespace RendererTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using namespace Cindral::Dungeon::Entities;

using RendererBadInputTest = RendererFixture;

TEST_F(RendererBadInputTest, AMissingPartWarnsNamingUnitAndFieldAndShowsNothing)
{
    // Models whose templates lack the part an effect drives.
    // Actions: spawn each, run its effect and a few frames.
    // Expected: one warning naming the unit and the field; the effect leaves the model as it was.
    struct Case {
        const char* templatePath;
        const char* unit;
        const char* field;
        // Runs the effect and checks that nothing else changed.
        std::function<void(RendererBadInputTest&, GameObject*)> run;
    };
    const Case cases[] = {
        {"Tests/Renderers/RavagerWithoutGun", "RavagerWithoutGun", "gunMaterial",
         [](RendererBadInputTest& t, GameObject* unit) {
             auto* gun = unit->GetComponentInChildren<NodeRendererMaterialVexilRavager>(true);
             EXPECT_EQ(gun->baseIntensity, 0.0f);
             gun->LoadWeapon();
             t.Frames(2);
             EXPECT_EQ(Slot(unit, "Model/Hull", 1), t.Shared("Units/RavagerGun")) << "no gun material, no instance";
         }},
        {"Tests/Renderers/WarriorWithoutGun", "WarriorWithoutGun", "gunMaterial",
         [](RendererBadInputTest& t, GameObject* unit) {
             unit->GetComponentInChildren<NodeRendererMaterialVexilWarrior>(true)->DisableWeapon();
             t.Frames(2);
             EXPECT_EQ(Slot(unit, "Model/Body", 1)->GetFloat("_EmissionIntensity"),
                       t.Shared("Units/WarriorGun")->GetFloat("_EmissionIntensity"));
         }},
        {"Tests/Renderers/ReactorWithoutReactor", "ReactorWithoutReactor", "reactor",
         [](RendererBadInputTest& t, GameObject* unit) {
             auto* reactor = unit->GetComponentInChildren<NodeRendererKyrathiBossRevivable>(true);
             EXPECT_EQ(reactor->reactorAnimator.Get(), nullptr);
             reactor->Revive();
             reactor->Load();
             t.Frames(8);
             EXPECT_EQ(unit->FindChild("Model/Reactor")->GetComponent<Brasswick::Engine::Animator>()->CurrentStateName(),
                       "State1") << "an animator the part was not given is not driven";
         }},
        {"Tests/Renderers/SarcophagusWithoutMesh", "SarcophagusWithoutMesh", "mesh renderer",
         [](RendererBadInputTest& t, GameObject* unit) {
             int opened = 0;
             unit->GetComponentInChildren<NodeRenderer3DModelSarcophagus>(true)->Open([&] { ++opened; });
             t.Frames(14);
             EXPECT_EQ(unit->FindChild("Model/Lid")->GetTransform().LocalPosition().y, -2.5f) << "the lid still opens";
             EXPECT_EQ(opened, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templatePath);
        log.entries.clear();
        GameObject* unit = Spawn(c.templatePath);
        ASSERT_NE(unit, nullptr);
        c.run(*this, unit);
        EXPECT_GE(log.Count(LogType::Warning, {std::string("'") + c.unit + "'", std::string("no ") + c.field}), 1);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(log.Count(LogType::Exception), 0);
    }
}

TEST_F(RendererBadInputTest, APartPathThatNamesNothingFailsTheLoad)
{
    // A sarcophagus template names a lid that is not there.
    // Actions: instantiate it.
    // Expected: no object, and the error names the file and the field.
    std::string error;
    EXPECT_EQ(app->Scenes().Instantiate("Tests/Renderers/SarcophagusWithMissingLid", nullptr, &error), nullptr);
    EXPECT_NE(error.find("SarcophagusWithMissingLid"), std::string::npos) << error;
    EXPECT_NE(error.find("door"), std::string::npos) << error;
    log.entries.clear();  // the refused load is logged as an error too
}

} // namespace
} // namespace RendererTests
