#pragma once

#include "entities/EntityContent.h"
#include "entities/EntityPrefab.h"
#include "entities/IEntity.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

// The content entity of definition class T (an EntityDataBase kind) and node class U (the
// kind's node component, an INode). It keeps the shared reference definition, makes its own
// copy before first use, spawns the template the copy names and hands itself to its node.
template <class T, class U>
class Entity : public virtual IEntity {
public:
    Entity() = default;
    ~Entity() override = default;

    // The spawned scene object; none until spawned, and none again once it is destroyed.
    Brasswick::Engine::GameObject* refEntity() const { return refEntityObject.Get(); }
    // The node component found on the spawned object; null once it or its object is destroyed.
    U* GetNodeComponent() const { return node.Get(); }

    std::shared_ptr<EntityDataBase> RefData() const override { return refData; }
    void RefData(std::shared_ptr<EntityDataBase> value) override { refData = std::dynamic_pointer_cast<T>(std::move(value)); }
    const std::shared_ptr<T>& GetRefData() const { return refData; }

    Brasswick::Engine::Component* GetComponent() const override { return node.Get(); }
    INode* GetNode() const override { return node.Get(); }

    void Reset() override
    {
        refEntityObject.Reset();
        node.Reset();
        isSetup = false;
        baseData.reset();
    }

    EntityDataBase::TYPE GetEntityType() const override { return RequireRefData("an entity type").GetEntityType(); }
    bool IsTroop() const override { return RequireRefData("a troop flag").IsTroop(); }

    // The one-time setup the node's data setup runs: copy and create the definition, then the
    // kind's SetupEntity.
    void Setup()
    {
        if (isSetup) return;
        isSetup = true;
        if (!baseData) baseData = MakeCopy();
        baseData->Create();
        SetupEntity();
    }

    // Spawns the template: copy and create the definition, instantiate, find the node,
    // deactivate, one frame, then SetupData. A second spawn ends at once.
    Brasswick::Engine::Routine Spawn() override
    {
        if (refEntity()) co_return;
        if (!baseData) baseData = MakeCopy();
        baseData->Create();
        std::string error;
        std::shared_ptr<EntityPrefab> prefab = baseData->GetLoadedPrefabEntity(&error);
        Brasswick::Engine::GameObject* object = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
        if (!object) {
            Brasswick::Engine::Log::Error("Spawn of " + baseData->Describe() + " failed: " + error);
            co_return;
        }
        refEntityObject = object;
        node = object->GetComponent<U>();
        object->SetActive(false);
        co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
        SetupData();
    }

    virtual std::string GetName() const = 0;
    virtual void SetupEntity() = 0;
    virtual void SetupData() = 0;
    void RefreshData() override = 0;

    // The entity's own copy; none until the first setup or spawn.
    std::shared_ptr<T> baseData;

protected:
    // The data setup of a kind: hands `self` to its node; throws std::logic_error naming the
    // entity and the missing component when the spawned template had no node of the kind.
    template <class Self>
    void SetupNode(Self* self, const char* entityClass, const char* nodeClass)
    {
        U* unit = this->node.Get();
        if (!unit) {
            throw std::logic_error(std::string(entityClass) + " " +
                                   (this->refData ? this->refData->Describe() : std::string("(no definition)")) +
                                   ": the spawned template has no " + nodeClass + " component");
        }
        unit->Setup(self);
    }

    const T& RequireRefData(const char* what) const
    {
        if (!refData) throw std::logic_error(std::string("An entity without a reference definition has no ") + what);
        return *refData;
    }
    const T& RequireBaseData(const char* what) const
    {
        if (!baseData) throw std::logic_error(std::string("An entity that was never set up has no ") + what);
        return *baseData;
    }

    // A handle, not a pointer: the scene owns the node and may destroy it before this entity.
    Brasswick::Engine::ObjectRef<U> node;
    std::shared_ptr<T> refData;
    bool isSetup = false;

private:
    std::shared_ptr<T> MakeCopy()
    {
        if (!refData) throw std::logic_error("An entity without a reference definition cannot be set up or spawned");
        std::string error;
        auto copy = std::dynamic_pointer_cast<T>(EntityContent::Copy(*refData, &error));
        if (!copy) throw std::runtime_error("Cannot copy " + refData->Describe() + ": " + error);
        return copy;
    }

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> refEntityObject;
};

} // namespace Cindral::Dungeon::Entities
