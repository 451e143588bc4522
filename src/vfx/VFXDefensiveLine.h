#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFXLine.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Effects {

// A defensive link from a protecting unit to the unit it protects. Content field "line": the
// object below the effect scaled along its +Z toward the target as the attack line's is
// (authored VFXAttackLine::kLength long, ending short of the target by the same margins). It
// fades in through its materials' "_fade" when played. Without SetDuration the authored
// duration and autoDestroy hold (the data-net view's previews, destroyed by the view); with it
// (or autoDestroy) the end fades the link out, stops its emission and raises OnEnded and
// destroys it `duration` seconds later.
class VFXDefensiveLine : public VFXLine {
public:
    // Sets the duration and autoDestroy.
    VFXDefensiveLine& SetDuration(float seconds);
    void SetTarget(glm::vec3 point) override;
    using VFXLine::Play;
    void Play() override;
    void End() override;

    Brasswick::Engine::GameObject* GetLine() const { return line.Get(); }
    // The first material's "_fade"; 0 without one.
    float GetFade() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string linePath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> line;
    bool finalEndScheduled = false;
};

} // namespace Cindral::Dungeon::Effects
