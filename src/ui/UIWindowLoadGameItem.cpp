#include "ui/UIWindowLoadGameItem.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveState.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Button;
using Brasswick::Engine::GameObject;

void UIWindowLoadGameItem::Initialize(UIWindowManager* manager, UIWindowLoadGame*, StatePtr state, LoadCallback load)
{
    windowManager = manager;
    saveState = std::move(state);
    onLoad = std::move(load);
    isLoading = false;
    if (!saveState) return;
    GameObject& row = *GetGameObject();
    UISaveRows::Show(row, *saveState, colorAutoSave, colorSave, bgPath, screenshotPath, linePaths);
    UISaveRows::Bind(UISaveRows::Part<Button>(row, loadPath), [this] { BtnLoad(); });
    UISaveRows::Bind(UISaveRows::Part<Button>(row, deletePath), [this] { BtnDelete(); });
}

void UIWindowLoadGameItem::BtnLoad()
{
    if (isLoading) return;
    isLoading = true;
    if (onLoad) onLoad(saveState);
}

void UIWindowLoadGameItem::BtnDelete()
{
    UISaveRows::AskDelete(windowManager.Get(), saveState, [](UIWindowManager& manager) { manager.Open<UIWindowLoadGame>(); });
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
