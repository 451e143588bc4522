#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// A sample of the comma-separated list: at start writes a header "Name,ID,Income" and ten rows
// (a sample name followed by i, i, "$" and a whole number from 5000 to 9999) to
// "Saved_data.csv" in the data folder, in the prop list's format.
class CsvReadWrite : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSampleName = "Talwen";

    std::vector<std::vector<std::string>> rowData;

    void Save();

protected:
    void Start() override { Save(); }
};

} // namespace Cindral::Tools
