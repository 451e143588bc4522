#pragma once

#include "blackbox/StepItem.h"
#include "blackbox/StepWarnings.h"
#include "framework/Utils/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <type_traits>

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays one effect of class T. The effect is made from its template when the step is built,
// placed and hidden, so it exists from then on; at start it is placed again at the origin
// node's current position (when built with a node), then shown and played, now or after the
// delay through the time manager. Done at once: it never waits for the effect. An effect gone
// by the time it would play is not played.
template <class T>
class StepVFXPlay : public StepItem<Brasswick::Engine::ObjectRef<T>> {
    static_assert(std::is_base_of_v<Effects::VFX, T>);
    using Base = StepItem<Brasswick::Engine::ObjectRef<T>>;

public:
    StepVFXPlay(std::string_view templatePath, glm::vec3 origin, glm::vec3 direction)
        : StepVFXPlay(templatePath, origin)
    {
        this->direction = direction;
    }
    StepVFXPlay(std::string_view templatePath, glm::vec3 origin) : Base(Effects::VFXManager::Get<T>(templatePath)), origin(origin)
    {
        Hide();
    }
    StepVFXPlay(std::string_view templatePath, Brasswick::Engine::Transform* originTransform)
        : Base(Effects::VFXManager::Get<T>(templatePath)), originTransform(originTransform)
    {
        Hide();
    }

    StepVFXPlay& SetParent(Brasswick::Engine::Transform* parent)
    {
        if (T* effect = this->item.Get()) effect->GetGameObject()->GetTransform().SetParent(parent, true);
        return *this;
    }
    StepVFXPlay& SetScale(glm::vec3 scale)
    {
        if (T* effect = this->item.Get()) effect->GetGameObject()->GetTransform().SetLocalScale(scale);
        return *this;
    }
    StepVFXPlay& SetDelay(float value)
    {
        delay = value;
        return *this;
    }
    glm::vec3 GetOrigin() const { return origin; }
    glm::vec3 GetDirection() const { return direction; }
    float GetDelay() const { return delay; }
    // The effect, or null once it is gone.
    T* GetVfx() const { return this->item.Get(); }

protected:
    void Start() override
    {
        T* effect = this->item.Get();
        if (!effect) {
            StepWarnings::Missing(*this, "effect");
            return;
        }
        // An origin node gone since the build leaves the effect where it was placed then.
        if (Brasswick::Engine::Transform* node = originTransform.Get()) {
            origin = node->Position();
            effect->SetPosition(origin, direction, true);
        }
        if (delay > 0.0f) {
            if (!Brasswick::Utils::TimeManager::instance) {
                StepWarnings::Missing(*this, "time manager");
                return;
            }
            Brasswick::Utils::TimeManager::Delay(delay, [handle = this->item, at = origin, towards = direction] {
                PlayNow(handle, at, towards);
            });
            return;
        }
        PlayNow(this->item, origin, direction);
    }
    void End() override {}

private:
    void Hide()
    {
        if (T* effect = this->item.Get()) {
            effect->SetPosition(origin, glm::vec3(0.0f), true);
            effect->GetGameObject()->SetActive(false);
        }
    }
    static void PlayNow(const Brasswick::Engine::ObjectRef<T>& handle, glm::vec3 at, glm::vec3 towards)
    {
        T* effect = handle.Get();
        if (!effect) return;
        effect->GetGameObject()->SetActive(true);
        Effects::VFXManager::Play(*effect, at, towards);
    }

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> originTransform;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    float delay = 0.0f;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
