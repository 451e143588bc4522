#pragma once

#include "platform/tweens/Tween.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

// Tweens placed on one time line. Append puts a tween after everything so far, Join at the
// start of the last appended one, Insert at a given time; intervals and callbacks likewise.
// A child's slot includes its delay and its (finite) loops. Children belong to the sequence:
// the engine no longer runs them, and killing the sequence kills them (OnKill, no OnComplete).
// The sequence plays on linear time (set an ease on its children); on its first play its
// children run their own callbacks; later loops replay their poses only. Children must be
// fresh (not started, not in another sequence) and the sequence not yet started: anything
// else is refused with a warning. Speed-based children are placed by seconds instead.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

    // Seconds of one play: the end of the last slot.
    float Length() const { return length; }

protected:
    bool Begin() override;
    void Evaluate(float eased, float linear, int loop) override;
    void Ended(bool silent) override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };
    bool Accepts(const std::shared_ptr<Tween>& tween);
    void Place(double at, const std::shared_ptr<Tween>& tween);
    void PlaceAll(double time);

    std::vector<Entry> entries;
    double lastStart = 0.0;
    float length = 0.0f;
};

} // namespace Brasswick::Engine
