/*
 * Revives a unit in two halves that both give up when it is null or has no life: the effects
 * change its cells and health, the steps show it getting up. The steps are queued in the order
 * they are meant to be seen, from the sound to the turn-order refresh.
 */
#include "actions/ActionINodeDestroyableRevive.h"

#include "actions/LifeBars.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeConfig.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "gameeffects/GameEffectReviveCharacter.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableReanimateHide.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableRevive.h"
#include "timelines/StepNodeRendererVexilRevivableRevive.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

namespace {

// The unit's renderer part of that kind, or null.
template <class T>
T* Part(Entities::INodeDestroyable* unit)
{
    // A unit without a renderer gives null too, so callers need a single test.
    auto* renderer = unit->GetNodeRenderer();
    return renderer ? renderer->Get<T>() : nullptr;
}

} // namespace

void ActionINodeDestroyableRevive::ManageGameEffects()
{
    Entities::EntityLife* life = LifeBars::LifeOf(item, "ActionINodeDestroyableRevive");
    if (!life) return;
    using namespace Blackbox::GameEffects;
    // The opposite of ActionINodePushBegan, which passes true to make the cells walkable.
    Apply(std::make_shared<GameEffectINodeWalkable>(item, false, true));
    // overrideLife is handed on as it is, even when empty, so the fallback health is chosen in the
    // effect and not here.
    Apply(std::make_shared<GameEffectReviveCharacter>(item, overrideLife));
}

void ActionINodeDestroyableRevive::ManageSteps()
{
    // The same condition as for the effects, so a unit that was not revived plays no revival.
    if (!item || !item->GetLife()) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND));
    // Most units have one of the two revivable renderers or none: the one it lacks is left out.
    if (auto* part = Part<Entities::NodeRendererVexilRevivable>(item)) {
        AppendStep(std::make_shared<Timelines::StepNodeRendererVexilRevivableRevive>(part));
    }
    if (auto* part = Part<Entities::NodeRendererKyrathiBossRevivable>(item)) {
        AppendStep(std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableRevive>(part));
    }
    // The marker goes before the animation starts, so it does not hang over a unit that is rising.
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableReanimateHide>(item));
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, Entities::NodeConfig::TRIGGER::Reanimate, false));
    // Keeps the normal life bar and the turn-order refresh back until the 2 s have passed.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(WAIT));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>(item));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
