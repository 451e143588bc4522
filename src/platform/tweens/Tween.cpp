/*
 * Runs a tween's life: delay, start, posing, completion and kill. Advance adds frame time and
 * PlaceAt sets an absolute time for a sequence's child; both start the tween when due and meet in
 * Seek, which poses it, reports the update and finishes it at the total duration. Callbacks can
 * kill or complete the tween midway, so the flags active, completed, completing and killFired are
 * set in an order that tolerates re-entry.
 */
#include "platform/tweens/Tween.h"

#include "platform/core/Log.h"
#include "platform/tweens/TweenEngine.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Brasswick::Engine {

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease value)
{
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // The full delay is kept for PlaceAt, while delayLeft is what Advance counts down.
    delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    delayLeft = delay;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // Any negative count becomes -1, meaning endless, and 0 becomes one loop.
    loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool value)
{
    relative = value;
    return *this;
}

Tween& Tween::SetSpeedBased(bool value)
{
    speedBased = value;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime)
{
    unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(int value)
{
    intId = value;
    return *this;
}

Tween& Tween::SetId(std::string value)
{
    textId = std::move(value);
    return *this;
}

Tween& Tween::SetTag(std::string value)
{
    tag = std::move(value);
    return *this;
}

// The engine entry is removed while the old key is still set, then added again under the new one.
Tween& Tween::SetTarget(const void* key)
{
    if (engine) {
        engine->Unindex(*this);
    }
    targetKey = key;
    lifetime.reset();
    if (engine) {
        engine->Index(*this);
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypoint(std::function<void(int)> callback)
{
    onWaypoint = std::move(callback);
    return *this;
}

// Exceptions stop here, so a throwing callback can't cut short the steps that follow it, such as
// Finish going on to OnKill.
void Tween::Fire(const Callback& callback, const char* what)
{
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(std::string("Tween ") + what + " callback threw: " + error.what());
    } catch (...) {
        Log::Exception(std::string("Tween ") + what + " callback threw");
    }
}

void Tween::Kill(bool complete)
{
    if (!active) {
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    // Cleared before any callback, so a Kill from inside OnKill returns at once.
    active = false;
    killFired = true;
    Ended(false);
    Fire(onKill, "OnKill");
}

// The tween is still active during OnComplete. If that callback calls Kill, OnKill runs there and
// killFired stops a second run here.
void Tween::Finish()
{
    if (!active) {
        return;
    }
    completed = true;
    Fire(onComplete, "OnComplete");
    active = false;
    if (!killFired) {
        killFired = true;
        Ended(false);
        Fire(onKill, "OnKill");
    }
}

void Tween::DieSilently()
{
    active = false;
    killFired = true;
    Ended(true);
}

void Tween::Complete()
{
    if (!active || completed || completing) {
        return;
    }
    // Stops a callback fired while completing from starting another completion.
    completing = true;
    CompleteNow();
    completing = false;
}

// Starts the tween first if needed, so OnStart still comes before the end pose, and any delay left
// is skipped.
void Tween::CompleteNow()
{
    if (!TargetAlive()) {
        DieSilently();
        return;
    }
    if (!started && !StartNow()) {
        return;
    }
    if (loops >= 0) {
        Seek(TotalDuration());
        Finish();  // no-op when Seek already finished it
        return;
    }
    // Endless: end where the current loop ends.
    int loop = 0;
    float linear = 0.0f;
    Pose(elapsed, loop, linear);
    // An odd yoyo loop is on its way back, so it ends at 0.
    const float end = loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f;
    Evaluate(Easing::Evaluate(ease, end), end, loop);
    Fire(onUpdate, "OnUpdate");
    Finish();
}

void Tween::Pause()
{
    // Among the methods here only Advance tests this flag; a paused tween can still be completed
    // or killed.
    paused = true;
}

void Tween::Play()
{
    paused = false;
}

double Tween::TotalDuration() const
{
    // Tested before the loop count, so an endless tween of zero length totals 0 and finishes at
    // once instead of dividing by zero in Pose.
    if (duration <= 0.0f) {
        return 0.0;
    }
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

// Returns true only if the tween can go on to be posed. False means it has already ended, either
// killed by OnStart or finished because of a bad value.
bool Tween::StartNow()
{
    started = true;
    // Begin comes before Distance, which may rely on what Begin measured, as a path's length does.
    bool valid = Begin();
    const char* problem = valid ? nullptr : "a value is not finite";
    if (speedBased) {
        const float distance = Distance();
        if (!(durationValue > 0.0f) || !std::isfinite(durationValue)) {
            valid = false;
            problem = "its speed is not above 0";
        } else if (!std::isfinite(distance)) {
            valid = false;
            problem = "its distance is not finite";
        } else {
            // For speed-based tweens durationValue is a speed: 12 units at 3 per second last 4
            // seconds.
            duration = distance / durationValue;
        }
    } else if (!std::isfinite(duration) || duration < 0.0f) {
        valid = false;
        problem = "its duration is not a finite number of seconds";
    }
    Fire(onStart, "OnStart");
    if (!active) {
        return false;
    }
    if (!valid) {
        Log::Warning(std::string("Tween: ") + problem + "; it takes its end value at once");
        duration = 0.0f;
        if (TargetAlive()) {
            ApplyEnd();
        }
        Fire(onUpdate, "OnUpdate");
        Finish();
        return false;
    }
    return true;
}

// With a duration of 2 and three loops, time 5 is loop 2 at 0.5. Under yoyo, time 2.5 is loop 1 at
// 0.25, flipped to 0.75.
void Tween::Pose(double time, int& loop, float& linear) const
{
    const double total = TotalDuration();
    if (duration <= 0.0f || time >= total) {
        // The exact end counts as the last loop at 1, not as the start of one more. Two yoyo loops
        // therefore finish back at 0.
        loop = loops < 0 ? 0 : loops - 1;
        linear = 1.0f;
    } else {
        loop = static_cast<int>(std::floor(time / duration));
        linear = static_cast<float>((time - static_cast<double>(loop) * duration) / duration);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        linear = 1.0f - linear;
    }
}

void Tween::Seek(double time)
{
    const double total = TotalDuration();
    const bool finished = time >= total;
    elapsed = finished ? total : time;
    int loop = 0;
    float linear = 0.0f;
    Pose(elapsed, loop, linear);
    Evaluate(Easing::Evaluate(ease, linear), linear, loop);
    Fire(onUpdate, "OnUpdate");
    if (finished) {
        // Does nothing if a callback above has already ended the tween.
        Finish();
    }
}

// Poses without callbacks and without touching elapsed. It doesn't ask for an active tween,
// because a sequence replays children that have already finished.
void Tween::Render(double time)
{
    if (!started || !TargetAlive()) {
        return;
    }
    int loop = 0;
    float linear = 0.0f;
    Pose(time, loop, linear);
    Evaluate(Easing::Evaluate(ease, linear), linear, loop);
}

void Tween::Advance(float dt)
{
    if (!active || paused) {
        return;
    }
    if (!TargetAlive()) {
        DieSilently();
        return;
    }
    if (!started) {
        if (delayLeft > 0.0f) {
            delayLeft -= dt;
            if (delayLeft > 0.0f) {
                return;
            }
            // Time beyond the delay goes into the first step: with 0.25 left and a frame of 0.5,
            // the tween starts 0.25 in.
            dt = -delayLeft;
            delayLeft = 0.0f;
        }
        if (!StartNow()) {
            return;
        }
    }
    Seek(elapsed + dt);
}

void Tween::PlaceAt(double localTime)
{
    if (!active) {
        return;
    }
    if (!TargetAlive()) {
        DieSilently();
        return;
    }
    // Compares with the whole delay, since the time given is absolute and not a frame step.
    if (localTime < delay) {
        return;
    }
    if (!started && !StartNow()) {
        return;
    }
    Seek(localTime - delay);
}

} // namespace Brasswick::Engine
