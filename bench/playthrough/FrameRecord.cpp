/*
 * Turns the per-frame records of a run into a printed report. One pass over the frames gathers the
 * timings, the allocation counts and the picture memory per screen; the timings are then reduced
 * to percentiles and written as aligned lines. Two further looks at the frames list the slowest
 * draws and the first frame of each new screen. The records themselves are not changed.
 */
#include "FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <ostream>

namespace playthrough {

// Takes the values by copy because it sorts them, leaving the caller's order alone. An empty list
// gives zeros for every figure.
Percentiles percentiles(std::vector<double> values) {
    Percentiles p;
    p.count = values.size();
    if (values.empty()) return p;
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        // Nearest rank, so the result is a value that was really measured, not an interpolation.
        // With 10 values p50 takes index 4 and p99 index 9, which is also the maximum; with 200
        // values p99 takes index 197.
        const size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
        return values[std::min(i, values.size() - 1)];
    };
    p.p50 = at(0.50);
    p.p99 = at(0.99);
    p.max = values.back();
    return p;
}

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Fixed notation and three decimals stay set on the stream afterwards, so later output that needs
// another precision has to set it again.
void line(std::ostream& out, const std::string& what, const Percentiles& p, const char* unit, double scale) {
    out << "  " << std::left << std::setw(44) << what << std::right << std::fixed << std::setprecision(3) << " p50 "
        << std::setw(8) << p.p50 * scale << " p99 " << std::setw(8) << p.p99 * scale << " max " << std::setw(8)
        << p.max * scale << ' ' << unit << "  (" << p.count << " frames)\n";
}

}  // namespace

void printSummary(const std::vector<FrameRecord>& frames, long peakRssKb, std::ostream& out) {
    std::vector<double> update, quietUpdate, draw;
    size_t steadyUpdates = 0, steadyUpdatesAllocating = 0, steadyDraws = 0, steadyDrawsAllocating = 0;
    size_t updatesAllocating = 0, drawsAllocating = 0;
    std::map<std::string, size_t> heldByScreen;
    for (const FrameRecord& f : frames) {
        update.push_back(f.updateMs);
        draw.push_back(f.drawMs);
        // Store writes and screen changes are left out here, so their cost does not hide that of
        // ordinary frames.
        if (!f.writesStore && !f.makesScreen) quietUpdate.push_back(f.updateMs);
        updatesAllocating += f.updateAllocations > 0 ? 1 : 0;
        drawsAllocating += f.drawAllocations > 0 ? 1 : 0;
        // Steady updates and steady draws are counted apart, since a frame can be one without the
        // other; each has its own total to compare with.
        if (f.steadyUpdate) {
            ++steadyUpdates;
            steadyUpdatesAllocating += f.updateAllocations > 0 ? 1 : 0;
        }
        if (f.steadyDraw) {
            ++steadyDraws;
            steadyDrawsAllocating += f.drawAllocations > 0 ? 1 : 0;
        }
        // A screen seen for the first time starts at zero. The peak is of both sizes summed within
        // one frame, not of two peaks from different frames.
        size_t& held = heldByScreen[f.screen];
        held = std::max(held, f.decodedBytes + f.textureBytes);
    }
    out << "play-through: " << frames.size() << " frames\n";
    out << "  peak RSS " << std::fixed << std::setprecision(1) << static_cast<double>(peakRssKb) / 1024.0 << " MiB\n";
    line(out, "update, every frame", percentiles(update), "ms", 1);
    line(out, "update, frames without store writes or screens", percentiles(quietUpdate), "ms", 1);
    line(out, "draw (software renderer)", percentiles(draw), "ms", 1);

    out << "  heaviest draws:\n";
    // Sorts pointers, so no record is copied and the frames keep their running order for the list
    // of first frames below.
    std::vector<const FrameRecord*> byDraw;
    for (const FrameRecord& f : frames) byDraw.push_back(&f);
    std::sort(byDraw.begin(), byDraw.end(), [](auto* a, auto* b) { return a->drawMs > b->drawMs; });
    // Shorter runs list as many frames as they have.
    for (size_t i = 0; i < std::min<size_t>(8, byDraw.size()); ++i)
        out << "    frame " << std::setw(6) << byDraw[i]->frame << "  " << std::setw(7) << std::setprecision(3)
            << byDraw[i]->drawMs << " ms  " << byDraw[i]->screen << '\n';

    out << "  first frame of each new screen (update + draw):\n";
    for (const FrameRecord& f : frames)
        if (!f.firstFrameOf.empty())
            out << "    frame " << std::setw(6) << f.frame << "  " << std::setw(7) << std::setprecision(3)
                << f.updateMs + f.drawMs << " ms  (update " << f.updateMs << ", draw " << f.drawMs << ")  "
                << f.firstFrameOf << '\n';

    // The map orders the screens by name, not by when they were shown.
    out << "  pictures held (decoded + textures), most while each screen runs:\n";
    for (const auto& [screen, bytes] : heldByScreen)
        out << "    " << std::left << std::setw(22) << screen << std::right << std::setw(8) << std::setprecision(1)
            << static_cast<double>(bytes) / kMiB << " MiB\n";

    out << "  allocations: update frames allocating " << updatesAllocating << " of " << frames.size()
        << "; draws allocating " << drawsAllocating << " of " << frames.size() << '\n';
    out << "  steady frames allocating: update " << steadyUpdatesAllocating << " of " << steadyUpdates << ", draw "
        << steadyDrawsAllocating << " of " << steadyDraws << '\n';
}

}  // namespace playthrough
