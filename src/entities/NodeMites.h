#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class AnimatorController;
class FieldReader;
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

// The swarm unit's node. Its health maximum is four members' worth of its definition copy's
// `miteHealth` (EntityLife asks for exactly this class). Its members are model objects made from
// the template's `prefabMite`; member i stands in position slot i and plays that slot's animation
// controller. Template fields: "prefabMite" (a template path) and "positions" (a list of
// { "position": a path below the swarm, "animatiorController": a controller name }); a template
// without one of them warns naming file and field, and the swarm then fights without members.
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

    // The live member model objects, in order of addition (null for an entry added without a
    // model or whose object is gone).
    std::vector<Brasswick::Engine::GameObject*> GetMiteModels() const;

    // The slot at `index`; null past the slots.
    const MitePosition* GetPosition(int index) const;
    // The slots of the current members: slots 0 to count - 1 (as many as there are slots).
    std::vector<const MitePosition*> GetPositions() const;
    // A member count held to [0, min(slots, NB_MAX_MITES)].
    int ClampCount(int count) const;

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

    // The template of one member model; empty when the template names none.
    std::string prefabMite;
    // The member slots, in member order.
    std::vector<MitePosition> mitePositions;
    // The running member sounds, oldest first; a member leaving stops and drops the first.
    // Shared so that a queued stop keeps its sound alive until it has played.
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> mitesSFX;

    // The unit's containers, then the swarm's own.
    void RefreshSearch() override;

    // The life record could not find the swarm's definition; warns once per node.
    void WarnMissingSwarmDefinition();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    static constexpr const char* IDLE_LOOP_EVENT = "event:/SFX/Character/Mite/M_SFX_Char_Mite_Idle_LOOP";
    static constexpr float SOUND_STOP_FADE = 0.5f;
    static constexpr float SOUND_KEEP_MARGIN = 0.1f;

protected:
    void Awake() override;
    // Leaves the containers, then stops every member sound still running with a 0.5 s fade.
    void OnDestroy() override;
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
    // The authored slots, found below the swarm, once.
    void ResolveSlots();

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> mitesModel;
    std::vector<MiteRoute> routes;
    // The authored slots until the swarm awakes: a path below the swarm and a controller.
    std::vector<std::pair<std::string, std::shared_ptr<const Brasswick::Engine::AnimatorController>>> slotPaths;
    bool warnedMissingDefinition = false;
};

} // namespace Cindral::Dungeon::Entities
