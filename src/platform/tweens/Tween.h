#pragma once

#include "platform/scene/Lifetime.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/LoopType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class Sequence;
class TweenEngine;

// One running tween: timing, ease, loops, callbacks and control. Subclasses say what is
// tweened (ValueTween, PathTween, ShakeTween); Sequence places tweens on a time line.
// Made by the Tweens factory, which hands it to the application's TweenEngine; callers keep
// the shared pointer to control it, and a finished or killed tween stays a harmless object.
//
// Timing: after the delay the tween starts (OnStart; start values are read now), then moves
// on frame time. A normal end runs OnComplete then OnKill; Kill runs OnKill only; Kill(true)
// completes first. Each callback runs at most once per tween (OnUpdate and OnWaypoint every
// time). A tween whose target has been destroyed dies silently: no setter, no callback.
// A non-finite value or a speed of 0 or less makes the tween take its end value at once
// (with a warning) and end normally.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    // count -1: endless. 0 and 1 both mean a single play.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool value = true);
    // The duration given is a speed (units, or degrees for rotations, per second); the real
    // duration follows from the distance when the tween starts.
    Tween& SetSpeedBased(bool value = true);
    // On unscaled frame time (windows open while the game's time scale is 0).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(int value);
    Tween& SetId(std::string value);
    Tween& SetTag(std::string value);
    // Any object key for kill-by-target; with a scene object (anything with LifetimeToken())
    // the tween also dies silently when that object is destroyed.
    Tween& SetTarget(const void* key);
    template <class T>
        requires requires(const T& t) { t.LifetimeToken(); }
    Tween& SetTarget(const T* object)
    {
        SetTarget(static_cast<const void*>(object));
        lifetime = object ? object->LifetimeToken() : nullptr;
        return *this;
    }

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    // Paths only: called with the index of each path point as it is reached.
    Tween& OnWaypoint(std::function<void(int)> callback);

    void Kill(bool complete = false);
    // Jumps to the end: end value, OnComplete, OnKill. Endless loops end where their last
    // loop would.
    void Complete();
    void Pause();
    void Play();

    // Not yet ended, completed or killed.
    bool IsActive() const { return active; }
    bool IsPlaying() const { return active && !paused; }
    bool IsComplete() const { return completed; }
    bool IsStarted() const { return started; }
    // Seconds of one loop; the resolved time once a speed-based tween has started.
    float Duration() const { return duration; }
    // Seconds played since the start, over all loops, excluding the delay.
    double Elapsed() const { return elapsed; }
    // Seconds waited before the start, and the ease the play head follows.
    float Delay() const { return delay; }
    Ease GetEase() const { return ease; }

    const std::optional<int>& IntId() const { return intId; }
    const std::string& TextId() const { return textId; }
    const std::string& Tag() const { return tag; }
    const void* TargetKey() const { return targetKey; }
    bool UsesUnscaledTime() const { return unscaled; }
    bool InSequence() const { return parent != nullptr; }

    // Called by the engine once per frame (or by the owning sequence); dt in seconds.
    void Advance(float dt);

protected:
    // Reads start values (OnStart has not run yet). False when a value is not finite.
    virtual bool Begin() { return true; }
    // Applies the tween at eased position `eased` (0..1 mostly; back eases overshoot);
    // `linear` is the uneased position, `loop` the loop index.
    virtual void Evaluate(float eased, float linear, int loop) { (void)eased; (void)linear; (void)loop; }
    // The distance covered by one loop, for speed-based tweens (units or degrees).
    virtual float Distance() const { return 0.0f; }
    // Sets the end state at once, for a tween whose values cannot be played.
    virtual void ApplyEnd() { Evaluate(1.0f, 1.0f, 0); }
    // Called once when the tween stops being active; `silent` when its target died.
    virtual void Ended(bool silent) { (void)silent; }
    void Fire(const Callback& callback, const char* what);
    LoopType GetLoopType() const { return loopType; }
    void SetDurationValue(float value) { durationValue = value; duration = value; }
    bool IsRelative() const { return relative; }

    std::function<void(int)> onWaypoint;

private:
    friend class Sequence;
    friend class TweenEngine;

    bool TargetAlive() const { return !lifetime || lifetime->IsAlive(); }
    // Reads start values and resolves the duration; false when the tween ended at once.
    bool StartNow();
    double TotalDuration() const;
    // Moves the play head to `time` seconds (over all loops), applying and running callbacks.
    void Seek(double time);
    // Applies the pose at `time` without callbacks (a sequence replaying a loop).
    void Render(double time);
    // Ends the tween normally: OnComplete, then OnKill.
    void Finish();
    void DieSilently();
    void CompleteNow();
    // A sequence places its child at `localTime` seconds from the child's slot (delay included).
    void PlaceAt(double localTime);
    void Pose(double time, int& loop, float& linear) const;

    TweenEngine* engine = nullptr;
    Sequence* parent = nullptr;
    std::shared_ptr<const Lifetime> lifetime;
    const void* targetKey = nullptr;
    std::optional<int> intId;
    std::string textId;
    std::string tag;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;
    float durationValue = 0.0f;  // seconds, or a speed while speed-based
    float duration = 0.0f;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    double elapsed = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::Default;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool active = true;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool killFired = false;
    bool completing = false;
};

} // namespace Brasswick::Engine
