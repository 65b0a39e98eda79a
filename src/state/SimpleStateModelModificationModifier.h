/*
 * Records the changes of a simple model instead of applying them. setValue ignores a value equal
 * to the current one and completes the context with the model's default. It then sends either a
 * carried simple value or a redo modification that holds the new and the replaced value, with an
 * optional snapshot undo. Received simple values pass straight to the receiver. Modifications
 * built from a variant or a snapshot hold only the value.
 */
#pragma once

#include "state/SimpleStateModelModification.h"
#include "state/SimpleStateModelModifier.h"
#include "state/StateModelModificationModifier.h"
#include "state/StateValueCoding.h"

template <class T>
class SimpleStateModel;

// The recording modifier of a simple model: a changed value goes to the receiver as a simple value
// (texts as a redo and undo pair of modifications); the model itself is left alone.
// Used through "state/SimpleStateModel.h".
template <class T>
class SimpleStateModelModificationModifier final
    : public StateModelModificationModifier<SimpleStateModelModifier<T>, SimpleStateModel<T>>
{
    using Base = StateModelModificationModifier<SimpleStateModelModifier<T>, SimpleStateModel<T>>;
    using Coding = StateValueCoding<T>;

public:
    using Base::Base;
    using SimpleStateModelModifier<T>::setValue;

    void setValue(T const& value, StateUpdateContext& context) override
    {
        // An equal value sends nothing, so setting the same value twice records no step.
        if (value == this->model.getValue())
            return;

        // The completed context is written back into the caller's context before anything is sent.
        context = this->effective(context);
        if constexpr (Coding::isCarried)
        {
            this->receiver->receiveSimple(context, *this, Coding::toVariant(value));
        }
        else
        {
            // The undo snapshot holds the value the model has now, before the receiver gets the
            // redo.
            auto undo = this->keepUndo ? createSnapshotModification() : StateModelModification::Ptr{};
            // The current value is passed as the replaced value only to keep it alive on this
            // side.
            auto redo = std::make_shared<SimpleStateModelModification<T>>(this->model.getId(), value,
                                                                          this->model.getValue());
            this->receiver->receive(context, *this, std::move(redo), std::move(undo));
        }
    }

    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override
    {
        this->receiver->receiveSimple(context, *this, value);
    }

    StateModelModification::Ptr createSimpleModification(StateValueVariant const& value) override
    {
        // When the variant does not decode to T, a null modification is returned.
        if (auto const decoded = Coding::fromVariant(value))
            return createModification(*decoded);
        return {};
    }

    StateModelModification::Ptr createSnapshotModification() override
    {
        return createModification(this->model.getValue());
    }

private:
    StateModelModification::Ptr createModification(T const& value) const
    {
        return std::make_shared<SimpleStateModelModification<T>>(this->model.getId(), value);
    }
};
