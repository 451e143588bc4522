/*
 * Runs a step frame by frame. The first Execute calls the started callback and then Start; that
 * call and each later one decide whether the step is done, and the completing call runs End before
 * the ended callback.
 */
#include "blackbox/Step.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

namespace {
int nextHashCode = 1;
}

Step::Step() : hashCode(nextHashCode++) {}

std::string Step::ToString() const
{
    return BlackboxText::TypeName(typeid(*this)) + " (" + std::to_string(hashCode) + ")\ncreator:" + creator;
}

void Step::CreateBy(std::string value)
{
    creator = std::move(value);
}

bool Step::Execute(float deltaTime)
{
    if (!started) {
        // Set first: a Start that throws is not run again.
        started = true;
        if (onStepStarted) {
            onStepStarted();
        }
        Start();
    }
    bool done = false;
    // An instant step starts and ends within one Execute: Update is skipped, and wait time and
    // custom duration are not looked at.
    if (instant) {
        done = true;
    } else {
        currentTime += deltaTime;
        // The custom duration wins over the wait time and skips Update on its last frame: with
        // duration 1 and wait 2, the step ends at 1.
        if (customDuration && currentTime >= *customDuration) {
            done = true;
        } else {
            const bool workDone = Update(deltaTime);
            // Finished work is held back until the wait has passed, with Update still called each
            // frame: a wait of 0.5 at 0.2 per frame ends on the third call (0.6).
            done = workDone && !(currentTime < waitTime);
        }
    }
    completed = done;
    if (completed) {
        End();
        if (onStepEnded) {
            onStepEnded();
        }
    }
    return completed;
}

bool Step::Update(float)
{
    return true;
}

Step& Step::SetInstant(bool value)
{
    instant = value;
    return *this;
}

Step& Step::SetWaitTime(float seconds)
{
    waitTime = seconds;
    return *this;
}

Step& Step::SetCustomDuration(float seconds)
{
    customDuration = seconds;
    return *this;
}

Step& Step::SetStepStarted(std::function<void()> callback)
{
    onStepStarted = std::move(callback);
    return *this;
}

Step& Step::SetStepEnded(std::function<void()> callback)
{
    onStepEnded = std::move(callback);
    return *this;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
