#pragma once

#include "saves/UniqueObject.h"

#include <memory>

namespace Cindral::Saves {

// Derive a unique object as `class Buff : public UniqueObjectClass<Buff>` (or
// `UniqueObjectClass<Derived, Base>` below another unique class): it supplies the
// parameterless construction the clone needs and a Clone typed for Derived.
template <class Derived, class Base = UniqueObject>
class UniqueObjectClass : public Base {
public:
    using Base::Base;

    std::shared_ptr<Derived> Clone() const { return std::static_pointer_cast<Derived>(this->CloneObject()); }
    bool IsClassOf(const UniqueObject& other) const override { return dynamic_cast<const Derived*>(&other) != nullptr; }

protected:
    std::shared_ptr<UniqueObject> NewInstance() const override { return std::make_shared<Derived>(); }
};

} // namespace Cindral::Saves
