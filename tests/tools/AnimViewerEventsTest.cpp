// The events the animation viewer plays, one kind at a time on the viewer's test unit: what
// each sets on the animator, how long it holds, and what else it drives.

#include "tools/AnimViewerFixture.h"

#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/TimeManager.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"
#include "tools/AnimViewerEventDouble.h"
#include "tools/AnimViewerEventForgewrightInitialize.h"
#include "tools/AnimViewerEventHelmrikAssist.h"
#include "tools/AnimViewerEventJetpack.h"
#include "tools/AnimViewerEventJetpackIdle.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimViewerEventLoop.h"
#include "tools/AnimViewerEventRangeAttack.h"
#include "tools/AnimViewerEventRavagerLoadUnload.h"
#include "tools/AnimViewerEventReader.h"
#include "tools/AnimViewerEventReset.h"
#include "tools/AnimViewerEventSetFloatParameter.h"
#include "tools/AnimViewerEventSimpleDeath.h"
#include "tools/AnimViewerEventSimpleReanimate.h"
#include "tools/AnimViewerEventSimpleWithFX.h"
#include "tools/AnimViewerEventSorvethBlinkShift.h"
#include "tools/AnimViewerEventWait.h"
#include "tools/AnimViewerForgewrightEquip.h"
#include "vfx/VFX.h"
#include "vfx/VFXContainer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace AnimViewerTests {
namespace {

namespace Tools = Cindral::Tools;
using Cindral::Dungeon::Entities::NodeRendererMaterialVexil;

class AnimViewerEventsTest : public AnimViewerFixture {
protected:
    // The effects the jump and the downed state make, as the game's library names them, and the
    // timer service that ends them.
    AnimViewerEventsTest()
    {
        scene->CreateGameObject("TimeManager")->AddComponent<Brasswick::Utils::TimeManager>();
        auto* library = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        library->jetpackTrail = "Effects/VFX/jetpackTrail";
        library->jetpackJumpStart = "Effects/VFX/jetpackJumpStart";
        library->jetpackAOE = "Effects/VFX/jetpackAOE";
        library->vexilDeathReviveState = "Effects/VFX/vexilDeathReviveState";
    }

