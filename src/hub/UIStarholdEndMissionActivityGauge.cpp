#include "hub/UIStarholdEndMissionActivityGauge.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace Cindral::Hub {

void UIStarholdEndMissionActivityGauge::Populate(int alarmLevel)
{
    level = alarmLevel;
    Write();
}

void UIStarholdEndMissionActivityGauge::Unfill()
{
    level = 0;
    Write();
}

void UIStarholdEndMissionActivityGauge::Write() const
{
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) label->SetText("+" + std::to_string(level));
}

} // namespace Cindral::Hub
