#pragma once

#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeAttachment.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeTacticalPointVexilArchiveModel;

// A cognition store (pylon) in a battle room, in its least form. Here: a map object beside its
// Node holding its points and active flag, and its visual model; its record, set-up from its
// definition and tasks come with the interactive objects work.
class NodeTacticalPointVexilArchive : public NodeAttachment, public virtual INodeTacticalPointCollectable {
public:
    NodeTacticalPointVexilArchive();
    ~NodeTacticalPointVexilArchive() override;

    int tacticalPoint = 0;
    int tacticalPointMax = 0;

    // The model on its object or below it, or null.
    NodeTacticalPointVexilArchiveModel* Model() const;

    // INode: no record of its own yet.
    std::shared_ptr<Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Saves::ISavedInjectable> /*value*/) override {}
    // The node's registry entries, then the collectables.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: a store belongs to no side.
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override;

    bool GetActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
    // Back to full points.
    void Reset() override { tacticalPoint = tacticalPointMax; }
    // Active with points left.
    bool CanBeCollected() const override { return active && tacticalPoint > 0; }
    // Takes nb points, never below 0; a negative nb changes nothing.
    void Collect(int nb) override;
    // Gives nb points back, within 0..tacticalPointMax.
    void Refill(int nb) override;
    int GetTacticalPoint() const override { return tacticalPoint; }
    int GetTacticalPointMax() const override { return tacticalPointMax; }
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return false; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    bool active = true;
};

} // namespace Cindral::Dungeon::Entities
