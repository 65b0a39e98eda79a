/*
 * Holds the wave editor's pens and maps an edit mode to one of them, falling back to four built-in
 * pens.
 */
#include "wave_editor/PenProvider.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int soft = 1;
constexpr int hard = 3;

std::vector<WavePen> ownPens()
{
    return {WavePen({{0.0f, 0.0f, hard}, {1.0f, 1.0f, hard}}, false),
            WavePen({{0.0f, 0.0f, hard}, {1.0f, 0.0f, hard}}, false),
            WavePen({{0.0f, 0.0f, hard}, {0.5f, 1.0f, soft}, {1.0f, 0.0f, hard}}, false),
            WavePen({{0.0f, 0.0f, hard}, {1.0f, 1.0f, hard}}, true)};
}
} // namespace

PenProvider::PenProvider() : PenProvider(ownPens()) {}

PenProvider::PenProvider(std::vector<WavePen> ownedPens)
    : pens(ownedPens.empty() ? ownPens() : std::move(ownedPens))
{
}

int PenProvider::indexFor(int editMode) const
{
    // With four pens, edit mode 0 gives 0, 3 gives 2 and 9 gives 3.
    return std::clamp(editMode, 1, size()) - 1;
}

WavePen const& PenProvider::penFor(int editMode) const
{
    return pens[static_cast<size_t>(indexFor(editMode))];
}