    // The test unit, woken, with no list of its own.
    AnimViewerEntity* Unit(const std::string& unit = "Units/Tools/AnimViewerUnit")
    {
        Engine::GameObject* root = Root("Bench");
        AnimViewerEntity* entity = Model(root, "Unit", unit);
        entity->skipBase = true;
        root->SetActive(true);
        Frames(2);
        return entity;
    }
    Engine::RoutineHandle Start(AnimViewerEntity* entity, const std::shared_ptr<AnimViewerEvent>& event)
    {
        event->Parent(entity);
        return entity->StartEventRoutine(event, event->InitEvent(entity->node.Get(), entity->animator.Get()));
    }
    // Frames the event plays for, calling `each` after every frame.
    int Play(AnimViewerEntity* entity, const std::shared_ptr<AnimViewerEvent>& event,
             const std::function<void(int)>& each = {}, int limit = 20 * kFramesPerSecond)
    {
        Start(entity, event);
        int frame = 0;
        while (event->isPlaying && frame < limit) {
            app.Tick();
            ++frame;
            if (each) each(frame);
        }
        EXPECT_FALSE(event->isPlaying) << "still playing after " << limit << " frames";
        return frame;
    }
    float Blinkshifting(AnimViewerEntity* entity)
    {
        auto* part = entity->GetGameObject()->GetComponentInChildren<NodeRendererMaterialVexil>(true);
        const auto instances = part ? part->GetMaterials(part->modelMaterials.front()) : decltype(part->GetMaterials({})){};
        EXPECT_FALSE(instances.empty());
        return instances.empty() ? -1.0f : instances.front()->GetFloat("_Blinkshifting");
    }
    static bool Bool(AnimViewerEntity* entity, const char* name) { return entity->animator->GetBool(name); }
};

// What is tested: the kinds that only set values and wait.
// Actions: a simple, a loop, a wait and a float setter are played in turn on the unit.
// Expected: each holds its boolean for its time (the simple to the end of its clip, then logs
//   its caption and seconds) and ends after it; the float values are set.
TEST_F(AnimViewerEventsTest, SimpleKindsHoldTheirAnimationForTheirTime)
{
    AnimViewerEntity* unit = Unit();
    auto simple = std::make_shared<Tools::AnimViewerEventSimple>("Idle", "Idle");
    simple->parameterName = "Bulk";
    simple->value = 2.0f;
    struct Case {
        std::shared_ptr<AnimViewerEvent> event;
        const char* boolean;
        float seconds;
    };
    const Case cases[] = {
        {simple, "Idle", 1.0f + 1.0f / kFramesPerSecond},
        {std::make_shared<Tools::AnimViewerEventLoop>("Hold", "Walk", 1.5f), "Walk", 1.5f},
        {std::make_shared<Tools::AnimViewerEventWait>(0.7f), nullptr, 0.7f},
        {std::make_shared<Tools::AnimViewerEventSetFloatParameter>("Bulk", 3.0f), nullptr, 0.1f},
    };
    for (const Case& c : cases) {
        int held = 0;
        const int frames = Play(unit, c.event, [&](int) {
            if (c.boolean && Bool(unit, c.boolean)) ++held;
        });
        EXPECT_NEAR(frames, c.seconds * kFramesPerSecond, 1.5) << c.event->showName;
        if (c.boolean) {
            EXPECT_NEAR(held, frames, 1.5) << c.event->showName;
            EXPECT_FALSE(Bool(unit, c.boolean)) << c.event->showName << " left on";
        }
        if (c.event == simple) {
            EXPECT_FLOAT_EQ(unit->animator->GetFloat("Bulk"), 2.0f);
            EXPECT_EQ(log.Count(Engine::LogType::Log, {"Idle: 1.0", "s"}), 1) << log.Text();
        }
    }
    EXPECT_FLOAT_EQ(unit->animator->GetFloat("Bulk"), 3.0f);
}

// What is tested: the double kind's two animations and its move.
// Actions: a double with a direction but speed 0, then one with speed 1 over (0, 0, 3).
// Expected: begin for its duration, end for the after time, then the pause; no move at speed 0,
//   a linear move by the direction over the begin's duration otherwise.
TEST_F(AnimViewerEventsTest, DoubleKindMovesOnlyWithASpeed)
{
    AnimViewerEntity* unit = Unit();
    Engine::Transform& model = unit->node->GetGameObject()->GetTransform();
    for (const float speed : {0.0f, 1.0f}) {
        model.SetLocalPosition(glm::vec3(0.0f));
        auto walk = std::make_shared<Tools::AnimViewerEventDouble>("Walk", "Walk", 1.0f, "Walk_End", 0.5f, 0.5f);
        walk->SetMove(speed, glm::vec3(0.0f, 0.0f, 3.0f));
        int begin = 0, end = 0;
        float halfway = -1.0f;
        const int frames = Play(unit, walk, [&](int frame) {
            begin += Bool(unit, "Walk") ? 1 : 0;
            end += Bool(unit, "Walk_End") ? 1 : 0;
            if (frame == 15) halfway = model.LocalPosition().z;
        });
        EXPECT_NEAR(frames, 60, 2);
        EXPECT_NEAR(begin, 30, 1.5);
        EXPECT_NEAR(end, 15, 1.5);
        if (speed == 0.0f) {
            EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f)) << "speed 0 never moves";
        } else {
            EXPECT_NEAR(halfway, 1.5f, 0.15f) << "linear";
            EXPECT_NEAR(model.LocalPosition().z, 3.0f, 1e-4f);
        }
    }
}

// What is tested: the reset kind.
// Actions: a changed parameter, then a reset played as the entity's second event.
// Expected: the animator is back to its defaults, the afterReset list is inserted right after
//   the entity's current event, and the reset takes 0.1 s.
TEST_F(AnimViewerEventsTest, ResetRebindsTheAnimatorAndInsertsTheAfterResetList)
{
    AnimViewerEntity* unit = Unit();
    auto first = std::make_shared<Tools::AnimViewerEventWait>(0.1f);
    auto last = std::make_shared<Tools::AnimViewerEventWait>(0.1f);
    auto after = std::make_shared<Tools::AnimViewerEventWait>(0.1f);
    auto reset = std::make_shared<Tools::AnimViewerEventReset>();
    unit->events = {first, reset, last};
    unit->afterReset = {after};
    unit->progression = 1;
    unit->animator->SetFloat("Bulk", 4.0f);
    unit->animator->SetBool("Walk", true);

    EXPECT_NEAR(Play(unit, reset), 3, 1);
    EXPECT_FLOAT_EQ(unit->animator->GetFloat("Bulk"), 0.0f);
    EXPECT_FALSE(Bool(unit, "Walk"));
    EXPECT_EQ(unit->events, (AnimViewerEntity::EventList{first, reset, after, last}));
}

