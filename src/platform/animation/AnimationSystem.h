#pragma once

#include "platform/animation/StateBehaviourRegistry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class AnimatorController;
class Animator;
class PlayableDirector;

// The application's animation side: the state-hook registry, the loaded controllers (one
// shared, read-only copy per name; each animator keeps its own state), and the per-frame step
// of every live timeline director and animator. Update runs once per frame after the tweens:
// directors first (so their triggers and activations count this frame), then animators, each
// in the order they woke.
class AnimationSystem {
public:
    explicit AnimationSystem(std::filesystem::path contentRoot);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    StateBehaviourRegistry& Hooks() { return hooks; }

    // content/animations/<name>.json (sub-folders allowed). A missing or broken file logs an
    // error naming file and field, and gives the empty controller (cached too, so the error
    // shows once).
    std::shared_ptr<const AnimatorController> LoadController(std::string_view name);
    // Drops the cache (controllers in use stay with their animators).
    void ClearControllers() { controllers.clear(); }

    void Update(float deltaTime);

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(PlayableDirector* director);
    void Remove(PlayableDirector* director);

private:
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::filesystem::path contentRoot;
    StateBehaviourRegistry hooks;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::vector<Animator*> animators;
    std::vector<PlayableDirector*> directors;
    bool updating = false;
};

} // namespace Brasswick::Engine
