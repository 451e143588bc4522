// The animation state hooks on the hook test controller (Tests/SceneHooks): a unit node with
// a model child whose animator runs it, frames of 1/30 s, the recording audio backend and a
// scripted or fixed random source.

#include "framework/sound/SoundTestSupport.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "framework/Animation/StateMachineRandom.h"
#include "framework/Utils/TimeManager.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/ForgewrightInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"
#include "platform/util/Guid.h"
#include "platform/tweens/Tweens.h"
#include "scene/StateMachineAnimationEnd.h"
#include "scene/StateMachineEvent.h"
#include "scene/StateMachineForgewrightSfx.h"
#include "scene/StateMachineVexilRaggantIdle.h"
#include "scene/StateMachineVexilSentinelJetpack.h"
#include "tasks/mission/SoundLibrary.h"

#include <glm/geometric.hpp>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Brasswick::Animation::StateMachineRandom;
using Cindral::Dungeon::Entities::Node;
using Cindral::Scene::StateMachineForgewrightSfx;
using Cindral::Scene::StateMachineVexilRaggantIdle;
using Cindral::Scene::StateMachineVexilSentinelJetpack;
using Kind = Engine::AudioCall::Kind;

const std::string kHooks = "event:/Tests/Hooks/";
constexpr const char* kEmber = "f9ae4048-144b-4174-a55c-5844ed5c5352";

class SceneHooksTest : public SoundFixture {
protected:
    SceneHooksTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        Engine::Random::SetSource(random);
        Engine::PresentationRandom::SetSource(random);
        scene->CreateGameObject("Timers")->AddComponent<Brasswick::Utils::TimeManager>();
        StateMachineVexilRaggantIdle::ResetShared();
        StateMachineVexilSentinelJetpack::ResetShared();
    }
    ~SceneHooksTest() override
    {
        StateMachineRandom::isRandom = true;
        StateMachineRandom::forceIndex = 0;
        StateMachineVexilRaggantIdle::ResetShared();
        StateMachineVexilSentinelJetpack::ResetShared();
        Brasswick::Sound::SoundLibrary::attached = nullptr;
        Engine::Random::ResetSource();
        Engine::PresentationRandom::ResetSource();
    }

    // A unit: its node (and the given unit part) on the root, the model with the animator below.
    struct Unit {
        Engine::GameObject* root = nullptr;
        Engine::GameObject* model = nullptr;
        Engine::Animator* animator = nullptr;
        std::vector<std::string> events;
    };
    template <class Part = Node>
    std::unique_ptr<Unit> MakeUnit(const std::string& name)
    {
        auto unit = std::make_unique<Unit>();
        unit->root = scene->CreateGameObject(name);
        Node* node = unit->root->AddComponent<Node>();
        if constexpr (!std::is_same_v<Part, Node>) unit->root->AddComponent<Part>();
        if (node) node->AddOnEventTriggered([raw = unit.get()](const std::string& event) { raw->events.push_back(event); });
        unit->model = unit->root->CreateChild("Model");
        unit->animator = unit->model->AddComponent<Engine::Animator>();
        EXPECT_TRUE(unit->animator->SetController("Tests/SceneHooks"));
        Frames(1);
        return unit;
    }
    std::vector<std::string> OneShots()
    {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Kind::OneShotAttached) paths.push_back(call.path.substr(kHooks.size()));
        }
        return paths;
    }

    GameContent content;
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>(1000);
};

