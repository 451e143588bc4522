// The unit animation steps on the real timeline and animators: triggers fired on every model
// and waited for until a hooked state ends, the swarm's members, a bare renderer, parameters,
// pauses and the unit's named animation events.

#include "timelines/UnitStepsFixture.h"

#include "blackbox/StepWait.h"
#include "entities/NodeConfig.h"
#include "entities/NodeMites.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/ContentError.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepINodeAnimateParameter.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeAnimatorPauseForSeconds.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepNodeRenderer3D.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <gmock/gmock.h>

#include <typeinfo>

namespace TimelineTests {
namespace {

using namespace Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::StepWait;
using Cindral::Dungeon::Blackbox::Steps::StepWaitForNodeEvent;
using Cindral::Dungeon::Entities::NodeMites;
using TRIGGER = Cindral::Dungeon::Entities::NodeConfig::TRIGGER;
using EVENT = Cindral::Dungeon::Entities::NodeConfig::EVENT;
using Brasswick::Rendering::NodeRenderer3D;

class UnitAnimationStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        warrior = SpawnAnimated("Entities/VexilWarrior", "Warrior", {0, 0, 0});
        twin = Spawn("Entities/StepTwinUnit", "Twin", {3, 0, 0});
        ASSERT_NE(warrior, nullptr);
        ASSERT_NE(twin, nullptr);
        ASSERT_EQ(Animators(warrior).size(), 1u);
        ASSERT_EQ(Animators(twin).size(), 2u);
        log->entries.clear();
    }

    // A swarm of two members, its template's two model objects.
    GameObject* SpawnMites()
    {
        GameObject* swarm = SpawnAnimated("Entities/StepMites", "Mites", {6, 0, 0});
        if (!swarm) return nullptr;
        auto* mites = swarm->GetComponent<NodeMites>();
        for (const char* member : {"Mite1", "Mite2"}) mites->AddMite(swarm->FindChild(member));
        // The members' slot controllers start on the next frame.
        app->Tick();
        return swarm;
    }

    Animator* Rider() const { return twin->FindChild("Pivot/Rider")->GetComponent<Animator>(); }
    Animator* Mount() const { return twin->FindChild("Pivot/Mount")->GetComponent<Animator>(); }
    static Animator* Of(GameObject* unit) { return Animators(unit).front(); }
    int Reports() const { return log->Count(LogType::Error) + log->Count(LogType::Warning); }

    GameObject* warrior = nullptr;
    GameObject* twin = nullptr;
};

