// The animation viewer: the list of events it builds for a model, the order it plays models
// in, its keys, captions, marker and stand-in attackers, and the random picks it hands back.

#include "tools/AnimViewerFixture.h"

#include "platform/tweens/Tweens.h"
#include "tools/AnimViewerEventDouble.h"
#include "tools/AnimViewerEventLoop.h"
#include "tools/AnimViewerEventReset.h"
#include "tools/AnimViewerEventSimpleDeath.h"
#include "tools/AnimViewerEventSimpleReanimate.h"
#include "tools/AnimViewerEventWait.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace AnimViewerTests {
namespace {

using Cindral::Tools::AnimViewerEventDouble;
using Cindral::Tools::AnimViewerEventReset;
using Cindral::Tools::AnimViewerEventSimple;
using Cindral::Tools::AnimViewerEventSimpleDeath;
using Cindral::Tools::AnimViewerEventSimpleReanimate;
using Cindral::Tools::AnimViewerEventWait;
using Cindral::Tools::CASTER;

class AnimViewerTest : public AnimViewerFixture {};

std::vector<std::string> Captions(const AnimViewerEntity& entity)
{
    std::vector<std::string> captions;
    for (const auto& event : entity.events) captions.push_back(event->showName);
    return captions;
}

// What is tested: the base list a model gets, over its flags.
// Actions: Setup on entities with the default flags, noPushback, canRevive off and skipBase.
// Expected: the thirteen rows in order with their kinds, names, timings and casters; the flags
//   drop the push-backs with the reset between them, the revival, or the whole base list.
TEST_F(AnimViewerTest, TheBaseListFollowsTheModelsFlags)
{
    Engine::GameObject* root = Root("Models");
    AnimViewerEntity* plain = Model(root, "Plain");
    plain->walkDistance = 3.0f;
    plain->walkSpeed = 5.0f;
    plain->Setup();

    struct Row {
        const std::type_info& kind;
        std::string caption;
        std::vector<std::string> names;
        CASTER caster;
    };
    const std::vector<Row> rows = {
        {typeid(AnimViewerEventSimple), "Idle", {"Idle"}, CASTER::NONE},
        {typeid(AnimViewerEventDouble), "Walk", {"Walk", "Walk_End"}, CASTER::NONE},
        {typeid(AnimViewerEventSimple), "Hurt Melee", {"Hurt_Melee"}, CASTER::ATTACK_MELEE},
        {typeid(AnimViewerEventSimpleDeath), "Hurt Melee Death", {"Hurt_Melee_Death"}, CASTER::ATTACK_MELEE},
        {typeid(AnimViewerEventReset), "", {}, CASTER::NONE},
        {typeid(AnimViewerEventDouble), "Hurt Range", {"Hurt_Range", "Hurt_End"}, CASTER::ATTACK_RANGE},
        {typeid(AnimViewerEventDouble), "Hurt Range Death", {"Hurt_Range_Death", "Hurt_End"}, CASTER::ATTACK_RANGE},
        {typeid(AnimViewerEventReset), "", {}, CASTER::NONE},
        {typeid(AnimViewerEventDouble), "Pushback", {"Pushback", "Pushback_End"}, CASTER::ATTACK_MELEE},
        {typeid(AnimViewerEventReset), "", {}, CASTER::NONE},
        {typeid(AnimViewerEventDouble), "Pushback Death", {"Pushback_Death", "Pushback_End"}, CASTER::ATTACK_MELEE},
        {typeid(AnimViewerEventSimpleReanimate), "Reanimate", {"Reanimate"}, CASTER::NONE},
        {typeid(AnimViewerEventReset), "", {}, CASTER::NONE},
    };
    ASSERT_EQ(plain->events.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AnimViewerEvent& event = *plain->events[i];
        EXPECT_EQ(typeid(event), rows[i].kind) << "row " << i + 1;
        EXPECT_EQ(event.showName, rows[i].caption) << "row " << i + 1;
        EXPECT_EQ(event.GetNames(), rows[i].names) << "row " << i + 1;
        EXPECT_EQ(event.casterBefore, rows[i].caster) << "row " << i + 1;
        EXPECT_EQ(event.variants, 1) << "row " << i + 1;
    }
    // The timings of the double rows: duration, after, end, and the move.
    struct Timing {
        std::size_t row;
        float duration, after, end, speed;
        glm::vec3 move;
    };
    for (const Timing& timing : {Timing{1, 1.75f, 1.0f, 1.0f, 5.0f, {0, 0, 3}}, Timing{5, 1.5f, 2.0f, 1.0f, 0.0f, {0, 0, 0}},
                                 Timing{6, 1.5f, 2.0f, 3.0f, 0.0f, {0, 0, 0}}, Timing{8, 0.25f, 2.0f, 1.0f, 0.25f, {0, 0, -1}},
                                 Timing{10, 0.25f, 4.0f, 1.0f, 0.25f, {0, 0, -1}}}) {
        const auto* row = dynamic_cast<const AnimViewerEventDouble*>(plain->events[timing.row].get());
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->duration, timing.duration) << row->showName;
        EXPECT_FLOAT_EQ(row->durationAfter, timing.after) << row->showName;
        EXPECT_FLOAT_EQ(row->durationEnd, timing.end) << row->showName;
        EXPECT_FLOAT_EQ(row->moveSpeed, timing.speed) << row->showName;
        EXPECT_EQ(row->moveDirection, timing.move) << row->showName;
    }

