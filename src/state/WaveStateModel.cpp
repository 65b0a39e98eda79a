/*
 * Implements the wave model's snapshot handling: every accessor reads the installed immutable
 * Data, and each change builds a new Data and installs it with setData, which hands the old one to
 * the zone's disposer. clone and createWithData share a snapshot instead of copying points. modify
 * and rebuild run an edit on a scratch model and push its result through the wave's current
 * modifier only when its point or selection objects differ, so an edit that changes nothing issues
 * no assignFrom.
 */
#include "state/WaveStateModel.h"

#include "state/Disposer.h"
#include "state/StlContainerDescriptor.h"
#include "state/WaveSelectionData.h"
#include "state/WaveStateModelDescriptor.h"
#include "state/WaveStateModelModificationModifier.h"
#include "state/ZoneContext.h"

#include <algorithm>

WaveStateModel::Data::Data() : points(), selection() {}

WaveStateModel::Data::Data(Points timeOrderedPoints, SelectionPtr selectionToKeep)
    : points(std::move(timeOrderedPoints)), selection(std::move(selectionToKeep))
{
}

WaveStateModel::Data::~Data() = default;

std::unique_ptr<WaveStateModel> WaveStateModel::Data::createEmpty()
{
    return std::make_unique<WaveStateModel>();
}

void WaveStateModel::Data::createFrom(WaveStateModel& target, std::vector<WavePoint> const& values,
                                      StateUpdateContext const& context)
{
    // Of the target's own class, so that an indexed wave keeps the values' order as its list order. A plain
    // scratch would hand it the points sorted by time, and whoever names points by their place in the list
    // (the predefined selections, the default bank) would then reach other points.
    auto const scratch = target.createDefault();
    // Each point goes through the scratch's own modifier with a default context; only the final
    // assignFrom carries the caller's context.
    for (auto const& value : values)
        scratch->getModifier().addPoint(value, StateUpdateContext{});
    target.getModifier().assignFrom(*scratch, context);
}

// Starts with an empty snapshot, so data is never null.
WaveStateModel::WaveStateModel() : WaveStateModel(std::make_shared<Data const>()) {}

WaveStateModel::WaveStateModel(DataPtr snapshot) : data(std::move(snapshot))
{
    jassert(data != nullptr);
}

WaveStateModel::~WaveStateModel() = default;

WaveStateModelModifier& WaveStateModel::getModifier()
{
    // The cast relies on every modifier the base hands out for a wave being a
    // WaveStateModelModifier.
    return static_cast<WaveStateModelModifier&>(StateModel::getModifier());
}

WaveStateModelModifier& WaveStateModel::getDirectModifier()
{
    return directModifier;
}

std::unique_ptr<StateModelModifier>
WaveStateModel::createModificationModifier(ModificationModifierSetup const& setup)
{
    return std::make_unique<WaveStateModelModificationModifier>(*this, setup);
}

std::unique_ptr<StateModel> WaveStateModel::clone() const
{
    // createWithData is virtual, so a subclass clones to its own class while sharing the snapshot.
    return createWithData(data);
}

TypeDescriptor const& WaveStateModel::getTypeDescriptor() const
{
    return getStaticTypeDescriptor();
}

TypeDescriptor const& WaveStateModel::getStaticTypeDescriptor()
{
    static auto const descriptor = WaveStateModelDescriptor<WaveStateModel>::build("WaveStateModel");
    return *descriptor;
}

TypeDescriptor const& WaveStateModel::getPointListDescriptor()
{
    static StlContainerDescriptor<std::vector<WavePoint>> const descriptor;
    return descriptor;
}

std::unique_ptr<WaveStateModel> WaveStateModel::createWithData(DataPtr snapshot) const
{
    return std::make_unique<WaveStateModel>(std::move(snapshot));
}

std::unique_ptr<WaveStateModel> WaveStateModel::createDefault() const
{
    return std::make_unique<WaveStateModel>();
}

void WaveStateModel::setData(DataPtr snapshot)
{
    jassert(snapshot != nullptr);
    // Release builds ignore a null snapshot rather than install it, keeping data non-null.
    if (snapshot == nullptr)
        return;
    // The argument is held by value, so installing the model's own snapshot reads nothing freed.
    auto previous = std::exchange(data, ownDataFrom(std::move(snapshot)));
    // The disposer receives the previous snapshot as a non-const pointer.
    getModifier().getZoneContext().getDisposer().dispose(std::const_pointer_cast<Data>(std::move(previous)));
}

void WaveStateModel::setPoints(Points& points)
{
    // Sorts the caller's vector in place before copying it into the new snapshot, which keeps the
    // installed selection.
    sortByTime(points);
    setData(std::make_shared<Data const>(points, data->selection));
}

WaveStateModel::Points const& WaveStateModel::getPoints() const
{
    return data->points;
}

WaveStateModel::DataPtr WaveStateModel::ownDataFrom(DataPtr snapshot) const
{
    // The base keeps the snapshot as given; subclasses may override this to hold another snapshot.
    return snapshot;
}

WaveStateModel::DataPtr WaveStateModel::withSelection(SelectionPtr selection) const
{
    return std::make_shared<Data const>(data->points, std::move(selection));
}

StateValueVariant WaveStateModel::toVariant(DataPtr snapshot)
{
    // Index 4 of the variant carries the snapshot; fromVariant reads the same index.
    return StateValueVariant(std::in_place_index<4>, std::const_pointer_cast<Data>(std::move(snapshot)));
}

WaveStateModel::DataPtr WaveStateModel::fromVariant(StateValueVariant const& value)
{
    auto const* shared = std::get_if<4>(&value);
    if (shared == nullptr)
        return {};
    return std::static_pointer_cast<Data const>(*shared);
}

void WaveStateModel::sortByTime(Points& points)
{
    // stable_sort keeps points of equal x in their given order: (3,a), (1,b), (3,c) become b, a,
    // c.
    std::stable_sort(points.begin(), points.end(),
                     [](PointPtr const& first, PointPtr const& second) { return first->x < second->x; });
}

namespace
{
bool sameObjects(WaveStateModel const& a, WaveStateModel const& b)
{
    // The same snapshot object means nothing changed.
    if (a.getData() == b.getData())
        return true;
    // Comparing vectors of shared pointers compares identity, not values, so a point replaced by
    // an equal copy still counts as a change.
    return a.getPoints() == b.getPoints() && a.getData()->selection == b.getData()->selection;
}

void applyScratch(WaveStateModel& wave, WaveStateModel& scratch, WaveStateModel::Edit const& edit)
{
    edit(scratch);
    if (!sameObjects(scratch, wave))
        wave.getModifier().assignFrom(scratch, StateUpdateContext{});
}
} // namespace

void WaveStateModel::modify(WaveStateModel& wave, Edit const& edit)
{
    // The scratch shares the wave's snapshot, so the edit starts from the current points, and an
    // edit that does nothing compares as unchanged.
    auto scratch = wave.createWithData(wave.getData());
    applyScratch(wave, *scratch, edit);
}

void WaveStateModel::rebuild(WaveStateModel& wave, Edit const& build)
{
    // An empty scratch: on an empty wave without selection, a build that adds nothing compares as
    // unchanged, since both point lists are empty and both selections null.
    auto scratch = wave.createDefault();
    applyScratch(wave, *scratch, build);
}