// What is tested: the end of a looping state's first loop.
// Actions: a unit enters the looping 1 s state "Loop" and plays 2.5 s; it enters again; a
//   second unit enters "LoopHide" (animator off, hide).
// Expected: "Loop_End" once per entry, at 1 s (not at 2 s); the animator stays enabled in
//   "Loop"; in "LoopHide" it is disabled and the object goes off 1.2 s after the event.
TEST_F(SceneHooksTest, ALoopingStateReportsItsFirstLoopOncePerEntry)
{
    auto unit = MakeUnit("Unit");
    ASSERT_TRUE(unit->animator->Play("Loop"));
    Frames(29);
    EXPECT_TRUE(unit->events.empty()) << "not before 1 s";
    Frames(2);
    EXPECT_EQ(unit->events, (std::vector<std::string>{"Loop_End"}));
    Seconds(1.5f);
    EXPECT_EQ(unit->events.size(), 1u) << "the second loop raises nothing";
    EXPECT_TRUE(unit->animator->Enabled());
    ASSERT_TRUE(unit->animator->Play("Start"));
    ASSERT_TRUE(unit->animator->Play("Loop"));
    Seconds(1.1f);
    EXPECT_EQ(unit->events.size(), 2u) << "a new entry raises it again";

    auto hidden = MakeUnit("Hidden");
    ASSERT_TRUE(hidden->animator->Play("LoopHide"));
    Seconds(1.05f);
    ASSERT_EQ(hidden->events.size(), 1u);
    EXPECT_FALSE(hidden->animator->Enabled());
    Seconds(1.1f);
    EXPECT_TRUE(hidden->model->ActiveSelf()) << "not yet at 1.1 s";
    Seconds(0.2f);
    EXPECT_FALSE(hidden->model->ActiveSelf()) << "off 1.2 s after the event";
}

// What is tested: a hidden object destroyed before its delayed hide.
// Actions: "LoopHide" to its event, then the unit destroyed; 2 s more.
// Expected: nothing logged, nothing touched.
TEST_F(SceneHooksTest, TheDelayedHideSkipsAnObjectAlreadyGone)
{
    auto unit = MakeUnit("Unit");
    ASSERT_TRUE(unit->animator->Play("LoopHide"));
    Seconds(1.1f);
    Engine::GameObject::Destroy(unit->root);
    Seconds(2.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
}

// What is tested: the skin-wearer's idle lists and picks.
// Actions: four units enter "Idle"; the draws scripted per pick; one unit plays three loops;
//   then the picks forced to index 2.
// Expected: lists 0, 1, 2, 0 in turn; draws 0 and 89 pick 0, 90 and 99 pick 1 on list 0;
//   list 1 always blends 0.75 (after its 0.3 s tween); one pick per loop; forced index 2
//   blends 0.5; a new pick kills the running tween; the game's stream is never drawn from.
TEST_F(SceneHooksTest, SkinWearerIdlesTakeTheListsInTurnAndPickOncePerLoop)
{
    auto scripted = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{
        ScriptedRandom::Int(0, 100, 0), ScriptedRandom::Int(0, 100, 100 - 1), ScriptedRandom::Int(0, 100, 0),
        ScriptedRandom::Int(0, 100, 0)});
    Engine::PresentationRandom::SetSource(scripted);
    std::vector<std::unique_ptr<Unit>> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(MakeUnit("Raggant" + std::to_string(i)));
        ASSERT_TRUE(units.back()->animator->Play("Idle"));
    }
    Frames(1);
    const int expectedLists[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        auto* hook = units[i]->animator->GetBehaviour<StateMachineVexilRaggantIdle>();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->idleChoose, expectedLists[i]) << "unit " << i;
        EXPECT_EQ(hook->weights, StateMachineVexilRaggantIdle::WeightsFor(expectedLists[i])) << "unit " << i;
    }
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(units[1]->animator->GetFloat("IdleBlend"), 0.75f) << "list 1: the fourth idle";
    EXPECT_FLOAT_EQ(units[2]->animator->GetFloat("IdleBlend"), 1.0f) << "list 2: the fifth idle";
    // The others rest while one hook's draws are scripted.
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(units[i]->animator->Play("Start"));

    // The weighted draw itself, on one hook: 90, 10, 0, 0, 0.
    const struct {
        int draw;
        float blend;
    } picks[] = {{0, 0.0f}, {89, 0.0f}, {90, 0.25f}, {99, 0.25f}};
    for (const auto& pick : picks) {
        Engine::PresentationRandom::SetSource(std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, 100, pick.draw)}));
        ASSERT_TRUE(units[0]->animator->Play("Start"));
        ASSERT_TRUE(units[0]->animator->Play("Idle"));
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(units[0]->animator->GetFloat("IdleBlend"), pick.blend) << "draw " << pick.draw;
    }

    // One pick per loop: three loops of list 1 draw three times.
    auto counting = std::make_shared<FixedRandom>(1000);  // above the rejection threshold of a span of 100
    Engine::PresentationRandom::SetSource(counting);
    ASSERT_TRUE(units[0]->animator->Play("Start"));
    ASSERT_TRUE(units[1]->animator->Play("Start"));
    ASSERT_TRUE(units[1]->animator->Play("Idle"));
    Seconds(2.9f);
    EXPECT_EQ(counting->draws, 3) << "entry, then the start of loops 2 and 3";

    // Forced picks, and a new pick killing the running blend tween.
    StateMachineRandom::isRandom = false;
    StateMachineRandom::forceIndex = 2;
    ASSERT_TRUE(units[2]->animator->Play("Start"));
    ASSERT_TRUE(units[2]->animator->Play("Idle"));
    Frames(2);
    ASSERT_TRUE(units[2]->animator->Play("Start"));
    ASSERT_TRUE(units[2]->animator->Play("Idle"));
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(units[2]->animator->GetFloat("IdleBlend"), 0.5f);
    EXPECT_EQ(Engine::Tweens::KillByTarget(units[2]->animator->GetBehaviour<StateMachineVexilRaggantIdle>()), 0)
        << "the first tween was killed by the second pick, the second is done";
    EXPECT_EQ(random->draws, 0) << "the picks take nothing from the game's seeded stream";
}

