#pragma once

#include "state/DirectSimpleStateModelModifier.h"
#include "state/SimpleStateModelDescriptor.h"
#include "state/SimpleStateModelModificationModifier.h"
#include "state/SimpleStateModelOperationSet.h"
#include "state/StateListener.h"
#include "state/StateModel.h"

#include <type_traits>

class ValueAdapter;

// A state model holding one value: bool, int, float, juce::String or an enumeration.
template <class T>
class SimpleStateModel : public StateModel, public SimpleStateModelOperationSet<T, void>
{
public:
    // Derived states are described, stored and cloned as this plain model.
    using DescribedType = SimpleStateModel<T>;
    // The primitive the value is stored as.
    using StoredType = std::conditional_t<std::is_enum_v<T>, int, T>;

    // Calls F with the state's value adapter and the context of each notification; deleting it
    // (through its handle) unregisters it.
    template <class F>
    class SimpleStateFunctionListener final : public StateModel::Listener, public StateListener
    {
    public:
        SimpleStateFunctionListener(ValueAdapter& stateAdapter, F functionToCall)
            : adapter(stateAdapter), function(std::move(functionToCall))
        {
        }

        void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
        {
            call(context);
        }

        void call(StateUpdateContext const& context) { function(adapter, context); }

    private:
        ValueAdapter& adapter;
        F function;
    };

    SimpleStateModel() = default;
    explicit SimpleStateModel(T initialValue) : value(std::move(initialValue)) {}

    T const& getValue() const { return value; }

    SimpleStateModelModifier<T>& getModifier() override
    {
        return static_cast<SimpleStateModelModifier<T>&>(StateModel::getModifier());
    }

    SimpleStateModelModifier<T>& getDirectModifier() override { return directModifier; }

    std::unique_ptr<StateModelModifier>
    createModificationModifier(ModificationModifierSetup const& setup) override
    {
        return std::make_unique<SimpleStateModelModificationModifier<T>>(*this, setup);
    }

    // Always a plain SimpleStateModel<T>, whatever state derives from it.
    std::unique_ptr<StateModel> clone() const override
    {
        auto copy = std::make_unique<SimpleStateModel<T>>();
        copy->directModifier.assignFrom(*this, StateUpdateContext{});
        return copy;
    }

    TypeDescriptor const& getTypeDescriptor() const override { return getStaticTypeDescriptor(); }

    static SimpleStateModelDescriptor<T, StoredType> const& getStaticTypeDescriptor()
    {
        static SimpleStateModelDescriptor<T, StoredType> const descriptor;
        return descriptor;
    }

    static void projectGet(SimpleStateModel const& model, StoredType& projected)
    {
        projected = static_cast<StoredType>(model.value);
    }

    static void projectSet(StoredType const& projected, SimpleStateModel& model)
    {
        model.value = static_cast<T>(projected);
    }

private:
    friend class DirectSimpleStateModelModifier<T>;

    void storeValue(T const& newValue) { value = newValue; }

    T value{};
    DirectSimpleStateModelModifier<T> directModifier{*this};
};
