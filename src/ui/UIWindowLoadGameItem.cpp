#include "ui/UIWindowLoadGameItem.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UISaveRowContent.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowWarning.h"

namespace Cindral::Dungeon::UI {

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

} // namespace

void UIWindowLoadGameItem::Initialize(UIWindowManager* manager, UIWindowLoadGame*, StatePtr state, LoadCallback load)
{
    windowManager = manager;
    saveState = std::move(state);
    onLoad = std::move(load);
    isLoading = false;
    if (!saveState) return;
    GameObject& row = *GetGameObject();
    UISaveRowContent::Show(*saveState, colorAutoSave, colorSave, UISaveRowContent::Part<Image>(row, bgPath),
                           UISaveRowContent::Part<Image>(row, screenshotPath),
                           UISaveRowContent::Part<Label>(row, linePaths[0]),
                           UISaveRowContent::Part<Label>(row, linePaths[1]),
                           UISaveRowContent::Part<Label>(row, linePaths[2]));
    BindButton(UISaveRowContent::Part<Button>(row, loadPath), [this] { BtnLoad(); });
    BindButton(UISaveRowContent::Part<Button>(row, deletePath), [this] { BtnDelete(); });
}

void UIWindowLoadGameItem::BtnLoad()
{
    if (isLoading) return;
    isLoading = true;
    if (onLoad) onLoad(saveState);
}

void UIWindowLoadGameItem::BtnDelete()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager || !saveState) return;
    auto* warning = manager->Open<UIWindowWarning>();
    if (!warning) return;
    // The answers outlive this row: the reopening rebuilds the list.
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    StatePtr state = saveState;
    warning->Setup(Boot::I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveTitle"),
                   Boot::I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveMsg"),
                   [owner] {
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowLoadGame>();
                   },
                   [owner, state] {
                       Saves::SaveManager::Delete(state);
                       if (UIWindowManager* m = owner.Get()) m->Open<UIWindowLoadGame>();
                   });
}

void UIWindowLoadGameItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    bgPath = fields.GetString("bg", bgPath);
    screenshotPath = fields.GetString("screenshot", screenshotPath);
    linePaths[0] = fields.GetString("line1", linePaths[0]);
    linePaths[1] = fields.GetString("line2", linePaths[1]);
    linePaths[2] = fields.GetString("line3", linePaths[2]);
    loadPath = fields.GetString("load", loadPath);
    deletePath = fields.GetString("delete", deletePath);
}

} // namespace Cindral::Dungeon::UI
