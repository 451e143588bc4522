#pragma once

#include "tools/AnimViewerEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Effects {
class VFXContainer;
}

namespace Cindral::Tools {

// A ranged attack: the begin animation, its effect fired from a point of the model toward
// `fxDestination` once the model raises a named event (or after about 1 s), a wait for the
// effect's end or completion, then the end animation for `duration`. Fields: "nameBegin",
// "duration", "pauseAnimator", "pauseAnimatorBefore", "nameEnd", "fxDestination", "FXprefab"
// (a template path), "point_name", "waitForEvent", "eventToWait" ("DESTROY" or "COMPLETED").
// The effect is left in the scene.
class AnimViewerEventRangeAttack : public AnimViewerEvent {
public:
    enum class EVENT_TYPE : std::int32_t { DESTROY = 0, COMPLETED = 1 };

    AnimViewerEventRangeAttack() = default;
    AnimViewerEventRangeAttack(std::string showName, std::string nameBegin, float duration, std::string nameEnd);

    std::string nameBegin;
    float duration = 0.0f;
    float pauseAnimator = 0.0f;
    float pauseAnimatorBefore = 0.0f;
    std::string nameEnd;
    glm::vec3 fxDestination{0.0f};
    std::string FXprefab;
    std::string point_name;
    bool waitForEvent = true;
    EVENT_TYPE eventToWait = EVENT_TYPE::DESTROY;
    Brasswick::Engine::ObjectRef<Dungeon::Effects::VFXContainer> vfx;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Right after the effect starts; nothing here.
    virtual Brasswick::Engine::Routine OnStartVFX(Dungeon::Entities::Node* node);
};

} // namespace Cindral::Tools
