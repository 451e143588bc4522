#include "ui/UIWindowLoadGame.h"

#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;

void UIWindowLoadGame::Setup(UIWindowManager* windowManager, Callback close, LoadCallback load)
{
    manager = windowManager;
    onClose = std::move(close);
    onLoad = std::move(load);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowLoadGame::OnOpen() { Rebuild(); }

void UIWindowLoadGame::Rebuild()
{
    for (const auto& entry : entries) {
        if (GameObject* old = entry.Get()) GameObject::DestroyImmediate(old);
    }
    entries.clear();
    SetDefaultSelectable(nullptr);
    GameObject* parent = Part(entriesPath);
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!parent || !app) return;
    for (const StatePtr& state : Saves::SaveManager::GetAllSaveStates()) {
        GameObject* entry = app->Scenes().Instantiate(templatePath, parent);
        if (!entry) return;
        entries.emplace_back(entry);
        // Save names are the player's own text: shown as given, never read as markup.
        const std::string lines[] = {state->GetLine1(), state->GetLine2(), state->GetLine3()};
        const char* names[] = {"Line1", "Line2", "Line3"};
        for (int i = 0; i < 3; ++i) {
            GameObject* line = entry->FindChild(names[i]);
            if (Label* label = line ? line->GetComponent<Label>() : nullptr) label->SetText(lines[i]);
        }
        if (auto* button = entry->GetComponent<Brasswick::Engine::Button>()) {
            button->OnClick().AddListener([this, state] {
                if (onLoad) onLoad(state);
            });
        }
    }
    if (!entries.empty()) SetDefaultSelectable(entries.front().Get());
}

void UIWindowLoadGame::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    entriesPath = fields.GetString("entries", "Entries");
    templatePath = fields.GetString("entryTemplate", "UI/WindowLoadGameEntry");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
