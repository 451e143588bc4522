/*
 * Queues the whole arrival of one swarm member as steps; Execute itself creates no model. The
 * steps share one reference to the member: the first callback fills it and the later steps read
 * it, so their order matters. The callbacks resolve the swarm and the member anew when they run
 * and do nothing if what they need has gone.
 */
#include "tasks/interactive/TaskNodeMiteAddMite.h"

#include "actions/ActionNodeMiteAddModel.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepWaitFrame.h"
#include "entities/NodeMites.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/rendering/NodeRenderer3DType.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "timelines/StepNodeMitesAwake.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Member = ObjectRef<GameObject>;

// The member made from the template under the swarm's pivot, its renderer parts bound to the
// swarm's renderer; null when the template cannot be made.
GameObject* MakeMember(Entities::NodeMites& swarm)
{
    // Without a pivot the swarm's own object becomes the parent; without an application or any
    // parent the result is null, and the later callbacks then find no member.
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* pivot = swarm.GetPivot() ? swarm.GetPivot() : swarm.GetGameObject();
    GameObject* model = app && pivot ? app->Scenes().Instantiate(swarm.prefabMite, pivot) : nullptr;
    if (!model) return nullptr;
    model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    model->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetActive(true);
    if (Brasswick::Rendering::NodeRenderer3D* renderer = swarm.GetNodeRenderer()) {
        for (auto* part : model->GetComponentsInChildren<Brasswick::Rendering::NodeRenderer3DType>(true)) {
            part->Initialize(renderer);
        }
    }
    return model;
}

} // namespace

Brasswick::Engine::Routine TaskNodeMiteAddMite::Execute()
{
    if (!item) co_return;
    if (item->prefabMite.empty()) {
        Brasswick::Engine::Log::Warning("TaskNodeMiteAddMite: swarm " + Config::NodeName::Of(item) +
                                        " has no member template; no member is added");
        co_return;
    }
    // Shared and still empty here, since the model is made only when the first callback runs.
    // Capturing the reference itself by value would give each callback its own copy, which would
    // stay empty.
    auto member = std::make_shared<Member>();
    const ObjectRef<Entities::NodeMites> swarm(item);

    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([swarm, member] {
        if (Entities::NodeMites* mites = swarm.Get()) *member = MakeMember(*mites);
    }));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>());
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([swarm, member] {
        Entities::NodeMites* mites = swarm.Get();
        if (!mites || !member->Get()) return;
        // The action is built and run by hand inside the callback, effects first and then steps,
        // because the model it needs does not exist while Execute is queuing.
        Actions::ActionNodeMiteAddModel add(mites, member->Get());
        add.ManageGameEffects();
        add.ManageSteps();
    }));
    AppendStep(std::make_shared<Timelines::StepNodeMitesAwake>(item, member));
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([member] {
        GameObject* model = member->Get();
        auto* part = model ? model->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true) : nullptr;
        // The renderer part's animator comes first; the search among the children is made only
        // when there is no such part, not when the part has no animator.
        Brasswick::Engine::Animator* animator =
            part ? part->Animator() : (model ? model->GetComponentInChildren<Brasswick::Engine::Animator>(true) : nullptr);
        if (animator) animator->SetTrigger(AWAKE_END_TRIGGER);
    }));
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([swarm, member] {
        Entities::NodeMites* mites = swarm.Get();
        GameObject* model = member->Get();
        if (!mites || !model) return;
        // The member's place in the list gives its slot: the third model has index 2 and takes
        // GetPosition(2). A model that is not in the list, or whose slot has no object, keeps its
        // present parent.
        const std::vector<GameObject*> models = mites->GetMiteModels();
        const auto found = std::find(models.begin(), models.end(), model);
        if (found == models.end()) return;
        const auto* slot = mites->GetPosition(static_cast<int>(found - models.begin()));
        if (GameObject* anchor = slot ? slot->position.Get() : nullptr) {
            model->GetTransform().SetParent(&anchor->GetTransform(), true);
        }
    }));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
