#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class AnimatorController;
class GameObject;
}
namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Entities {

class VexilMite;

// The swarm unit's node, in its least form. Its health maximum is four members' worth of its
// definition copy's `miteHealth` (EntityLife asks for exactly this class). Its members are model
// objects; member i stands in position slot i and plays that slot's animation controller.
class NodeMites : public NodeControllable, public INodeSetupable<VexilMite> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    // Where one member stands, and the controller a member there plays.
    struct MitePosition {
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> position;
        std::shared_ptr<const Brasswick::Engine::AnimatorController> animatorController;
    };

    NodeMites();
    ~NodeMites() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilMite* entity) override;
    // Members shown now (4 when full).
    int GetMitesCount() const;
    // The model object of member `index`; null past the end, or once that object is gone.
    Brasswick::Engine::GameObject* GetMiteModel(int index) const;

    // The live member model objects: the objects of the swarm's model parts, in child order.
    std::vector<Brasswick::Engine::GameObject*> GetMiteModels() const;

    // Appends the model. A present model starts the controller of the slot at its index afresh
    // (none past the last slot) and its clip events reach this swarm's named-event channel.
    // Then the record's member count is the number of models.
    void AddMite(Brasswick::Engine::GameObject* model);
    // Removes the model's first entry and its event route; a model not in the swarm changes
    // nothing but the count, which is again the number of models.
    void RemoveMite(Brasswick::Engine::GameObject* model);
    // Handles: a member's object may be destroyed before the swarm drops it.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& GetMitesModel() const
    {
        return mitesModel;
    }

    // The member slots, in member order.
    std::vector<MitePosition> mitePositions;
    // The running member sounds, oldest first; a member leaving stops and drops the first.
    // Shared so that a queued stop keeps its sound alive until it has played.
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> mitesSFX;

    // The unit's containers, then the swarm's own.
    void RefreshSearch() override;

    // The life record could not find the swarm's definition; warns once per node.
    void WarnMissingSwarmDefinition();

protected:
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    struct MiteRoute {
        const Brasswick::Engine::GameObject* model;
        Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> renderer;
        int id;
    };
    void RefreshCurrentNumber();
    void DropRoutes();

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> mitesModel;
    std::vector<MiteRoute> routes;
    bool warnedMissingDefinition = false;
};

} // namespace Cindral::Dungeon::Entities
