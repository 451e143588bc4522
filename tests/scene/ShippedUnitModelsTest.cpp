// The shipped unit and object models as the game makes them: every template the entity
// definitions name, with the game's components and animation hooks, frames of 1/30 s.

#include "framework/sound/SoundTestSupport.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "entities/Node.h"
#include "entities/NodeControllable.h"
#include "entities/renderers/NodeRendererMaterialModel.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scene/StateMachineEvent.h"
#include "scene/StateMachineVexilMiteDeathFall.h"
#include "scene/StateMachineVexilMiteHurtBeginFly.h"
#include "scene/StateMachineVexilMiteHurtEndFly.h"
#include "scene/StateMachineVexilMiteIdleFly.h"
#include "scene/StateMachineVexilMiteRandom.h"
#include "scene/StateMachineVexilMiteWalkFly.h"
#include "scene/StateMachineVexilRaggantIdle.h"
#include "scene/StateMachineVexilSentinelJetpack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Cindral::Dungeon::Entities::NodeRendererMaterialModel;
using Cindral::Dungeon::Entities::NodeRendererMaterialVexil;
using Cindral::Dungeon::Entities::NodeRendererMaterialVexilDeathlessNerrow;
using Cindral::Dungeon::Entities::NodeRendererMaterialVexilWarrior;
using Cindral::Scene::StateMachineVexilRaggantIdle;
using Cindral::Scene::StateMachineVexilSentinelJetpack;

class ShippedUnitModelsTest : public SoundFixture {
protected:
    ShippedUnitModelsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        app.Scenes().SetActiveScene(scene);
        StateMachineVexilRaggantIdle::ResetShared();
        StateMachineVexilSentinelJetpack::ResetShared();
    }
    ~ShippedUnitModelsTest() override
    {
        StateMachineVexilRaggantIdle::ResetShared();
        StateMachineVexilSentinelJetpack::ResetShared();
        Engine::Random::ResetSource();
        Engine::PresentationRandom::ResetSource();
    }

    // Every template an entity definition names.
    static std::set<std::string> NamedTemplates()
    {
        std::set<std::string> paths;
        const auto folder = SceneTests::ContentDir() / "definitions" / "entities";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            const auto json = nlohmann::json::parse(file, nullptr, false);
            if (json.is_object() && json.contains("resourcesPrefabPath") && json["resourcesPrefabPath"].is_string()) {
                paths.insert(json["resourcesPrefabPath"].get<std::string>());
            }
        }
        return paths;
    }

    Engine::GameObject* Spawn(const std::string& path)
    {
        Engine::GameObject* made = app.Scenes().Instantiate(path);
        EXPECT_NE(made, nullptr) << path;
        Frames(1);
        return made;
    }

    GameContent content;
};

