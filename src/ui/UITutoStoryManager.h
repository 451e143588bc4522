#pragma once

#include "framework/Delegates/Event.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/ObjectRef.h"
#include "ui/StoryManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class RectTransform;
}

namespace Cindral::UI {

// The tutorial popup: a short story explaining a screen the first time the player reaches it.
// It shows once per saved tutorial state (ended as soon as it opens), with the dungeon-tutorial
// input context on a layer of its own while it runs; that layer goes one frame after the end,
// unless another popup opens in that frame. Callers reach the popup of the scene through
// `Instance`, the one created last.
// Scene fields, beyond the story's: "tMiddle", "tLeft", "tRight", "tTop", "tBottom" (screen
// anchors, paths below the popup's parent; every popup is placed at the middle one).
class UITutoStoryManager : public Dungeon::UI::StoryManager {
public:
    enum class POSITION : std::int32_t { MIDDLE = 0, BOTTOM = 1, LEFT = 2, TOP = 3, RIGHT = 4 };

    static inline Brasswick::Engine::ObjectRef<UITutoStoryManager> Instance;
    // Raised once a popup has opened (its story started), with that popup.
    static inline Brasswick::Delegates::Event<UITutoStoryManager*> OnOpened;

    Brasswick::Engine::RectTransform* tMiddle = nullptr;
    Brasswick::Engine::RectTransform* tLeft = nullptr;
    Brasswick::Engine::RectTransform* tRight = nullptr;
    Brasswick::Engine::RectTransform* tTop = nullptr;
    Brasswick::Engine::RectTransform* tBottom = nullptr;
    // The open popup's end callback; kept after its end.
    std::function<void()> callbackEnd;
    Brasswick::Engine::RoutineHandle crtRemoveLayer;

    // The scene's popup, or one error naming `caller` when there is none.
    static UITutoStoryManager* Find(std::string_view caller);

    // Nothing when the state is ended (the popup has been seen). Otherwise ends the state and
    // plays the messages; `onEnd` runs when the player has read them. A null state is shown
    // every time.
    template <class State>
    void TryOpen(POSITION position, std::vector<StoryMessage> story, const std::shared_ptr<State>& state,
                 std::function<void()> onEnd)
    {
        if (state && state->isEnded) return;
        Open(position, std::move(story), state ? &state->isEnded : nullptr, std::move(onEnd));
    }

    // Validates the message on screen, if any.
    void Hide();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnStoryEnd() override;

private:
    void Open(POSITION position, std::vector<StoryMessage> story, bool* ended, std::function<void()> onEnd);
    void PlaceAt(Brasswick::Engine::RectTransform* anchor);
    void CancelLayerRemoval();
    void RemoveLayerOnTop();
    Brasswick::Engine::Routine SelectLater();
    Brasswick::Engine::Routine RemoveLayerLater();

    std::string middlePath;
    std::string leftPath;
    std::string rightPath;
    std::string topPath;
    std::string bottomPath;
    // A tutorial layer was under another when it should have gone: it goes once it is on top
    // again while no popup runs.
    bool layerLeft = false;
};

} // namespace Cindral::UI
