/*
 * Fills a list with a header and generated sample rows, then hands it to the prop list's writer.
 */
#include "tools/CsvReadWrite.h"

#include "platform/core/Random.h"
#include "tools/PropsCsvReadWrite.h"

namespace Cindral::Tools {

void CsvReadWrite::Save()
{
    // Rows are appended, so whatever rowData already holds is written before this header.
    rowData.push_back({"Name", "ID", "Income"});
    for (int i = 0; i < 10; ++i) {
        const int income = Brasswick::Engine::Random::Range(5000, 10000);
        rowData.push_back({kSampleName + std::to_string(i), std::to_string(i), "$" + std::to_string(income)});
    }
    PropsCsvReadWrite::SaveRows(rowData, PropsCsvReadWrite::kFileName);
}

} // namespace Cindral::Tools
