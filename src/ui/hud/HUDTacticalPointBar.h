#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The cognition bar over a unit or object the player can collect cognition points from, drawn
// on screen over it: one point per cognition point, in a row 20 apart, each 16 wide, rebuilt at
// every show. Its state says whether a collection is previewed or under way; it changes nothing
// on screen. Content fields: "prefabTacticalPointItem" (the template of one point, required),
// "container" (child path of the points' parent, required).
class HUDTacticalPointBar : public HUDElement {
public:
    enum class STATE { NONE = 0, PREVIEW = 1, COLLECT = 2 };

    static constexpr float POINT_SPACING = 20.0f;
    static constexpr float POINT_WIDTH = 16.0f;

    void Show(int count);
    void Hide() override;
    bool IsScreenElement() const override { return true; }

    // A collection under way is never turned into a preview, nor cleared by the preview's end.
    void ShowPreviewCollectable();
    void HidePreviewCollectable();
    void SetState(STATE value) { state = value; }
    STATE GetState() const { return state; }

    int GetCount() const { return count; }
    // The points' parent, or null when the template lacks it.
    Brasswick::Engine::GameObject* Container()
    {
        Find();
        return container.Get();
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void Find();

    STATE state = STATE::NONE;
    int count = 0;
    std::string prefabTacticalPointItem;
    std::string containerPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
