#include "timelines/StepHUDINodeDestroyableHealthShow.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "framework/Utils/TimeManager.h"
#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthShow::StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time)
    : unit(unit), bar(unit), time(time)
{
    if (time > 0.0f) {
        SetWaitTime(time);
    } else {
        SetInstant();
    }
}

void StepHUDINodeDestroyableHealthShow::Start()
{
    Entities::INodeDestroyable* live = bar.Unit();
    if (!live || !Entities::INodeDestroyableExtensions::IsScanned(live)) return;
    UI::HUDEntityLife* life = bar.Get();
    if (!life) return;
    life->Show();
    shown = true;
    if (instant && time > 0.0f) {
        // An instant step never waits: the bar is hidden later, whatever shows it meanwhile.
        Brasswick::Engine::ObjectRef<UI::HUDEntityLife> held(life);
        Brasswick::Utils::TimeManager::Delay(time, [held] {
            if (UI::HUDEntityLife* still = held.Get()) still->Hide();
        });
    }
}

void StepHUDINodeDestroyableHealthShow::End()
{
    if (!shown || instant || time <= 0.0f) return;
    if (UI::HUDEntityLife* life = bar.Get()) life->Hide();
}

} // namespace Cindral::Dungeon::Timelines
