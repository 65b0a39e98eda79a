/*
 * Implements the recording modifier: each point or selection operation runs on a clone sharing the
 * wave's snapshot, and the changed clone is sent to the receiver as a full-model redo together
 * with createUndo's result. Whole assignments travel instead as a simple variant value holding the
 * snapshot, and createSimpleModification turns such a value back into a full modification on a new
 * model of the wave's class. Operations on the clone get a default context, so only the outer send
 * carries the caller's context.
 */
#include "state/WaveStateModelModificationModifier.h"

namespace
{
// The context for the clone's direct modifier; the caller's context goes only with the send.
StateUpdateContext const unchangedReason{};
}

void WaveStateModelModificationModifier::assignFrom(StateModel const& source,
                                                    StateUpdateContext const& context)
{
    auto const* sourceWave = dynamic_cast<WaveStateModel const*>(&source);
    jassert(sourceWave != nullptr); // the source must be a wave
    // Release builds send nothing for a source that is not a wave.
    if (sourceWave == nullptr)
        return;
    // Converted here, on the recording side, so the trees receive a snapshot they can install as it is.
    auto snapshot = model.ownDataFrom(sourceWave->getData());
    // Unlike applySimpleValue, the context passes through effective first.
    receiver->receiveSimple(effective(context), *this, WaveStateModel::toVariant(std::move(snapshot)));
}

void WaveStateModelModificationModifier::applySimpleValue(StateValueVariant const& value,
                                                          StateUpdateContext const& context)
{
    receiver->receiveSimple(context, *this, value);
}

StateModelModification::Ptr
WaveStateModelModificationModifier::createSimpleModification(StateValueVariant const& value)
{
    auto snapshot = WaveStateModel::fromVariant(value);
    // A value without a snapshot yields no modification.
    if (snapshot == nullptr)
        return {};
    // createWithData keeps the wave's class for the model the modification carries.
    return std::make_shared<FullStateModelModification>(model.getId(),
                                                        model.createWithData(std::move(snapshot)));
}

StateModelModification::Ptr WaveStateModelModificationModifier::createSnapshotModification()
{
    // The clone shares the current snapshot, so the modification holds the wave as it stands now.
    return std::make_shared<FullStateModelModification>(model.getId(), model.clone());
}

void WaveStateModelModificationModifier::setSelection(WaveSelectionData const* selection,
                                                      StateUpdateContext const& context)
{
    // The pointer is captured by value; record runs the lambda before it returns, while the
    // caller's selection still exists.
    record(context, [selection](WaveStateModelModifier& modifier)
           { modifier.setSelection(selection, unchangedReason); });
}

WavePoint const* WaveStateModelModificationModifier::replacePoint(WavePoint const* point,
                                                                  WavePoint const& value,
                                                                  StateUpdateContext const& context)
{
    // Captures by reference: the lambda runs inside record before this returns, and the returned
    // point belongs to the clone's snapshot.
    return record(context, [&](WaveStateModelModifier& modifier)
                  { return modifier.replacePoint(point, value, unchangedReason); });
}

std::vector<WavePoint const*>
WaveStateModelModificationModifier::replacePoints(std::vector<WavePoint const*> const& points,
                                                  std::vector<WavePoint> const& values,
                                                  StateUpdateContext const& context)
{
    return record(context, [&](WaveStateModelModifier& modifier)
                  { return modifier.replacePoints(points, values, unchangedReason); });
}

WavePoint const* WaveStateModelModificationModifier::insertPoint(WavePoint const* position,
                                                                 WavePoint const& value,
                                                                 StateUpdateContext const& context)
{
    return record(context, [&](WaveStateModelModifier& modifier)
                  { return modifier.insertPoint(position, value, unchangedReason); });
}

WavePoint const* WaveStateModelModificationModifier::addPoint(WavePoint const& value,
                                                              StateUpdateContext const& context)
{
    return record(context, [&](WaveStateModelModifier& modifier)
                  { return modifier.addPoint(value, unchangedReason); });
}

void WaveStateModelModificationModifier::removePoint(WavePoint const* point,
                                                     StateUpdateContext const& context)
{
    record(context,
           [point](WaveStateModelModifier& modifier) { modifier.removePoint(point, unchangedReason); });
}

void WaveStateModelModificationModifier::sortPoints(Less const& less, StateUpdateContext const& context)
{
    record(context,
           [&less](WaveStateModelModifier& modifier) { modifier.sortPoints(less, unchangedReason); });
}

void WaveStateModelModificationModifier::clearPoints(StateUpdateContext const& context)
{
    // Only the points are checked, so a wave with a selection but no points sends nothing.
    if (model.getData()->points.empty())
        return;
    // The redo is a default model, so applying it drops the selection as well as the points.
    send(context, model.createDefault());
}

void WaveStateModelModificationModifier::send(StateUpdateContext const& context,
                                              std::unique_ptr<WaveStateModel> redoSnapshot)
{
    // The redo wraps the changed model under the wave's id, so applying it replaces the wave's
    // state as a whole.
    auto redo = std::make_shared<FullStateModelModification>(model.getId(), std::move(redoSnapshot));
    receiver->receive(effective(context), *this, std::move(redo), createUndo());
}
