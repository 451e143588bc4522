#pragma once

#include "ui/UISaveRows.h"

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Dungeon::UI {

class UIWindowLoadGame;
class UIWindowManager;

// A stored save in the load window: its colour, lines and picture. Pressing the row loads it,
// once (the latch never clears; the next opening builds new rows). Its delete button asks
// first; either answer reopens the load window, which lists the store as it then is. A
// damaged slot's row is listed disabled and says it is damaged.
// Scene fields (paths below the row; empty: the row itself): "bg" (image), "screenshot"
// (image), "line1", "line2", "line3" (labels), "load" (button), "delete" (button).
class UIWindowLoadGameItem : public Brasswick::Engine::Component {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using LoadCallback = std::function<void(const StatePtr&)>;

    static inline const Brasswick::Engine::Color colorAutoSave{0.0f, 0.0f, 0.0f, 1.0f};
    static inline const Brasswick::Engine::Color colorSave{0.11764706f, 0.26666668f, 0.1254902f, 1.0f};

    void Initialize(UIWindowManager* windowManager, UIWindowLoadGame* window, StatePtr saveState, LoadCallback onLoad);
    void BtnLoad();
    void BtnDelete();

    const StatePtr& GetSaveState() const { return saveState; }
    bool IsLoading() const { return isLoading; }
    // The slot's info did not read: the row says so ("Game/SaveSlotDamaged" on the second
    // line), its load button is disabled and a press loads nothing.
    bool IsDamaged() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    StatePtr saveState;
    LoadCallback onLoad;
    bool isLoading = false;
    UISaveRows::RowParts parts;
    std::string loadPath;
};

} // namespace Cindral::Dungeon::UI
