/*
 * Sets the text once, in Awake, and nothing here refreshes it; an object without a Label only gets
 * an error in the log.
 */
#include "boot/GameVersionLabel.h"

#include "saves/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Boot {

void GameVersionLabel::Awake()
{
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) {
        label->SetText(GameConfig::VERSION);
    } else {
        Brasswick::Engine::Log::Error("[GameVersionLabel] no label on \"" + GetGameObject()->Name() + "\"");
    }
}

} // namespace Cindral::Boot
