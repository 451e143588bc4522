/*
 * Binds a deck position to a commander of the current save's hub team, and releases it again while
 * hiding the commander's model.
 */
#include "hub/StarholdTeamSlot.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

void StarholdTeamSlot::Init(int index)
{
    forgewrightIndex = index;
    forgewrightData = nullptr;
    const auto state = Saves::SaveManager::Get();
    const auto* hub = state ? state->dataStarhold.get() : nullptr;
    // The test for a negative index must come before the cast to size_t, which would turn -1 into
    // a huge offset. With three commanders, index 3 keeps its number but gets no data.
    if (hub && hub->team && index >= 0 && index < static_cast<int>(hub->team->forgewrightsData.size())) {
        forgewrightData = hub->team->forgewrightsData[static_cast<std::size_t>(index)];
    }
    GetGameObject()->SetActive(true);
}

void StarholdTeamSlot::Clean()
{
    // The model is reached through the data, so it is hidden before the data is dropped.
    if (forgewrightData) {
        if (CustomizationForgewrightModel* model = forgewrightData->model.Get()) model->GetGameObject()->SetActive(false);
    }
    forgewrightIndex = -1;
    forgewrightData = nullptr;
}

} // namespace Cindral::Hub