// What is tested: the factory picks the step when appended. Actions: a factory per unit kind,
// resolved by GetStep and through Timeline::Append. Expected: the swarm's step over all its
// members, else the plain step with the same node, trigger and flag; the lane holds the
// product; the factory's own step members are inert and it keeps its creator's text.
TEST_F(UnitAnimationStepsTest, FactoryYieldsTheSwarmStepForASwarmAndThePlainStepOtherwise)
{
    GameObject* swarm = SpawnMites();
    auto* mites = swarm->GetComponent<NodeMites>();
    ASSERT_NE(mites, nullptr);
    struct Row {
        const char* name;
        Cindral::Dungeon::Entities::INode* unit;
        bool instant;
        const std::type_info& product;
    };
    const std::vector<Row> rows{
        {"swarm", mites, false, typeid(StepNodeMitesAnimateState)},
        {"swarm, instant", mites, true, typeid(StepNodeMitesAnimateState)},
        {"one-model unit", NodeOf(warrior), true, typeid(StepINodeAnimateState)},
        {"two-model unit", NodeOf(twin), false, typeid(StepINodeAnimateState)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto factory = std::make_shared<StepINodeAnimateStateFactory>(row.unit, TRIGGER::Hurt_Melee, row.instant);
        EXPECT_TRUE(factory->IsCompleted());
        EXPECT_TRUE(factory->Execute(0.25f));
        factory->Destroy();
        const auto built = factory->GetStep();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(typeid(*built), row.product);
        if (auto* plain = dynamic_cast<StepINodeAnimateState*>(built.get())) {
            EXPECT_EQ(plain->GetNode(), row.unit->Get());
            EXPECT_EQ(plain->GetTrigger(), TRIGGER::Hurt_Melee);
            EXPECT_EQ(plain->GetInstant(), row.instant);
        }
        if (auto* swarmStep = dynamic_cast<StepNodeMitesAnimateState*>(built.get())) {
            EXPECT_EQ(swarmStep->GetMites(), mites);
            EXPECT_EQ(swarmStep->GetMiteModels().size(), 2u) << "every member of the swarm then";
            EXPECT_EQ(swarmStep->GetInstant(), row.instant);
        }

        factory->CreateBy(std::string("TaskHit"));
        EXPECT_EQ(factory->GetCreator(), "TaskHit");
        Append(factory, LAYER::CHARACTER_2);
        const auto& lane = Timeline()->GetLayer(LAYER::CHARACTER_2).GetSteps(SUB_LAYER::DEFAULT);
        ASSERT_EQ(lane.size(), 1u);
        EXPECT_EQ(typeid(*lane.front()), row.product) << "the factory never reaches a lane";
        EXPECT_EQ(lane.front()->GetCreator(), "TaskHit");
        FramesUntilDone(*lane.front(), 60);
    }

    // A creator whose text cannot be made is named by its type.
    struct Throwing {
        std::string ToString() const { throw std::runtime_error("no text"); }
    };
    StepINodeAnimateStateFactory named(NodeOf(warrior), TRIGGER::Idle, true);
    named.CreateBy(Throwing{});
    EXPECT_EQ(named.GetCreator(), "Throwing");
}

// What is tested: a waiting animate step on every model that has the trigger. Actions: the
// two-model unit's models switched off, then Attack_Melee waited for (the rider's state lasts
// 0.5 s, the mount's 1 s). Expected: both switched on and triggered; done the frame after the
// rider left its hooked state (entered in frame 1, left in frame 3); the notification has
// its subscribers back.
TEST_F(UnitAnimationStepsTest, WaitingStepTriggersEveryModelAndEndsAfterTheFirstHookedStateEnds)
{
    Rider()->SetEnabled(false);
    Mount()->SetEnabled(false);
    auto step = std::make_shared<StepINodeAnimateState>(NodeOf(twin), TRIGGER::Attack_Melee, false);
    Append(step);
    app->Tick();
    EXPECT_TRUE(Rider()->Enabled());
    EXPECT_TRUE(Mount()->Enabled());
    EXPECT_TRUE(Rider()->IsInState("Attack_Melee"));
    EXPECT_TRUE(Mount()->IsInState("Attack_Melee")) << "not only the first model";
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore + 1);
    EXPECT_FALSE(step->IsCompleted());
    app->Tick();
    EXPECT_FALSE(step->IsCompleted()) << "the state still plays";
    app->Tick();
    EXPECT_FALSE(Rider()->IsInState("Attack_Melee")) << "left in frame 3";
    EXPECT_FALSE(step->IsCompleted());
    app->Tick();
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
    EXPECT_EQ(Reports(), 0);
}

// What is tested: which ends a waiting step counts. Actions: the warrior already in a hooked
// state when its trigger fires; two warriors waiting in two lanes, the second one's controller
// at half speed. Expected: the playing state's end counts (done in frame 4, before the
// triggered state could end); each of the two completes on its own controller's end.
TEST_F(UnitAnimationStepsTest, WaitingStepCountsItsOwnControllersEndsOnly)
{
    {
        SCOPED_TRACE("the state playing when it fired");
        ASSERT_TRUE(Of(warrior)->Play("Hurt_Melee"));
        auto step = std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, false);
        Append(step);
        EXPECT_EQ(FramesUntilDone(*step), 4);
        Tick(8);
    }
    SCOPED_TRACE("two units in two lanes");
    GameObject* slow = SpawnAnimated("Entities/VexilWarrior", "Slow", {0, 0, 3});
    Of(slow)->SetSpeed(0.5f);
    auto quick = std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, false);
    auto late = std::make_shared<StepINodeAnimateState>(NodeOf(slow), TRIGGER::Attack_Melee, false);
    Append(quick, LAYER::CHARACTER_1);
    Append(late, LAYER::CHARACTER_2);
    EXPECT_EQ(FramesUntilDone(*quick), 4);
    EXPECT_FALSE(late->IsCompleted()) << "another unit's end is not its own";
    EXPECT_EQ(FramesUntilDone(*late), 2) << "its 1 s state left in frame 5";
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
}

