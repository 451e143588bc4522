#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Attribute;
class IAttributable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Adds an attribute to the subject's container, which keeps a clone and pushes the modifiers it
// already holds for the attribute's class into the object given here.
class GameEffectIAttributableAddAttribute : public GameEffectItem<Data::IAttributable*> {
public:
    GameEffectIAttributableAddAttribute(Data::IAttributable* item, std::shared_ptr<Data::Attribute> attribute);
    void Apply() override;

protected:
    std::shared_ptr<Data::Attribute> attribute;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
