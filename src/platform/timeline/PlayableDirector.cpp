/*
 * Moves a timeline's clock forward and turns the times it passes into object activations, animator
 * triggers and signals. Awake registers the director with the AnimationSystem, whose calls to Step
 * drive it while the state is Playing. Each Step sets the new time, applies the activations, fires
 * what was crossed and, at the end, finishes. The timeline pointer is never null, because an empty
 * timeline of zero length takes the place of a missing one.
 */
#include "platform/timeline/PlayableDirector.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

std::shared_ptr<const TimelineAsset> EmptyTimeline()
{
    static const auto empty = std::make_shared<const TimelineAsset>();
    return empty;
}

} // namespace

PlayableDirector::PlayableDirector() : timeline(EmptyTimeline()) {}

// The system holds a raw pointer to this director, so it must be told before the object goes away.
PlayableDirector::~PlayableDirector()
{
    if (system) {
        system->Remove(this);
    }
}

void PlayableDirector::Awake()
{
    if (Application* app = Application::Current()) {
        system = &app->Animation();
        system->Add(this);
    }
    if (playOnAwake) {
        Play();
    }
}

void PlayableDirector::LoadFields(const FieldReader& fields)
{
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    // With no name given, the current timeline stays.
    const std::string name = fields.GetString("timeline", "");
    if (!name.empty()) {
        SetTimeline(name);
    }
}

bool PlayableDirector::SetTimeline(std::string_view name)
{
    Application* app = Application::Current();
    try {
        // Thrown inside the try so that a missing application ends in the same fallback as a bad
        // file.
        if (!app) {
            throw ContentError("timeline '" + std::string(name) + "': no application to load it from");
        }
        const auto file = ContentFile::Resolve(app->Scenes().ContentRoot() / "timelines", name, true);
        SetTimeline(TimelineAsset::Parse(ContentFile::Read(file), std::string(name)));
        return true;
    } catch (const ContentError& error) {
        Log::Error(std::string(error.what()) + "; the director plays it as zero length");
        SetTimeline(std::shared_ptr<const TimelineAsset>());
        return false;
    }
}

void PlayableDirector::SetTimeline(std::shared_ptr<const TimelineAsset> replacement)
{
    // Falling back to the shared empty timeline lets Duration and the loops over tracks
    // dereference without a check.
    timeline = replacement ? std::move(replacement) : EmptyTimeline();
    time = 0.0;
    state = State::Stopped;
    done = false;
}

double PlayableDirector::Duration() const
{
    return timeline->Duration();
}

void PlayableDirector::Play()
{
    if (state == State::Playing) {
        return;
    }
    // A paused director that is not done skips this and goes on from its time. One held at its end
    // is Paused and done, so it starts over.
    if (state == State::Stopped || done) {
        time = 0.0;
        done = false;
        // Makes the next Step include its starting time; otherwise a trigger or signal at 0 would
        // never fire.
        fresh = true;
    }
    state = State::Playing;
    // Sets the objects at once instead of waiting for the next Step.
    Apply(time);
}

void PlayableDirector::Pause()
{
    if (state == State::Playing) {
        state = State::Paused;
    }
}

void PlayableDirector::Resume()
{
    // A finished timeline stays at its end; only Play restarts it.
    if (state == State::Paused && !done) {
        state = State::Playing;
    }
}

void PlayableDirector::Stop()
{
    state = State::Stopped;
    time = 0.0;
    done = false;
}

void PlayableDirector::Evaluate()
{
    Apply(time);
}

void PlayableDirector::SetTime(double seconds)
{
    // Non-finite input becomes 0, since clamping NaN would leave it NaN. No triggers, signals or
    // activations run here.
    time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, Duration()) : 0.0;
}

void PlayableDirector::Apply(double at)
{
    GameObject* owner = GetGameObject();
    if (!owner) {
        return;
    }
    for (const auto& track : timeline->Activations()) {
        GameObject* target = owner->FindChild(track.object);
        if (!target) {
            continue;
        }
        // The end is exclusive: a track from 1 to 4 is active at 1 and inactive at 4.
        const bool wanted = at >= track.start && at < track.end;
        // Calls SetActive only on a change, so a running track does not switch its object on again
        // every frame.
        if (target->ActiveSelf() != wanted) {
            target->SetActive(wanted);
        }
    }
}

void PlayableDirector::FireCrossed(double from, double to, bool inclusiveFrom)
{
    // The range is open at from and closed at to, so consecutive steps share no event. Steps 0 to
    // 1 and 1 to 1.5 fire an event at 1 only in the first.
    const auto crossed = [&](double at) { return (at > from || (inclusiveFrom && at == from)) && at <= to; };
    GameObject* owner = GetGameObject();
    for (const auto& trigger : timeline->Triggers()) {
        if (!crossed(trigger.time) || !owner) {
            continue;
        }
        GameObject* target = owner->FindChild(trigger.animator);
        Animator* animator = target ? target->GetComponent<Animator>() : nullptr;
        if (animator) {
            animator->SetTrigger(trigger.trigger);
        } else {
            Log::Warning("PlayableDirector: no animator at '" + trigger.animator + "' for trigger '"
                         + trigger.trigger + "'");
        }
    }
    for (const auto& signal : timeline->Signals()) {
        if (!crossed(signal.time)) {
            continue;
        }
        signalListeners.Invoke("PlayableDirector: a signal", signal.name);
    }
}

void PlayableDirector::Step(float deltaTime)
{
    // The negated comparison also rejects a NaN frame time.
    if (state != State::Playing || !(deltaTime >= 0.0f)) {
        return;
    }
    const double from = time;
    const bool inclusive = fresh;
    fresh = false;
    const double to = std::min(from + deltaTime, Duration());
    // Stored before anything is fired, so listeners that ask for Time see the new value.
    time = to;
    Apply(to);
    FireCrossed(from, to, inclusive);
    // A listener may have paused or stopped the director during FireCrossed, in which case it does
    // not finish here.
    if (state == State::Playing && to >= Duration()) {
        Finish();
    }
}

void PlayableDirector::Finish()
{
    // The final state is set before the listeners run, so one that calls Play starts the timeline
    // again from 0.
    done = true;
    if (timeline->WrapMode() == TimelineAsset::Wrap::Hold) {
        state = State::Paused;
    } else {
        state = State::Stopped;
        time = 0.0;
    }
    doneListeners.Invoke("PlayableDirector: a done", *this);
}

} // namespace Brasswick::Engine
