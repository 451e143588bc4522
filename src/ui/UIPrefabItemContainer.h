#pragma once

#include "ui/UIPrefabContainer.h"

namespace Cindral::Dungeon::UI {

// A slot of one item: a push replaces what it holds and puts the item in the slot's place.
class UIPrefabItemContainer : public UIPrefabContainer {
public:
    void Push(Brasswick::Engine::Transform& item) override;
};

} // namespace Cindral::Dungeon::UI
