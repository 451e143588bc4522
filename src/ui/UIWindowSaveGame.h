#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Saves {
class SaveState;
struct SaveResult;
}

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// The save slots, on the window's own context layer, rebuilt at each opening. With the mouse:
// every save the store lists, newest first (none when there is none), and a new save takes a
// name typed in the name panel. With a gamepad or touch: the ten manual slots in order, a free
// one numbered, and a new save takes no name. The window never writes a file: the caller's
// functions do, inside the save-in-progress window, and the info window reports the outcome;
// dismissing it reopens this window. Typed names are display text only (slot folders come
// from the index): control characters are dropped and they stop at 64 characters.
// Scene fields (paths below the window): "entries" (the rows' parent, the content of a
// ScrollRect anchored at its top), "entryTemplate" (a save, with a UIWindowSaveGameItem),
// "emptyTemplate" (a free slot, with a UIWindowSaveGameItemEmpty), "bgNew" (hidden by Setup),
// "newSavePanel" (a UIPanel), "nameField" (its InputField), "confirm" and "cancel" (its
// buttons), "newSave" (the button that starts a new save), "close" (the close button).
class UIWindowSaveGame : public UIWindow {
public:
    using StatePtr = std::shared_ptr<Saves::SaveState>;
    using ReplaceFunction = std::function<Saves::SaveResult(const StatePtr&)>;
    using NewSaveFunction = std::function<Saves::SaveResult()>;

    static constexpr int kNameLimit = 64;
    // A save that took less than this shows its outcome this long after it started.
    static constexpr double kMinimumShownTime = 3.0;
    static constexpr double kMinimumTimeBelow = 2.0;
    // On from the opening of the save window until it has closed.
    static inline bool isDisplayed = false;

    void Setup(UIWindowManager* manager, Callback onClose, ReplaceFunction onReplaceSave, NewSaveFunction onNewSave);
    void Refresh();
    // The name for the next new save, cleaned.
    void SaveStateNameChanged(const std::string& text);
    void OpenNewSavePopup();
    void NewSave();
    // Writes the running campaign into that save's slot under the slot's name; on a failure
    // the campaign keeps its own name and the list is left as it was.
    Saves::SaveResult ReplaceSave(const StatePtr& state);
    void OpenComplete();
    void OpenFail(const Saves::SaveResult& result);
    void BtnClose();

    const std::string& NewSaveName() const { return newSaveName; }
    // The rows of the last refresh, in the listed order.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& Entries() const { return entries; }

    // Runs `save` in the save-in-progress window, then reports through the manager's save
    // window: the failure at once, a success no sooner than the minimum shown time.
    static void RunSave(UIWindowManager* manager, std::function<Saves::SaveResult()> save);
    // Control characters out, at most `limit` characters (UTF-8 kept whole).
    static std::string CleanText(std::string_view text, int limit);
    // Seconds of real time, read around a save; the steady clock unless a test sets one.
    static void SetRealtimeClock(std::function<double()> clock);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void AfterClose() override;

private:
    void CloseNewSavePanel();
    static double Realtime();

    Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;
    Callback onCloseWindow;
    ReplaceFunction onReplaceSave;
    NewSaveFunction onNewSave;
    std::string newSaveName;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> entries;
    std::string entriesPath;
    std::string templatePath;
    std::string emptyTemplatePath;
    std::string bgNewPath;
    std::string panelPath;
    std::string nameFieldPath;
    std::string confirmPath;
    std::string cancelPath;
    std::string newSavePath;
    std::string closePath;
    static inline std::function<double()> realtimeClock;
};

} // namespace Cindral::Dungeon::UI
