/*
 * Shows a free slot's number and saves into that slot when pressed, handing RunSave a blank save
 * state that carries only the index.
 */
#include "ui/UIWindowSaveGameItemEmpty.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGame.h"

namespace Cindral::Dungeon::UI {

void UIWindowSaveGameItemEmpty::Initialize(UIWindowManager* manager, int slot, ReplaceFunction replace)
{
    windowManager = manager;
    index = slot;
    onReplaceSave = std::move(replace);
    Brasswick::Engine::GameObject& row = *GetGameObject();
    // The index counts from 0 and the label from 1: slot 0 shows 1 and slot 9 shows 10.
    if (auto* label = UISaveRows::Part<Brasswick::Engine::Label>(row, indexPath)) label->SetText(std::to_string(index + 1));
    if (auto* button = UISaveRows::Part<Brasswick::Engine::Button>(row, savePath)) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { BtnSave(); });
    }
}

void UIWindowSaveGameItemEmpty::BtnSave()
{
    // Slot and function are copied because a successful save rebuilds the list, which clears this
    // row while the closure is still in use.
    const int slot = index;
    ReplaceFunction replace = onReplaceSave;
    UIWindowSaveGame::RunSave(windowManager.Get(), [slot, replace] {
        // Defaults but the slot: a NORMAL save without a name.
        auto state = std::make_shared<Saves::SaveState>();
        state->data.index = slot;
        return replace ? replace(state) : Saves::SaveResult::Success();
    });
}

void UIWindowSaveGameItemEmpty::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current values serve as defaults, so a missing "save" field leaves the path empty and
    // the row itself is the button.
    indexPath = fields.GetString("index", indexPath);
    savePath = fields.GetString("save", savePath);
}

} // namespace Cindral::Dungeon::UI
