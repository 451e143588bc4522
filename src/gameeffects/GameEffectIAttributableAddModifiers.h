#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Attribute;
class IAttributable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Gives the subject modifiers; a missing subject, or one without attribute container, is passed
// over.
class GameEffectIAttributableAddModifiers : public GameEffectItem<Data::IAttributable*> {
public:
    GameEffectIAttributableAddModifiers(Data::IAttributable* item,
                                        std::vector<std::shared_ptr<Data::Attribute>> modifiers);
    void Apply() override;

protected:
    std::vector<std::shared_ptr<Data::Attribute>> modifiers;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