    AnimViewerEntity* still = Model(root, "Still");
    still->noPushback = true;
    still->Setup();
    EXPECT_EQ(Captions(*still), (std::vector<std::string>{"Idle", "Walk", "Hurt Melee", "Hurt Melee Death", "", "Hurt Range",
                                                          "Hurt Range Death", "", "Reanimate", ""}));

    AnimViewerEntity* mortal = Model(root, "Final");
    mortal->canRevive = false;
    mortal->Setup();
    const std::vector<std::string> mortalCaptions = Captions(*mortal);
    EXPECT_EQ(mortalCaptions.size(), 12u);
    EXPECT_EQ(std::count(mortalCaptions.begin(), mortalCaptions.end(), "Reanimate"), 0);

    AnimViewerEntity* special = Model(root, "Special");
    special->skipBase = true;
    special->beforeBase = {std::make_shared<AnimViewerEventWait>(0.5f)};
    special->beforeBase.front()->showName = "Before";
    special->specialEvents = {std::make_shared<AnimViewerEventSimple>("Own", "Idle")};
    special->Setup();
    EXPECT_EQ(Captions(*special), (std::vector<std::string>{"Before", "Own"}));
}

// What is tested: the order models are played in, an empty list, and the keys.
// Actions: a viewer over an empty model, two full models and a last one; Space on the second,
//   X during an idle, Space on the last.
// Expected: the empty model ends after its first second and the next starts; Space hides the
//   shown model and its routine stops; X ends the variant only with blink; on the last model
//   Space only counts up.
TEST_F(AnimViewerTest, ModelsPlayInTurnAndTheKeysMoveOn)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    AnimViewerEntity* empty = Model(root, "Empty");
    empty->skipBase = true;
    AnimViewerEntity* second = Model(root, "Second");
    AnimViewerEntity* third = Model(root, "Third");
    third->blink = false;
    viewer->entities = {empty, second, third};
    root->SetActive(true);
    Frames(1);

    EXPECT_EQ(viewer->progression, 1);
    EXPECT_TRUE(Shown(empty));
    EXPECT_FALSE(Shown(second));
    EXPECT_FALSE(Shown(viewer->placeHolderMelee.Get()));
    EXPECT_FALSE(StateMachineRandom::isRandom);
    const int ended = FramesUntil([&] { return Shown(second); }, 60);
    EXPECT_NEAR(ended, 30, 2) << "the empty list ends after its first second";
    EXPECT_FALSE(Shown(empty));
    EXPECT_EQ(viewer->progression, 2);

    // X during the second's idle (blink set) ends it long before the clip would.
    ASSERT_GT(FramesUntil([&] { return second->animViewerEvent != nullptr; }, 60), 0);
    EXPECT_EQ(second->animViewerEvent->showName, "Idle");
    Frames(3);
    TapKey(Engine::KeyCode::X);
    const int walked = FramesUntil([&] { return second->progression == 1; }, 40);
    EXPECT_GT(walked, 0);
    EXPECT_LT(walked, 5) << "X ends the idle at once";

    TapKey(Engine::KeyCode::Space);
    Frames(2);
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(Shown(third));
    const int stoppedAt = second->progression;
    EXPECT_EQ(viewer->progression, 3);

    // The third has blink cleared: X leaves its idle running to the clip's end.
    ASSERT_GT(FramesUntil([&] { return third->animViewerEvent != nullptr; }, 60), 0);
    Frames(3);
    TapKey(Engine::KeyCode::X);
    Frames(10);
    EXPECT_EQ(third->progression, 0) << "no blink, no skip";
    EXPECT_GT(FramesUntil([&] { return third->progression == 1; }, 60), 0);

    TapKey(Engine::KeyCode::Space);
    Frames(2);
    EXPECT_EQ(viewer->progression, 4);
    EXPECT_TRUE(Shown(third)) << "after the last model the viewer stays on it";
    Seconds(4.0f);
    EXPECT_EQ(second->progression, stoppedAt) << "a hidden model's routine is stopped";
    EXPECT_GT(third->progression, 1);
}

