#pragma once

#include "blackbox/StepItem.h"
#include "blackbox/StepWarnings.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/Delegates/Delegate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXManager.h"
#include "vfx/VFXProjectileContainer.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays a projectile container of class T from an origin to a destination and holds its
// sub-lane until the container has completed. On arrival it raises the reach event (when
// named) on the shooting unit's node, which lets a step waiting for it play the hit. Its end
// runs twice, once when the container completes and once when the step itself completes at
// the timeline's next update, so the completion event is raised twice; with SetStopAtEnd the
// second Stop finds the container gone and does nothing.
template <class T>
class StepVFXProjectileContainerPlay : public StepItem<Brasswick::Engine::ObjectRef<T>> {
    static_assert(std::is_base_of_v<Effects::VFXProjectileContainer, T>);
    using Base = StepItem<Brasswick::Engine::ObjectRef<T>>;
    using Handler = Brasswick::Delegates::Delegate<>;
    using UpdateHandler = Brasswick::Delegates::Delegate<Effects::VFXContainerHandle>;

public:
    // The target is what callers pass; the container is aimed by SetPosition.
    StepVFXProjectileContainerPlay(std::string_view templatePath, Entities::INode* source, Entities::INode*,
                                   std::optional<std::string> eventNameDestinationReach,
                                   std::optional<std::string> eventNameComplete)
        : Base(Effects::VFXManager::GetContainer<T>(templatePath)), source(source ? source->Get() : nullptr),
          eventNameDestinationReach(std::move(eventNameDestinationReach)), eventNameComplete(std::move(eventNameComplete))
    {
    }
    ~StepVFXProjectileContainerPlay() override { Unsubscribe(); }

    StepVFXProjectileContainerPlay& SetPosition(glm::vec3 origin, glm::vec3 destination)
    {
        this->origin = origin;
        this->destination = destination;
        return *this;
    }
    StepVFXProjectileContainerPlay& SetPosition(Brasswick::Engine::Transform* originTransform, glm::vec3 destination)
    {
        this->originTransform = originTransform;
        this->destination = destination;
        return *this;
    }
    StepVFXProjectileContainerPlay& SetUpdateCallback(std::function<void(T*)> callback)
    {
        updateCallback = std::move(callback);
        return *this;
    }
    StepVFXProjectileContainerPlay& SetStopAtEnd()
    {
        stopAtEnd = true;
        return *this;
    }
    StepVFXProjectileContainerPlay& SetScale(glm::vec3 value)
    {
        scale = value;
        return *this;
    }
    // The container, or null once it is gone.
    T* GetVfx() const { return this->item.Get(); }
    Entities::Node* GetSource() const { return source.Get(); }
    // The transform it starts from, when it was given one (null once gone), else the origin.
    Brasswick::Engine::Transform* GetOriginTransform() const { return originTransform.Get(); }
    glm::vec3 GetOrigin() const { return origin; }
    glm::vec3 GetDestination() const { return destination; }
    const std::optional<std::string>& GetEventNameDestinationReach() const { return eventNameDestinationReach; }
    const std::optional<std::string>& GetEventNameComplete() const { return eventNameComplete; }
    // The local scale it gives the container at start, when one was set.
    const std::optional<glm::vec3>& GetScale() const { return scale; }

    // Dropped from a destroyed timeline: stop listening to the container.
    void Destroy() override { Unsubscribe(); }

protected:
    void Start() override
    {
        T* container = this->item.Get();
        if (!container) {
            // Played as a container of no length: it reaches and completes at once, so the
            // target still hears of the hit.
            StepWarnings::Missing(*this, "projectile container", "it reaches and completes at once");
            if (eventNameDestinationReach) Raise(*eventNameDestinationReach);
            isDestinationReached = true;
            return;
        }
        // The container's events may come after its destruction (a delayed arrival): listen
        // through its shared block, which this step can still leave once the container is gone.
        events = container->GetShared();
        events->onDestinationReached.Add(onReached);
        if (updateCallback) events->onUpdated.Add(onUpdated);
        events->onCompleted.Add(onCompleted);
        if (scale) container->GetGameObject()->GetTransform().SetLocalScale(*scale);
        if (Brasswick::Engine::Transform* start = originTransform.Get()) {
            Effects::VFXManager::PlayProjectileContainer(*container, *start, destination);
        } else {
            Effects::VFXManager::PlayProjectileContainer(*container, origin, destination);
        }
    }
    // A container destroyed before it completed (stopped, or its scene gone) ends the wait too.
    bool Update(float) override { return isDestinationReached || !this->item; }
    void End() override
    {
        T* container = this->item.Get();
        if (events) events->onCompleted.Remove(onCompleted);
        if (eventNameComplete) Raise(*eventNameComplete);
        if (updateCallback && events) events->onUpdated.Remove(onUpdated);
        if (stopAtEnd && container) container->Stop();
        isDestinationReached = true;
    }

private:
    void OnReached()
    {
        if (events) events->onDestinationReached.Remove(onReached);
        if (eventNameDestinationReach) Raise(*eventNameDestinationReach);
    }
    void OnUpdated(Effects::VFXContainerHandle)
    {
        if (updateCallback) updateCallback(this->item.Get());
    }
    void OnCompleted() { End(); }
    void Raise(const std::string& name)
    {
        if (Entities::Node* node = source.Get()) node->TriggerEvent(name);
    }
    void Unsubscribe()
    {
        if (events) {
            events->onDestinationReached.Remove(onReached);
            events->onUpdated.Remove(onUpdated);
            events->onCompleted.Remove(onCompleted);
        }
    }

    Brasswick::Engine::ObjectRef<Entities::Node> source;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> originTransform;
    glm::vec3 origin{0.0f};
    glm::vec3 destination{0.0f};
    std::optional<std::string> eventNameDestinationReach;
    std::optional<std::string> eventNameComplete;
    bool isDestinationReached = false;
    std::function<void(T*)> updateCallback;
    bool stopAtEnd = false;
    std::optional<glm::vec3> scale;
    std::shared_ptr<Effects::VFXContainer::Shared> events;
    Handler onReached{this, &StepVFXProjectileContainerPlay::OnReached};
    UpdateHandler onUpdated{this, &StepVFXProjectileContainerPlay::OnUpdated};
    Handler onCompleted{this, &StepVFXProjectileContainerPlay::OnCompleted};
};

} // namespace Cindral::Dungeon::Blackbox::Steps
