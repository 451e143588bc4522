/*
 * Sends one animation trigger to a swarm's members and, unless instant, waits for a member's
 * animator to report a state end. The constructor fixes which members are triggered, Start joins
 * the listener and fires, OnEnd sets isComplete, and Update turns that flag, a lost swarm or the
 * timeout into the step's end.
 */
#include "timelines/StepNodeMitesAnimateState.h"

#include "entities/NodeMites.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::Animator;
using Brasswick::Engine::GameObject;

namespace {

// Used by both Start and OnEnd, so the animator that is triggered and the one recognised in a
// report are picked by the same rule.
Animator* FirstAnimator(const GameObject* model)
{
    return model ? model->GetComponentInChildren<Animator>(true) : nullptr;
}

} // namespace

StepNodeMitesAnimateState::StepNodeMitesAnimateState(Entities::NodeMites* mites, Entities::NodeConfig::TRIGGER trigger,
                                                     bool instant, GameObject* miteModel)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeMites>(mites)),
      trigger(trigger),
      instant(instant),
      unitName(Config::NodeName::Of(mites)),
      memberName(miteModel ? miteModel->Name() : std::string("(all)"))
{
    if (miteModel) {
        miteModels.emplace_back(miteModel);
    } else if (mites) {
        // An entry whose member is already gone has nothing to play.
        for (GameObject* model : mites->GetMiteModels()) {
            if (model) miteModels.emplace_back(model);
        }
    }
}

StepNodeMitesAnimateState::~StepNodeMitesAnimateState() = default;

std::string StepNodeMitesAnimateState::ToString() const
{
    return Step::ToString() + " trigger: " + Entities::NodeConfig::ToString(trigger) + " member: " + memberName;
}

void StepNodeMitesAnimateState::Start()
{
    if (!item.Get()) {
        missing.Report(*this, "swarm " + unitName);
        return;
    }
    // Nothing could ever end a wait over no member.
    if (miteModels.empty()) {
        isComplete = true;
        return;
    }
    // Joined before the triggers go out, so a report caused by them cannot come too early to be
    // heard.
    if (!instant) listener.Join({this, &StepNodeMitesAnimateState::OnEnd});
    const std::string name = Entities::NodeConfig::ToString(trigger);
    for (const auto& model : miteModels) {
        if (Animator* animator = FirstAnimator(model.Get())) animator->SetTrigger(name);
    }
}

void StepNodeMitesAnimateState::OnEnd(Animator* animator)
{
    Entities::NodeMites* mites = item.Get();
    // The null check matters: FirstAnimator gives null for a member without an animator, so a null
    // report would match it and end the wait.
    if (!mites || !animator) return;
    // Searches the swarm's present members, not miteModels, so a report from a member that was
    // never triggered also ends the wait.
    for (GameObject* model : mites->GetMiteModels()) {
        if (FirstAnimator(model) == animator) {
            isComplete = true;
            return;
        }
    }
}

bool StepNodeMitesAnimateState::Update(float deltaTime)
{
    if (missing.IsReported()) return missing.Done();
    if (isComplete || instant) return true;
    if (!item.Get()) {
        missing.Report(*this, "swarm " + unitName);
        return missing.Done();
    }
    // Counted only after the isComplete check, so an end that has already arrived wins over the
    // timeout. With frames of 0.25 s the 40th waiting call reaches 10 s and gives up.
    waited += deltaTime;
    if (waited >= GIVE_UP_TIME) {
        Brasswick::Engine::Log::Warning("[StepNodeMitesAnimateState] " + unitName + " did not end the state of " +
                                        Entities::NodeConfig::ToString(trigger) + " within 10 s; the lane goes on");
        return true;
    }
    return false;
}

void StepNodeMitesAnimateState::End()
{
    // Runs for instant and empty steps too, which never joined, so Leave must accept that.
    listener.Leave();
}

} // namespace Cindral::Dungeon::Timelines