// What is tested: the material part of each shipped model.
// Actions: every template the definitions name made and run a frame; the swarm's member too.
// Expected: no load error; each has a material part whose every listed material is drawn by the
//   model; the enemy kinds' parts are the enemy ones, the infantry's the gun ones with a gun
//   drawn in their gun material; the swarm's members each carry an enemy part and a controller
//   with every swarm hook. The commander,
//   the drone and the hollow warrior carry their looks elsewhere.
TEST_F(ShippedUnitModelsTest, EveryNamedModelCarriesAMaterialPartOverItsOwnMaterials)
{
    const std::set<std::string> elsewhere{"Units/Forgewright", "Units/Orbdrone", "Entities/VexilWarriorHollow"};
    const std::set<std::string> objects{"Entities/VexilArchive", "Entities/VexilComputer", "Entities/VexilProps",
                                        "Entities/VexilTacticalPointCollectableArchive",
                                        "Entities/VexilOrrivaxFireballMoveable", "Entities/VexilOrrivaxFireballStatic"};
    const std::set<std::string> warriors{"Entities/VexilWarrior", "Entities/VexilWarriorBroad",
                                         "Entities/VexilWarriorSighted"};
    std::set<std::string> paths = NamedTemplates();
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        if (elsewhere.count(path)) continue;
        SCOPED_TRACE(path);
        Engine::GameObject* unit = Spawn(path);
        if (!unit) continue;
        if (path == "Entities/VexilMite") {
            // The members carry the parts, bound to the swarm's renderer as a member joins.
            auto* swarmRenderer = unit->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
            ASSERT_NE(swarmRenderer, nullptr);
            Engine::GameObject* member = app.Scenes().Instantiate("Entities/VexilMiteMember", unit);
            ASSERT_NE(member, nullptr);
            auto* part = member->GetComponentInChildren<NodeRendererMaterialVexil>(true);
            ASSERT_NE(part, nullptr);
            part->Initialize(swarmRenderer);
            for (const auto& shared : part->modelMaterials) {
                EXPECT_FALSE(part->GetMaterials(shared).empty()) << "no member renderer draws " << shared->name;
            }
            // Its controller carries every swarm hook.
            auto* animator = member->GetComponent<Engine::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteDeathFall>(), nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteHurtBeginFly>(), nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteHurtEndFly>(), nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteIdleFly>(), nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteWalkFly>(), nullptr);
            EXPECT_NE(animator->GetBehaviour<Cindral::Scene::StateMachineVexilMiteRandom>(), nullptr);
            Engine::GameObject::Destroy(unit);
            Frames(1);
            continue;
        }
        auto* part = unit->GetComponentInChildren<NodeRendererMaterialModel>(true);
        ASSERT_NE(part, nullptr);
        ASSERT_FALSE(part->modelMaterials.empty());
        for (const auto& shared : part->modelMaterials) {
            EXPECT_FALSE(part->GetMaterials(shared).empty()) << "no renderer draws " << shared->name;
        }
        const bool enemy = path.rfind("Entities/Vexil", 0) == 0 && !objects.count(path);
        if (enemy) EXPECT_NE(dynamic_cast<NodeRendererMaterialVexil*>(part), nullptr) << "an enemy part";
        std::shared_ptr<Engine::Material> gun;
        if (warriors.count(path)) {
            auto* warrior = dynamic_cast<NodeRendererMaterialVexilWarrior*>(part);
            ASSERT_NE(warrior, nullptr);
            gun = warrior->gunMaterial;
        } else if (path == "Entities/VexilDeathlessNerrow") {
            auto* nerrow = dynamic_cast<NodeRendererMaterialVexilDeathlessNerrow*>(part);
            ASSERT_NE(nerrow, nullptr);
            gun = nerrow->gunMaterial;
        }
        if (gun) EXPECT_FALSE(part->GetMaterials(gun).empty()) << "the gun is drawn in its material";
        Engine::GameObject::Destroy(unit);
        Frames(1);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
}

