/*
 * Moves a clock through one clip: Play and Stop reset it, and Update adds frame time while the
 * playing flag is set, then wraps or ends it.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"

#include <cmath>

namespace Brasswick::Engine {

void ClipPlayer::LoadFields(const FieldReader& fields)
{
    const float value = fields.GetFloat("duration", duration);
    // NaN fails both range comparisons, so it needs the isfinite test.
    if (!std::isfinite(value) || value < 0.0f || value > 3600.0f) {
        fields.Fail("duration", "must be between 0 and 3600 seconds");
    }
    duration = value;
    loop = fields.GetBool("loop", loop);
    playAutomatically = fields.GetBool("playAutomatically", playAutomatically);
}

void ClipPlayer::Start()
{
    if (playAutomatically) {
        Play();
    }
}

void ClipPlayer::Play()
{
    time = 0.0f;
    playing = true;
}

void ClipPlayer::Stop()
{
    playing = false;
    time = 0.0f;
}

void ClipPlayer::Update()
{
    if (!playing) {
        return;
    }
    time += Time::DeltaTime();
    if (time >= duration) {
        // With duration 1, reaching 1.2 wraps to 0.2. A zero duration takes the else branch, as
        // fmod by zero gives NaN.
        if (loop && duration > 0.0f) {
            time = std::fmod(time, duration);
        } else {
            time = duration;
            playing = false;
        }
    }
}

} // namespace Brasswick::Engine
