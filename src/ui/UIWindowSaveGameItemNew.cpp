/*
 * Binds a row's button to a callback for starting a new save and refreshes the save window
 * afterwards.
 */
#include "ui/UIWindowSaveGameItemNew.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowSaveGame.h"

namespace Cindral::Dungeon::UI {

void UIWindowSaveGameItemNew::Initialize(UIWindowSaveGame* saveWindow, std::function<void()> callback)
{
    window = saveWindow;
    onNewSave = std::move(callback);
    if (auto* button = UISaveRows::Part<Brasswick::Engine::Button>(*GetGameObject(), buttonPath)) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { BtnNewSave(); });
    }
}

void UIWindowSaveGameItemNew::BtnNewSave()
{
    if (onNewSave) {
        // The copy keeps the callable alive if the callback leads to Initialize replacing the
        // member.
        std::function<void()> run = onNewSave;
        run();
    }
    // Runs even without a callback, and is skipped when the window reference gives null.
    if (UIWindowSaveGame* saveWindow = window.Get()) saveWindow->Refresh();
}

void UIWindowSaveGameItemNew::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    buttonPath = fields.GetString("button", buttonPath);
}

} // namespace Cindral::Dungeon::UI
