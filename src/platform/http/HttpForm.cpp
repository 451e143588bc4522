/*
 * Collects a form's text fields and file parts in two separate lists, moving each string into
 * place.
 */
#include "platform/http/HttpForm.h"

namespace Brasswick::Engine {

void HttpForm::AddField(std::string name, std::string value)
{
    fields.push_back({std::move(name), std::move(value)});
}

void HttpForm::AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string mediaType)
{
    files.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mediaType)});
}

// Counts raw sizes, before URL-encoding or multipart framing, so the body sent can be larger: a
// field "a" with value "b c" counts 4.
std::size_t HttpForm::TotalBytes() const
{
    std::size_t total = 0;
    for (const Field& field : fields) {
        total += field.name.size() + field.value.size();
    }
    for (const FilePart& file : files) {
        total += file.name.size() + file.bytes.size() + file.fileName.size() + file.mediaType.size();
    }
    return total;
}

} // namespace Brasswick::Engine