// What is tested: the idle's variants and the random picker.
// Actions: a model with three idles plays them.
// Expected: captions "Idle 1", "Idle 2", "Idle 3", each forcing the picker to 0, 1, 2 and
//   flashing the marker for one frame; the viewer gives back the picks when it goes.
TEST_F(AnimViewerTest, IdleVariantsAreCaptionedForcedAndMarked)
{
    StateMachineRandom::forceIndex = 7;
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    AnimViewerEntity* model = Model(root, "Idler");
    model->nbIdles = 3;
    viewer->entities = {model};
    root->SetActive(true);

    std::vector<std::pair<std::string, int>> seen;
    int markerFrames = 0;
    for (int frame = 0; frame < 6 * kFramesPerSecond && model->progression == 0; ++frame) {
        app.Tick();
        if (viewer->marker->ActiveSelf() && model->progression == 0) ++markerFrames;
        const std::string caption = Text(viewer->animationNameUI);
        if (!caption.empty() && (seen.empty() || seen.back().first != caption)) {
            seen.emplace_back(caption, StateMachineRandom::forceIndex);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"Idle 1", 0}, {"Idle 2", 1}, {"Idle 3", 2}}));
    EXPECT_EQ(markerFrames, 3);
    EXPECT_FALSE(StateMachineRandom::isRandom);

    Engine::GameObject::Destroy(root);
    Frames(1);
    EXPECT_TRUE(StateMachineRandom::isRandom);
    EXPECT_EQ(StateMachineRandom::forceIndex, 7);
    EXPECT_EQ(AnimViewer::instance, nullptr);
}

// What is tested: the resets and the afterReset list.
// Actions: a full base list with one afterReset event is played to its end.
// Expected: the four resets each insert the event right after themselves; the model's end
//   raises OnEnd once.
TEST_F(AnimViewerTest, EveryResetInsertsTheAfterResetList)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    AnimViewerEntity* model = Model(root, "Resetting");
    auto after = std::make_shared<AnimViewerEventWait>(0.1f);
    after->showName = "After";
    model->afterReset = {after};
    viewer->entities = {model};
    root->SetActive(true);
    int ends = 0;
    model->OnEnd.Add([&ends] { ++ends; });

    ASSERT_GT(FramesUntil([&] { return ends > 0; }, 80 * kFramesPerSecond), 0);
    ASSERT_EQ(model->events.size(), 17u);
    int copies = 0;
    for (std::size_t i = 0; i < model->events.size(); ++i) {
        if (model->events[i] != after) continue;
        ++copies;
        EXPECT_NE(dynamic_cast<AnimViewerEventReset*>(model->events[i - 1].get()), nullptr) << "copy at " << i;
    }
    EXPECT_EQ(copies, 4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << log.Text();
}

