#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

// A cinematic timeline, read from content/timelines/<name>.json:
// {
//   "duration": 6.0,
//   "wrap": "hold",                 // or "none" (the default)
//   "activations": [{"object": "Props/Door", "start": 1.0, "end": 4.0}],
//   "triggers": [{"time": 2.0, "animator": "Unit", "trigger": "Attack"}],
//   "signals": [{"time": 5.0, "name": "ShakeCamera"}]
// }
// Object and animator paths are slash paths below the director's game object (not the
// director's object itself). Times are seconds, 0 to duration, duration at most one hour.
// Any mistake is a ContentError naming the file and the field.
class TimelineAsset {
public:
    enum class Wrap { None, Hold };
    struct Activation {
        std::string object;
        double start = 0.0;
        double end = 0.0;
    };
    struct Trigger {
        double time = 0.0;
        std::string animator;
        std::string trigger;
    };
    struct Signal {
        double time = 0.0;
        std::string name;
    };

    // The fallback: zero length, no tracks.
    TimelineAsset() = default;
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, const std::string& file);

    const std::string& Name() const { return name; }
    double Duration() const { return duration; }
    Wrap WrapMode() const { return wrap; }
    const std::vector<Activation>& Activations() const { return activations; }
    const std::vector<Trigger>& Triggers() const { return triggers; }
    const std::vector<Signal>& Signals() const { return signals; }

private:
    std::string name;
    double duration = 0.0;
    Wrap wrap = Wrap::None;
    std::vector<Activation> activations;
    std::vector<Trigger> triggers;
    std::vector<Signal> signals;
};

} // namespace Brasswick::Engine