// What is tested: the death kind with and without revival.
// Actions: the melee death is played on a unit that cannot be revived, then on one that can.
// Expected: without revival the body never dissolves; with it "_Blinkshifting" falls to 0 over
//   2 s after the clip, then is back to 1 at once, and the event ends with its boolean off.
TEST_F(AnimViewerEventsTest, DeathDissolvesOnlyWhatCanBeRevived)
{
    AnimViewerEntity* unit = Unit();
    for (const bool revive : {false, true}) {
        AnimViewerEvent::Rebind(unit->animator.Get());
        Frames(2);
        unit->canRevive = revive;
        auto death = std::make_shared<Tools::AnimViewerEventSimpleDeath>("Hurt Melee Death", "Hurt_Melee_Death");
        float lowest = 1.0f;
        const int frames = Play(unit, death, [&](int) { lowest = std::min(lowest, Blinkshifting(unit)); });
        EXPECT_FALSE(Bool(unit, "Hurt_Melee_Death"));
        if (!revive) {
            EXPECT_FLOAT_EQ(lowest, 1.0f) << "no dissolve";
            EXPECT_NEAR(frames, 31, 1.5);
        } else {
            EXPECT_LT(lowest, 0.05f);
            EXPECT_NEAR(frames, 31 + 60, 2);
            Frames(1);
            EXPECT_FLOAT_EQ(Blinkshifting(unit), 1.0f) << "back at once";
        }
    }
}

// What is tested: the revival kind.
// Actions: a revival named "Reanimate" on a unit that can be revived.
// Expected: it opens with the melee death whatever its name, the downed effect shows for 2 s,
//   then its own animation is held to three loops and switched off.
TEST_F(AnimViewerEventsTest, RevivalOpensWithTheMeleeDeathAndHoldsThreeLoops)
{
    AnimViewerEntity* unit = Unit();
    auto revival = std::make_shared<Tools::AnimViewerEventSimpleReanimate>("Reanimate", "Reanimate");
    auto* revivable = unit->GetGameObject()->GetComponentInChildren<Cindral::Dungeon::Entities::NodeRendererVexilRevivable>(true);
    ASSERT_NE(revivable, nullptr);
    Start(unit, revival);
    EXPECT_TRUE(Bool(unit, "Hurt_Melee_Death"));
    EXPECT_FALSE(Bool(unit, "Reanimate"));
    Seconds(1.5f);
    ASSERT_NE(revivable->Vfx(), nullptr);
    EXPECT_TRUE(revivable->Vfx()->GetGameObject()->ActiveSelf()) << "downed";
    EXPECT_FALSE(Bool(unit, "Reanimate"));
    const int rising = FramesUntil([&] { return Bool(unit, "Reanimate"); }, 60);
    EXPECT_NEAR(rising, 31 + 60 - 45, 2) << "the clip, then 2 s downed";
    const int held = FramesUntil([&] { return !revival->isPlaying; }, 200);
    EXPECT_NEAR(held, 91, 2) << "three loops of a 1 s clip";
    EXPECT_FALSE(Bool(unit, "Reanimate"));
}

