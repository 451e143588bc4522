#pragma once

#include "entities/Node.h"
#include "saves/ISaveable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodePlayerData;

// The scene component of one side of a mission; its data names the side's definition. Saved
// with the mission: its one record is its NodePlayerData.
class NodePlayer : public Node, public Saves::ISaveable {
public:
    NodePlayer();
    // Leaves the mission's list of sides: it never keeps a side whose scene is gone.
    ~NodePlayer() override;

    std::shared_ptr<NodePlayerData> GetNodePlayerData() const;
    // The faction type of the side's definition; 0 without one.
    int GetFactionType() const;

    // ISaveable: the side's record, nothing else.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // Index 0 only, a NodePlayerData only: it takes over from the current record, then
    // replaces it.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