// What is tested: the steps that have nothing to wait for. Actions: an instant trigger with a
// step after it on its sub-lane; waiting triggers on a unit without model part and on models
// none of which has the trigger. Expected: all done in frame 1 (the next step of the sub-lane
// too), nothing reported, nothing left subscribed.
TEST_F(UnitAnimationStepsTest, InstantAndUntriggeredStepsEndInTheirFirstFrame)
{
    GameObject* bare = Spawn("Entities/StepBareUnit", "Bare", {0, 0, 6});
    log->entries.clear();
    auto instant = std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, true);
    auto after = std::make_shared<StepNodeTriggerEvent>(NodeOf(warrior), EVENT::VFX_Orb);
    Append(instant);
    Append(after);
    app->Tick();
    EXPECT_TRUE(instant->IsCompleted());
    EXPECT_TRUE(after->IsCompleted()) << "the sub-lane goes on in the same frame";
    EXPECT_TRUE(Of(warrior)->IsInState("Attack_Melee")) << "the trigger fired";

    struct Row {
        const char* name;
        GameObject* unit;
        TRIGGER trigger;
    };
    for (const Row& row : {Row{"no model part", bare, TRIGGER::Attack_Melee}, Row{"no model has it", twin, TRIGGER::Dodge}}) {
        SCOPED_TRACE(row.name);
        auto step = std::make_shared<StepINodeAnimateState>(NodeOf(row.unit), row.trigger, false);
        Append(step, LAYER::CHARACTER_3);
        EXPECT_EQ(FramesUntilDone(*step), 1);
    }
    EXPECT_EQ(Reports(), 0);
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
}

// What is tested: the swarm's step. Actions: a step over every member made, then a member
// added; a step given one member; a waiting step of one member ended by another member's
// controller, unmoved by a warrior's; a waiting step over a swarm without members.
// Expected: only the members of construction (or the one given) are triggered, their
// controllers left as they were (a switched-off one stays off); the wait ends on any live
// member's end; no member: done in frame 1.
TEST_F(UnitAnimationStepsTest, SwarmStepTriggersTheMembersItWasMadeWithAndEndsOnAnyLiveMember)
{
    GameObject* swarm = SpawnMites();
    auto* mites = swarm->GetComponent<NodeMites>();
    const std::vector<GameObject*> members = mites->GetMiteModels();
    ASSERT_EQ(members.size(), 2u);
    const auto animatorOf = [](GameObject* member) { return member->GetComponentInChildren<Animator>(true); };

    auto all = std::make_shared<StepNodeMitesAnimateState>(mites, TRIGGER::Attack_Melee, true, nullptr);
    GameObject* newcomer = scene->CreateGameObject("Mite3");
    newcomer->GetTransform().SetParent(&swarm->GetTransform());
    newcomer->AddComponent<NodeRenderer3DModel>();
    newcomer->AddComponent<Animator>()->SetController("Units/StepUnit");
    mites->AddMite(newcomer);
    ASSERT_EQ(mites->GetMiteModels().size(), 3u) << "the live list has it";
    animatorOf(members[1])->SetEnabled(false);
    Append(all);
    EXPECT_EQ(FramesUntilDone(*all), 1);
    EXPECT_TRUE(animatorOf(members[0])->IsInState("Attack_Melee"));
    EXPECT_FALSE(animatorOf(members[1])->Enabled()) << "nothing switched on";
    EXPECT_FALSE(animatorOf(newcomer)->IsInState("Attack_Melee")) << "added after the step was made";
    animatorOf(members[1])->SetEnabled(true);
    Tick(6);

    auto one = std::make_shared<StepNodeMitesAnimateState>(mites, TRIGGER::Hurt_Range, false, members[0]);
    Append(one);
    app->Tick();
    EXPECT_TRUE(animatorOf(members[0])->IsInState("Hurt_Range"));
    EXPECT_FALSE(animatorOf(members[1])->IsInState("Hurt_Range")) << "only the member given";
    ASSERT_TRUE(Of(warrior)->Play("Open"));
    Tick(3);
    EXPECT_FALSE(one->IsCompleted()) << "a warrior's end is not the swarm's";
    ASSERT_TRUE(animatorOf(newcomer)->Play("Open"));
    EXPECT_EQ(FramesUntilDone(*one), 3) << "the newest member's end counts: it is in the live list";

    for (GameObject* member : mites->GetMiteModels()) GameObject::DestroyImmediate(member);
    auto none = std::make_shared<StepNodeMitesAnimateState>(mites, TRIGGER::Death, false, nullptr);
    Append(none);
    EXPECT_EQ(FramesUntilDone(*none), 1) << "no member could end the wait";
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
}