// What is tested: the stand-in attackers.
// Actions: every caster kind is played on a viewer, frame by frame.
// Expected: the kind's stand-in shows, its animation starts (or not), and the routine ends
//   after the kind's time; the hurt waits its delay, the range hurt one frame whatever its delay.
TEST_F(AnimViewerTest, CastersShowTheirStandInForTheirTime)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    root->SetActive(true);
    Frames(1);
    struct Case {
        CASTER caster;
        float delay;
        bool melee;
        const char* parameter;
        float seconds;
    };
    const Case cases[] = {
        {CASTER::ATTACK_MELEE, -1.0f, true, "Attack_Melee", 0.5f},
        {CASTER::ATTACK_RANGE, -1.0f, false, "Attack_Range", 1.75f},
        {CASTER::ATTACK_MELEE_DODGE, -1.0f, true, "Attack_Melee", 0.25f},
        {CASTER::HURT_RANGE, 2.0f, false, nullptr, 1.0f / kFramesPerSecond},
        {CASTER::SHOW_MELEE, -1.0f, true, nullptr, 0.0f},
        {CASTER::SHOW_RANGE, -1.0f, false, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        AnimViewer::ResetPlaceHolders();
        Frames(2);
        bool done = false;
        auto run = [&done, c]() -> Engine::Routine {
            Engine::Routine caster = AnimViewer::PlayCaster(c.caster, c.delay);
            co_yield std::move(caster);
            done = true;
        };
        viewer->StartRoutine(run());
        AnimViewerEntity* standIn = c.melee ? viewer->placeHolderMelee.Get() : viewer->placeHolderRange.Get();
        AnimViewerEntity* other = c.melee ? viewer->placeHolderRange.Get() : viewer->placeHolderMelee.Get();
        EXPECT_TRUE(Shown(standIn)) << static_cast<int>(c.caster);
        EXPECT_FALSE(Shown(other)) << static_cast<int>(c.caster);
        if (c.parameter) {
            EXPECT_TRUE(standIn->animator->GetBool(c.parameter)) << static_cast<int>(c.caster);
        }
        const int frames = done ? 0 : FramesUntil([&] { return done; }, 120);
        EXPECT_NEAR(frames, c.seconds * kFramesPerSecond, 1.5) << static_cast<int>(c.caster);
    }

    // The melee hurt waits its delay before the stand-in's hurt animation.
    AnimViewer::ResetPlaceHolders();
    Frames(2);
    viewer->StartRoutine(AnimViewer::PlayCaster(CASTER::HURT_MELEE, 0.5f));
    AnimViewerEntity* melee = viewer->placeHolderMelee.Get();
    EXPECT_TRUE(Shown(melee));
    const int hurt = FramesUntil([&] { return melee->animator->GetBool("Hurt_Melee"); }, 60);
    EXPECT_NEAR(hurt, 15, 1.5);
}

// What is tested: an after-caster does not hold the event back.
// Actions: an event whose after-caster is the melee hurt 1 s in.
// Expected: the event's animation starts at once; the stand-in shows and its hurt starts 1 s later.
TEST_F(AnimViewerTest, TheAfterCasterRunsBesideTheEvent)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    AnimViewerEntity* model = Model(root, "Target");
    model->skipBase = true;
    auto hold = std::make_shared<Cindral::Tools::AnimViewerEventLoop>("Hold", "Walk", 3.0f);
    hold->SetCasterAfter(CASTER::HURT_MELEE, 1.0f);
    model->specialEvents = {hold};
    viewer->entities = {model};
    root->SetActive(true);
    ASSERT_GT(FramesUntil([&] { return model->animator->GetBool("Walk"); }, 60), 0);
    EXPECT_TRUE(Shown(viewer->placeHolderMelee.Get()));
    const int hurt = FramesUntil([&] { return viewer->placeHolderMelee->animator->GetBool("Hurt_Melee"); }, 60);
    EXPECT_NEAR(hurt, 30, 2);
    EXPECT_TRUE(model->animator->GetBool("Walk")) << "the event goes on meanwhile";
}

