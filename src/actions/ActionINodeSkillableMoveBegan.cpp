/*
 * Opens the unit's cells through a game effect and gives the derived starts helpers that each
 * queue at most one step. The steps play in the order a derived class calls the helpers.
 */
#include "actions/ActionINodeSkillableMoveBegan.h"

#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableMoveBegan::ManageGameEffects()
{
    // The mirror of the walk's end, which passes false for the first flag to block the cells
    // again.
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, true, true));
}

void ActionINodeSkillableMoveBegan::AppendWalk(Entities::NodeConfig::TRIGGER trigger)
{
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, trigger, true));
}

void ActionINodeSkillableMoveBegan::AppendLoop(Brasswick::Sound::FmodEventInstance* loop, float fade)
{
    if (loop) AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(loop, fade));
}

void ActionINodeSkillableMoveBegan::AppendSound(const char* path)
{
    // Without a unit or its node the sound step is still queued, with a null object to attach to.
    Entities::Node* node = item ? item->Get() : nullptr;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(path, node ? node->GetGameObject() : nullptr));
}

void ActionINodeSkillableMoveBegan::AppendAlternateLoop(bool& isFirst, Brasswick::Sound::FmodEventInstance* first,
                                                       Brasswick::Sound::FmodEventInstance* second)
{
    // With the flag true, this walk starts the second loop and leaves it false; the next starts
    // the first and leaves it true. The flag belongs to the caller and must outlive this action,
    // or the turns are lost. It flips when the step is queued, even if the chosen loop is null and
    // nothing starts.
    Brasswick::Sound::FmodEventInstance* loop = isFirst ? second : first;
    isFirst = !isFirst;
    AppendLoop(loop, 0.0f);
}

} // namespace Cindral::Dungeon::Actions
