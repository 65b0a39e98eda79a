/*
 * Rewrites the wave's selection after one point is replaced or removed. It works on a copy, so the
 * wave receives the result through a single setSelection call.
 */
#include "wave_editor/WaveSelectionPointEdit.h"

#include "state/WaveSelectionData.h"
#include "state/WaveSelectionIndexing.h"
#include "state/WaveStateModel.h"

#include <algorithm>

void WaveSelectionPointEdit::follow(WaveStateModel& wave, WavePoint const* old, WavePoint const* replacement)
{
    auto const& current = wave.getData()->selection;
    // With no selection there is nothing to follow, and the wave is left untouched.
    if (current == nullptr)
        return;
    WaveSelectionData copy = *current;
    auto const found = std::find(copy.points.begin(), copy.points.end(), old);
    if (found != copy.points.end())
    {
        auto const at = static_cast<size_t>(found - copy.points.begin());
        if (replacement != nullptr)
            copy.points[at] = replacement;
        else
        {
            // On removal, the point's entries in positions and factors go with it. Each erase is
            // guarded because those vectors may be shorter than points.
            copy.points.erase(found);
            if (at < copy.positions.size())
                copy.positions.erase(copy.positions.begin() + static_cast<long>(at));
            if (at < copy.factors.size())
                copy.factors.erase(copy.factors.begin() + static_cast<long>(at));
        }
    }
    // This runs even when the old point was not in the selection, before the copy is set on the
    // wave.
    sortIndexVector(copy, old, replacement);
    wave.getModifier().setSelection(&copy, StateUpdateContext{});
}
