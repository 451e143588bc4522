/*
 * Links tab buttons to pages. Loading fills the list of paths, Start resolves each button and
 * subscribes a handler to it, and a press runs ShowTab over the whole list. The handlers are kept
 * so that OnDestroy can take them off again.
 */
#include "ui/buttons/UITab.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/buttons/UIStateButton.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Cindral::Dungeon::UI {

void UITab::Start()
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        UIStateButton* button = tabs[i].button.AtPathIfAny(*this);
        if (!button) {
            WarnMissing("button");
            continue;
        }
        // Holds the index and checks it at press time, so a press past the end of the list does
        // nothing: with 2 entries, i = 2 fails the test.
        Brasswick::Delegates::Delegate<> show([this, i] {
            if (i < tabs.size()) ShowTab(tabs[i]);
        });
        button->OnPressed.Add(show);
        subscriptions.emplace_back(&tabs[i].button, show);
    }
}

void UITab::OnDestroy()
{
    for (auto& [button, show] : subscriptions) {
        // A button that is already gone has no handler to take off.
        if (UIStateButton* live = button->Peek()) live->OnPressed.Remove(show);
    }
    subscriptions.clear();
}

void UITab::ShowTab(const Tab& shown)
{
    for (Tab& entry : tabs) {
        Brasswick::Engine::GameObject* page = entry.tab.AtPathIfAny(*this);
        if (!page) {
            WarnMissing("page");
            continue;
        }
        // Compares addresses, so shown must be an element of tabs; a copy would match no entry and
        // hide every page.
        page->SetActive(&entry == &shown);
    }
}

void UITab::WarnMissing(const char* what)
{
    // One warning per component, whichever part is missing first; later misses stay silent.
    if (warned) return;
    warned = true;
    Brasswick::Engine::Log::Warning(std::string("[UITab] '") + GetGameObject()->Name() + "' has a tab without its " + what +
                                    "; that part does nothing");
}

void UITab::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Without the key the present list stays; an empty list, however, clears it.
    if (!fields.Has("tabs")) return;
    const nlohmann::json& list = fields.Json().at("tabs");
    if (!list.is_array()) fields.Fail("tabs", "expected a list of tabs");
    tabs.clear();
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) fields.Fail("tabs", "each tab is an object with \"button\" and \"tab\"");
        Tab tab;
        for (const char* key : {"button", "tab"}) {
            // A missing key is allowed and leaves that path empty; only a value of another type is
            // rejected.
            if (!entry.contains(key)) continue;
            if (!entry[key].is_string()) fields.Fail("tabs", std::string("\"") + key + "\" is an object path");
        }
        tab.button.path = entry.value("button", std::string());
        tab.tab.path = entry.value("tab", std::string());
        tabs.push_back(std::move(tab));
    }
}

} // namespace Cindral::Dungeon::UI
