/*
 * Changes a wave model directly. Each point edit copies the current point list, edits the copy and
 * passes it to install, which sets the points and notifies listeners with the completed context.
 * Points are shared pointers to const WavePoint, so a replaced point is a new object, and callers
 * name points by address, looked up through indexOf. Whole-snapshot, sort, clear and selection
 * changes go through setData instead, and setSelection never notifies.
 */
#include "state/DirectWaveStateModelModifier.h"

#include "state/WaveSelectionData.h"
#include "state/WaveStateModel.h"

#include <algorithm>
#include <optional>

namespace
{
// Searches by pointer identity, not by value, so a copy of an installed point is not found; for
// entries p0, p1, p2 and point equal to p2's address the result is 2.
std::optional<size_t> indexOf(WaveStateModel::Points const& points, WavePoint const* point)
{
    auto const found = std::find_if(points.begin(), points.end(),
                                    [point](auto const& entry) { return entry.get() == point; });
    if (found == points.end())
        return std::nullopt;
    return static_cast<size_t>(found - points.begin());
}
} // namespace

DirectWaveStateModelModifier::DirectWaveStateModelModifier(WaveStateModel& wave)
    : DirectStateModelModifier(wave)
{
}

void DirectWaveStateModelModifier::assignFrom(StateModel const& source, StateUpdateContext const& context)
{
    auto const* sourceWave = dynamic_cast<WaveStateModel const*>(&source);
    jassert(sourceWave != nullptr); // the source must be a wave
    if (sourceWave == nullptr)
        return;
    // Both waves then refer to the same snapshot.
    model.setData(sourceWave->getData());
    model.notifyListeners(effective(context));
}

void DirectWaveStateModelModifier::applySimpleValue(StateValueVariant const& value,
                                                    StateUpdateContext const& context)
{
    // A value that holds no snapshot gives null and leaves the wave unchanged.
    auto snapshot = WaveStateModel::fromVariant(value);
    jassert(snapshot != nullptr); // dispatchers send only snapshots to a wave
    if (snapshot == nullptr)
        return;
    model.setData(std::move(snapshot));
    model.notifyListeners(effective(context));
}

void DirectWaveStateModelModifier::setSelection(WaveSelectionData const* selection, StateUpdateContext const&)
{
    // The selection is copied into a new shared object, so the caller keeps the one it passed;
    // null passes no selection.
    auto copy = selection == nullptr ? nullptr : std::make_shared<WaveSelectionData const>(*selection);
    model.setData(model.withSelection(std::move(copy)));
}

WavePoint const* DirectWaveStateModelModifier::replacePoint(WavePoint const* point, WavePoint const& value,
                                                            StateUpdateContext const& context)
{
    // The local vector is a copy, so the installed snapshot stays untouched until install.
    auto points = model.getPoints();
    auto const index = indexOf(points, point);
    if (!index.has_value())
        return nullptr;
    // An equal value keeps the old object, and so its address.
    if (*points[*index] == value)
        return point;
    auto replacement = std::make_shared<WavePoint const>(value);
    points[*index] = replacement;
    install(points, context);
    return replacement.get();
}

std::vector<WavePoint const*>
DirectWaveStateModelModifier::replacePoints(std::vector<WavePoint const*> const& points,
                                            std::vector<WavePoint> const& values,
                                            StateUpdateContext const& context)
{
    // The originals are searched in the installed list while edits go into copy, so each lookup
    // sees the list as it was before this call.
    auto const& installed = model.getPoints();
    auto copy = installed;
    std::vector<WavePoint const*> result;
    result.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
    {
        auto const index = indexOf(installed, points[i]);
        // Entries of result line up with points, with null where a point is not installed.
        if (!index.has_value())
        {
            result.push_back(nullptr);
            continue;
        }
        // Example: for points {a, b, c} and values {a2, b} with a2 different from a, a is
        // replaced, b is kept as equal, and c is kept because values has only two entries.
        if (i >= values.size() || *points[i] == values[i])
        {
            result.push_back(points[i]);
            continue;
        }
        auto replacement = std::make_shared<WavePoint const>(values[i]);
        copy[*index] = replacement;
        result.push_back(replacement.get());
    }
    install(copy, context);
    return result;
}

WavePoint const* DirectWaveStateModelModifier::insertPoint(WavePoint const* position, WavePoint const& value,
                                                           StateUpdateContext const& context)
{
    auto points = model.getPoints();
    // A position not in the list appends at the end; otherwise the new point goes before it, so
    // inserting before p1 in {p0, p1} gives {p0, new, p1}.
    auto const index = indexOf(points, position).value_or(points.size());
    auto inserted = std::make_shared<WavePoint const>(value);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(index), inserted);
    install(points, context);
    return inserted.get();
}

WavePoint const* DirectWaveStateModelModifier::addPoint(WavePoint const& value,
                                                        StateUpdateContext const& context)
{
    auto points = model.getPoints();
    auto added = std::make_shared<WavePoint const>(value);
    points.push_back(added);
    install(points, context);
    return added.get();
}

void DirectWaveStateModelModifier::removePoint(WavePoint const* point, StateUpdateContext const& context)
{
    auto points = model.getPoints();
    auto const index = indexOf(points, point);
    // An unknown point leaves the model unchanged and notifies nobody.
    if (!index.has_value())
        return;
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(*index));
    install(points, context);
}

void DirectWaveStateModelModifier::sortPoints(Less const& less, StateUpdateContext const& context)
{
    auto const& installed = model.getData();
    // An empty list returns without notifying; a non-empty one notifies even when it was already
    // in order.
    if (installed->points.empty())
        return;
    auto points = model.getPoints();
    // stable_sort keeps points that compare equal under less in their current order.
    std::stable_sort(points.begin(), points.end(),
                     [&less](auto const& first, auto const& second) { return less(*first, *second); });
    model.setData(std::make_shared<WaveStateModel::Data const>(std::move(points), installed->selection));
    model.notifyListeners(effective(context));
}

void DirectWaveStateModelModifier::clearPoints(StateUpdateContext const& context)
{
    auto const& installed = model.getData();
    // Returns early only when both the points and the selection are already empty; otherwise a
    // default snapshot replaces everything, the selection included.
    if (installed->points.empty() && installed->selection == nullptr)
        return;
    model.setData(std::make_shared<WaveStateModel::Data const>());
    model.notifyListeners(effective(context));
}

void DirectWaveStateModelModifier::install(std::vector<std::shared_ptr<WavePoint const>>& points,
                                           StateUpdateContext const& context)
{
    model.setPoints(points);
    model.notifyListeners(effective(context));
}
