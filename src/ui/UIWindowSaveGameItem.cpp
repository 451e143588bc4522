#include "ui/UIWindowSaveGameItem.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UISaveRowContent.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowWarning.h"

namespace Cindral::Dungeon::UI {

using Boot::I2LocalizationManager;
using Brasswick::Engine::Button;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

namespace {

void BindButton(Button* button, std::function<void()> action)
{
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(std::move(action));
}

bool IsAutoSave(const Saves::SaveState& state) { return state.data.type == Saves::SaveState::Data::TYPE::AUTOSAVE; }

} // namespace

void UIWindowSaveGameItem::Initialize(UIWindowManager* manager, StatePtr state, ReplaceFunction replace)
{
    windowManager = manager;
    saveState = std::move(state);
    onReplaceSave = std::move(replace);
    if (!saveState) return;
    GameObject& row = *GetGameObject();
    UISaveRowContent::Show(*saveState, colorAutoSave, colorSave, UISaveRowContent::Part<Image>(row, bgPath),
                           UISaveRowContent::Part<Image>(row, screenshotPath),
                           UISaveRowContent::Part<Label>(row, linePaths[0]),
                           UISaveRowContent::Part<Label>(row, linePaths[1]),
                           UISaveRowContent::Part<Label>(row, linePaths[2]));
    if (GameObject* btnSave = UISaveRowContent::Part(row, savePath)) {
        btnSave->SetActive(!IsAutoSave(*saveState));
        BindButton(btnSave->GetComponent<Button>(), [this] { BtnSave(); });
    }
    BindButton(UISaveRowContent::Part<Button>(row, deletePath), [this] { BtnDelete(); });
    // Pressing the row itself (the gamepad's focus) is its save button; an autosave's does nothing.
    if (!savePath.empty()) BindButton(row.GetComponent<Button>(), [this] { BtnSave(); });
}

void UIWindowSaveGameItem::BtnSave()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager || !saveState || IsAutoSave(*saveState)) return;
    auto* warning = manager->Open<UIWindowWarning>();
    if (!warning) return;
    // The answers outlive this row: the save rebuilds the list.
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    StatePtr state = saveState;
    ReplaceFunction replace = onReplaceSave;
    warning->Setup(I2LocalizationManager::TranslateAndFormat("Game/WindowWarningReplaceSaveTitle"),
                   I2LocalizationManager::TranslateAndFormat("Game/WindowWarningReplaceSaveMsg"),
                   [owner] {
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                   },
                   [owner, state, replace] {
                       UIWindowSaveGame::RunSave(owner.Get(), [state, replace] {
                           return replace ? replace(state) : Saves::SaveResult::Success();
                       });
                   });
}

void UIWindowSaveGameItem::BtnDelete()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager || !saveState) return;
    auto* warning = manager->Open<UIWindowWarning>();
    if (!warning) return;
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    StatePtr state = saveState;
    warning->Setup(I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveTitle"),
                   I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveMsg"),
                   [owner] {
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                   },
                   [owner, state] {
                       Saves::SaveManager::Delete(state);
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                   });
}

void UIWindowSaveGameItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    bgPath = fields.GetString("bg", bgPath);
    screenshotPath = fields.GetString("screenshot", screenshotPath);
    linePaths[0] = fields.GetString("line1", linePaths[0]);
    linePaths[1] = fields.GetString("line2", linePaths[1]);
    linePaths[2] = fields.GetString("line3", linePaths[2]);
    savePath = fields.GetString("btnSave", savePath);
    deletePath = fields.GetString("delete", deletePath);
}

} // namespace Cindral::Dungeon::UI
