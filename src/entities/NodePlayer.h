#pragma once

#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeAttachment.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodePlayerData;

// The scene component of one side of a mission: a grid entity beside its object's Node, so
// that side-wide buffs and attributes are reached like a unit's, through the registry's
// buffables. Its record names the side's definition and holds the side's statistics, which
// count for the player's faction only. Saved with the mission: its record, then the Node's.
class NodePlayer : public NodeAttachment,
                   public virtual INodeBuffable,
                   public Brasswick::Triggers::IPreparable,
                   public Brasswick::Triggers::IInitializable {
public:
    NodePlayer();
    // Leaves the mission's list of sides: it never keeps a side whose scene is gone.
    ~NodePlayer() override;

    // A side placed in a scene: its template's record names the side's definition
    // (`data.player`, a Player GUID).
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    std::shared_ptr<NodePlayerData> GetNodePlayerData() const { return data; }
    // The faction type of the side's definition; NEUTRAL without one.
    Faction::TYPE GetFactionType() const;

    // INode: the setter first stops the current statistics, then keeps a NodePlayerData only
    // (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    // The side's own object, whatever the name.
    Brasswick::Engine::GameObject* GetPoint(const std::string& name) const override;
    // Into and out of the buffables; the Node keeps its own entries.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: the side is itself.
    NodePlayer* GetNodePlayer() const override { return const_cast<NodePlayer*>(this); }
    std::shared_ptr<Player> GetPlayer() const override;
    // Side-wide attributes and buffs, held by the record; a side without one is a fault.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::BuffContainer& GetBuffs() override;

    // ISaveable: a loaded record of another class than the held one is refused (the current
    // one stays, an error names the side and the class); otherwise as for every node
    // attachment.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // Preparation: into the registry. Initialisation: the record starts the mission.
    void Prepare() override;
    void Initialize() override;

protected:
    // The player's faction's statistics, once per frame.
    void Update() override;
    // Despawns; the player's faction's statistics stop listening.
    void OnDestroy() override;

private:
    std::shared_ptr<NodePlayerData> data;
};

} // namespace Cindral::Dungeon::Entities
