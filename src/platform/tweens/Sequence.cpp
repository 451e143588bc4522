/*
 * Builds a list of timed entries before the start, then drives the children from the sequence's
 * own clock. Accepts guards each added tween and Place fixes its slot and stretches the length.
 * During the first pass PlaceAll advances children with their callbacks; in later loops Evaluate
 * only redraws their poses through Render.
 */
#include "platform/tweens/Sequence.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

// A delay of 0.5 and three loops of 2 seconds take 6.5 seconds.
double SlotLength(float delay, float duration, int loops)
{
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

} // namespace

Sequence::Sequence()
{
    SetEase(Ease::Linear);
}

bool Sequence::Accepts(const std::shared_ptr<Tween>& tween)
{
    if (!tween || tween.get() == this) {
        Log::Warning("Sequence: a null tween or the sequence itself cannot be added");
        return false;
    }
    if (IsStarted() || !IsActive()) {
        Log::Warning("Sequence: tweens are added before the sequence starts; ignored");
        return false;
    }
    if (tween->IsStarted() || !tween->IsActive() || tween->InSequence()) {
        Log::Warning("Sequence: only a fresh tween can join a sequence; ignored");
        return false;
    }
    return true;
}

// Expects a tween that Accepts has passed. The slot end must be known now, so speed-based timing,
// which is worked out only when a tween starts, and endless loops are turned off first.
void Sequence::Place(double at, const std::shared_ptr<Tween>& tween)
{
    if (tween->speedBased) {
        Log::Warning("Sequence: a speed-based tween is placed by its value in seconds");
        tween->speedBased = false;
    }
    if (tween->loops < 0) {
        Log::Warning("Sequence: an endless tween plays one loop in a sequence");
        tween->loops = 1;
    }
    tween->parent = this;
    entries.push_back({at, tween, {}, false});
    // Insert moves this too, so a Join after it starts alongside the inserted tween. Intervals and
    // callbacks leave it alone.
    lastStart = at;
    const double end = at + SlotLength(tween->delay, tween->durationValue, tween->loops);
    // A slot inside the line doesn't shorten it: with length 5, a tween from 1 to 3 leaves 5.
    length = std::max(length, static_cast<float>(end));
    SetDurationValue(length);
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween)
{
    if (Accepts(tween)) {
        Place(length, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween)
{
    if (Accepts(tween)) {
        Place(lastStart, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween)
{
    if (Accepts(tween)) {
        Place(std::isfinite(atSeconds) ? std::max(0.0f, atSeconds) : 0.0f, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (!IsStarted() && std::isfinite(seconds) && seconds > 0.0f) {
        length += seconds;
        SetDurationValue(length);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(length, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback)
{
    if (IsStarted()) {
        Log::Warning("Sequence: callbacks are added before the sequence starts; ignored");
        return *this;
    }
    const double at = std::isfinite(atSeconds) ? std::max(0.0f, atSeconds) : 0.0;
    entries.push_back({at, nullptr, std::move(callback), false});
    length = std::max(length, static_cast<float>(at));
    SetDurationValue(length);
    return *this;
}

bool Sequence::Begin()
{
    // A stable sort keeps entries with equal times in the order they were added, which is also the
    // order their callbacks run in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    return true;
}

void Sequence::Evaluate(float, float, int loop)
{
    // The sequence's own clock, from the elapsed time rather than the float fraction, so
    // slots meet on exact frames.
    const double span = Duration();
    const double loopStart = static_cast<double>(loop) * span;
    double time = std::clamp(Elapsed() - loopStart, 0.0, span);
    // Odd yoyo loops run backwards: with a span of 4, one second into loop 1 is time 3.
    if (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) {
        time = span - time;
    }
    // Also true when one long frame jumps past the end of the first pass, so no entry is skipped.
    // A sequence of length 0 gets here on its first evaluation.
    const bool firstPassOver = loop > 0 || Elapsed() >= span;
    if (firstPassOver) {
        // The first play ends: every child and callback reaches its end, with its callbacks.
        PlaceAll(std::numeric_limits<double>::infinity());
    } else {
        PlaceAll(time);
    }
    // A callback in PlaceAll may have ended the sequence, hence the second check.
    if (loop > 0 && IsActive()) {
        for (const Entry& entry : entries) {
            if (entry.tween && time >= entry.at) {
                entry.tween->Render(time - entry.at - entry.tween->delay);
            }
        }
    }
}

void Sequence::PlaceAll(double time)
{
    // A callback may not add entries (refused once started), so the list is stable.
    for (Entry& entry : entries) {
        if (time < entry.at || !IsActive()) {
            continue;
        }
        if (entry.tween) {
            // The child gets time measured from its slot start and takes off its own delay.
            entry.tween->PlaceAt(time - entry.at);
        } else if (!entry.fired) {
            // Set before the call, so a callback that completes the sequence, and so enters
            // PlaceAll again, isn't run twice.
            entry.fired = true;
            Fire(entry.callback, "sequence");
        }
    }
}

// Children that already finished are passed over. The others end the way the sequence did:
// silently, or with their OnKill.
void Sequence::Ended(bool silent)
{
    for (Entry& entry : entries) {
        if (entry.tween && entry.tween->IsActive()) {
            if (silent) {
                entry.tween->DieSilently();
            } else {
                entry.tween->Kill(false);
            }
        }
    }
}

} // namespace Brasswick::Engine