// What is tested: the range attack's waits.
// Actions: the shot is played with the model's named event, waiting for the effect's end or
//   its completion, not waiting, without a template, and on a clip with no named event.
// Expected: the effect starts at the model's point; the end animation starts when the awaited
//   event comes, at once without the wait or the template, about 1 s in without a named event;
//   the event never destroys the effect.
TEST_F(AnimViewerEventsTest, RangeAttackWaitsForWhatItIsToldTo)
{
    AnimViewerEntity* unit = Unit();
    struct Case {
        const char* what;
        const char* begin;
        bool withTemplate;
        bool waitForEvent;
        Tools::AnimViewerEventRangeAttack::EVENT_TYPE wait;
    };
    using Type = Tools::AnimViewerEventRangeAttack::EVENT_TYPE;
    const Case cases[] = {
        {"effect destroyed", "Attack_Range", true, true, Type::DESTROY},
        {"effect completed", "Attack_Range", true, true, Type::COMPLETED},
        {"no wait", "Attack_Range", true, false, Type::DESTROY},
        {"no template", "Attack_Range", false, true, Type::DESTROY},
        {"no named event", "Hurt_Melee", false, true, Type::DESTROY},
    };
    const glm::vec3 muzzle = unit->GetGameObject()->FindChild("Unit/POINT_FX_Muzzle")->GetTransform().Position();
    for (const Case& c : cases) {
        auto shot = std::make_shared<Tools::AnimViewerEventRangeAttack>("Shoot", c.begin, 0.5f, "Attack_End");
        shot->point_name = "POINT_FX_Muzzle";
        shot->fxDestination = glm::vec3(0.0f, 1.0f, 6.0f);
        shot->FXprefab = c.withTemplate ? "Effects/Tools/AnimViewerShot" : "";
        shot->waitForEvent = c.waitForEvent;
        shot->eventToWait = c.wait;
        Start(unit, shot);
        const int fired = FramesUntil([&] { return shot->vfx || Bool(unit, "Attack_End"); }, 90);
        if (c.withTemplate) {
            ASSERT_TRUE(shot->vfx) << c.what;
            EXPECT_NEAR(fired, 8, 2) << c.what << ": the clip's key frame at 0.24 s";
        }
        Engine::ObjectRef<Cindral::Dungeon::Effects::VFXContainer> effect = shot->vfx;
        bool completed = false, destroyed = false;
        if (effect) {
            EXPECT_LT(glm::distance(effect->GetGameObject()->GetTransform().Position(), muzzle), 1.0f) << c.what;
            effect->OnCompleted.Add([&completed] { completed = true; });
            effect->OnDestroyed.Add([&destroyed] { destroyed = true; });
            // An early completion, long before the shot lands: only the completion's wait ends on it.
            Frames(1);
            effect->TriggerOnCompleted();
        }
        const int ended = Bool(unit, "Attack_End") ? 0 : FramesUntil([&] { return Bool(unit, "Attack_End"); }, 120);
        ASSERT_GE(ended, 0) << c.what;
        EXPECT_FALSE(Bool(unit, c.begin)) << c.what;
        const std::string what = c.what;
        if (what == "effect destroyed") {
            EXPECT_TRUE(destroyed);
            EXPECT_GT(ended, 5) << "the early completion does not end this wait";
        }
        if (what == "effect completed") {
            EXPECT_LE(ended, 2);
            EXPECT_FALSE(destroyed);
        }
        if (what == "no wait") {
            EXPECT_LE(ended, 1);
        }
        if (what == "no named event") {
            EXPECT_NEAR(fired, 31, 2) << "goes on after about 1 s";
        }
        if (what == "no template") {
            EXPECT_NEAR(fired, 8, 2);
        }
        EXPECT_NEAR(FramesUntil([&] { return !shot->isPlaying; }, 60), 15, 1.5) << c.what;
        if (what == "no wait") {
            EXPECT_TRUE(effect) << "the effect is the effect's own to end";
        }
        Seconds(2.0f);
    }
}

