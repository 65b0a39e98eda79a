#pragma once

#include "state/DirectStateModelModifier.h"
#include "state/SimpleStateModelModifier.h"
#include "state/StateValueCoding.h"

template <class T>
class SimpleStateModel;

// The embedded modifier of a simple model: stores a changed value at once and notifies the
// listeners. An unchanged value notifies nobody unless the change is forced.
// Used through "state/SimpleStateModel.h".
template <class T>
class DirectSimpleStateModelModifier
    : public DirectStateModelModifier<SimpleStateModelModifier<T>, SimpleStateModel<T>>
{
    using Base = DirectStateModelModifier<SimpleStateModelModifier<T>, SimpleStateModel<T>>;

public:
    using Base::Base;
    using SimpleStateModelModifier<T>::setValue;

    void setValue(T const& value, StateUpdateContext& context) override
    {
        auto const completed = this->effective(context);
        if (value == this->model.getValue() && completed.getReason() != StateUpdateContext::forced)
            return;
        this->model.storeValue(value);
        this->model.notifyListeners(completed);
    }

    void assignFrom(StateModel const& source, StateUpdateContext const& context) override
    {
        auto const* simpleSource = dynamic_cast<SimpleStateModel<T> const*>(&source);
        jassert(simpleSource != nullptr); // the source must be a model of the same type
        if (simpleSource != nullptr)
            setValue(simpleSource->getValue(), context);
    }

    // A value in another alternative than the type's own is ignored.
    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override
    {
        if (auto const decoded = StateValueCoding<T>::fromVariant(value))
            setValue(*decoded, context);
    }
};
