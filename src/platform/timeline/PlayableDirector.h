#pragma once

#include "platform/animation/ListenerList.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class AnimationSystem;
class TimelineAsset;

// Plays a TimelineAsset on the objects below its game object. Scene fields: "timeline" (a
// name under content/timelines/) and "playOnAwake" (false by default).
//
// While playing, each frame (AnimationSystem, after the tweens, before the animators) the
// time moves by the scaled frame time; every activation track sets its object active exactly
// while start <= time < end, so the object's OnEnable runs in the frame the time reaches the
// start; triggers and signals fire once when the time passes them, in time order. At the end,
// wrap "hold" keeps the last frame (state Paused, IsDone true), wrap "none" stops (time back
// to 0); either way the done listeners run once. Stop leaves the objects as they are.
// A missing or broken timeline logs an error naming file and field and plays as zero length.
class PlayableDirector : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    PlayableDirector();
    ~PlayableDirector() override;

    void LoadFields(const FieldReader& fields) override;

    bool SetTimeline(std::string_view name);
    void SetTimeline(std::shared_ptr<const TimelineAsset> timeline);
    const TimelineAsset& Timeline() const { return *timeline; }

    // From the start when stopped or done; from where it is when paused.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // Applies the activations at the current time now (no triggers, no signals).
    void Evaluate();

    double Time() const { return time; }
    void SetTime(double seconds);
    double Duration() const;
    State GetState() const { return state; }
    // Reached the end since the last Play.
    bool IsDone() const { return done; }

    using DoneListener = std::function<void(PlayableDirector&)>;
    using SignalListener = std::function<void(const std::string&)>;
    int AddDoneListener(DoneListener listener) { return doneListeners.Add(std::move(listener)); }
    void RemoveDoneListener(int id) { doneListeners.Remove(id); }
    int AddSignalListener(SignalListener listener) { return signalListeners.Add(std::move(listener)); }
    void RemoveSignalListener(int id) { signalListeners.Remove(id); }

    // One frame; the AnimationSystem calls it.
    void Step(float deltaTime);

protected:
    void Awake() override;

private:
    void Apply(double at);
    void FireCrossed(double from, double to, bool inclusiveFrom);
    void Finish();

    std::shared_ptr<const TimelineAsset> timeline;
    AnimationSystem* system = nullptr;
    ListenerList<PlayableDirector&> doneListeners;
    ListenerList<const std::string&> signalListeners;
    double time = 0.0;
    State state = State::Stopped;
    bool playOnAwake = false;
    bool done = false;
    bool fresh = false;
};

} // namespace Brasswick::Engine