// What is tested: the trigger step on a bare renderer. Actions: "Open" waited for on the
// two-model unit's renderer, its mount switched off. Expected: the rider (the only one with
// "Open") plays it and the step ends the frame after its 0.25 s state; nothing is switched on.
TEST_F(UnitAnimationStepsTest, RendererStepTriggersItsModelsWithoutSwitchingThemOn)
{
    Mount()->SetEnabled(false);
    auto step = std::make_shared<StepNodeRenderer3DAnimationState>(twin->GetComponent<NodeRenderer3D>(), "Open", false);
    Append(step);
    app->Tick();
    EXPECT_TRUE(Rider()->IsInState("Open"));
    EXPECT_FALSE(Mount()->Enabled());
    EXPECT_EQ(FramesUntilDone(*step), 2);
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
}

// What is tested: parameters and pauses on every model controller. Actions: "Melee_Power" 3 on
// the two-model unit (only the rider declares it); a 2 s pause with the mount at speed 0.5
// before; pauses of 0 and less. Expected: the rider reads 3, the mount still lacks it, done in
// frame 1; both speeds 0 for frames 1 to 7 of 0.25 s, the rider's clip still, then 1 for both
// in frame 8; the short pauses end in frame 1 at speed 1.
TEST_F(UnitAnimationStepsTest, ParameterReachesTheControllersThatHaveItAndPauseHoldsThemForItsTime)
{
    auto power = std::make_shared<StepINodeAnimateParameter>(NodeOf(twin), "Melee_Power", 3.0f);
    Append(power);
    EXPECT_EQ(FramesUntilDone(*power), 1);
    EXPECT_FLOAT_EQ(Rider()->GetFloat("Melee_Power"), 3.0f);
    EXPECT_FALSE(Mount()->HasParameter("Melee_Power"));

    Mount()->SetSpeed(0.5f);
    auto pause = std::make_shared<StepINodeAnimatorPauseForSeconds>(NodeOf(twin), 2.0f);
    Append(pause);
    app->Tick();
    const float held = Rider()->NormalizedTime();
    for (int frame = 2; frame <= 7; ++frame) {
        app->Tick();
        EXPECT_FALSE(pause->IsCompleted()) << "frame " << frame;
        EXPECT_FLOAT_EQ(Rider()->Speed(), 0.0f);
        EXPECT_FLOAT_EQ(Mount()->Speed(), 0.0f);
    }
    EXPECT_FLOAT_EQ(Rider()->NormalizedTime(), held);
    app->Tick();
    EXPECT_TRUE(pause->IsCompleted()) << "2 s in frame 8";
    EXPECT_FLOAT_EQ(Rider()->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(Mount()->Speed(), 1.0f) << "1, not the speed it had";

    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        Mount()->SetSpeed(0.5f);
        auto none = std::make_shared<StepINodeAnimatorPauseForSeconds>(NodeOf(twin), seconds);
        Append(none);
        EXPECT_EQ(FramesUntilDone(*none), 1);
        EXPECT_FLOAT_EQ(Mount()->Speed(), 1.0f);
    }
}

