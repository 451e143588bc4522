#include "ui/UIWindowLoadGameItem.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveState.h"
#include "ui/UIExtensions.h"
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
    UISaveRows::Show(row, *saveState, colorAutoSave, colorSave, parts);
    UIExtensions::Bind(UISaveRows::Part<Button>(row, loadPath), [this] { BtnLoad(); });
    UIExtensions::Bind(UISaveRows::Part<Button>(row, parts.deleteButton), [this] { BtnDelete(); });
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
    parts.Load(fields);
    loadPath = fields.GetString("load", loadPath);
}

} // namespace Cindral::Dungeon::UI
