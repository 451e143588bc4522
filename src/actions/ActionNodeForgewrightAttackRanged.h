#pragma once

#include "actions/ActionNodeForgewrightAttack.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Brasswick::Engine {
class Transform;
}
namespace Brasswick::Libraries {
class VFXLibrary;
}

namespace Cindral::Dungeon::Actions {

// The commanders' ranged weapons, which differ only in their constants and the shape of their
// skill: each weapon class passes its values, and this plays the family's steps with them.
//  - A single shot fires the whole animation once per target, the effect flying to it.
//  - A beam fires once toward the end of the line (the custom destination), then each target
//    gets its hit effect, and the end trigger waits after the beam.
//  - A volley flashes the barrel toward the targets' mean, then each shot at a unit relays its
//    hit while a shot at a bare cell lands on the floor, telling nobody.
//  - A sweep only plays the weapon's animation; its skill plays the flame.
class ActionNodeForgewrightAttackRanged : public ActionNodeForgewrightAttack {
public:
    enum class Family { SINGLE_SHOT, BEAM, VOLLEY, SWEEP };
    // The event a single shot raises on the target when its effect completes.
    enum class Completion { HIT_END, END_EVENT, NONE };

    // One projectile step of a container class, from a model point (or a point when `from` is
    // null) to a destination, appended on the lane in effect.
    struct Shot {
        std::string projectileTemplate{};
        Entities::INode* source = nullptr;
        std::optional<EVENT> reach{};
        std::optional<EVENT> complete{};
        Brasswick::Engine::Transform* from = nullptr;
        glm::vec3 origin{0.0f};
        glm::vec3 destination{0.0f};
        bool onFloor = false;
    };
    // What depends on the container class: SingleShot over it and a plain projectile of it.
    struct Container {
        void (*singleShot)(ActionNodeForgewrightAttackRanged&, const TargetInfo&, std::optional<glm::vec3>) = nullptr;
        void (*launch)(ActionNodeForgewrightAttackRanged&, const Shot&) = nullptr;
    };
    using EffectField = std::string Brasswick::Libraries::VFXLibrary::*;

    struct Weapon {
        Family family = Family::SINGLE_SHOT;
        // The right-hand model point, ending in "_WEAPON_RIGHT".
        const char* pointRight = "";
        bool loadedLeft = false;
        bool loadedRight = false;
        // The shot, the beam or the barrel flash, and its container.
        EffectField effect = nullptr;
        Container container{};
        // The beam's hit or the volley's shot, and its container.
        EffectField secondEffect = nullptr;
        Container secondContainer{};
        // The sound before the effect (the barrel flash for a volley): the "_TIR" path of a
        // pair, or one sound when `soundPair` is false; none when empty.
        const char* sound = "";
        bool soundPair = true;
        // The wait after that sound, before the effect.
        float soundWait = 0.0f;
        // A single shot's wait after its effect, or a beam's wait before its end trigger.
        float wait = 0.0f;
        Completion completion = Completion::HIT_END;
        // A beam's hit flies from the attacker's centre instead of bursting at the target.
        bool hitFromCentre = false;
    };

    explicit ActionNodeForgewrightAttackRanged(const Weapon& weapon);

    bool IsLoadedLeft() const override { return weapon.loadedLeft; }
    bool IsLoadedRight() const override { return weapon.loadedRight; }

    void BeginAttack() override;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void Attack(glm::vec3 destination) override;
    void EndAttack() override;

    // The typed operations of container class T. Its bodies need the shots header and T's own,
    // so only a weapon's source, which includes both, names it.
    template <class T>
    static Container ContainerOf()
    {
        return {&SingleShotOf<T>, &LaunchOf<T>};
    }

protected:
    std::string GetPointRight() const override { return weapon.pointRight; }

private:
    template <class T>
    static void SingleShotOf(ActionNodeForgewrightAttackRanged& self, const TargetInfo& targetInfo,
                             std::optional<glm::vec3> destination)
    {
        self.template SingleShot<T>(targetInfo, destination, self.GetAttackTrigger(), self.GetAttackEvent(),
                                    self.PathOf(self.weapon.effect), EVENT::Attack_Hit, self.weapon.wait,
                                    self.CompletionEvent(), self.GetPoint(), self.GetAttackEndTrigger(),
                                    self.SoundsBeforeEffect());
    }
    template <class T>
    static void LaunchOf(ActionNodeForgewrightAttackRanged& self, const Shot& shot)
    {
        auto step = self.template MakeProjectile<T>(shot.projectileTemplate, shot.source, shot.reach, shot.complete);
        if (shot.from) {
            step->SetPosition(shot.from, shot.destination);
        } else {
            step->SetPosition(shot.origin, shot.destination);
        }
        if constexpr (requires { step->GetVfx()->SetOnFloor(true); }) {
            if (shot.onFloor && step->GetVfx()) step->GetVfx()->SetOnFloor(true);
        }
        self.AppendStep(step);
    }

    // The template path of a library field; empty (a container of no length) without library.
    std::string PathOf(EffectField field) const;
    std::optional<EVENT> CompletionEvent() const;
    // The weapon's sound and its wait, as a shot's callback; none when it has no sound.
    BeforeVfx SoundsBeforeEffect();
    void AppendSoundsBeforeEffect();
    // The volley's shot from the model point to the destination.
    Shot VolleyShot(glm::vec3 destination) const;

    Weapon weapon;
};

} // namespace Cindral::Dungeon::Actions
