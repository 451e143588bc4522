#pragma once

#include "platform/core/RandomGenerator.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {

class Tween;

// The application's running tweens and sequences. Update runs once per frame (Application,
// after the component updates): every tween in creation order on the scaled frame time, or
// the unscaled one for SetUpdate(true). Tweens made during the update wait for the next
// frame. Capacity starts at 200 tweens and 200 sequences and grows, with a warning, when
// a frame needs more.
//
// In safe mode (the default) a tween whose target was destroyed is dropped quietly; outside
// it each such drop is reported as a warning, to find tweens left running on dead objects.
//
// The engine has its own random stream for shakes, so presentation never draws from the
// game's seeded generator.
class TweenEngine {
public:
    static constexpr std::size_t kDefaultCapacity = 200;

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The start-up switch of safe mode; nothing else changes.
    void Init(bool safeMode);
    bool SafeMode() const { return safeMode; }

    void SetCapacity(std::size_t tweens, std::size_t sequences);
    std::size_t TweenCapacity() const { return tweenCapacity; }
    std::size_t SequenceCapacity() const { return sequenceCapacity; }

    // Takes a fresh tween into the running set.
    void Add(const std::shared_ptr<Tween>& tween);
    void Update(float deltaTime, float unscaledDeltaTime);

    // The kill calls return how many tweens they killed; with `complete` each one completes
    // first. Tweens inside sequences are controlled through their sequence only.
    int KillAll(bool complete = false);
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillByTag(std::string_view tag, bool complete = false);
    // Indexed by target: cheap however many tweens run.
    int KillByTarget(const void* target, bool complete = false);

    // Tweens and sequences still active.
    std::size_t ActiveCount() const;
    // The active tweens on `target` that run on their own (not inside a sequence), oldest first.
    std::vector<std::shared_ptr<const Tween>> ActiveOn(const void* target) const;
    RandomGenerator& Random() { return random; }

private:
    friend class Tween;
    void Index(Tween& tween);
    void Unindex(Tween& tween);
    int KillMatching(const std::function<bool(const Tween&)>& match, bool complete);
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens;
    std::unordered_multimap<const void*, Tween*> byTarget;
    RandomGenerator random{0x7e3e1u};
    std::size_t tweenCapacity = kDefaultCapacity;
    std::size_t sequenceCapacity = kDefaultCapacity;
    std::size_t sequenceCount = 0;
    bool updating = false;
    bool safeMode = true;
};

} // namespace Brasswick::Engine
