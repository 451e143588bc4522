#pragma once

#include "entities/ComponentFmodAttachable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "framework/sound/IFmodAttachable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class Orbdrone;
class NodeOrbdroneData;
class NodeForgewright;

// A commander's drone, beside its Node: a grid entity of its own, not a unit. It has no life,
// buffs or turn, so it is registered only as a drone and a saved object; it acts and collects
// cognition for its owner, and every frame glides after the node it follows or parks once on
// its cell beside the other drones there.
class NodeOrbdrone : public NodeAttachment,
                     public INodeSetupable<Orbdrone>,
                     public Brasswick::Triggers::IPreparable,
                     public Brasswick::Triggers::IInitializable,
                     public virtual INodeHacker,
                     public virtual INodeMovable,
                     public virtual INodeSaveable {
public:
    static constexpr const char* kMoveSoundPath = "event:/SFX/Character/Orbdrone_fight/M_sfx_Orbdrone_Start_Deplacement_moteur";
    // The drone scanning or striking what it reached.
    static constexpr const char* kScanSoundPath = "event:/SFX/Character/Orbdrone_fight/M_sfx_Orbdrone_Scanne";
    // The glide's smoothing time, and how fast the drone turns (a fraction per second).
    static constexpr float kSmoothTime = 0.1f;
    static constexpr float kTurnRate = 6.0f;
    // How long the move loop fades when the drone is destroyed.
    static constexpr float kMoveSoundFade = 0.5f;

    NodeOrbdrone();
    ~NodeOrbdrone() override;

    // The record; null after Data was given a record of another kind.
    std::shared_ptr<NodeOrbdroneData> GetNodeOrbdroneData() const { return data; }

    // INode: the setter keeps a NodeOrbdroneData only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // While it follows a node: that node's root cell and position; else its own Node's. The
    // setters always write its own Node's data.
    Grids::GridNode* GetGridNode() const override;
    glm::vec3 GetPosition() const override;
    // Only the drones and the saved objects (its Node keeps its own entries).
    void RefreshSearch() override;
    void Despawn() override;

    // The record's data setup, from the entity, which the drone keeps alive from then on.
    void Setup(Orbdrone* entity) override;
    // Finds its Node, model, path seeker and traversal rule, and makes its move sound.
    void Prepare() override;
    // Registers the drone, then the record's Init.
    void Initialize() override;

    // The following switch, flipped by the follow steps.
    void StartFollow() { follow = true; }
    void StopFollow() { follow = false; }
    bool IsFollow() const { return follow; }
    // One frame of following (glide and turn), or the parking, or nothing; see the .cpp.
    void Follow(float deltaTime);

    Brasswick::Rendering::NodeRenderer3DModel* Model() const { return model; }
    std::shared_ptr<Player> GetPlayerAsset() const { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }
    void SetGrid(Grids::GridManager::GRID value) { grid = value; }
    // Null before preparation.
    Brasswick::Sound::FmodEventInstance* GetSfxMoveEvent() const { return sfxMoveEvent.get(); }
    // What its sounds follow: the drone's own transform (INode's GetPosition is the followed
    // node's while following, so the sound side is a separate object).
    Brasswick::Sound::IFmodAttachable& GetSoundAttachable() { return sound; }
    bool IsParkingPlaced() const { return notFollowCalculated; }

    // IAttributable, ISkillable, INodeSkillable: the record's containers; the Get forms throw
    // std::logic_error without a record, the Find forms give null.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::AttributeModifierContainer* FindAttributes() override;
    Data::SkillContainer& GetSkills() override;
    Data::SkillContainer* FindSkills() override;
    Data::EquipmentContainer& GetEquipments() override;
    // The first of its search points; its own object without one.
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;
    // Its objects whose name holds "_SEARCH_", found once.
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override;
    // The owner's; false without one.
    bool CanDoAction() const override;
    bool CanUseTacticalPoint() const override { return false; }

    // INodePlayer: the template's side asset, and the mission's side of its faction.
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // INodeMovable
    Grids::GridManager::GRID GetGrid() const override { return grid; }
    Brasswick::Engine::Seeker* GetSeeker() const override { return seeker; }
    NodeTraversalProvider* GetTraversalProvider() const override;

    // INodeHacker: it collects for its owner. Without an owner it names no controllable and
    // may collect nothing (cap 0).
    std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const override;
    float GetRadiusMax() const override;
    INodeControllable* GetINodeControllable() override;
    bool CanCollect() const override;
    void Collect(int nb) override;
    int GetNbCollect() const override;
    void ResetCollect() override;
    // 1, or 1 more than the owner's extraction buff allows.
    int GetMaxCollectPerTurn() const override;

    // INodeSaveable: only a load task, which follows again.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // ISaveable: the record, then its Node's record; nothing without a record.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // A loaded record of another class than the one held keeps the held one (logged).
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<NodeOrbdroneData> data;
    std::shared_ptr<IEntity> entityOwner;
    Grids::GridManager::GRID grid = Grids::GridManager::GRID::Grid_1x1;
    Brasswick::Rendering::NodeRenderer3DModel* model = nullptr;
    std::shared_ptr<Player> player;
    Brasswick::Engine::Seeker* seeker = nullptr;
    Brasswick::Engine::ObjectRef<NodeTraversalProvider> traversalProvider;
    bool follow = false;
    // Sounds follow the drone's own transform through this.
    ComponentFmodAttachable sound{this};
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> sfxMoveEvent;
    bool notFollowCalculated = false;
    mutable std::optional<std::vector<Brasswick::Engine::GameObject*>> searchPoints;
};

} // namespace Cindral::Dungeon::Entities
