/*
 * Applies the emerge effect to the platform and queues its rise as four steps: start, tween, flag,
 * stop. The flag is the link to whoever polls the action.
 */
#include "actions/ActionEmergePlatformActivate.h"

#include "blackbox/StepCallback.h"
#include "blackbox/StepTransformTweenTransform.h"
#include "entities/EmergePlatform.h"
#include "gameeffects/GameEffectEmergePlatformEmerge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "timelines/StepEmergePlatformMoveStart.h"
#include "timelines/StepEmergePlatformMoveStop.h"

#include <optional>

namespace Cindral::Dungeon::Actions {

void ActionEmergePlatformActivate::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectEmergePlatformEmerge>(item, true));
}

void ActionEmergePlatformActivate::ManageSteps()
{
    // With no platform there is no rise to wait for, so the flag is set at once; otherwise a task
    // polling IsPlatformActive would wait forever.
    if (!item) {
        *isPlatformActive = true;
        return;
    }
    AppendStep(std::make_shared<Timelines::StepEmergePlatformMoveStart>(item));
    AppendStep(std::make_shared<Blackbox::Steps::StepTransformTweenTransform>(&item->GetGameObject()->GetTransform(), item->GetPosition(),
                                                                              std::nullopt, RISE_DURATION,
                                                                              Brasswick::Engine::Ease::OutSine));
    // Queued behind the tween so that the flag turns true only after the rise. The lambda holds
    // its own shared pointer to the flag.
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([flag = isPlatformActive] { *flag = true; }));
    AppendStep(std::make_shared<Timelines::StepEmergePlatformMoveStop>(item));
}

} // namespace Cindral::Dungeon::Actions
