/*
 * Switches a flame object on and off with its animation state, either directly or as a random
 * picker reports its choices. OnStateEnter finds the node and its flame point, claims the shared
 * handler slot and, in random mode, subscribes Picked to the picker. OnStateExit acts only while
 * this hook still holds the slot. Lifetime tokens guard the raw pointers to the handler and the
 * picker, since either object may die first.
 */
#include "scene/StateMachineVexilSentinelJetpack.h"

#include "entities/Node.h"
#include "framework/Animation/StateMachineRandom.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Cindral::Scene {

// Only the token's lifetime matters, not its value: it goes with this hook, and the weak copy in
// currentHandlerAlive then expires.
StateMachineVexilSentinelJetpack::StateMachineVexilSentinelJetpack() : alive(std::make_shared<const int>(0)) {}

StateMachineVexilSentinelJetpack::~StateMachineVexilSentinelJetpack() { Unsubscribe(); }

bool StateMachineVexilSentinelJetpack::IsCurrentHandler() const
{
    // The address alone would not do, as a new hook may be created where a dead one was; the
    // expired token tells them apart.
    return currentHandler == this && !currentHandlerAlive.expired();
}

void StateMachineVexilSentinelJetpack::ResetShared()
{
    currentHandler = nullptr;
    currentHandlerAlive.reset();
}

void StateMachineVexilSentinelJetpack::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    isRandom = fields.GetBool("isRandom", isRandom);
    // Without the key the present values stay, while null empties them.
    if (!fields.Has("values")) return;
    const nlohmann::json& list = fields.Json().at("values");
    values.clear();
    if (list.is_null()) return;
    if (!list.is_array()) fields.Fail("values", "expected a list of whole numbers");
    for (const auto& value : list) {
        if (!value.is_number_integer()) fields.Fail("values", "expected a list of whole numbers");
        values.push_back(value.get<int>());
    }
}

void StateMachineVexilSentinelJetpack::OnStateEnter(Brasswick::Engine::Animator& animator,
                                                    const Brasswick::Engine::AnimatorStateInfo&)
{
    // Claimed before the point is looked up, so an entry that finds no flame still takes over from
    // the previous hook.
    currentHandler = this;
    currentHandlerAlive = alive;
    Brasswick::Engine::GameObject* object = animator.GetGameObject();
    node = object ? object->GetComponentInParent<Dungeon::Entities::Node>(true) : nullptr;
    auto* renderer = node ? node->GetGameObject()->GetComponent<Brasswick::Rendering::NodeRenderer3D>() : nullptr;
    Brasswick::Engine::Transform* found = renderer ? renderer->GetPoint(POINT) : nullptr;
    // Without the point the renderer hands its own transform: never switch the unit off.
    point = found && found != &renderer->GetGameObject()->GetTransform() ? found : nullptr;
    if (!point) {
        const Brasswick::Engine::GameObject* unit = node ? node->GetGameObject() : object;
        Brasswick::Engine::Log::Warning("[StateMachineVexilSentinelJetpack] '" + (unit ? unit->Name() : std::string("?")) +
                                        "': no unit renderer with the point " + POINT + "; the flame is not shown");
    }
    // In random mode entry leaves the flame as it is, and the next OnPicked decides.
    if (!isRandom) {
        SetPoint(true);
        return;
    }
    // Every entry used to add a listener of its own: one per picker is enough, as they all act alike.
    auto* random = animator.GetBehaviour<Brasswick::Animation::StateMachineRandom>();
    // The token is checked too, because a new picker could sit at the address of a destroyed one.
    if (random == picker && !pickerAlive.expired()) return;
    Unsubscribe();
    if (!random) return;
    picker = random;
    pickerAlive = random->LifetimeToken();
    random->OnPicked.Add(onPicked);
}

void StateMachineVexilSentinelJetpack::OnStateExit(Brasswick::Engine::Animator&, const Brasswick::Engine::AnimatorStateInfo&)
{
    if (IsCurrentHandler()) SetPoint(false);
}

void StateMachineVexilSentinelJetpack::Picked(int index)
{
    // With values {1, 3}, picking 3 lights the flame and picking 2 puts it out; an empty list
    // never lights it.
    SetPoint(std::find(values.begin(), values.end(), index) != values.end());
}

void StateMachineVexilSentinelJetpack::SetPoint(bool on)
{
    if (Brasswick::Engine::Transform* at = point.Get()) at->GetGameObject()->SetActive(on);
}

void StateMachineVexilSentinelJetpack::Unsubscribe()
{
    const auto token = pickerAlive.lock();
    // The picker pointer is used only if its token still exists and reports it alive; otherwise it
    // is just dropped.
    if (picker && token && token->IsAlive()) picker->OnPicked.Remove(onPicked);
    picker = nullptr;
    pickerAlive.reset();
}

} // namespace Cindral::Scene
