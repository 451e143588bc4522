/*
 * Steps the live directors and animators and hands out shared controllers by name. Both lists hold
 * raw pointers that are added and removed from outside; a removal during Update only blanks the
 * slot, and Compact closes the gaps once the step ends. The controller cache is filled on demand.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"
#include "platform/timeline/PlayableDirector.h"

#include <algorithm>

namespace Brasswick::Engine {

AnimationSystem::AnimationSystem(std::filesystem::path contentRoot) : contentRoot(std::move(contentRoot)) {}

AnimationSystem::~AnimationSystem() = default;

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view name)
{
    const auto cached = controllers.find(name);
    if (cached != controllers.end()) {
        return cached->second;
    }
    std::shared_ptr<const AnimatorController> controller;
    try {
        const auto file = ContentFile::Resolve(contentRoot / "animations", name, true);
        controller = AnimatorController::Parse(ContentFile::Read(file), std::string(name), hooks);
    } catch (const ContentError& error) {
        Log::Error(std::string(error.what()) + "; the animator gets an empty controller");
        controller = std::make_shared<AnimatorController>();
    }
    // Past 4096 names a controller is still returned but not kept, so each later request for it
    // reads the file again.
    if (controllers.size() < 4096) {
        controllers.emplace(std::string(name), controller);
    }
    return controller;
}

void AnimationSystem::Add(Animator* animator)
{
    animators.push_back(animator);
}

// The slot becomes null instead of being erased at once, since erasing during Update would shift
// later entries under its index and skip one.
void AnimationSystem::Remove(Animator* animator)
{
    std::replace(animators.begin(), animators.end(), animator, static_cast<Animator*>(nullptr));
    if (!updating) {
        Compact(animators);
    }
}

void AnimationSystem::Add(PlayableDirector* director)
{
    directors.push_back(director);
}

void AnimationSystem::Remove(PlayableDirector* director)
{
    std::replace(directors.begin(), directors.end(), director, static_cast<PlayableDirector*>(nullptr));
    if (!updating) {
        Compact(directors);
    }
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void AnimationSystem::Update(float deltaTime)
{
    // A component that calls Update from within its own step gets no nested step.
    if (updating) {
        return;
    }
    updating = true;
    // By index with a fixed count: anything woken during the step waits for the next frame,
    // anything destroyed reads as null.
    for (std::size_t i = 0, count = directors.size(); i < count; ++i) {
        if (PlayableDirector* director = directors[i]) {
            if (director->IsActiveAndEnabled() && !director->IsDestroyPending()) {
                director->Step(deltaTime);
            }
        }
    }
    // This count is taken after the directors have run, so an animator added by a director's step
    // is still stepped in this frame.
    for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
        if (Animator* animator = animators[i]) {
            if (animator->IsActiveAndEnabled() && !animator->IsDestroyPending()) {
                animator->Step(deltaTime);
            }
        }
    }
    updating = false;
    Compact(directors);
    Compact(animators);
}

} // namespace Brasswick::Engine
