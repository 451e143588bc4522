#pragma once

#include "ui/UISaveRows.h"

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Saves {
class SaveState;
struct SaveResult;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// A stored save in the save window: its colour, lines and picture. Its save button (absent on
// an autosave, which is never overwritten) asks, then writes the running campaign into this
// slot through the replace function; its delete button asks, then deletes. Every answer ends
// back in the save window, rebuilt. Pressing the row itself is pressing its save button.
// Scene fields (paths below the row; empty: the row itself): "bg", "screenshot" (images),
// "line1", "line2", "line3" (labels), "btnSave" (the save button's object), "delete" (button).
class UIWindowSaveGameItem : public Brasswick::Engine::Component {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using ReplaceFunction = std::function<Saves::SaveResult(const StatePtr&)>;

    static inline const Brasswick::Engine::Color colorAutoSave{0.0f, 0.0f, 0.0f, 1.0f};
    static inline const Brasswick::Engine::Color colorSave{0.11764706f, 0.26666668f, 0.1254902f, 1.0f};

    void Initialize(UIWindowManager* windowManager, StatePtr saveState, ReplaceFunction onReplaceSave);
    void BtnSave();
    void BtnDelete();

    const StatePtr& GetSaveState() const { return saveState; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    StatePtr saveState;
    ReplaceFunction onReplaceSave;
    UISaveRows::RowParts parts;
    std::string savePath = "Save";
};

} // namespace Cindral::Dungeon::UI