// What is tested: the jump's listener ends with its routine.
// Actions: a jump is stopped before its key frame, then a jump is played through; the model's
//   listener is raised after both.
// Expected: no listener is left on the model either way; the effects are made and gone, the
//   landing booleans on and off in turn.
TEST_F(AnimViewerEventsTest, TheJumpsListenerEndsWithItsRoutine)
{
    AnimViewerEntity* unit = Unit();
    auto* listener = unit->animator->GetGameObject()->GetComponent<Tools::AnimViewerEventListener>();
    ASSERT_NE(listener, nullptr);

    auto stopped = std::make_shared<Tools::AnimViewerEventJetpack>("Jetpack");
    stopped->pointName = "POINT_FX_Jetpack";
    const Engine::RoutineHandle handle = Start(unit, stopped);
    EXPECT_EQ(listener->OnEvent.Count(), 1u);
    unit->StopRoutine(handle);
    EXPECT_EQ(listener->OnEvent.Count(), 0u) << "stopped: its listener goes with it";
    listener->TriggerAnimatorEvent("Jetpack_Jump");

    auto jump = std::make_shared<Tools::AnimViewerEventJetpack>("Jetpack");
    jump->pointName = "POINT_FX_Jetpack";
    jump->duration = 0.5f;
    Engine::GameObject* point = unit->GetGameObject()->FindChild("Unit/POINT_FX_Jetpack");
    bool trailed = false, landed = false;
    const int frames = Play(unit, jump, [&](int) {
        trailed = trailed || point->ChildCount() > 0;
        landed = landed || Bool(unit, "Jetpack_End");
    });
    EXPECT_TRUE(point->ActiveSelf());
    EXPECT_TRUE(trailed) << "the trail hangs on the point";
    EXPECT_TRUE(landed);
    EXPECT_FALSE(Bool(unit, "Jetpack_End"));
    EXPECT_NEAR(frames, 6 + 15 + 90, 3) << "key frame, flight, landing and two rests";
    EXPECT_EQ(listener->OnEvent.Count(), 0u);
    listener->TriggerAnimatorEvent("Jetpack_Jump");
    Frames(2);
    EXPECT_EQ(point->ChildCount(), 0u) << "the trail is destroyed";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the kinds that act at once or on the model's renderer.
// Actions: the hovering idle, an unload on a ravager, the commander events without a commander
//   model, the assist dissolve and the blink shift on a model that is no sorveth.
// Expected: the idle forces variant 3; the unload ends in its first step with the gun's glow
//   going; the commander events warn "Forgewright Model Not Found" and end; both dissolves go
//   to 0 over 0.4 s and back, ending after 1 s.
TEST_F(AnimViewerEventsTest, KindsActingOnTheModelsParts)
{
    AnimViewerEntity* unit = Unit();
    auto hover = std::make_shared<Tools::AnimViewerEventJetpackIdle>("Hover");
    hover->pointName = "POINT_FX_Jetpack";
    Start(unit, hover);
    EXPECT_EQ(StateMachineRandom::forceIndex, 3);
    EXPECT_TRUE(Bool(unit, "Idle"));
    Engine::GameObject* point = unit->GetGameObject()->FindChild("Unit/POINT_FX_Jetpack");
    EXPECT_GT(point->ChildCount(), 0u) << "the effects run beside the idle";
    Seconds(5.2f);
    EXPECT_FALSE(hover->isPlaying);
    EXPECT_EQ(point->ChildCount(), 0u);

    for (const auto& commander : std::vector<std::shared_ptr<AnimViewerEvent>>{
             std::make_shared<Tools::AnimViewerEventForgewrightInitialize>(), std::make_shared<Tools::AnimViewerForgewrightEquip>()}) {
        const int before = log.Count(Engine::LogType::Warning, {"Forgewright Model Not Found"});
        Start(unit, commander);
        EXPECT_FALSE(commander->isPlaying);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Forgewright Model Not Found"}), before + 1);
    }

    for (const auto& dissolve : std::vector<std::shared_ptr<AnimViewerEvent>>{
             std::make_shared<Tools::AnimViewerEventHelmrikAssist>("Assist"),
             std::make_shared<Tools::AnimViewerEventSorvethBlinkShift>("Blink")}) {
        float atOut = -1.0f;
        const int frames = Play(unit, dissolve, [&](int frame) {
            if (frame == 12) atOut = Blinkshifting(unit);
        });
        EXPECT_NEAR(frames, 30, 1.5) << dissolve->showName;
        EXPECT_LT(atOut, 0.1f) << dissolve->showName;
        EXPECT_NEAR(Blinkshifting(unit), 1.0f, 1e-4f) << dissolve->showName;
    }

    AnimViewerEntity* ravager = Unit("Units/Tools/AnimViewerRavager");
    auto* gun = ravager->GetGameObject()->GetComponentInChildren<Cindral::Dungeon::Entities::NodeRendererMaterialVexilRavager>(true);
    ASSERT_NE(gun, nullptr);
    const auto glow = gun->GetMaterials(gun->gunMaterial);
    ASSERT_FALSE(glow.empty());
    Frames(30);
    const float loaded = glow.front()->GetFloat("_EmissionIntensity");
    auto load = std::make_shared<Tools::AnimViewerEventRavagerLoadUnload>("Load");
    load->load = true;
    Start(ravager, load);
    EXPECT_FALSE(load->isPlaying) << "done in its first step";
    Seconds(1.0f);
    const float glowing = glow.front()->GetFloat("_EmissionIntensity");
    EXPECT_GT(glowing, loaded);
    auto unload = std::make_shared<Tools::AnimViewerEventRavagerLoadUnload>("Unload");
    Start(ravager, unload);
    EXPECT_FALSE(unload->isPlaying);
    Seconds(1.0f);
    EXPECT_LT(glow.front()->GetFloat("_EmissionIntensity"), glowing);
}

// What is tested: the effect kind.
// Actions: a strike waiting for the model's key frame, then one waiting a set time.
// Expected: the effect is made at the node plus its offset when the key frame comes, or after
//   the time; the event then holds for its after time.
TEST_F(AnimViewerEventsTest, EffectKindWaitsForTheKeyFrameOrItsTime)
{
    AnimViewerEntity* unit = Unit();
    for (const bool onEvent : {true, false}) {
        for (auto* left : Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFX>()) {
            Engine::GameObject::DestroyImmediate(left->GetGameObject());
        }
        auto strike = std::make_shared<Tools::AnimViewerEventSimpleWithFX>("Strike", "Attack_Melee", 0.5f, 0.3f);
        strike->fx = "Effects/Tools/AnimViewerFlash";
        strike->offset = glm::vec3(0.0f, 0.0f, 0.8f);
        strike->OnEvent = onEvent;
        Start(unit, strike);
        const int made = FramesUntil([] { return !Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFX>().empty(); }, 60);
        EXPECT_NEAR(made, onEvent ? 6 : 15, 3) << (onEvent ? "key frame at 0.125 s" : "0.5 s");
        const auto effects = Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFX>();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_LT(glm::distance(effects.front()->GetGameObject()->GetTransform().Position(),
                                unit->node->GetGameObject()->GetTransform().Position() + glm::vec3(0, 0, 0.8f)),
                  1e-3f);
        EXPECT_NEAR(FramesUntil([&] { return !strike->isPlaying; }, 60), 9, 1.5);
        EXPECT_FALSE(Bool(unit, "Attack_Melee"));
        Seconds(1.5f);
    }
}

// What is tested: every kind, as a model's stored settings name it, on the viewer's test unit.
// Actions: each of the nineteen kinds is read from its settings and played on a unit that
//   cannot be revived and has no commander model, no robot arm and no sorveth.
// Expected: each plays for its own time and ends; the commander kinds warn once that the model
//   is missing; nothing else is logged as a warning or an error.
TEST_F(AnimViewerEventsTest, EveryKindPlaysForItsTimeOnTheTestUnit)
{
    AnimViewerEntity* unit = Unit();
    unit->canRevive = false;
    struct Row {
        const char* settings;
        float seconds;
    };
    const Row rows[] = {
        {R"({"type": "AnimViewerEventSimple", "showName": "Idle", "name": "Idle"})", 1.0f + 1.0f / 30},
        {R"({"type": "AnimViewerEventDouble", "nameBegin": "Walk", "duration": 1, "nameEnd": "Walk_End", "durationAfter": 0.5, "durationEnd": 0.5})", 2.0f},
        {R"({"type": "AnimViewerEventLoop", "name": "Walk", "duration": 1.5})", 1.5f},
        {R"({"type": "AnimViewerEventWait", "duration": 0.7})", 0.7f},
        {R"({"type": "AnimViewerEventReset"})", 0.1f},
        {R"({"type": "AnimViewerEventSetFloatParameter", "parameterName": "Bulk", "value": 1})", 0.1f},
        {R"({"type": "AnimViewerEventSimpleDeath", "name": "Hurt_Melee_Death"})", 1.0f + 1.0f / 30},
        {R"({"type": "AnimViewerEventSimpleReanimate", "name": "Reanimate"})", 1.0f + 3.0f + 2.0f / 30},
        {R"({"type": "AnimViewerEventSimpleWithFX", "name": "Attack_Melee", "durationBefore": 0.5, "durationAfter": 0.3, "fx": "Effects/Tools/AnimViewerFlash"})", 0.8f},
        {R"({"type": "AnimViewerEventRangeAttack", "nameBegin": "Attack_Range", "duration": 0.5, "nameEnd": "Attack_End"})", 0.27f + 0.5f},
        {R"({"type": "AnimViewerEventUlmarothBrazimor", "nameBegin": "Attack_Range", "duration": 0.5, "nameEnd": "Attack_End"})", 1.0f + 0.27f + 0.5f},
        {R"({"type": "AnimViewerEventJetpack", "duration": 0.5, "pointName": "POINT_FX_Jetpack"})", 0.3f + 0.5f + 3.0f},
        {R"({"type": "AnimViewerEventJetpackIdle", "pointName": "POINT_FX_Jetpack"})", 1.0f + 1.0f / 30},
        {R"({"type": "AnimViewerEventRavagerLoadUnload", "load": true})", 0.0f},
        {R"({"type": "AnimViewerEventSorvethBlinkShift"})", 1.0f},
        {R"({"type": "AnimViewerEventHelmrikAssist"})", 1.0f},
        {R"({"type": "AnimViewerEventForgewrightInitialize"})", 0.0f},
        {R"({"type": "AnimViewerEventForgewrightRefreshPoints"})", 0.1f},
        {R"({"type": "AnimViewerForgewrightEquip", "slot": 1, "slotItem": 2})", 0.0f},
    };
    for (const Row& row : rows) {
        const nlohmann::json fields = {{"events", nlohmann::json::array({nlohmann::json::parse(row.settings)})}};
        const auto events = Tools::AnimViewerEventReader::ReadList(Engine::FieldReader(fields, "bench"), "events");
        ASSERT_EQ(events.size(), 1u) << row.settings;
        AnimViewerEvent::Rebind(unit->animator.Get());
        Frames(2);
        EXPECT_NEAR(Play(unit, events.front()), row.seconds * kFramesPerSecond, 2.5) << row.settings;
        Seconds(1.0f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Forgewright Model Not Found"}), 2) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: reading stored event lists.
// Actions: a list with a good entry, one of an unknown kind, one with a wrongly typed field,
//   another good one and one naming an effect template that does not exist is read.
// Expected: the three bad entries are load errors naming the file and the field; the good ones
//   load with their settings.
TEST_F(AnimViewerEventsTest, StoredListsReportBadEntriesAndKeepTheRest)
{
    const nlohmann::json fields = nlohmann::json::parse(R"({
        "specialEvents": [
            { "type": "AnimViewerEventLoop", "showName": "Charge", "name": "Walk", "duration": 1.5, "casterBefore": "ATTACK_RANGE" },
            { "type": "AnimViewerEventTeleport", "showName": "Gone" },
            { "type": "AnimViewerEventDouble", "showName": "Broken", "duration": "long" },
            { "type": "AnimViewerEventRangeAttack", "nameBegin": "Attack_Range", "eventToWait": "COMPLETED", "waitForEvent": false,
              "variants": 2, "delayCaster": 0.5, "casterAfter": 3 },
            { "type": "AnimViewerEventSimpleWithFX", "name": "Attack_Melee", "fx": "Effects/Tools/NoSuchFlash" }
        ]})");
    const Engine::FieldReader reader(fields, "scenes/Tool_AnimViewer.json, object 'Warden', component 'AnimViewerEntity'");
    const AnimViewerEntity::EventList events = Tools::AnimViewerEventReader::ReadList(reader, "specialEvents");
    ASSERT_EQ(events.size(), 2u);
    const auto* charge = dynamic_cast<const Tools::AnimViewerEventLoop*>(events[0].get());
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->showName, "Charge");
    EXPECT_FLOAT_EQ(charge->duration, 1.5f);
    EXPECT_EQ(charge->casterBefore, Tools::CASTER::ATTACK_RANGE);
    const auto* shot = dynamic_cast<const Tools::AnimViewerEventRangeAttack*>(events[1].get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->eventToWait, Tools::AnimViewerEventRangeAttack::EVENT_TYPE::COMPLETED);
    EXPECT_FALSE(shot->waitForEvent);
    EXPECT_EQ(shot->variants, 2);
    EXPECT_EQ(shot->casterAfter, Tools::CASTER::HURT_MELEE);
    EXPECT_FLOAT_EQ(shot->delayCaster, 0.5f);

    EXPECT_EQ(log.Count(Engine::LogType::Error), 3) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"scenes/Tool_AnimViewer.json", "specialEvents[4]", "'fx'", "NoSuchFlash"}), 1)
        << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"scenes/Tool_AnimViewer.json", "specialEvents[1]", "'type'",
                                                 "AnimViewerEventTeleport"}),
              1)
        << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"scenes/Tool_AnimViewer.json", "specialEvents[2]", "'duration'"}), 1)
        << log.Text();
}

} // namespace
} // namespace AnimViewerTests
