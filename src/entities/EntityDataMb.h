#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/EntityDataBase.h"
#include "framework/Triggers/ISetupable.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Entities {

class EntityDataMbBase {
public:
    // Authored group of a placed unit; nothing reads it.
    enum class ENEMY_GROUP : std::int32_t { ENEMY_GROUP_1 = 0, ENEMY_GROUP_2 = 1, ENEMY_GROUP_3 = 2 };

    // The random spawn configurations' four draws.
    enum class RANDOM_DEFINITION { GENERATOR, VEXIL_PROPS, TURRET, TURRET_CROSS };

protected:
    // A copy drawn from the current mission's random spawn configuration (the dungeon library's
    // default when there is no mission or it has none). Throws std::runtime_error naming
    // `placement` when there is no configuration or the draw fails.
    static std::shared_ptr<EntityDataBase> DrawRandomDefinition(RANDOM_DEFINITION kind, const std::string& placement);
    // A list of whole numbers; none when the field is missing. Anything else is a load error.
    static std::vector<int> GetIntList(const Brasswick::Engine::FieldReader& fields, std::string_view name);
    // The object an authored path names from `self`: below it, or from the top of its hierarchy
    // when the path starts with "/"; null for an empty path or one naming nothing.
    static Brasswick::Engine::GameObject* FindByPath(Brasswick::Engine::GameObject* self, const std::string& path);
};

// The placement component of a kind: the authored entity (T the kind's node class, U its entity
// class) and the node placed in the room. When the room is set up it parents the node under itself
// and hands it the entity.
//
// Scene fields: "node" (path of the node's object below this one, "." for this object, or from
// the top of this object's hierarchy when it starts with "/"; none: no node), "enemyGroup" (0 to 2), "entity" (an object: "refData", the definition's GUID, and the
// kind's own fields, read by LoadEntity).
template <class T, class U>
class EntityDataMb : public Brasswick::Engine::Component, public Brasswick::Triggers::ISetupable, public EntityDataMbBase {
public:
    EntityDataMb() : entity(std::make_shared<U>()) {}

    // Nothing without a node; otherwise OnSetup, the node's transform under this one, then the
    // node's data setup with the entity (which runs the entity's own setup).
    void Setup() override
    {
        T* placed = GetNode();
        if (!placed) return;
        OnSetup();
        placed->GetTransform()->SetParent(GetTransform());
        placed->Setup(entity.get());
    }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

    // The placed node, found once from the authored path; null without one.
    T* GetNode() const
    {
        if (!node.Get() && !nodePath.empty() && GetGameObject()) {
            if (Brasswick::Engine::GameObject* object = FindNodeObject()) node = object->GetComponent<T>();
        }
        return node.Get();
    }
    void SetNode(T* value)
    {
        node = value;
        nodePath.clear();
    }

    std::shared_ptr<U> entity;
    ENEMY_GROUP enemyGroup = ENEMY_GROUP::ENEMY_GROUP_1;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override
    {
        nodePath = fields.GetString("node", nodePath);
        const int group = fields.GetInt("enemyGroup", static_cast<int>(enemyGroup));
        if (group < 0 || group > 2) fields.Fail("enemyGroup", "must be 0, 1 or 2");
        enemyGroup = static_cast<ENEMY_GROUP>(group);
        if (std::optional<Brasswick::Engine::FieldReader> authored = fields.Nested("entity")) {
            if (auto definition = authored->GetAsset<typename std::remove_cvref_t<decltype(*entity->GetRefData())>>("refData")) {
                entity->RefData(definition);
            }
            LoadEntity(*authored);
        }
    }
    // A node path that names no object, or an object without the kind's node, is a load error.
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override
    {
        if (nodePath.empty()) return;
        Brasswick::Engine::GameObject* object = FindNodeObject();
        if (!object) fields.Fail("node", "no object '" + nodePath + "'");
        if (!object->GetComponent<T>()) fields.Fail("node", "object '" + nodePath + "' has no node of this kind");
    }

protected:
    // The kind's hook before the node is set up; nothing here.
    virtual void OnSetup() {}
    // OnSetup of the kinds that may be placed without a definition: an authored definition is
    // kept; otherwise the entity takes a random one of the kind's definition class. Anything
    // else stops the set-up with an error naming the placement and the kind.
    void TakeRandomDefinition(RANDOM_DEFINITION kind, const char* placementClass)
    {
        if (entity->RefData()) return;
        using Definition = typename std::remove_cvref_t<decltype(*entity->GetRefData())>;
        const std::string placement =
            std::string(placementClass) + " on '" + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) + "'";
        std::shared_ptr<EntityDataBase> drawn = DrawRandomDefinition(kind, placement);
        auto typed = std::dynamic_pointer_cast<Definition>(drawn);
        if (!typed) {
            throw std::runtime_error(placement + ": the random definition " +
                                     (drawn ? drawn->Describe() : std::string("(none)")) + " is not a " +
                                     std::string(Definition().TypeName()));
        }
        entity->RefData(typed);
    }
    // Moves this object to the node's position (nothing without a node); the kinds with a
    // preview lay it out after. An authoring aid, run by hand.
public:
    virtual void OnInspectorGUI()
    {
        if (T* placed = GetNode()) GetTransform()->SetPosition(placed->GetTransform()->Position());
    }

protected:
    // Reads the kind's own entity fields; the awake level of the kinds that have one, then the
    // automatic-execution settings of the kinds that carry them.
    virtual void LoadEntity(const Brasswick::Engine::FieldReader& authored)
    {
        if constexpr (requires(U& e) { e.awakeLevel; }) {
            using Level = decltype(entity->awakeLevel);
            const int level = authored.GetInt("awakeLevel", static_cast<int>(entity->awakeLevel));
            if (level < 0 || level > 7) authored.Fail("awakeLevel", "must be 0 to 7");
            entity->awakeLevel = static_cast<Level>(level);
        }
        if constexpr (std::derived_from<U, AutoExecuteSettings>) {
            AutoExecuteSettings& settings = *entity;
            settings.autoExecuteWhenEnterRoom = authored.GetBool("autoExecuteWhenEnterRoom", settings.autoExecuteWhenEnterRoom);
            settings.autoExecuteWhenAwakeLevelIncreased =
                authored.GetBool("autoExecuteWhenAwakeLevelIncreased", settings.autoExecuteWhenAwakeLevelIncreased);
            settings.autoExecuteEveryXTurn = authored.GetInt("autoExecuteEveryXTurn", settings.autoExecuteEveryXTurn);
            if constexpr (std::derived_from<U, AutoExecuteAtTurnsSettings>) {
                entity->autoExecuteAtFullTurns = GetIntList(authored, "autoExecuteAtFullTurns");
            }
            settings.maxExecution = authored.GetInt("maxExecution", settings.maxExecution);
        }
    }

private:
    Brasswick::Engine::GameObject* FindNodeObject() const
    {
        Brasswick::Engine::GameObject* self = GetGameObject();
        if (nodePath == ".") return self;
        if (nodePath.front() != '/') return self->FindChild(nodePath);
        Brasswick::Engine::GameObject* top = self;
        while (top->GetTransform().Parent()) top = top->GetTransform().Parent()->GetGameObject();
        return top->FindChild(std::string_view(nodePath).substr(1));
    }

    mutable Brasswick::Engine::ObjectRef<T> node;
    std::string nodePath;
};

} // namespace Cindral::Dungeon::Entities