// What is tested: the jump pack's flame point.
// Actions: a guard with the point enters "Jetpack"; leaves; enters "JetpackRandom" 50 times
//   with picks of 1 and 0; a second guard's jump-pack state overtakes the first.
// Expected: on at entry, off at exit; picks in `values` light it, others put it out; one
//   listener on the picker after 50 entries; the overtaken state leaves the point on exit.
TEST_F(SceneHooksTest, TheJumpPackFlameFollowsItsStateAndPicker)
{
    auto guard = MakeUnit("Guard");
    guard->root->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    Engine::GameObject* flame = guard->root->CreateChild(StateMachineVexilSentinelJetpack::POINT);
    flame->SetActive(false);
    guard->root->GetComponent<Brasswick::Rendering::NodeRenderer3D>()->RefreshPoints();

    ASSERT_TRUE(guard->animator->Play("Jetpack"));
    EXPECT_TRUE(flame->ActiveSelf());
    ASSERT_TRUE(guard->animator->Play("Start"));
    EXPECT_FALSE(flame->ActiveSelf());

    auto* picker = guard->animator->GetBehaviour<StateMachineRandom>();
    ASSERT_NE(picker, nullptr);
    for (int entry = 0; entry < 50; ++entry) {
        ASSERT_TRUE(guard->animator->Play("JetpackRandom"));
        ASSERT_TRUE(guard->animator->Play("Start"));
    }
    EXPECT_EQ(picker->OnPicked.Count(), 1u) << "one listener per picker";
    ASSERT_TRUE(guard->animator->Play("JetpackRandom"));
    picker->OnPicked.Invoke(1);
    EXPECT_TRUE(flame->ActiveSelf()) << "1 is in values";
    picker->OnPicked.Invoke(0);
    EXPECT_FALSE(flame->ActiveSelf()) << "0 is not";
    picker->OnPicked.Invoke(1);

    // Another guard's jump-pack state is the current one now: leaving this one keeps the flame.
    auto other = MakeUnit("Other");
    ASSERT_TRUE(other->animator->Play("Jetpack"));
    ASSERT_TRUE(guard->animator->Play("Start"));
    EXPECT_TRUE(flame->ActiveSelf());

    // A guard without the point: a warning, and the unit itself is never switched off.
    auto bare = MakeUnit("Bare");
    bare->root->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    log.entries.clear();
    ASSERT_TRUE(bare->animator->Play("Jetpack"));
    ASSERT_TRUE(bare->animator->Play("Start"));
    EXPECT_TRUE(bare->root->ActiveSelf());
    EXPECT_TRUE(bare->model->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Bare", StateMachineVexilSentinelJetpack::POINT}), 1);
}

// What is tested: the swarm's random integer.
// Actions: "MiteRandom" (1, 3) and "MiteRandomFraction" (1.9, 3.7) entered with draws at the
//   bottom and the top of their span.
// Expected: 1 and 3 both times (the bounds cut toward zero, y included), drawn from the
//   presentation stream, not the game's.
TEST_F(SceneHooksTest, TheSwarmRandomWritesAWholeNumberFromXToY)
{
    auto mite = MakeUnit("Mite");
    for (const char* state : {"MiteRandom", "MiteRandomFraction"}) {
        for (const int answer : {1, 3}) {
            Engine::PresentationRandom::SetSource(std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(1, 4, answer)}));
            ASSERT_TRUE(mite->animator->Play("Start"));
            ASSERT_TRUE(mite->animator->Play(state));
            EXPECT_EQ(mite->animator->GetInteger("Count"), answer) << state;
        }
    }
    EXPECT_EQ(random->draws, 0) << "nothing from the game's seeded stream";
}

