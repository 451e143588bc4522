#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class GridGraph;
class IGraphScanSource;

// A scan of several graphs spread over calls: each MoveNext scans a slice of cells, and a
// graph's connections and erosion are built once its last cell is scanned. Poll it once per
// frame; MoveNext returns false when everything is scanned. Dropping it early leaves the
// graphs it had not finished partly scanned (a later scan redoes them).
class GraphScan {
public:
    static constexpr std::size_t kCellsPerStep = 4096;

    GraphScan(std::vector<std::shared_ptr<GridGraph>> graphs, std::shared_ptr<const IGraphScanSource> source);

    bool MoveNext();
    // 0 to 1: the share of cells scanned.
    float Progress() const;
    bool IsDone() const { return graphIndex >= graphs.size(); }

private:
    std::vector<std::shared_ptr<GridGraph>> graphs;
    std::shared_ptr<const IGraphScanSource> source;
    std::size_t graphIndex = 0;
    std::size_t cellIndex = 0;
    std::size_t scanned = 0;
    std::size_t total = 0;
};

} // namespace Brasswick::Engine
