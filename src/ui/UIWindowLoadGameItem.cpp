/*
 * Fills one row of the load window from a stored save and turns presses on its buttons into a load
 * or a delete question. Initialize finds the row's parts by the paths LoadFields read, so the
 * fields have to be loaded before it runs.
 */
#include "ui/UIWindowLoadGameItem.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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
    // A null save ends the setup once the latch is reset: no part is filled and no button is
    // bound.
    windowManager = manager;
    saveState = std::move(state);
    onLoad = std::move(load);
    isLoading = false;
    if (!saveState) return;
    GameObject& row = *GetGameObject();
    UISaveRows::Show(row, *saveState, colorAutoSave, colorSave, parts);
    // The branch below comes after Show, so the texts for a damaged slot replace whatever Show
    // wrote in those lines.
    Button* loadButton = UISaveRows::Part<Button>(row, loadPath);
    // A slot whose info does not read is shown as such and takes no press: it would only fail
    // once chosen. Its delete still clears it.
    if (IsDamaged()) {
        // Its date and picture were never read: the row names the slot and hides the picture.
        if (auto* line = UISaveRows::Part<Brasswick::Engine::Label>(row, parts.lines[0])) {
            line->SetText(saveState->GetDefaultName());
        }
        if (auto* picture = UISaveRows::Part<Brasswick::Engine::Image>(row, parts.screenshot)) picture->SetEnabled(false);
        if (auto* line = UISaveRows::Part<Brasswick::Engine::Label>(row, parts.lines[1])) {
            line->SetText(Boot::I2LocalizationManager::TranslateAndFormat("Game/SaveSlotDamaged"));
        }
        if (auto* line = UISaveRows::Part<Brasswick::Engine::Label>(row, parts.lines[2])) line->SetText({});
        if (loadButton) loadButton->SetInteractable(false);
    }
    // Bound on damaged rows too; BtnLoad checks IsDamaged itself, so a call that does not come
    // through the disabled button loads nothing either.
    UIExtensions::Bind(loadButton, [this] { BtnLoad(); });
    UIExtensions::Bind(UISaveRows::Part<Button>(row, parts.deleteButton), [this] { BtnDelete(); });
}

bool UIWindowLoadGameItem::IsDamaged() const
{
    return saveState && !saveState->InfoError().empty();
}

void UIWindowLoadGameItem::BtnLoad()
{
    if (isLoading || IsDamaged()) return;
    // Latched before the callback runs, so a second press arriving from inside it returns above.
    isLoading = true;
    if (onLoad) onLoad(saveState);
}

void UIWindowLoadGameItem::BtnDelete()
{
    // The lambda is handed the manager and captures nothing of this row, because reopening the
    // window builds new rows.
    UISaveRows::AskDelete(windowManager.Get(), saveState, [](UIWindowManager& manager) { manager.Open<UIWindowLoadGame>(); });
}

void UIWindowLoadGameItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    parts.Load(fields);
    loadPath = fields.GetString("load", loadPath);
}

} // namespace Cindral::Dungeon::UI
