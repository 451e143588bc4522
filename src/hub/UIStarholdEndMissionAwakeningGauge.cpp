#include "hub/UIStarholdEndMissionAwakeningGauge.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace Cindral::Hub {

void UIStarholdEndMissionAwakeningGauge::Populate(int countdown)
{
    value = countdown;
    Write();
}

Brasswick::Engine::Routine UIStarholdEndMissionAwakeningGauge::Fill(int levels)
{
    for (int level = 0; level < levels; ++level) {
        co_yield Brasswick::Engine::WaitForSeconds(kSecondsPerLevel);
        ++value;
        Write();
    }
}

void UIStarholdEndMissionAwakeningGauge::Write() const
{
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) {
        label->SetText(std::to_string(value) + "%");
    }
}

} // namespace Cindral::Hub