// A step over the renderer's model parts that notes what it is given.
class ModelPartsStep : public StepNodeRenderer3D<NodeRenderer3DModel> {
public:
    using StepNodeRenderer3D::StepNodeRenderer3D;
    std::vector<std::string> calls;
    int updatesLeft = 2;

protected:
    void Start(const std::vector<NodeRenderer3DModel*>& parts) override { calls.push_back("Start " + Names(parts)); }
    bool Update(const std::vector<NodeRenderer3DModel*>& parts, float) override
    {
        calls.push_back("Update " + Names(parts));
        return --updatesLeft <= 0;
    }
    void End(const std::vector<NodeRenderer3DModel*>& parts) override { calls.push_back("End " + Names(parts)); }

private:
    static std::string Names(const std::vector<NodeRenderer3DModel*>& parts)
    {
        std::string text;
        for (auto* part : parts) text += (text.empty() ? "" : ",") + part->GetGameObject()->Name();
        return text;
    }
};

// What is tested: the renderer-part base. Actions: a step made on the two-model unit's
// renderer, then a third model added and registered; a step without renderer. Expected: the
// two parts of construction through Start, each Update and End, in order; without renderer
// nothing is called and it is done in frame 1.
TEST_F(UnitAnimationStepsTest, RendererPartStepKeepsThePartsFoundAtConstruction)
{
    auto* renderer = twin->GetComponent<NodeRenderer3D>();
    auto step = std::make_shared<ModelPartsStep>(renderer);
    GameObject* extra = scene->CreateGameObject("Extra");
    extra->GetTransform().SetParent(&twin->GetTransform());
    extra->AddComponent<NodeRenderer3DModel>();
    renderer->RefreshData(false);
    ASSERT_EQ(renderer->Gets<NodeRenderer3DModel>().size(), 3u);
    Append(step);
    EXPECT_EQ(FramesUntilDone(*step), 2);
    EXPECT_THAT(step->calls, ::testing::ElementsAre("Start Rider,Mount", "Update Rider,Mount", "Update Rider,Mount",
                                                    "End Rider,Mount"));

    auto without = std::make_shared<ModelPartsStep>(nullptr);
    Append(without);
    EXPECT_EQ(FramesUntilDone(*without), 1);
    EXPECT_TRUE(without->calls.empty());
}

// What is tested: the unit's named events between steps. Actions: an event raised, then waited
// for, twice over; raised, cleaned, then waited for. Expected: a later wait finds and consumes
// it at its start; raised twice it is consumed once; once cleaned it is not taken.
TEST_F(UnitAnimationStepsTest, RaisedEventsAreConsumedOnceAndCleanedAway)
{
    Node* unit = NodeOf(warrior);
    auto raise = std::make_shared<StepNodeTriggerEvent>(unit, EVENT::Attack_Hit);
    auto raiseAgain = std::make_shared<StepNodeTriggerEvent>(unit, EVENT::Attack_Hit);
    auto first = std::make_shared<StepWaitForNodeEvent>(unit, EVENT::Attack_Hit);
    auto second = std::make_shared<StepWaitForNodeEvent>(unit, EVENT::Attack_Hit);
    for (const std::shared_ptr<IStep>& step : std::vector<std::shared_ptr<IStep>>{raise, raiseAgain, first, second}) {
        Append(step);
    }
    app->Tick();
    EXPECT_TRUE(first->IsCompleted()) << "found at its start";
    Tick(3);
    EXPECT_FALSE(second->IsCompleted()) << "one flag, consumed once";
    EXPECT_FALSE(unit->CheckTriggerEvent("Attack_Hit"));
    Timeline()->Destroy();
    Timeline()->Initialize();

    auto leftover = std::make_shared<StepNodeTriggerEvent>(unit, EVENT::Attack_Hit);
    auto clean = std::make_shared<StepNodeCleanTriggerEvents>(unit);
    auto wait = std::make_shared<StepWaitForNodeEvent>(unit, EVENT::Attack_Hit);
    Append(leftover);
    Append(clean);
    Append(wait);
    Tick(3);
    EXPECT_TRUE(clean->IsCompleted());
    EXPECT_FALSE(wait->IsCompleted()) << "the leftover was cleaned";
}

