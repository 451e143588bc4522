#pragma once

#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "saves/ISaveable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodePlayerData;

// The scene component of one side of a mission: a grid entity so that side-wide buffs and
// attributes are reached like a unit's, through the registry's buffables. Its data names the
// side's definition. Saved with the mission: its record, then the node's.
class NodePlayer : public Node, public virtual INodeBuffable, public Saves::ISaveable {
public:
    NodePlayer();
    // Leaves the mission's list of sides: it never keeps a side whose scene is gone.
    ~NodePlayer() override;

    std::shared_ptr<NodePlayerData> GetNodePlayerData() const;
    // The faction type of the side's definition; NEUTRAL without one.
    Faction::TYPE GetFactionType() const;

    // INode: the setter keeps a NodePlayerData only (null otherwise).
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;
    std::shared_ptr<Saves::ISavedInjectable> Data() const override { return Node::Data(); }
    // The node's registry entries, then the buffables.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: the side is itself.
    NodePlayer* GetNodePlayer() const override { return const_cast<NodePlayer*>(this); }
    std::shared_ptr<Player> GetPlayer() const override;
    // Side-wide attributes and buffs, held by the record; a side without one is a fault.
    Data::AttributeModifierContainer& GetAttributes() override;
    Data::BuffContainer& GetBuffs() override;

    // ISaveable: the side's record, nothing else.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // Index 0 only, a NodePlayerData only: it takes over from the current record, then
    // replaces it.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }

    // Initialisation: the node's, then the record starts the mission.
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Entities
