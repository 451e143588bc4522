/*
 * Adapts the single-target attack aim to a strike that gives cognition. InitializeHook reads the
 * skill's upper bound, which feeds both the hover text and the bars over the enemies. The two
 * main-target hooks form a pair: what the show hook hides or adds, the hide hook restores or
 * removes.
 */
#include "tasks/abilities/TaskSkillTendrachCognitionPrepare.h"

#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "tasks/abilities/CognitionGain.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepHUDTacticalPointBarShowCustom.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

void TaskSkillTendrachCognitionPrepare::InitializeHook()
{
    const Data::ISkill* skill = GetSkill();
    const Data::SkillBehaviourTargetInfoValue* value = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    if (!value) CognitionGain::ReportMissingValue(skill);
    // This is the most the strike may draw, while the execution makes its own draw, so the preview
    // is an upper limit and not a promise.
    nbCognitionToCollect = value ? value->GetRawValue().Max() : 0;
}

Brasswick::Engine::Color TaskSkillTendrachCognitionPrepare::GetGridNodeRadiusColor() const
{
    return Entities::ColorConstant::supportColor;
}

void TaskSkillTendrachCognitionPrepare::TextInfoDisplay(Entities::INodeDestroyable* node)
{
    // With 4 to collect and a room of 2 the text shows 2; with a room of 0 the amount is 0 and the
    // full text takes its place. The inner max keeps the clamp's bounds in order should the room
    // be negative.
    const int amount = std::clamp(nbCognitionToCollect, 0, std::max(0, CognitionGain::Room()));
    if (amount == 0) {
        AppendStep(CognitionGain::FullText(GetNodeSkillable(), nbCognitionToCollect));
        return;
    }
    AppendStep(CognitionGain::PreviewText(node, amount));
}

// The bars of the enemies show what the strike would draw from each; the sources' own bars
// would read as the same gauge, so they step aside until the aim ends.
void TaskSkillTendrachCognitionPrepare::CustomShowMainTarget()
{
    for (auto* source : Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable()) {
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarHide>(source));
    }
    Entities::INodeSkillable* owner = GetNodeSkillable();
    // The sources are handled before this test because they do not depend on the owner; only the
    // enemy search needs its player.
    if (!owner) return;
    for (auto* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(owner->GetPlayer())) {
        // The bars get the skill's bound without the gauge's room, so they can show more than the
        // hover text does.
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShowCustom>(enemy, nbCognitionToCollect));
    }
}

void TaskSkillTendrachCognitionPrepare::CustomHideMainTarget()
{
    // Mirrors CustomShowMainTarget, so a change to the units or bars touched there needs its
    // counterpart here.
    for (auto* source : Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable()) {
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShow>(source));
    }
    Entities::INodeSkillable* owner = GetNodeSkillable();
    if (!owner) return;
    for (auto* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(owner->GetPlayer())) {
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarHide>(enemy));
    }
}

bool TaskSkillTendrachCognitionPrepare::CheckError() const
{
    // The gauge is asked at each call, not cached, so the answer follows its current state.
    return CognitionGain::IsFull();
}

} // namespace Cindral::Dungeon::Abilities::Tasks
