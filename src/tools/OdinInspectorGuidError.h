#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Tools {

// A sample of stored fields for the object serializer: an integer and two GUID texts; no
// behaviour. Fields: testInt, guid, guid2.
class OdinInspectorGuidError : public Brasswick::Engine::Component {
public:
    int testInt = 0;
    std::string guid;
    std::string guid2;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
