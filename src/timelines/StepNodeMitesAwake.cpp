#include "timelines/StepNodeMitesAwake.h"

#include "entities/NodeMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

StepNodeMitesAwake::StepNodeMitesAwake(Entities::NodeMites* swarm,
                                       std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeMites>(swarm)), member(std::move(member))
{
}

StepNodeMitesAwake::~StepNodeMitesAwake()
{
    if (flight) flight->Kill();
}

void StepNodeMitesAwake::Start()
{
    landed = true;
    Entities::NodeMites* swarm = item.Get();
    GameObject* model = member ? member->Get() : nullptr;
    if (!swarm || !model) return;

    auto sound = std::make_shared<Brasswick::Sound::FmodEventInstance>(Entities::NodeMites::IDLE_LOOP_EVENT);
    sound->Start(0.0f);
    swarm->mitesSFX.push_back(std::move(sound));

    const std::vector<GameObject*> models = swarm->GetMiteModels();
    const auto found = std::find(models.begin(), models.end(), model);
    const Entities::NodeMites::MitePosition* slot =
        found == models.end() ? nullptr : swarm->GetPosition(static_cast<int>(found - models.begin()));
    GameObject* anchor = slot ? slot->position.Get() : nullptr;
    if (!anchor) {
        Brasswick::Engine::Log::Warning("StepNodeMitesAwake: member '" + model->Name() +
                                        "' has no slot in its swarm; it stays where it was made");
        return;
    }
    GameObject* pivot = swarm->GetPivot() ? swarm->GetPivot() : swarm->GetGameObject();
    const glm::vec3 start = pivot->GetTransform().Position() - glm::vec3(0.0f, START_DEPTH, 0.0f);
    const glm::vec3 end = anchor->GetTransform().Position();
    Brasswick::Engine::Transform& transform = model->GetTransform();
    transform.SetPosition(start);
    flight = Brasswick::Engine::Tweens::Path(transform, {glm::vec3(start.x, end.y, start.z), end}, FLIGHT_DURATION);
    landed = false;
    // Also when a flight motion of the member takes its transform over.
    flight->OnKill([this] { landed = true; });
}

bool StepNodeMitesAwake::Update(float /*deltaTime*/)
{
    if (!landed && !(member && member->Get())) landed = true;
    if (landed && flight) flight.reset();
    return landed;
}

} // namespace Cindral::Dungeon::Timelines
