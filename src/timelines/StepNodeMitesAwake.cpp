/*
 * Raises swarm members from below ground, in one of two modes chosen by the constructor. For a
 * whole swarm, Start launches staggered climbs that report through the shared isComplete flag, so
 * they can run on after the step is gone. For a single member, Start flies it to its slot with a
 * tween the step owns, and landed carries the result. Update polls whichever state belongs to the
 * mode and also watches for a destroyed member.
 */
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

StepNodeMitesAwake::StepNodeMitesAwake(Entities::NodeMites* swarm)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeMites>(swarm)), wholeSwarm(true)
{
}

StepNodeMitesAwake::StepNodeMitesAwake(Entities::NodeMites* swarm,
                                       std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeMites>(swarm)), member(std::move(member))
{
}

StepNodeMitesAwake::~StepNodeMitesAwake()
{
    // The flight's kill callback captures this, so the tween must not outlive the step. Climbs
    // capture only shared state and are left running.
    if (flight) flight->Kill();
}

std::shared_ptr<Brasswick::Sound::FmodEventInstance> StepNodeMitesAwake::AddIdleSound(Entities::NodeMites& swarm)
{
    auto sound = std::make_shared<Brasswick::Sound::FmodEventInstance>(Entities::NodeMites::IDLE_LOOP_EVENT);
    swarm.mitesSFX.push_back(sound);
    return sound;
}

std::shared_ptr<Brasswick::Engine::Tween> StepNodeMitesAwake::Climb(GameObject& model, const Entities::NodeMites& swarm, float delay,
                                                                    std::function<void()> climbed)
{
    const glm::vec3 node = swarm.GetGameObject()->GetTransform().Position();
    Brasswick::Engine::Transform& transform = model.GetTransform();
    // Placed before the delay starts, so a member waits its turn underground. With the node at y =
    // 2 it starts at 1.5 and climbs to 3.
    transform.SetPosition(node - glm::vec3(0.0f, START_DEPTH, 0.0f));
    auto once = std::make_shared<std::function<void()>>(std::move(climbed));
    auto report = [once] {
        // Completion and kill both call this. Emptying the shared function before running it makes
        // the second call, even a nested one, do nothing.
        std::function<void()> callback = std::move(*once);
        *once = nullptr;
        if (callback) callback();
    };
    const Brasswick::Engine::ObjectRef<GameObject> member(&model);
    auto climb = Brasswick::Engine::Tweens::MoveAxis(transform, 1, node.y + CLIMB_RISE, CLIMB_DURATION);
    climb->SetEase(Brasswick::Engine::Ease::InOutSine);
    climb->SetDelay(delay);
    climb->OnComplete([member, report] {
        // The member is looked up again because it may have been destroyed during the climb; the
        // report goes out either way.
        if (GameObject* climbed = member.Get()) {
            auto settle = Brasswick::Engine::Tweens::Move(climbed->GetTransform(), glm::vec3(0.0f), SETTLE_DURATION, true);
            settle->SetEase(Brasswick::Engine::Ease::InOutSine);
        }
        report();
    });
    climb->OnKill(report);
    return climb;
}

void StepNodeMitesAwake::StartWholeSwarm(Entities::NodeMites& swarm)
{
    std::vector<GameObject*> models = swarm.GetMiteModels();
    // Dropping null entries first keeps the stagger free of gaps and makes the last entry a live
    // member, whose climb ends the step.
    models.erase(std::remove(models.begin(), models.end(), nullptr), models.end());
    for (std::size_t index = 0; index < models.size(); ++index) {
        // Climbs last equally long and start in order, so the last one ends last. With 3 members
        // they start at 0, 0.5 and 1 s, and the step waits until 2.25 s.
        const bool last = index + 1 == models.size();
        std::shared_ptr<bool> complete = isComplete;
        std::function<void()> climbed = [complete, last] {
            if (last) *complete = true;
        };
        Climb(*models[index], swarm, CLIMB_INTERVAL * static_cast<float>(index), std::move(climbed));
        AddIdleSound(swarm);
    }
    // Walks the swarm's full list, so sounds that were in it before this step are started as well.
    for (const std::shared_ptr<Brasswick::Sound::FmodEventInstance>& sound : swarm.mitesSFX) {
        if (sound) sound->Start(0.0f);
    }
    // An empty swarm has nothing to wait for.
    if (models.empty()) {
        *isComplete = true;
        return;
    }
    // A destroyed member's climb may end without a report, so Update watches this reference too.
    lastMember = models.back();
}

void StepNodeMitesAwake::Start()
{
    if (wholeSwarm) {
        Entities::NodeMites* swarm = item.Get();
        if (!swarm) {
            Brasswick::Engine::Log::Error("StepNodeMitesAwake: the swarm is gone; no member climbs");
            *isComplete = true;
            return;
        }
        StartWholeSwarm(*swarm);
        return;
    }
    // Assumed finished until a flight really exists, so each early return below lets Update end
    // the step at once.
    landed = true;
    Entities::NodeMites* swarm = item.Get();
    GameObject* model = member ? member->Get() : nullptr;
    if (!swarm || !model) return;

    auto sound = std::make_shared<Brasswick::Sound::FmodEventInstance>(Entities::NodeMites::IDLE_LOOP_EVENT);
    sound->Start(0.0f);
    swarm->mitesSFX.push_back(std::move(sound));

    // Null entries are kept here, unlike in the whole-swarm case, because the member's index in
    // this list is also its slot number.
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
    // Rises straight up first, then crosses to the slot. With the pivot at (0, 1, 0) and the slot
    // at (2, 3, 0) it goes from (0, 0.5, 0) through (0, 3, 0) to (2, 3, 0).
    flight = Brasswick::Engine::Tweens::Path(transform, {glm::vec3(start.x, end.y, start.z), end}, FLIGHT_DURATION);
    landed = false;
    // Also when a flight motion of the member takes its transform over.
    flight->OnKill([this] { landed = true; });
}

bool StepNodeMitesAwake::Update(float /*deltaTime*/)
{
    if (wholeSwarm) return *isComplete || !lastMember.Get();
    // Ends the step when the member is destroyed in mid-flight, without relying on the kill
    // callback.
    if (!landed && !(member && member->Get())) landed = true;
    if (landed && flight) flight.reset();
    return landed;
}

} // namespace Cindral::Dungeon::Timelines
