#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class Image;
class Label;
}

namespace Cindral::Dungeon::UI {

class UIPrefabItemContainer;

// One column of fixed item slots under a banner, a title and a description, filled by a
// routine its owner starts; the routine stops with the column.
// Scene fields (paths below this object): "banner" (Image), "title", "description" (Label),
// "items" (list of UIPrefabItemContainer).
class UIFixedItemContainer : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::RoutineHandle crtSetup;

    Brasswick::Engine::Image* Banner() const;
    Brasswick::Engine::Label* Title() const;
    Brasswick::Engine::Label* Description() const;
    // The slots in authored order.
    std::vector<UIPrefabItemContainer*> Items() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDestroy() override;

private:
    std::string banner;
    std::string title;
    std::string description;
    std::vector<std::string> items;
};

} // namespace Cindral::Dungeon::UI
