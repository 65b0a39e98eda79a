#pragma once

#include "state/StateModelModificationModifier.h"
#include "state/WaveStateModel.h"

#include <type_traits>

// The recording modifier of a wave: applies each operation to a clone sharing the wave's snapshot
// and hands the changed clone to the receiver as the redo, with an unchanged clone as the undo when
// the subtree keeps an edit log. The wave itself changes when the receiver applies the redo.
class WaveStateModelModificationModifier final
    : public StateModelModificationModifier<WaveStateModelModifier, WaveStateModel>
{
public:
    using StateModelModificationModifier::StateModelModificationModifier;
    using WaveStateModelModifier::addPoint;

    // Sends the source's snapshot as a simple value; a logging receiver makes redo and undo itself.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override;
    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override;
    StateModelModification::Ptr createSimpleModification(StateValueVariant const& value) override;
    StateModelModification::Ptr createSnapshotModification() override;

    void setSelection(WaveSelectionData const* selection, StateUpdateContext const& context) override;
    WavePoint const* replacePoint(WavePoint const* point, WavePoint const& value,
                                  StateUpdateContext const& context) override;
    std::vector<WavePoint const*> replacePoints(std::vector<WavePoint const*> const& points,
                                                std::vector<WavePoint> const& values,
                                                StateUpdateContext const& context) override;
    WavePoint const* insertPoint(WavePoint const* position, WavePoint const& value,
                                 StateUpdateContext const& context) override;
    WavePoint const* addPoint(WavePoint const& value, StateUpdateContext const& context) override;
    void removePoint(WavePoint const* point, StateUpdateContext const& context) override;
    void sortPoints(Less const& less, StateUpdateContext const& context) override;
    // Sends nothing for a wave without points, also when it has a selection.
    void clearPoints(StateUpdateContext const& context) override;

private:
    // Runs the operation on a clone's direct modifier and sends the clone as the redo; the result
    // points belong to the clone's snapshot, which the wave installs when the redo is applied.
    template <class Operation>
    auto record(StateUpdateContext const& context, Operation&& operation)
    {
        auto changed = model.createWithData(model.getData());
        auto& cloneModifier = changed->getDirectModifier();
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, WaveStateModelModifier&>>)
        {
            operation(cloneModifier);
            send(context, std::move(changed));
        }
        else
        {
            auto result = operation(cloneModifier);
            send(context, std::move(changed));
            return result;
        }
    }

    void send(StateUpdateContext const& context, std::unique_ptr<WaveStateModel> redoSnapshot);
};
