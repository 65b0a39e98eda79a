/*
 * Joins a simple model with a fixed default value and a shared converter, and makes it its own
 * value adapter. The one-argument constructor uses the initial value as the default too. Adapter
 * listeners use the model's own function listener type. Each is registered on this model and
 * returned as a handle, and deleting the handle unregisters it.
 */
#pragma once

#include "state/SimpleStateModel.h"
#include "state/ValueAdapter.h"

// A simple model with a default value and a string converter that is also its own value adapter;
// the adapter's value operations are the subclasses'.
template <class T, class Conv>
class SimpleStateModelWithDefault : public SimpleStateModel<T>, public ValueAdapter
{
public:
    SimpleStateModelWithDefault(T valueAndDefault, std::shared_ptr<Conv const> converterToUse)
        : SimpleStateModelWithDefault(valueAndDefault, valueAndDefault, std::move(converterToUse))
    {
    }

    SimpleStateModelWithDefault(T initialValue, T defaultValueToUse,
                                std::shared_ptr<Conv const> converterToUse)
        : SimpleStateModel<T>(std::move(initialValue)), defaultValue(std::move(defaultValueToUse)),
          converter(std::move(converterToUse))
    {
        // getConverter dereferences the converter without a check, so a null converter is asserted
        // against here.
        jassert(converter != nullptr);
    }

    SimpleStateModel<T>& getSimpleStateModel() { return *this; }
    StateModel& getStateModel() override { return *this; }

    std::unique_ptr<StateListener> createValueAdapterListener(bool callNow, ContextCallback callback) override
    {
        jassert(callback != nullptr);
        // In a release build, a null callback gives a null handle instead of a listener registered
        // with it.
        if (callback == nullptr)
            return nullptr;

        using AdapterListener =
            typename SimpleStateModel<T>::template SimpleStateFunctionListener<ContextCallback>;
        auto listener = std::make_unique<AdapterListener>(*this, std::move(callback));
        this->addListener(listener.get());
        // With callNow, the callback runs once at once. It gets a fresh context that carries the
        // reason of the model's default context.
        if (callNow)
            listener->call(StateUpdateContext{this->getDefaultContext().getReason()});
        return listener;
    }

    T const& getDefaultValue() const { return defaultValue; }
    Conv const& getConverter() const { return *converter; }

private:
    T const defaultValue;
    std::shared_ptr<Conv const> const converter;
};
