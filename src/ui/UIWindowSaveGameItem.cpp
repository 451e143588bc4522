/*
 * Fills a row with one stored save and turns its buttons into questions. Initialize stores the
 * save and binds the buttons; BtnSave opens a warning whose yes goes through
 * UIWindowSaveGame::RunSave to the replace function, and BtnDelete leaves both question and
 * deletion to UISaveRows.
 */
#include "ui/UIWindowSaveGameItem.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UIExtensions.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowWarning.h"

namespace Cindral::Dungeon::UI {

using Boot::I2LocalizationManager;
using Brasswick::Engine::Button;
using Brasswick::Engine::GameObject;

namespace {

bool IsAutoSave(const Saves::SaveState& state) { return state.data.type == Saves::SaveState::Data::TYPE::AUTOSAVE; }

} // namespace

void UIWindowSaveGameItem::Initialize(UIWindowManager* manager, StatePtr state, ReplaceFunction replace)
{
    windowManager = manager;
    saveState = std::move(state);
    onReplaceSave = std::move(replace);
    // A null save leaves the row as the template made it, with no button bound; BtnSave then does
    // nothing either.
    if (!saveState) return;
    GameObject& row = *GetGameObject();
    UISaveRows::Show(row, *saveState, colorAutoSave, colorSave, parts);
    if (GameObject* btnSave = UISaveRows::Part(row, savePath)) {
        btnSave->SetActive(!IsAutoSave(*saveState));
        UIExtensions::Bind(btnSave->GetComponent<Button>(), [this] { BtnSave(); });
    }
    UIExtensions::Bind(UISaveRows::Part<Button>(row, parts.deleteButton), [this] { BtnDelete(); });
    // Pressing the row itself (the gamepad's focus) is its save button; an autosave's does nothing.
    if (!savePath.empty()) UIExtensions::Bind(row.GetComponent<Button>(), [this] { BtnSave(); });
}

void UIWindowSaveGameItem::BtnSave()
{
    UIWindowManager* manager = windowManager.Get();
    // The row's own button is bound for an autosave too, so this check, and not the hidden save
    // button, is what keeps an autosave from being overwritten.
    if (!manager || !saveState || IsAutoSave(*saveState)) return;
    auto* warning = manager->Open<UIWindowWarning>();
    if (!warning) return;
    // The answers outlive this row: the save rebuilds the list.
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    // The shared pointer keeps the save alive after the row is cleared, and the closures below
    // never touch the row itself.
    StatePtr state = saveState;
    ReplaceFunction replace = onReplaceSave;
    warning->Setup(I2LocalizationManager::TranslateAndFormat("Game/WindowWarningReplaceSaveTitle"),
                   I2LocalizationManager::TranslateAndFormat("Game/WindowWarningReplaceSaveMsg"),
                   [owner] {
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                   },
                   [owner, state, replace] {
                       // The replace function runs inside the progress window, not in the
                       // warning's callback, so its result is reported like that of a new save.
                       UIWindowSaveGame::RunSave(owner.Get(), [state, replace] {
                           return replace ? replace(state) : Saves::SaveResult::Success();
                       });
                   });
}

void UIWindowSaveGameItem::BtnDelete()
{
    UISaveRows::AskDelete(windowManager.Get(), saveState, [](UIWindowManager& manager) { manager.Open<UIWindowSaveGame>(); });
}

void UIWindowSaveGameItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    parts.Load(fields);
    // A scene without this field keeps the default "Save". An empty path makes the row itself the
    // save button.
    savePath = fields.GetString("btnSave", savePath);
}

} // namespace Cindral::Dungeon::UI
