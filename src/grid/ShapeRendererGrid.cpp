/*
 * Loads the grid's cell size, offset and two vector lists from content. The lists are checked item
 * by item and written into the vectors the renderer already holds, so its shared pointers stay the
 * same. Unlike the offset and the cell size, a missing list does not keep its earlier contents.
 */
#include "grid/ShapeRendererGrid.h"

#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Cindral::Shapes {

namespace {

// A list of [x, y, z] under the field name; a missing field keeps the list empty.
std::vector<glm::vec3> ReadVectors(const Brasswick::Engine::FieldReader& fields, const char* name)
{
    std::vector<glm::vec3> result;
    if (!fields.Has(name)) return result;
    const nlohmann::json& list = fields.Json()[name];
    if (!list.is_array()) fields.Fail(name, "must be a list of [x, y, z]");
    for (const nlohmann::json& item : list) {
        // The size is tested before the elements are indexed, so [1, 2] fails without reading a
        // third number.
        if (!item.is_array() || item.size() != 3 || !item[0].is_number() || !item[1].is_number() || !item[2].is_number()) {
            fields.Fail(name, "must hold [x, y, z] numbers");
        }
        result.emplace_back(item[0].get<float>(), item[1].get<float>(), item[2].get<float>());
    }
    return result;
}

} // namespace

void ShapeRendererGrid::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ShapeRendererBase::LoadFields(fields);
    offset = fields.GetVec3("offset", offset);
    nodeSize = fields.GetFloat("nodeSize", nodeSize);
    *nodes = ReadVectors(fields, "nodes");
    *slopes = ReadVectors(fields, "slopes");
}

} // namespace Cindral::Shapes