// What is tested: the caption change and the search for models.
// Actions: the animation caption changes twice, the model caption once; AutoFindEntities runs
//   over a hidden model, one without animator and the stand-ins.
// Expected: the caption folds to (1, 0, 1) in 0.25 s, takes the text, unfolds in 0.25 s; a change
//   before the fold ends writes the last text. The search keeps the hidden model only.
TEST_F(AnimViewerTest, CaptionsFoldTakeTheTextAndUnfold)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    root->SetActive(true);
    Frames(1);
    Engine::Transform& caption = viewer->animationNameUI->GetGameObject()->GetTransform();

    AnimViewer::SetAnimationName("Walk");
    Frames(4);
    EXPECT_GT(caption.LocalScale().y, 0.0f);
    EXPECT_LT(caption.LocalScale().y, 0.6f);
    EXPECT_EQ(viewer->animationNameUI->Text(), "");
    Frames(4);
    EXPECT_EQ(viewer->animationNameUI->Text(), "Walk");
    EXPECT_FLOAT_EQ(caption.LocalScale().x, 1.0f);
    Frames(8);
    EXPECT_EQ(caption.LocalScale(), glm::vec3(1.0f));

    AnimViewer::SetAnimationName("Hurt");
    Frames(2);
    AnimViewer::SetAnimationName("Death");
    Seconds(0.6f);
    EXPECT_EQ(viewer->animationNameUI->Text(), "Death");
    EXPECT_EQ(caption.LocalScale(), glm::vec3(1.0f));

    AnimViewer::SetEntityName("Warden");
    Frames(4);
    EXPECT_LT(viewer->UIContainer->GetTransform().LocalScale().y, 1.0f) << "the whole panel folds";
    Seconds(0.6f);
    EXPECT_EQ(viewer->entityNameUI->Text(), "Warden");

    AnimViewerEntity* hidden = Model(root, "Hidden");
    hidden->GetGameObject()->SetActive(false);
    AnimViewerEntity* lame = Model(root, "Lame");
    lame->animator = nullptr;
    Engine::GameObject::DestroyImmediate(lame->GetGameObject()->FindChild("Unit/Model")->GetComponent<Engine::Animator>());
    viewer->AutoFindEntities();
    ASSERT_EQ(viewer->entities.size(), 1u);
    EXPECT_EQ(viewer->entities.front().Get(), hidden);
}

// What is tested: a viewer without stand-ins.
// Actions: a model whose hurt comes after a melee attack plays on a viewer with no stand-ins.
// Expected: one warning, the attack's time still waited, and the model goes on to its end.
TEST_F(AnimViewerTest, WithoutStandInsTheModelStillPlays)
{
    Engine::GameObject* root = Root("Viewer");
    AnimViewer* viewer = Viewer(root);
    Engine::GameObject::DestroyImmediate(viewer->placeHolderMelee->GetGameObject());
    Engine::GameObject::DestroyImmediate(viewer->placeHolderRange->GetGameObject());
    AnimViewerEntity* model = Model(root, "Alone");
    model->skipBase = true;
    auto hurt = std::make_shared<AnimViewerEventSimple>("Hurt Melee", "Hurt_Melee");
    hurt->SetCasterBefore(CASTER::ATTACK_MELEE);
    auto again = std::make_shared<AnimViewerEventSimple>("Hurt Range", "Hurt_Melee");
    again->SetCasterBefore(CASTER::ATTACK_RANGE);
    model->specialEvents = {hurt, again};
    viewer->entities = {model};
    root->SetActive(true);
    int ends = 0;
    model->OnEnd.Add([&ends] { ++ends; });
    const int frames = FramesUntil([&] { return ends > 0; }, 300);
    EXPECT_NEAR(frames, 30 + 15 + 20 + 52 + 20, 6) << "the first second, both attacks' times and both hurts";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"stand-in"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the caption calls without a viewer.
// Actions: captions, marker and casters are asked for with no viewer in the scene.
// Expected: nothing happens and nothing is logged.
TEST_F(AnimViewerTest, WithoutAViewerTheStaticCallsDoNothing)
{
    ASSERT_EQ(AnimViewer::instance, nullptr);
    AnimViewer::SetAnimationName("Idle");
    AnimViewer::SetEntityName("Warden");
    AnimViewer::ResetPlaceHolders();
    AnimViewer::Blink(nullptr);
    Engine::Routine caster = AnimViewer::PlayCaster(CASTER::ATTACK_MELEE, -1.0f);
    EXPECT_FALSE(caster.MoveNext());
    EXPECT_TRUE(log.entries.empty()) << log.Text();
}

} // namespace
} // namespace AnimViewerTests
