/*
 * Creates and fills the rows of a save list and asks before a save is deleted. AddRow makes a row
 * from a template and records it in the caller's Rows; Show finds the row's widgets by the paths
 * in RowParts and fills them from the state. ChainRows links the rows for gamepad moves, and
 * ClearRows destroys them and empties the list for a rebuild. The caller holds the Rows list and
 * must pass the same one to these three. AskDelete opens a warning whose answers run later and
 * report back through reopen.
 */
#include "ui/UISaveRows.h"

#include "entities/CindralLibrary.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIExtensions.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowWarning.h"

namespace Cindral::Dungeon::UI {

using Entities::CindralLibrary;
using Entities::SaveScreenshotPlace;
using Saves::SaveState;

Brasswick::Engine::GameObject* UISaveRows::Part(Brasswick::Engine::GameObject& row, const std::string& path)
{
    // An empty path means the row itself, so a widget may sit on the row's root object. A missing
    // part is logged and gives null, which Show skips.
    if (path.empty()) return &row;
    Brasswick::Engine::GameObject* found = row.FindChild(path);
    if (!found) ReportMissing(row, path);
    return found;
}

void UISaveRows::ReportMissing(const Brasswick::Engine::GameObject& row, const std::string& path)
{
    Brasswick::Engine::Log::Error("Save row " + row.Name() + ": no part \"" + path + "\"");
}

void UISaveRows::ScrollToTop(Brasswick::Engine::GameObject& content)
{
    if (auto* rect = content.GetComponent<Brasswick::Engine::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
    }
}

void UISaveRows::ChainRows(const Rows& rows, Brasswick::Engine::GameObject* after)
{
    using Brasswick::Engine::Selectable;
    std::vector<Selectable*> chain;
    for (const auto& row : rows) {
        // Empty references and rows without a Selectable drop out here, so the links made below do
        // not point at them.
        if (auto* selectable = row ? row->GetComponent<Selectable>() : nullptr) chain.push_back(selectable);
    }
    Selectable* last = after ? after->GetComponent<Selectable>() : nullptr;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Brasswick::Engine::Navigation navigation;
        navigation.mode = Brasswick::Engine::Navigation::Mode::Explicit;
        // With rows A, B, C and `after` D: A has no up link and goes down to B, B goes to A and C,
        // and C goes up to B and down to D. D's own navigation is not touched.
        navigation.selectOnUp = i > 0 ? chain[i - 1] : nullptr;
        navigation.selectOnDown = i + 1 < chain.size() ? chain[i + 1] : last;
        Brasswick::Engine::GameObject* row = chain[i]->GetGameObject();
        for (std::size_t c = 0; c < row->ChildCount(); ++c) {
            Brasswick::Engine::GameObject* child = row->GetChild(c);
            auto* button = child->ActiveSelf() ? child->GetComponent<Selectable>() : nullptr;
            if (!button) continue;
            navigation.selectOnRight = button;
            // Stopping here keeps the first active button in child order; without it the last one
            // would win.
            break;
        }
        chain[i]->SetNavigation(navigation);
    }
}

std::string UISaveRows::Picture(const SaveState& state)
{
    const CindralLibrary* library = CindralLibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Error("Save row: no CindralLibrary for the save pictures");
        return {};
    }
    SaveScreenshotPlace place = SaveScreenshotPlace::HUB;
    // HUB stays when neither test holds, and the DUNGEON test, coming last, overrides this one.
    if (state.IsState(SaveState::Data::STATE::BATTLE)) place = SaveScreenshotPlace::BATTLE;
    if (state.IsState(SaveState::Data::STATE::DUNGEON)) place = SaveScreenshotPlace::MISSION;
    return library->GetSaveScreenshot(place, state.data.sector);
}

