/*
 * Refreshes a translated text on enabling and at each controller change, staying subscribed just
 * while enabled.
 */
#include "ui/localization/I2LocalizationControllerReLocalize.h"

#include "platform/localization/LocalizedText.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

using Dungeon::UI::ControllerManager;

void I2LocalizationControllerReLocalize::OnEnable()
{
    // Changes made while this was disabled were not heard, so the text is brought up to date
    // first.
    Localize();
    ControllerManager::AddControllerTypeChangeEvent(
        ControllerManager::ChangeHandler(this, &I2LocalizationControllerReLocalize::OnControllerTypeChange));
}

void I2LocalizationControllerReLocalize::OnDisable()
{
    // The handler is built anew from the same object and method as in OnEnable, so it names the
    // same subscription.
    ControllerManager::RemoveControllerTypeChangeEvent(
        ControllerManager::ChangeHandler(this, &I2LocalizationControllerReLocalize::OnControllerTypeChange));
}

void I2LocalizationControllerReLocalize::OnControllerTypeChange(ControllerManager::CONTROLLER_TYPE /*type*/)
{
    Localize();
}

void I2LocalizationControllerReLocalize::Localize()
{
    if (!localize) {
        localize = GetGameObject()->GetComponent<Brasswick::Engine::LocalizedText>();
    }
    // Without a text component nothing happens, and the next call searches again.
    if (Brasswick::Engine::LocalizedText* text = localize.Get()) {
        text->OnLocalize(true);
    }
}

} // namespace Cindral::Boot