// What is tested: the effects on a shipped enemy model.
// Actions: a warrior is hit, its weapon switched off, then it dissolves in 1 s.
// Expected: its own instances flash up, the gun's emission falls toward -4, and the body's
//   "_Blinkshifting" goes from 1 to 0; the shared materials stay as they were.
TEST_F(ShippedUnitModelsTest, AShippedWarriorFlashesLosesItsGunGlowAndDissolves)
{
    Engine::GameObject* unit = Spawn("Entities/VexilWarrior");
    ASSERT_NE(unit, nullptr);
    auto* part = unit->GetComponentInChildren<NodeRendererMaterialVexilWarrior>(true);
    ASSERT_NE(part, nullptr);
    const auto body = part->GetMaterials(part->modelMaterials.front());
    const auto gun = part->GetMaterials(part->gunMaterial);
    ASSERT_FALSE(body.empty());
    ASSERT_FALSE(gun.empty());
    const float glow = gun.front()->GetFloat("_EmissionIntensity");

    part->DamageFlash();
    Seconds(0.3f);
    EXPECT_GT(body.front()->GetFloat("_DamageFlash"), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(body.front()->GetFloat("_DamageFlash"), 0.0f) << "back to 0 at the end";

    part->DisableWeapon();
    Seconds(0.25f);
    EXPECT_LT(gun.front()->GetFloat("_EmissionIntensity"), glow);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(gun.front()->GetFloat("_EmissionIntensity"), -4.0f);

    ASSERT_TRUE(body.front()->HasProperty("_Blinkshifting"));
    EXPECT_FLOAT_EQ(body.front()->GetFloat("_Blinkshifting"), 1.0f);
    part->BlinkShiftDeath(1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(body.front()->GetFloat("_Blinkshifting"), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(body.front()->GetFloat("_Blinkshifting"), 0.0f);
    EXPECT_FLOAT_EQ(part->modelMaterials.front()->GetFloat("_Blinkshifting"), 1.0f) << "the shared asset is spared";
    EXPECT_FLOAT_EQ(part->gunMaterial->GetFloat("_EmissionIntensity"), glow);
}

// What is tested: the skin-wearer's and the elite guard's shipped animators.
// Actions: two skin-wearers stand 3 s with the game's stream and the presentation stream on
//   sources of their own; a guard plays its jump pack's take-off, flight and landing.
// Expected: each skin-wearer's idle hook takes its list in turn and blends to its pick, and the
//   game's stream is never drawn; the guard's jump-pack point is lit from take-off to the end
//   of the landing, its ready and end events reach the unit, and it is dark in the idle.
TEST_F(ShippedUnitModelsTest, TheSkinWearerIdlesAndTheGuardsJumpPackRunOnTheirShippedControllers)
{
    auto game = std::make_shared<FixedRandom>(1000);
    auto presentation = std::make_shared<FixedRandom>(1000);
    Engine::Random::SetSource(game);
    Engine::PresentationRandom::SetSource(presentation);
    Engine::GameObject* first = Spawn("Entities/VexilRaggant");
    Engine::GameObject* second = Spawn("Entities/VexilRaggant");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Seconds(3.0f);
    auto* firstIdle = first->GetComponentInChildren<Engine::Animator>()->GetBehaviour<StateMachineVexilRaggantIdle>();
    auto* secondAnimator = second->GetComponentInChildren<Engine::Animator>();
    auto* secondIdle = secondAnimator->GetBehaviour<StateMachineVexilRaggantIdle>();
    ASSERT_NE(firstIdle, nullptr);
    ASSERT_NE(secondIdle, nullptr);
    EXPECT_EQ(firstIdle->idleChoose, 0);
    EXPECT_EQ(secondIdle->idleChoose, 1);
    EXPECT_FLOAT_EQ(secondAnimator->GetFloat("IdleBlend"), 0.75f) << "list 1: the fourth idle";
    EXPECT_GE(presentation->draws, 4) << "a pick per loop";
    EXPECT_EQ(game->draws, 0) << "the idles take nothing from the game's seeded stream";

    Engine::GameObject* guard = Spawn("Entities/VexilSentinelPc");
    ASSERT_NE(guard, nullptr);
    auto* renderer = guard->GetComponent<Brasswick::Rendering::NodeRenderer3D>();
    ASSERT_NE(renderer, nullptr);
    Engine::Transform* point = renderer->GetPoint(StateMachineVexilSentinelJetpack::POINT);
    ASSERT_NE(point, nullptr);
    Engine::GameObject* flame = point->GetGameObject();
    ASSERT_NE(flame, guard);
    auto* animator = guard->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetTrigger("Jetpack");
    Seconds(0.2f);
    EXPECT_TRUE(flame->ActiveSelf()) << "lit at take-off";
    Seconds(1.0f);
    EXPECT_TRUE(flame->ActiveSelf()) << "lit in flight";
    animator->SetTrigger("Jetpack_End");
    Seconds(0.2f);
    EXPECT_TRUE(flame->ActiveSelf()) << "lit while landing";
    Seconds(0.6f);
    EXPECT_FALSE(flame->ActiveSelf()) << "dark back in the idle";
    EXPECT_EQ(game->draws, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What is tested: the animation cues the shipped fighting units' timelines wait for.
// Actions: every unit an entity definition names is made; from its idle its animator is given, in
//   turn, each trigger its kind's attacks, skills and death pull, and left to play it.
// Expected: each unit carries an animator; every trigger is a parameter of its controller and
//   its state raises each awaited cue within a second (the hit early in a short clip); the states
//   a timeline holds until they end (the death, the revival, the lords' casting, the sniper's
//   blink) tell their end within 2 s; nothing draws from the game's seeded stream. The swarm (its members
//   carry the animators), the turrets (their shots wait on nothing of their models), the
//   fireballs (their bursts raise their own cues) and the models whose looks live elsewhere are
//   left out.
TEST_F(ShippedUnitModelsTest, EveryShippedFighterRaisesTheCuesItsActionsWaitFor)
{
    struct Cue {
        const char* trigger;
        std::vector<std::string> events;
        // Held by a timeline until the state ends.
        bool heldToEnd = false;
        // Back in the idle after its 2 s (the jump pack stays in flight until told to land).
        bool idleAfter = true;
    };
    // What every fighter's strikes, shots and death wait for.
    const std::vector<Cue> common{{"Attack_Melee", {"Attack_Hit", "Attack_Hit_End"}},
                                  {"Attack_Range", {"VFX_Attack_Range", "Attack_Hit", "Attack_Hit_End"}},
                                  {"Attack_Left", {"VFX_Attack_Left", "Attack_Hit"}},
                                  {"Attack_Right", {"VFX_Attack_Right", "Attack_Hit"}},
                                  {"Attack_Tendrach", {"Attack_Hit"}}};
    const Cue death{"Death", {"Death_End"}, true, false};
    // A revival, from the dead pose the death leaves or from wherever the unit stands.
    const Cue revival{"Reanimate", {}, true};
    // The kinds' own skills.
    const Cue casting{"Special_Ability", {"VFX_Orb"}, true};
    const std::map<std::string, std::vector<Cue>> own{
        {"Entities/VexilLord", {casting}},
        {"Entities/VexilLordAshbarad", {casting}},
        {"Entities/VexilLordMorkhal", {casting}},
        {"Entities/VexilLordQuthran", {casting}},
        {"Entities/VexilLordSethnar", {casting}},
        {"Entities/VexilLordTirzhel", {casting}},
        {"Entities/VexilLordVelkhor", {casting}},
        {"Entities/VexilSorveth", {{"BlinkShift", {"Attack_Hit"}, true}, {"BlinkShift_End", {"Attack_Hit_End"}, true}}},
        {"Entities/VexilSpindrelCrawlith", {{"Laying", {"Spawn_Mite"}}}},
        {"Entities/VexilSentinelPc", {{"Jetpack", {"Jetpack_Ready"}, false, false}, {"Jetpack_End", {"Jetpack_End"}}}},
    };
    const std::set<std::string> leftOut{"Units/Forgewright", "Units/Orbdrone", "Entities/VexilWarriorHollow",
                                        "Entities/VexilMite", "Entities/VexilTurret", "Entities/VexilTurretCross",
                                        "Entities/VexilOrrivaxFireballMoveable", "Entities/VexilOrrivaxFireballStatic"};
    auto game = std::make_shared<FixedRandom>(1000);
    Engine::Random::SetSource(game);

    std::vector<std::pair<Engine::Animator*, float>> ended;
    float now = 0.0f;
    Brasswick::Delegates::Delegate<Engine::Animator*> onEnd(
        [&ended, &now](Engine::Animator* animator) { ended.emplace_back(animator, now); });
    Cindral::Scene::StateMachineEvent::OnEnd.Add(onEnd);
    int fighters = 0;
    for (const std::string& path : NamedTemplates()) {
        if (leftOut.count(path)) continue;
        Engine::GameObject* unit = Spawn(path);
        if (!unit) continue;
        auto* node = unit->GetComponent<Cindral::Dungeon::Entities::Node>();
        if (!node || !unit->GetComponent<Cindral::Dungeon::Entities::NodeControllable>()) {
            Engine::GameObject::Destroy(unit);
            Frames(1);
            continue;
        }
        SCOPED_TRACE(path);
        ++fighters;
        auto* animator = unit->GetComponentInChildren<Engine::Animator>(true);
        ASSERT_NE(animator, nullptr) << "a fighter carries an animator";
        auto* model = animator->GetGameObject()->GetComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        ASSERT_NE(model, nullptr) << "on its model, whose cues reach the unit";
        std::vector<std::pair<std::string, float>> raised;
        const int listener = model->AddOnAnimatorEvent([&raised, &now](const std::string& name) { raised.emplace_back(name, now); });
        // A revival first from the idle too: a unit laid out without its death pose still rises.
        std::vector<Cue> cues{revival};
        cues.insert(cues.end(), common.begin(), common.end());
        if (const auto kind = own.find(path); kind != own.end()) cues.insert(cues.end(), kind->second.begin(), kind->second.end());
        cues.push_back(death);
        cues.push_back(revival);
        for (const Cue& cue : cues) {
            SCOPED_TRACE(cue.trigger);
            ASSERT_TRUE(animator->HasParameter(cue.trigger)) << "the controller has the trigger";
            raised.clear();
            ended.clear();
            now = 0.0f;
            animator->SetTrigger(cue.trigger);
            for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
                Frames(1);
                now += 1.0f / kFramesPerSecond;
            }
            for (const std::string& event : cue.events) {
                const auto at = std::find_if(raised.begin(), raised.end(), [&](const auto& seen) { return seen.first == event; });
                ASSERT_NE(at, raised.end()) << "raises " << event;
                EXPECT_LE(at->second, 1.0f) << event << " early in the clip";
            }
            if (cue.heldToEnd) {
                const auto end = std::find_if(ended.begin(), ended.end(), [&](const auto& seen) { return seen.first == animator; });
                EXPECT_NE(end, ended.end()) << "the state tells its end";
            }
            if (cue.idleAfter) {
                EXPECT_TRUE(animator->IsInState("Idle")) << "back in the idle, now " << animator->CurrentStateName();
            }
        }
        model->RemoveOnAnimatorEvent(listener);
        Engine::GameObject::Destroy(unit);
        Frames(1);
    }
    Cindral::Scene::StateMachineEvent::OnEnd.Remove(onEnd);
    EXPECT_GT(fighters, 30);
    EXPECT_EQ(game->draws, 0) << "the animators take nothing from the game's seeded stream";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

} // namespace
} // namespace SoundTests
