#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Saves {
class SaveState;
struct SaveResult;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// A free manual slot in the save window (gamepad and touch): shows its number, 1 to 10, and
// pressing it saves there without a question, as a new NORMAL save of that index with no name.
// Scene fields (paths below the row; empty: the row itself): "index" (label), "save" (button).
class UIWindowSaveGameItemEmpty : public Brasswick::Engine::Component {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using ReplaceFunction = std::function<Saves::SaveResult(const StatePtr&)>;

    void Initialize(UIWindowManager* windowManager, int index, ReplaceFunction onReplaceSave);
    void BtnSave();

    int Index() const { return index; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    int index = 0;
    ReplaceFunction onReplaceSave;
    std::string indexPath = "Index";
    std::string savePath;
};

} // namespace Cindral::Dungeon::UI