// What is tested: a sub-lane waiting for the hit of an animation through the hook. Actions:
// clean, animate Attack_Melee, wait for Attack_Hit, with the animate step instant or waiting.
// Expected: instant, the wait ends in frame 2, once the hooked state raised Attack_Hit on
// entry in frame 1; waiting, the wait starts after the state was left (frame 4) and consumes
// the flag at once; the state's exit raised Attack_Hit_End.
TEST_F(UnitAnimationStepsTest, WaitForTheHitFollowsTheHookedState)
{
    struct Row {
        bool instant;
        int waitDone;
    };
    for (const Row& row : {Row{true, 2}, Row{false, 4}}) {
        SCOPED_TRACE(row.instant ? "instant" : "waiting");
        Node* unit = NodeOf(warrior);
        auto animate = std::make_shared<StepINodeAnimateState>(unit, TRIGGER::Attack_Melee, row.instant);
        auto wait = std::make_shared<StepWaitForNodeEvent>(unit, EVENT::Attack_Hit);
        Append(std::make_shared<StepNodeCleanTriggerEvents>(unit));
        Append(animate);
        Append(wait);
        EXPECT_EQ(FramesUntilDone(*wait), row.waitDone);
        Tick(4);
        EXPECT_TRUE(unit->CheckTriggerEvent("Attack_Hit_End"));
        EXPECT_FALSE(unit->CheckTriggerEvent("Attack_Hit")) << "consumed by the wait";
    }
}

// What is tested: the hook's sounds. Actions: a melee attack (spatialised sound) and a ranged
// one (not spatialised) played. Expected: each sound once, on the model's object and on the
// shared listener object respectively.
TEST_F(UnitAnimationStepsTest, HookPlaysItsSoundOnTheModelOrTheSharedObject)
{
    GameObject* listener = scene->CreateGameObject("Listener");
    Brasswick::Sound::SoundLibrary::attached = listener;
    audio->Clear();
    Append(std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, false));
    Append(std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Range, false));
    Tick(12);
    std::vector<std::string> played;
    for (const auto& call : audio->Calls()) {
        if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) played.push_back(call.path + " on " + call.attachedObject);
    }
    EXPECT_THAT(played, ::testing::ElementsAre("event:/Units/Melee_Swing on Model", "event:/Units/Range_Aim on Listener"));
    Brasswick::Sound::SoundLibrary::attached.Reset();
}

// What is tested: the texts of the steps' listing. Expected: each after the base text.
TEST_F(UnitAnimationStepsTest, StepTextsNameWhatTheyPlay)
{
    struct Row {
        std::shared_ptr<IStep> step;
        std::string ending;
    };
    const std::vector<Row> rows{
        {std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, false), " trigger: Attack_Melee"},
        {std::make_shared<StepINodeAnimateParameter>(NodeOf(warrior), "Melee_Power", 3.0f), " Parameter: Melee_Power"},
        {std::make_shared<StepINodeAnimatorPauseForSeconds>(NodeOf(warrior), 2.0f), " pausing for: 2"},
        {std::make_shared<StepNodeRenderer3DAnimationState>(twin->GetComponent<NodeRenderer3D>(), "Open", true),
         " node Twin triggerName Open"},
    };
    for (const Row& row : rows) {
        const std::string text = row.step->ToString();
        EXPECT_TRUE(text.size() >= row.ending.size() && text.compare(text.size() - row.ending.size(), row.ending.size(), row.ending) == 0)
            << text;
        EXPECT_NE(text.find("creator:"), std::string::npos) << "after the base text: " << text;
    }
}