// What is tested: the swarm members' flights, one table: each flight hook's call at its
//   machine's entry (or exit) only.
// Actions: a member 1 above its swarm enters each flight machine, from rest at that point.
// Expected: idle: within 0.1 of the slot after 0.1 s; walk: within 0.2 after 0.2 s; hurt:
//   2 away (up, from the swarm's 0.5 height) after 0.5 s, and back to the slot 0.5 s after
//   leaving; death: down to the swarm's height after 0.5 s.
TEST_F(SceneHooksTest, EachFlightHookStartsItsMotionAtItsCallback)
{
    auto swarm = MakeUnit("Swarm");
    Engine::GameObject* member = swarm->root->CreateChild("Member");
    member->AddComponent<Cindral::Dungeon::Entities::NodeRenderer3DModelMites>();
    auto* animator = member->AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator->SetController("Tests/SceneHooks"));
    Frames(1);
    Engine::Transform& at = member->GetTransform();
    const auto rest = [&] {
        Engine::Tweens::KillByTarget(&at);
        at.SetLocalPosition({0, 1, 0});
    };
    const struct {
        const char* state;
        float after;
        float reach;  // the farthest from the slot, or a negative for no check
        glm::vec3 end;
        bool checkEnd;
    } cases[] = {
        {"FlyIdle", 0.1f, 0.1f, {}, false},
        {"FlyWalk", 0.2f, 0.2f, {}, false},
        {"FlyHurt", 0.55f, -1.0f, {0, 2, 0}, true},
        {"FlyDead", 0.55f, -1.0f, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(animator->Play("Start"));
        Frames(1);
        rest();
        ASSERT_TRUE(animator->Play(c.state));
        EXPECT_EQ(at.LocalPosition(), glm::vec3(0, 1, 0)) << c.state << ": nothing moves before the frame";
        Seconds(c.after);
        if (c.reach > 0.0f) EXPECT_LE(glm::length(at.LocalPosition()), c.reach + 1e-4f) << c.state;
        if (c.checkEnd) {
            EXPECT_NEAR(at.LocalPosition().x, c.end.x, 1e-3f) << c.state;
            EXPECT_NEAR(at.LocalPosition().y, c.end.y, 1e-3f) << c.state;
            EXPECT_NEAR(at.LocalPosition().z, c.end.z, 1e-3f) << c.state;
        }
    }
    // Leaving the hurt machine brings the member back to its slot.
    ASSERT_TRUE(animator->Play("Start"));
    Frames(1);
    rest();
    ASSERT_TRUE(animator->Play("FlyHurt"));
    Seconds(0.55f);
    ASSERT_TRUE(animator->Play("Start"));
    Seconds(0.55f);
    EXPECT_LT(glm::length(at.LocalPosition()), 1e-3f);
}

