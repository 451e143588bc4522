#pragma once

#include "entities/INodeDestroyable.h"
#include "entities/MapObjectDestroyableAnswer.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/InteractiveActiveAnswers.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class VexilProps;
class NodeVexilPropsData;
class NodeVexilPropsModel;
class NodeOrbdronePoints;

// A destroyable, scannable prop of the enemy faction placed in a battle room, beside its Node and
// saved with the battle (its record, then the Node's). Set up from a VexilProps entity it shows
// its intact mesh, joins the registry and can be shot down; left without one it stays behind as
// its wrecked mesh, plain scenery. Its numbers always show on the data-net overlay.
// Scene fields: "meshNormal", "meshBroken", "hackPositions" (paths of objects below this one),
// "player" (the side asset).
class NodeVexilProps : public NodeMapObject<NodeVexilProps, NodeVexilPropsData, VexilProps>,
                       public Brasswick::Triggers::IPreparable,
                       public MapObjectDestroyableAnswer,
                       public virtual INodeOrbdroneFollowable,
                       public LumivellAlwaysSeenAnswer {
public:
    static constexpr const char* nodeName = "NodeVexilProps";

    NodeVexilProps();
    ~NodeVexilProps() override;

    std::shared_ptr<NodeVexilPropsData> GetNodeVexilPropsData() const { return data; }

    // The intact and the wrecked mesh; a new object shows the wrecked one.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> meshNormal;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> meshBroken;
    // The side the prop belongs to.
    std::shared_ptr<Player> player;
    // The points from which a commander scans the prop, in the room's order.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> hackPositions;
    // The scan marks on the walkable cells of those points, owned by the move preview that
    // shows them.
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>> vfxHackGridNode;

    // Found when prepared: the first model and drone points below it, inactive ones included.
    NodeVexilPropsModel* GetModel() const;
    NodeOrbdronePoints* GetOrbdronePoints() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The record's setup from the entity, then the intact mesh shown.
    void Setup(VexilProps* entity) override;
    void Prepare() override;
    // Set up: registered, its four hit points made and its life bound. Not set up: its wrecked
    // mesh stays under the parent as scenery and the object goes.
    void Initialize() override;
    // The node's registry entries, then the destroyables, saved entities, overlay objects and props:
    // joined when initialised, left when destroyed.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: records of another class at index 0 or 1 are refused with an error naming the
    // prop; the held record stays.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    // INodePlayer
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    Data::AttributeModifierContainer& GetAttributes() override;

    // INodeDestroyable; its body answers are MapObjectDestroyableAnswer's.
    std::string GetName() const override;
    EntityLife* GetLife() override;
    // While not put out of play.
    bool IsDestroyable() const override;
    // The renderer's "_HIT_" points, the first as default.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return nullptr; }
    // A new ActionNodeVexilPropsKilled / ActionNodeVexilPropsDisintegrate on every call.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeOrbdroneFollowable: the drone points' node and their index-th point (zero offset and
    // the points' own node out of range).
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

protected:
    void Awake() override;

private:
    std::string Describe() const;

    std::string meshNormalPath;
    std::string meshBrokenPath;
    std::vector<std::string> hackPositionPaths;
    Brasswick::Engine::ObjectRef<NodeVexilPropsModel> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
};

} // namespace Cindral::Dungeon::Entities