// What is tested: subjects gone. Actions: each step made on a unit destroyed before it starts;
// a waiting step whose unit is destroyed mid-wait. Expected: one error naming the step and the
// unit, and the step done on its next frame; nothing left subscribed.
TEST_F(UnitAnimationStepsTest, GoneSubjectIsReportedOnceAndTheStepEndsOnItsNextFrame)
{
    GameObject* doomed = SpawnAnimated("Entities/VexilWarrior", "Doomed", {0, 0, 9});
    Node* unit = NodeOf(doomed);
    const std::vector<std::pair<std::string, std::shared_ptr<IStep>>> rows{
        {"StepINodeAnimateState", std::make_shared<StepINodeAnimateState>(unit, TRIGGER::Attack_Melee, false)},
        {"StepINodeAnimateParameter", std::make_shared<StepINodeAnimateParameter>(unit, "Melee_Power", 2.0f)},
        {"StepINodeAnimatorPauseForSeconds", std::make_shared<StepINodeAnimatorPauseForSeconds>(unit, 1.0f)},
        {"StepNodeTriggerEvent", std::make_shared<StepNodeTriggerEvent>(unit, EVENT::Attack_Hit)},
        {"StepNodeRenderer3DAnimationState",
         std::make_shared<StepNodeRenderer3DAnimationState>(doomed->GetComponent<NodeRenderer3D>(), "Open", false)},
    };
    GameObject::DestroyImmediate(doomed);
    for (const auto& [name, step] : rows) {
        SCOPED_TRACE(name);
        log->entries.clear();
        Append(step);
        EXPECT_EQ(FramesUntilDone(*step), 2);
        EXPECT_EQ(log->Count(LogType::Error, {name, "Doomed"}), 1);
    }

    SCOPED_TRACE("destroyed mid-wait");
    GameObject* victim = SpawnAnimated("Entities/VexilWarrior", "Victim", {0, 0, 9});
    auto step = std::make_shared<StepINodeAnimateState>(NodeOf(victim), TRIGGER::Attack_Melee, false);
    Append(step);
    app->Tick();
    log->entries.clear();
    GameObject::DestroyImmediate(victim);
    EXPECT_EQ(FramesUntilDone(*step), 2);
    EXPECT_EQ(log->Count(LogType::Error, {"StepINodeAnimateState", "Victim"}), 1);
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
}

// What is tested: a hooked state that never ends. Actions: a waiting trigger whose state has
// no hook, on a unit and on a renderer. Expected: it gives up after 10 s of timeline time
// (frame 40), with one warning naming the unit and the trigger.
TEST_F(UnitAnimationStepsTest, WaitWithoutHookGivesUpAfterTenSeconds)
{
    auto step = std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Hurt_Range, false);
    auto renderer = std::make_shared<StepNodeRenderer3DAnimationState>(twin->GetComponent<NodeRenderer3D>(), "Hurt_Range", false);
    Append(step);
    Append(renderer, LAYER::CHARACTER_2);
    EXPECT_EQ(FramesUntilDone(*step), 40);
    EXPECT_TRUE(renderer->IsCompleted());
    EXPECT_EQ(log->Count(LogType::Warning, {"Warrior", "Hurt_Range", "10 s"}), 1);
    EXPECT_EQ(log->Count(LogType::Warning, {"Twin", "Hurt_Range", "10 s"}), 1);
}

// What is tested: the shared notification outlives no step. Actions: a waiting step started
// by hand, then dropped unended; another ended by Destroy; a state end raised after.
// Expected: the subscriber count is back each time; the later end reaches no freed step.
TEST_F(UnitAnimationStepsTest, DroppedWaitingStepsLeaveTheNotification)
{
    auto dropped = std::make_shared<StepINodeAnimateState>(NodeOf(warrior), TRIGGER::Attack_Melee, false);
    dropped->Execute(0.25f);
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore + 1);
    dropped.reset();
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);

    auto destroyed = std::make_shared<StepNodeRenderer3DAnimationState>(twin->GetComponent<NodeRenderer3D>(), "Open", false);
    destroyed->Execute(0.25f);
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore + 1);
    destroyed->Destroy();
    EXPECT_EQ(StateMachineEvent::OnEnd.Count(), subscribersBefore);
    Tick(6);
    EXPECT_FALSE(destroyed->IsCompleted());
}

// What is tested: a hook field of the wrong type. Expected: a load error naming file and field.
TEST_F(UnitAnimationStepsTest, HookFieldOfTheWrongTypeIsALoadError)
{
    const std::string text = R"({"parameters": [], "states": [{"name": "Idle",
        "behaviours": [{"type": "StateMachineEvent", "fields": {"sfxSpatialized": "yes"}}]}]})";
    try {
        Brasswick::Engine::AnimatorController::Parse(text, "Units/Broken.json", app->Animation().Hooks());
        ADD_FAILURE() << "loaded";
    } catch (const Brasswick::Engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Units/Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find("sfxSpatialized"), std::string::npos) << message;
    }
}

} // namespace
} // namespace TimelineTests