// What is tested: the commanders' sound choices, one table.
// Actions: enter each state on a plain unit, a sect commander, a commander of the Ember
//   identity and one of another identity, with "HasAxe" 1 or 0.
// Expected: the paths of each row in order; nothing more.
TEST_F(SceneHooksTest, CommanderSoundsFollowTheirIdentityAndWeapon)
{
    auto plain = MakeUnit("Plain");
    auto sect = MakeUnit<Cindral::Dungeon::Entities::NodeKyrathiForgewright>("Sect");
    const int sectIndex = sect->root->GetComponent<Cindral::Dungeon::Entities::NodeKyrathiForgewright>()->GetKyrathiIndex();
    auto ember = MakeUnit<Cindral::Dungeon::Entities::NodeForgewright>("Ember");
    auto frost = MakeUnit<Cindral::Dungeon::Entities::NodeForgewright>("Frost");
    const auto identity = [&](Unit& unit, const char* guid) {
        auto record = std::make_shared<Cindral::Dungeon::Entities::NodeForgewrightData>();
        Engine::Guid id;
        ASSERT_TRUE(Engine::Guid::TryParse(guid, id));
        record->info = content.registry.Find<Cindral::Hub::ForgewrightInfo>(id);
        ASSERT_NE(record->info, nullptr) << guid;
        unit.root->GetComponent<Cindral::Dungeon::Entities::NodeForgewright>()->Data(record);
    };
    identity(*ember, kEmber);
    identity(*frost, "f27d9076-5c0c-4831-bfc3-4f4a6feda750");

    const struct {
        const char* label;
        Unit* unit;
        const char* state;
        float hasAxe;
        std::vector<std::string> sounds;
    } cases[] = {
        {"disabled for a sect commander", sect.get(), "SfxDisabledForSect", 0, {}},
        {"disabled only for the sect", plain.get(), "SfxDisabledForSect", 0, {"Sfx"}},
        {"sect sound by index", sect.get(), "SfxSect", 0, {sectIndex == 0 ? "Sect1" : "Sect2"}},
        {"sect override elsewhere", plain.get(), "SfxSect", 0, {"Sfx"}},
        {"matching identity, in order", ember.get(), "SfxIdentity", 0, {"Ember", "Ember2"}},
        {"no matching identity", frost.get(), "SfxIdentity", 0, {}},
        {"identity override on a plain unit", plain.get(), "SfxIdentity", 0, {"Sfx"}},
        {"with an axe", plain.get(), "SfxAxe", 1, {"Axe", "Sfx"}},
        {"without an axe", plain.get(), "SfxAxe", 0, {"NoAxe", "Sfx"}},
        {"nothing on entry", plain.get(), "SfxOnExit", 0, {}},
    };
    for (const auto& c : cases) {
        c.unit->animator->SetFloat("HasAxe", c.hasAxe);
        ASSERT_TRUE(c.unit->animator->Play("Start"));
        Recorder().Clear();
        ASSERT_TRUE(c.unit->animator->Play(c.state));
        EXPECT_EQ(OneShots(), c.sounds) << c.label;
    }
    // The exit trigger, and the delay before each sound.
    ASSERT_TRUE(plain->animator->Play("Start"));
    ASSERT_TRUE(plain->animator->Play("SfxOnExit"));
    Recorder().Clear();
    ASSERT_TRUE(plain->animator->Play("Start"));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Exit"}));
    plain->animator->SetFloat("HasAxe", 1);
    Recorder().Clear();
    ASSERT_TRUE(plain->animator->Play("SfxDelayed"));
    Seconds(0.4f);
    EXPECT_TRUE(OneShots().empty()) << "not before 0.5 s";
    Seconds(0.2f);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Axe", "Sfx"}));
    // A delayed sound whose unit is gone plays nothing.
    Recorder().Clear();
    ASSERT_TRUE(plain->animator->Play("Start"));
    ASSERT_TRUE(plain->animator->Play("SfxDelayed"));
    Engine::GameObject::Destroy(plain->root);
    Seconds(1.0f);
    EXPECT_TRUE(OneShots().empty());
}

// What is tested: the end hook's sound, on the unit or on the shared listener object.
// Actions: enter "Event" (spatialised) and "EventFlat" with a listener object set.
// Expected: the first sound attached to the unit's model, the second to the listener object.
TEST_F(SceneHooksTest, TheEndHookSoundFollowsTheUnitOrTheListener)
{
    auto unit = MakeUnit("Unit");
    Engine::GameObject* listener = scene->CreateGameObject("Listener");
    Brasswick::Sound::SoundLibrary::attached = listener;
    for (const auto& [state, target] : {std::pair{"Event", "Model"}, std::pair{"EventFlat", "Listener"}}) {
        Recorder().Clear();
        ASSERT_TRUE(unit->animator->Play(state));
        ASSERT_EQ(OneShots().size(), 1u) << state;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Kind::OneShotAttached) EXPECT_EQ(call.attachedObject, target) << state;
        }
        ASSERT_TRUE(unit->animator->Play("Start"));
    }
}

} // namespace
} // namespace SoundTests
