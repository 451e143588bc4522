#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "framework/Libraries/LibraryField.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::Libraries {

// A registry made only of named reference slots. T lists them once, in field order, in
// `static std::span<const LibraryField<T>> Fields()`, and every slot is read from the scene
// field of that name: a missing field leaves the slot empty, a field that is not a string
// fails the component.
template <class T>
class ReferenceLibrary : public GameSystems::AssetLibrary<T> {
public:
    void LoadFields(const Engine::FieldReader& fields) override
    {
        T& self = static_cast<T&>(*this);
        for (const LibraryField<T>& field : T::Fields()) self.*field.member = fields.GetString(field.name, {});
    }
};

} // namespace Brasswick::Libraries