void UISaveRows::RowParts::Load(const Brasswick::Engine::FieldReader& fields)
{
    bg = fields.GetString("bg", bg);
    screenshot = fields.GetString("screenshot", screenshot);
    // The keys count lines from 1 and the array from 0, so "line1" fills lines[0], where Show puts
    // the name.
    lines[0] = fields.GetString("line1", lines[0]);
    lines[1] = fields.GetString("line2", lines[1]);
    lines[2] = fields.GetString("line3", lines[2]);
    deleteButton = fields.GetString("delete", deleteButton);
}

void UISaveRows::Show(Brasswick::Engine::GameObject& row, const SaveState& state,
                            const Brasswick::Engine::Color& colorAutoSave, const Brasswick::Engine::Color& colorSave,
                            const RowParts& parts)
{
    using Brasswick::Engine::Image;
    using Brasswick::Engine::Label;
    if (auto* bg = Part<Image>(row, parts.bg)) {
        bg->SetColor(state.data.type == SaveState::Data::TYPE::AUTOSAVE ? colorAutoSave : colorSave);
    }
    // Typed save names are the player's own text: plain labels show them as given, never as markup.
    // A name edited into the file may be of any length: cut past what the save window lets the
    // player type (and its prefix), and the row's mask clips what still runs past its edge.
    if (auto* line = Part<Label>(row, parts.lines[0])) line->SetText(UIExtensions::Shortened(state.GetName(), kShownNameCharacters));
    if (auto* line = Part<Label>(row, parts.lines[1])) line->SetText(state.data.missionName);
    if (auto* line = Part<Label>(row, parts.lines[2])) line->SetText(state.GetLine3());
    if (auto* screenshot = Part<Image>(row, parts.screenshot)) {
        const std::string picture = Picture(state);
        if (!picture.empty()) screenshot->SetSpriteByName(picture);
    }
}

void UISaveRows::AskDelete(UIWindowManager* manager, std::shared_ptr<SaveState> state,
                                 std::function<void(UIWindowManager&)> reopen)
{
    // Without a manager, a state or an opened window nothing is asked, so nothing is deleted and
    // reopen is not called.
    auto* warning = manager && state ? manager->Open<UIWindowWarning>() : nullptr;
    if (!warning) return;
    // The answers may come after this function has returned, so the callbacks hold a reference
    // they check again instead of the raw pointer. The captured shared pointer keeps the state
    // alive until then.
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    warning->Setup(Boot::I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveTitle"),
                   Boot::I2LocalizationManager::TranslateAndFormat("Game/WindowWarningDeleteSaveMsg"),
                   [owner, reopen] {
                       if (UIWindowManager* m = owner.Get(); m && reopen) reopen(*m);
                   },
                   [owner, state, reopen] {
                       // Delete is called before reopen, so a list rebuilt there is read after the
                       // deletion call.
                       Saves::SaveManager::Delete(state);
                       if (UIWindowManager* m = owner.Get(); m && reopen) reopen(*m);
                   });
}

Brasswick::Engine::GameObject* UISaveRows::AddRow(Brasswick::Engine::GameObject& parent, const std::string& path,
                                                        std::string_view window, Rows& rows)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // No current application and a failed instantiation both give null here and end in the same
    // error.
    Brasswick::Engine::GameObject* row = app ? app->Scenes().Instantiate(path, &parent) : nullptr;
    if (!row) {
        Brasswick::Engine::Log::Error(std::string(window) + ": no row template \"" + path + "\"");
        return nullptr;
    }
    rows.emplace_back(row);
    return row;
}

void UISaveRows::ClearRows(Rows& rows)
{
    for (const auto& row : rows) {
        // A reference whose row is already gone gives null and is passed over. The list is emptied
        // after the loop, since clearing it inside would invalidate the iteration.
        if (Brasswick::Engine::GameObject* old = row.Get()) Brasswick::Engine::GameObject::DestroyImmediate(old);
    }
    rows.clear();
}

} // namespace Cindral::Dungeon::UI
