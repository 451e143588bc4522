/*
 * Fills the label of a log entry with its translated term on waking, and holds the sound path that
 * the warp clip reads when it shows the entry.
 */
#include "scene/intro/IntroTravelWarpLog.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Scene {

void IntroTravelWarpLog::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    fmodEvent = fields.GetString("fmodEvent", fmodEvent);
    warningMessage = fields.GetString("warningMessage", warningMessage);
}

void IntroTravelWarpLog::Awake()
{
    // Without a label among the children the text is skipped, and the sound path stays usable.
    if (auto* label = GetGameObject()->GetComponentInChildren<Brasswick::Engine::Label>(true)) {
        label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(warningMessage, {}));
    }
}

} // namespace Cindral::Scene
