/*
 * Keeps the running tweens in one vector in creation order and advances them once per frame. Add
 * appends a tween and points it back at the engine, Update advances the active ones that have no
 * parent, and Compact takes out those that ended or joined a sequence. While the updating flag is
 * set, the kill calls leave removal to the end of Update, because its loop runs by index. The
 * target index holds raw pointers, so an entry has to go before its tween leaves the vector.
 */
#include "platform/tweens/TweenEngine.h"

#include "platform/core/Log.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tween.h"

#include <algorithm>
#include <string>

namespace Brasswick::Engine {

TweenEngine::TweenEngine()
{
    SetCapacity(kDefaultCapacity, kDefaultCapacity);
}

TweenEngine::~TweenEngine()
{
    // Callers may still hold shared pointers, so a tween can outlive the engine; clearing the back
    // pointer keeps it from reaching a destroyed one.
    for (const auto& tween : tweens) {
        tween->engine = nullptr;
    }
}

void TweenEngine::Init(bool safeMode_)
{
    safeMode = safeMode_;
}

void TweenEngine::SetCapacity(std::size_t tweenCount, std::size_t sequenceCount_)
{
    // The floor of 1 keeps the doubling in Add working, since 0 doubled stays 0.
    tweenCapacity = std::max<std::size_t>(tweenCount, 1);
    sequenceCapacity = std::max<std::size_t>(sequenceCount_, 1);
    tweens.reserve(tweenCapacity + sequenceCapacity);
}

void TweenEngine::Add(const std::shared_ptr<Tween>& tween)
{
    if (!tween || tween->engine) {
        return;
    }
    const bool isSequence = dynamic_cast<const Sequence*>(tween.get()) != nullptr;
    // The vector holds both kinds, so the plain tweens are its size less the sequences. With 200
    // plain tweens and 3 sequences, the next plain one gives 203 - 3 + 1 = 201, which is over the
    // default 200, and the capacity becomes 400.
    const std::size_t count = isSequence ? ++sequenceCount : tweens.size() - sequenceCount + 1;
    std::size_t& capacity = isSequence ? sequenceCapacity : tweenCapacity;
    if (count > capacity) {
        const std::size_t grown = capacity * 2;
        Log::Warning(std::string("TweenEngine: more than ") + std::to_string(capacity)
                     + (isSequence ? " sequences" : " tweens") + " at once; capacity grows to "
                     + std::to_string(grown));
        capacity = grown;
        tweens.reserve(tweenCapacity + sequenceCapacity);
    }
    tween->engine = this;
    tweens.push_back(tween);
    Index(*tween);
}

void TweenEngine::Index(Tween& tween)
{
    if (tween.targetKey) {
        byTarget.emplace(tween.targetKey, &tween);
    }
}

void TweenEngine::Unindex(Tween& tween)
{
    if (!tween.targetKey) {
        return;
    }
    // Several tweens can share a target, so the entry is picked by its tween pointer. The loop
    // must end right after the erase, which invalidates the iterator.
    auto [first, last] = byTarget.equal_range(tween.targetKey);
    for (auto it = first; it != last; ++it) {
        if (it->second == &tween) {
            byTarget.erase(it);
            return;
        }
    }
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime)
{
    if (updating) {
        Log::Error("TweenEngine::Update called from a tween callback; ignored");
        return;
    }
    updating = true;
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index: callbacks may add tweens (the vector grows), nothing is removed before
        // Compact, so the object stays alive.
        Tween* tween = tweens[i].get();
        if (tween->IsActive() && !tween->parent) {
            tween->Advance(tween->UsesUnscaledTime() ? unscaledDeltaTime : deltaTime);
        }
    }
    updating = false;
    Compact();
}

void TweenEngine::Compact()
{
    // The tweens that stay keep their relative order, which Update and ActiveOn rely on for oldest
    // first.
    auto keep = std::remove_if(tweens.begin(), tweens.end(), [this](const std::shared_ptr<Tween>& tween) {
        if (tween->IsActive() && !tween->parent) {
            return false;
        }
        // A tween that completed normally is not reported, even if its target died before this
        // pass.
        if (!safeMode && !tween->completed && !tween->TargetAlive()) {
            Log::Warning("TweenEngine: a tween's target was destroyed; the tween is dropped");
        }
        Unindex(*tween);
        tween->engine = nullptr;
        if (dynamic_cast<const Sequence*>(tween.get())) {
            --sequenceCount;
        }
        return true;
    });
    tweens.erase(keep, tweens.end());
}

int TweenEngine::KillMatching(const std::function<bool(const Tween&)>& match, bool complete)
{
    // Matches are collected before the first Kill, because kill callbacks may add tweens or start
    // another kill, and either can change the vector being walked. The shared pointers also keep
    // each match alive until its turn. The result counts the matches, including one that an
    // earlier callback has already ended.
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : tweens) {
        if (tween->IsActive() && !tween->parent && match(*tween)) {
            found.push_back(tween);
        }
    }
    for (const auto& tween : found) {
        tween->Kill(complete);
    }
    if (!updating) {
        Compact();
    }
    return static_cast<int>(found.size());
}

int TweenEngine::KillAll(bool complete)
{
    return KillMatching([](const Tween&) { return true; }, complete);
}

int TweenEngine::KillById(int id, bool complete)
{
    return KillMatching([id](const Tween& t) { return t.IntId() && *t.IntId() == id; }, complete);
}

int TweenEngine::KillById(std::string_view id, bool complete)
{
    return KillMatching([id](const Tween& t) { return !t.TextId().empty() && t.TextId() == id; }, complete);
}

int TweenEngine::KillByTag(std::string_view tag, bool complete)
{
    return KillMatching([tag](const Tween& t) { return !t.Tag().empty() && t.Tag() == tag; }, complete);
}

int TweenEngine::KillByTarget(const void* target, bool complete)
{
    // Null stands for "no target" and is not indexed.
    if (!target) {
        return 0;
    }
    std::vector<std::shared_ptr<Tween>> found;
    auto [first, last] = byTarget.equal_range(target);
    for (auto it = first; it != last; ++it) {
        if (it->second->IsActive() && !it->second->parent) {
            found.push_back(it->second->shared_from_this());
        }
    }
    for (const auto& tween : found) {
        tween->Kill(complete);
    }
    if (!updating) {
        Compact();
    }
    return static_cast<int>(found.size());
}

std::size_t TweenEngine::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) {
        return t->IsActive() && !t->parent;
    }));
}

std::vector<std::shared_ptr<const Tween>> TweenEngine::ActiveOn(const void* target) const
{
    std::vector<std::shared_ptr<const Tween>> found;
    if (!target) return found;
    // Walks the vector instead of the target index, whose order among equal keys is not creation
    // order.
    for (const auto& tween : tweens) {
        if (tween && tween->TargetKey() == target && tween->IsActive() && !tween->InSequence()) found.push_back(tween);
    }
    return found;
}

} // namespace Brasswick::Engine
