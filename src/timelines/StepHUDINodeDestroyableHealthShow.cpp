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
}

void StepHUDINodeDestroyableHealthShow::Start()
{
    Entities::INodeDestroyable* live = bar.Unit();
    if (!live) {
        Missing("unit '" + bar.Name() + "'");
        return;
    }
    scanned = Entities::INodeDestroyableExtensions::IsScanned(live);
    if (!scanned) return;
    UI::HUDEntityLife* life = LifeBar(bar);
    if (!life) return;
    life->Show();
    if (instant && time > 0.0f) {
        // An instant step never counts frames: the bar is hidden later, whatever shows it meanwhile.
        Brasswick::Engine::ObjectRef<UI::HUDEntityLife> held(life);
        Brasswick::Utils::TimeManager::Delay(time, [held] {
            if (UI::HUDEntityLife* still = held.Get()) still->Hide();
        });
    }
}

bool StepHUDINodeDestroyableHealthShow::Update(float deltaTime)
{
    if (IsMissing()) return StepHUDMark::Update(deltaTime);
    if (!scanned) return true;
    // The base has already counted this frame in currentTime, the first frame's included.
    const bool over = currentTime > time;
    if (time > 0.0f && over) {
        if (UI::HUDEntityLife* life = bar.Get()) life->Hide();
    }
    return time < 0.0f || over;
}

} // namespace Cindral::Dungeon::Timelines
