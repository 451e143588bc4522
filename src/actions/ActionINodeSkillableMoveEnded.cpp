/*
 * Blocks the cells the unit covers through a game effect and gives the derived ends helpers for
 * the animation, the loop and a one-shot sound.
 */
#include "actions/ActionINodeSkillableMoveEnded.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableMoveEnded::ManageGameEffects()
{
    // The first flag is false here and true at the start of a walk; the effect must come after the
    // unit's moves, since it concerns the cells it covers by then.
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, false, true));
}

void ActionINodeSkillableMoveEnded::AppendWalk(Entities::NodeConfig::TRIGGER trigger)
{
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, trigger, true));
}

void ActionINodeSkillableMoveEnded::AppendLoop(Brasswick::Sound::FmodEventInstance* loop, float fade)
{
    // A null loop queues no stop step, so a kind without a sound can call this freely.
    if (loop) AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(loop, fade));
}

void ActionINodeSkillableMoveEnded::AppendSound(const char* path)
{
    // A missing unit or node still queues the sound, with no object to attach it to.
    Entities::Node* node = item ? item->Get() : nullptr;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(path, node ? node->GetGameObject() : nullptr));
}

} // namespace Cindral::Dungeon::Actions
