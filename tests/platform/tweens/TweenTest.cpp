/*
 * Runs single tweens through the ticking application and compares values, states and callback
 * order with results derived from the frame count. At 1/30 s a frame, the common duration of 0.3 s
 * takes nine frames. Most tests follow one path: create a tween, configure it before the first
 * tick, advance with Frames, then read the value and the event list. Later tests cover ties to
 * targets, component updates, routines and the engine's capacity.
 */
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"

#include "platform/tweens/TweenFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace Brasswick::Engine;
using TweenTests::TweenFixture;

namespace {

// 1/30 s frames: 9 frames make 0.3 s.
constexpr float kStep = Application::kHeadlessStep;

class TweenTest : public TweenFixture {
protected:
    // The tweens made by FloatTween all read and write this one number, so a test that checks it
    // must end or kill an earlier tween before relying on the next.
    float value = 0.0f;

    // Tweens the shared number through a getter and a setter. The caller sets the number first, as
    // the tween takes its start from there.
    std::shared_ptr<ValueTween<float>> FloatTween(float end, float duration)
    {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }

    // Notes the three life cycle callbacks without a frame number. Setting a callback again
    // replaces the one set here, which some kill cases below make use of.
    void Record(Tween& tween)
    {
        tween.OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
};

TEST_F(TweenTest, AFloatFollowsItsEaseAndEndsOnTheRightFrameWithCompleteThenKill)
{
    auto tween = FloatTween(10.0f, 0.3f);
    tween->SetEase(Ease::Linear);
    Record(*tween);
    Frames(3);
    EXPECT_NEAR(value, 10.0f * 3.0f / 9.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    // Eight of nine frames have passed and the tween must still be alive; rounding in the summed
    // time must not end it a frame early or late.
    Frames(5);
    EXPECT_TRUE(tween->IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(app.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseDelayRelativeAndFrom)
{
    auto eased = FloatTween(1.0f, 0.3f);  // default ease: OutQuad, 0.75 at half time
    // One frame is 1/9 of the way, where OutQuad gives 1 - (8/9)^2 = 0.21.
    Frames(1);
    const float afterOne = value;
    EXPECT_NEAR(afterOne, Easing::Evaluate(Ease::OutQuad, 1.0f / 9.0f), 1e-4f);
    // Without this the first tween would go on writing the shared number during the checks that
    // follow.
    eased->Kill();

    value = 5.0f;
    auto delayed = FloatTween(2.0f, 0.3f);
    // Relative makes the end 5 + 2 = 7. The delay of 0.1 s adds three frames ahead of the nine
    // that move the value.
    delayed->SetDelay(0.1f).SetRelative().SetEase(Ease::Linear);
    Frames(3);  // the delay: untouched
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(value, 7.0f);

    value = 3.0f;
    auto from = FloatTween(9.0f, 0.3f);
    // From turns the direction round: the value jumps to 9 and runs back to the 3 it had. After
    // one frame it is 9 - 6/9 = 8.33.
    from->From().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(value, 9.0f - 6.0f / 9.0f, 1e-4f);
    Frames(8);
    EXPECT_FLOAT_EQ(value, 3.0f);

    value = 0.0f;
    auto forced = FloatTween(1.0f, 0.3f);
    // The given start replaces the current 0, so the first frame shows -1 + 2/9 = -0.78.
    forced->SetStartValue(-1.0f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(value, -1.0f + 2.0f / 9.0f, 1e-4f);
}

// The tween comes from a function because it has to be made after the loop has put the object
// back. The number passed to it as a duration is read as a speed once the tween is speed based.
struct SpeedCase {
    const char* name;
    std::function<std::shared_ptr<Tween>(Transform&)> make;
    float seconds;
};

TEST_F(TweenTest, SpeedBasedTweensTakeDistanceOverSpeed)
{
    const SpeedCase cases[] = {
        {"move 6 units at 3/s", [](Transform& t) { return Tweens::Move(t, {6, 0, 0}, 3.0f); }, 2.0f},
        {"path of 2 + 4 units at 3/s",
         [](Transform& t) { return Tweens::Path(t, {{0, 0, 2}, {4, 0, 2}}, 3.0f); }, 2.0f},
        {"turn 90 degrees at 180/s",
         [](Transform& t) { return Tweens::Rotate(t, {0, 90, 0}, 180.0f); }, 0.5f},
        {"look at a point behind, 180 degrees at 360/s",
         [](Transform& t) { return Tweens::LookAt(t, {0, 0, -5}, 360.0f); }, 0.5f},
        {"spin 360 local at 90/s",
         [](Transform& t) { return Tweens::RotateBy(t, {0, 360, 0}, 90.0f, true); }, 4.0f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& transform = object->GetTransform();
        // The cases share one object, and both distance and angle are measured from its pose, so
        // each starts from the origin without rotation.
        transform.SetPosition({0, 0, 0});
        transform.SetRotation(glm::quat(1, 0, 0, 0));
        auto tween = c.make(transform);
        tween->SetSpeedBased().SetEase(Ease::Linear);
        // Rounds to the nearest whole frame, since dividing floats may land just beside it: 2 s
        // gives 60. The tween must be alive after 59 frames and gone after 60.
        const int frames = static_cast<int>(std::lround(c.seconds / kStep));
        Frames(frames - 1);
        // Once the tween runs, its duration is the derived time, such as 6 units / 3 per second =
        // 2 s, and no longer the speed.
        EXPECT_NEAR(tween->Duration(), c.seconds, 1e-3f);
        EXPECT_TRUE(tween->IsActive());
        Frames(1);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless)
{
    struct LoopCase {
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // A loop takes nine frames, so 12 frames are one loop and a third: 1/3 on restart, 1 - 1/3 =
    // 2/3 on yoyo. In the endless case 300 frames are 33 loops and three frames, again 1/3.
    const LoopCase cases[] = {
        {2, LoopType::Restart, 12, 1.0f / 3.0f, true},  // into the second loop
        {2, LoopType::Restart, 18, 1.0f, false},
        {2, LoopType::Yoyo, 12, 2.0f / 3.0f, true},     // coming back
        {2, LoopType::Yoyo, 18, 0.0f, false},           // yoyo twice ends at the start
        {3, LoopType::Yoyo, 27, 1.0f, false},
        {-1, LoopType::Restart, 300, 1.0f / 3.0f, true},  // never ends
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        value = 0.0f;
        auto tween = FloatTween(1.0f, 0.3f);
        tween->SetLoops(c.loops, c.type).SetEase(Ease::Linear);
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(tween->IsActive(), c.active);
        // Stops the tweens that are still running, the endless one included, before the next case
        // resets the shared number.
        tween->Kill();
    }
    // Completing an endless tween ends it at the end of its loop.
    value = 0.0f;
    auto endless = FloatTween(1.0f, 0.3f);
    endless->SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
    Record(*endless);
    Frames(4);
    // Completing takes effect within the call: the value goes from 4/9 to 1 and both callbacks run
    // without another tick.
    endless->Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, KillCompleteAndTheirCallbacksEachFireOnce)
{
    // The arrange step gets a fresh tween that already records its events, and may control it
    // directly or set a callback. After the given number of frames the event list and the value
    // must match.
    struct KillCase {
        const char* name;
        std::function<void(Tween&, std::vector<std::string>&)> arrange;
        int frames;
        std::vector<std::string> expected;
        float value;
    };
    // With 0 frames the effect must come from the call itself, which still reports the start
    // before completing. A plain kill before the first frame reports no start and leaves the value
    // alone. Where a case sets OnComplete or OnStart, it replaces the recording one: the first
    // therefore adds "complete" itself, and the second leaves no "start" in the list.
    const KillCase cases[] = {
        {"plays out", [](Tween&, auto&) {}, 9, {"start", "complete", "kill"}, 1.0f},
        {"killed", [](Tween& t, auto&) { t.Kill(); }, 9, {"kill"}, 0.0f},
        {"killed with complete", [](Tween& t, auto&) { t.Kill(true); }, 0, {"start", "complete", "kill"}, 1.0f},
        {"complete", [](Tween& t, auto&) { t.Complete(); }, 0, {"start", "complete", "kill"}, 1.0f},
        {"kills itself from OnComplete",
         [](Tween& t, auto& e) { t.OnComplete([&t, &e] { e.push_back("complete"); t.Kill(); t.Kill(true); }); }, 9,
         {"start", "complete", "kill"}, 1.0f},
        {"completes itself from OnUpdate",
         [](Tween& t, auto&) { t.OnUpdate([&t] { t.Kill(true); t.Complete(); }); }, 1,
         {"start", "complete", "kill"}, 1.0f},
        {"kills itself from OnUpdate", [](Tween& t, auto&) { t.OnUpdate([&t] { t.Kill(); }); }, 3,
         {"start", "kill"}, Easing::Evaluate(Easing::Default, 1.0f / 9.0f)},
        {"kills itself from OnStart", [](Tween& t, auto&) { t.OnStart([&t] { t.Kill(); }); }, 3, {"kill"}, 0.0f},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        value = 0.0f;
        auto tween = FloatTween(1.0f, 0.3f);
        Record(*tween);
        c.arrange(*tween, events);
        Frames(c.frames);
        EXPECT_EQ(events, c.expected);
        EXPECT_NEAR(value, c.value, 1e-5f);
        EXPECT_FALSE(tween->IsActive());
        // Further control on a dead tween changes nothing.
        tween->Kill(true);
        tween->Complete();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(TweenTest, ATweenOnADestroyedTargetDiesSilently)
{
    GameObject* doomed = scene->CreateGameObject("Doomed");
    auto move = Tweens::Move(doomed->GetTransform(), {5, 0, 0}, 0.3f);
    Record(*move);
    auto fade = FloatTween(1.0f, 0.3f);
    // A move belongs to its transform by itself, but this tween goes through plain functions, so
    // the link to the object has to be stated.
    fade->SetTarget(doomed);
    Record(*fade);
    Frames(2);
    // Drops the two start notes, so that the final check proves the absence of both complete and
    // kill callbacks.
    events.clear();
    GameObject::Destroy(doomed);
    Frames(1);  // the object lives to the end of this frame
    // Read after the object's last frame, in which the tween may still write; from here on the
    // number must not change.
    const float before = value;
    Frames(1);
    EXPECT_FLOAT_EQ(value, before) << "the setter ran on a dead target";
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    move->Kill(true);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillByIdTargetAndTagTouchOnlyTheirOwn)
{
    Transform& transform = object->GetTransform();
    auto byText = FloatTween(1.0f, 1.0f);
    // Identifiers can be text or whole numbers, and both kinds are used below.
    byText->SetId("7-TWEEN_LOOK_AT");
    auto byInt = FloatTween(1.0f, 1.0f);
    byInt->SetId(4);
    auto tagged = FloatTween(1.0f, 1.0f);
    tagged->SetTag("fade");
    auto moved = Tweens::Move(transform, {1, 1, 1}, 1.0f);
    auto scaled = Tweens::Scale(transform, 2.0f, 1.0f);
    auto bystander = FloatTween(1.0f, 1.0f);

    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    EXPECT_EQ(Tweens::KillById("7-TWEEN_LOOK_AT"), 1);
    EXPECT_FALSE(byText->IsActive());
    // The second argument completes the tween before it goes, which is why it counts as complete
    // and not merely as ended.
    EXPECT_EQ(Tweens::KillById(4, true), 1);
    EXPECT_TRUE(byInt->IsComplete());
    EXPECT_EQ(Tweens::KillByTag("fade"), 1);
    // The move and the scale are found by their transform although no target was set on them here.
    EXPECT_EQ(Tweens::KillByTarget(&transform), 2);
    EXPECT_FALSE(moved->IsActive());
    EXPECT_FALSE(scaled->IsActive());
    EXPECT_TRUE(bystander->IsActive());
    // Of the six tweens, five are gone by now, so the bystander is the one left to count.
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST_F(TweenTest, BadValuesAndSpeedsTakeTheEndValueAtOnceWithAWarning)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A start of NaN leaves nothing to interpolate from, so the tween writes its end value in the
    // first frame and still runs through start, complete and kill.
    value = nan;
    auto fromNan = FloatTween(4.0f, 1.0f);
    Record(*fromNan);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));

    // Three more unusable inputs share one frame: a speed of zero, a negative speed and a NaN end.
    // The first writes the 4 that the NaN tween must then leave untouched.
    value = 1.0f;
    auto stopped = FloatTween(4.0f, 0.0f);
    stopped->SetSpeedBased();
    auto negative = Tweens::Move(object->GetTransform(), {3, 0, 0}, -2.0f);
    negative->SetSpeedBased();
    auto infinite = FloatTween(nan, 1.0f);
    Frames(1);
    EXPECT_FALSE(stopped->IsActive());
    EXPECT_FALSE(negative->IsActive());
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(3, 0, 0));
    EXPECT_FALSE(infinite->IsActive());
    EXPECT_FLOAT_EQ(value, 4.0f) << "a NaN end value must not be written";
    // One warning comes from the NaN start above and one from each of the three tweens here.
    EXPECT_EQ(log.Count(LogType::Warning, {"end value at once"}), 4);
}

// Runs a given action once, from inside the component update, so that a test can create tweens in
// the middle of a frame.
class SpawnsInUpdate : public Component {
public:
    std::function<void()> action;

protected:
    void Update() override
    {
        if (action) {
            action();
            // Cleared after the call, so the action does not run again in the next frame. An
            // action that assigned a new one here would lose it.
            action = nullptr;
        }
    }
};

TEST_F(TweenTest, ZeroDurationCompletesInItsFirstFrameAndCallbackTweensWaitAFrame)
{
    auto* spawner = object->AddComponent<SpawnsInUpdate>();
    std::shared_ptr<Tween> instant;
    std::shared_ptr<Tween> chained;
    spawner->action = [&] {
        // Component updates come before the tween update within a frame, so a tween without
        // duration made here starts and completes in frame 1.
        instant = FloatTween(2.0f, 0.0f);
        instant->OnComplete([&] {
            chained = FloatTween(3.0f, 0.0f);
            events.push_back("instant@" + std::to_string(Time::FrameCount()));
        });
    };
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"instant@1"}));
    EXPECT_FLOAT_EQ(value, 2.0f);
    ASSERT_TRUE(chained);
    EXPECT_TRUE(chained->IsActive()) << "made inside the update: runs from the next frame";
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZeroAndPauseHolds)
{
    Time::SetTimeScale(0.0f);
    auto scaled = FloatTween(1.0f, 0.3f);
    // A number of its own, so that the two tweens do not overwrite each other's progress.
    float window = 0.0f;
    auto unscaled = Tweens::To<float>([&] { return window; }, [&](const float& v) { window = v; }, 1.0f, 0.3f);
    unscaled->SetUpdate(true);
    // Nine frames complete the unscaled tween, while the scaled one has received no time at all
    // and stays at its start.
    Frames(9);
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_FLOAT_EQ(window, 1.0f);
    Time::SetTimeScale(1.0f);
    scaled->Pause();
    Frames(3);
    EXPECT_FALSE(scaled->IsPlaying());
    // The frozen frames gave the tween no progress, so it is given its full nine frames after the
    // pause.
    scaled->Play();
    Frames(9);
    EXPECT_FALSE(scaled->IsActive());
}

TEST_F(TweenTest, RotationsShortestFullDifferenceAndBlendedOffsets)
{
    Transform& t = object->GetTransform();
    auto full = Tweens::Rotate(t, {0, 720, 0}, 0.3f, RotateMode::FullDifference);
    full->SetEase(Ease::Linear);
    Frames(3);  // a third of 720: 240 degrees, past the half turn the shortest way would never take
    EXPECT_NEAR(t.EulerAngles().y, 240.0f, 0.05f);
    Frames(6);
    // Two full turns end where they began. The dot product of two unit quaternions is 1 when they
    // are equal.
    EXPECT_NEAR(glm::dot(t.Rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-4f);

    auto shortest = Tweens::Rotate(t, {0, 270, 0}, 0.3f);  // shortest: -90 about y
    shortest->SetEase(Ease::Linear);
    Frames(3);
    // A third of the -90 degrees is -30, which reads as 330 in the range from 0 to 360.
    EXPECT_NEAR(t.EulerAngles().y, 330.0f, 0.05f);
    Frames(6);

    t.SetRotation(glm::quat(1, 0, 0, 0));
    // The two turns overlap: one ends after 9 frames, the other after 18. They must add up to 30 +
    // 60 = 90, so neither may write an absolute rotation over the other's share.
    auto a = Tweens::RotateBy(t, {0, 30, 0}, 0.3f);
    auto b = Tweens::RotateBy(t, {0, 60, 0}, 0.6f);
    a->SetEase(Ease::Linear);
    b->SetEase(Ease::Linear);
    Frames(18);
    EXPECT_NEAR(t.EulerAngles().y, 90.0f, 0.05f);

    auto shake = Tweens::ShakeRotation(t, 0.3f, {10, 10, 10});
    Frames(4);
    // A quaternion and its negative are the same rotation, hence the absolute value. A result
    // above zero means the object is turned away from its 90 degree pose in mid-shake.
    EXPECT_GT(1.0f - std::fabs(glm::dot(t.Rotation(), Transform::EulerToQuat({0, 90, 0}))), 1e-6f);
    Frames(5);
    EXPECT_NEAR(t.EulerAngles().y, 90.0f, 0.05f) << "a shake returns to where it began";
}

TEST_F(TweenTest, PathReportsEveryWaypointInOrderEvenInOneLongFrame)
{
    Transform& t = object->GetTransform();
    std::vector<int> reached;
    auto path = Tweens::Path(t, {{1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, 0.3f, true);
    path->SetEase(Ease::Linear).OnWaypoint([&](int index) { reached.push_back(index); });
    Frames(4);  // 4/9 of 3 units: past the first point only
    EXPECT_EQ(reached, (std::vector<int>{0}));
    // Of the 4/9 * 3 = 1.33 units covered, the first segment takes 1, which leaves 0.33 along z.
    EXPECT_NEAR(t.Position().z, 1.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().y, 0.0f, 0.05f) << "faces along +z on the second segment";
    // Jumps over the two remaining points in one step; both must still be reported, in path order.
    path->Complete();
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t.Position(), glm::vec3(2, 0, 1));
}

TEST_F(TweenTest, CounterRoundsAndEmptyIsHarmless)
{
    std::vector<int> shown;
    auto counter = Tweens::Counter(0, 3, 0.3f, [&](int v) { shown.push_back(v); });
    counter->SetEase(Ease::Linear);
    Frames(9);
    // The callback runs in each of the nine frames, also when the rounded number is the same: the
    // first frame gives 0.33, shown as 0.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown[4], 2);  // 5/9 of 3 = 1.67
    EXPECT_EQ(shown.back(), 3);

    // Gives a real but inactive tween, so a caller can kill or complete it without testing for
    // null.
    auto empty = Tweens::Empty();
    EXPECT_FALSE(empty->IsActive());
    empty->Kill();
    empty->Complete();
}

// The tween is taken by value, so the suspended routine keeps it alive. The event list is taken by
// reference and must outlive the routine.
Routine WaitThen(std::shared_ptr<Tween> tween, std::vector<std::string>& events)
{
    co_yield WaitForTween(std::move(tween));
    events.push_back("resumed@" + std::to_string(Time::FrameCount()));
}

// Has no behaviour of its own; routines are started on a component, and this provides one.
class Waiter : public Component {};

TEST_F(TweenTest, ARoutineWaitsForCompletionOrKill)
{
    auto* waiter = object->AddComponent<Waiter>();
    auto done = FloatTween(1.0f, 0.1f);
    auto killed = FloatTween(1.0f, 5.0f);
    waiter->StartRoutine(WaitThen(done, events));
    waiter->StartRoutine(WaitThen(killed, events));
    Frames(3);  // tweens run before routines: resumed in the frame the tween ends
    EXPECT_EQ(events, (std::vector<std::string>{"resumed@3"}));
    // The kill happens between two frames, and the waiting routine resumes in the next one, frame
    // 4, as it would after a completion.
    killed->Kill();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"resumed@3", "resumed@4"}));
}

TEST_F(TweenTest, CapacityGrowsWithAWarning)
{
    // Room for two tweens, so the third forces the engine to grow, to 4, with a single warning.
    app.Tweens().SetCapacity(2, 1);
    std::vector<std::shared_ptr<Tween>> many;
    for (int i = 0; i < 3; ++i) {
        many.push_back(FloatTween(1.0f, 1.0f));
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"capacity grows to 4"}), 1);
    EXPECT_EQ(app.Tweens().TweenCapacity(), 4u);
    Frames(1);
    // Growing must not lose or stop the tweens made before it.
    for (const auto& tween : many) {
        EXPECT_TRUE(tween->IsActive());
    }
}

} // namespace

namespace {

TEST_F(TweenTest, GenericTweensCoverEveryValueKind)
{
    Color color{0, 0, 0, 0};
    glm::vec2 size(0.0f);
    glm::quat turn(1, 0, 0, 0);
    auto c = Tweens::To<Color>([&] { return color; }, [&](const Color& v) { color = v; }, Color{1, 0.5f, 0, 1}, 0.3f);
    auto s = Tweens::To<glm::vec2>([&] { return size; }, [&](const glm::vec2& v) { size = v; }, glm::vec2(4, 2), 0.3f);
    // 350 degrees about y is the same as -10: the shortest way goes back 10 degrees.
    auto q = Tweens::To<glm::quat>([&] { return turn; }, [&](const glm::quat& v) { turn = v; },
                                   Transform::EulerToQuat({0, 350, 0}), 0.3f);
    // The three tweens have different value types, so they are cast to their common base to be set
    // up in one loop.
    for (Tween* t : {static_cast<Tween*>(c.get()), static_cast<Tween*>(s.get()), static_cast<Tween*>(q.get())}) {
        t->SetEase(Ease::Linear);
    }
    Frames(3);
    EXPECT_NEAR(color.g, 0.5f / 3.0f, 1e-4f);
    EXPECT_NEAR(color.a, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(size.x, 4.0f / 3.0f, 1e-4f);
    // A third of the way back is -3.33 degrees, read as 356.67; the long way round would give
    // about 117.
    EXPECT_NEAR(Transform::QuatToEuler(turn).y, 360.0f - 10.0f / 3.0f, 0.01f);
    Frames(6);
    EXPECT_EQ(color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(size, glm::vec2(4, 2));
}

} // namespace
