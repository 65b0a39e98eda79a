#pragma once

#include "shell/AbstractBroadcaster.h"
#include "shell/Deletable.h"
#include "state/StateModelListener.h"

#include <cstdint>
#include <memory>
#include <utility>

struct ModificationModifierSetup;
class StateModelModifier;
class StateModelVisitor;
class TypeDescriptor;

// Observable node of a state tree. Every change goes through the current modifier: the model's own
// direct modifier, or a recording modifier an environment installed.
class StateModel : public AbstractBroadcaster<StateModelListener>, public Deletable
{
public:
    using Listener = AbstractBroadcaster<StateModelListener>::Listener;

    // A listener that calls a function with the context of each notification.
    template <class F>
    class FunctionListener final : public Listener
    {
    public:
        explicit FunctionListener(F functionToCall) : function(std::move(functionToCall)) {}

        void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
        {
            function(context);
        }

    private:
        F function;
    };

    static constexpr std::uint32_t unnumbered = 0xffffffffu;

    StateModel();
    ~StateModel() override;

    StateModel(StateModel const&) = delete;
    StateModel& operator=(StateModel const&) = delete;

    // The first id and one past the last id of the model and the models below it.
    virtual std::pair<std::uint32_t, std::uint32_t> getIdRange() const;
    virtual std::uint32_t getModelFlags() const;
    virtual StateModelModifier& getModifier();
    // The model's own modifier that applies changes at once.
    virtual StateModelModifier& getDirectModifier() = 0;
    // A new recording modifier for this model, owned by the caller until installed.
    virtual std::unique_ptr<StateModelModifier>
    createModificationModifier(ModificationModifierSetup const& setup);
    // A new model of the same type holding a copy of the value and nothing else; null for a class
    // that cannot be made without arguments.
    virtual std::unique_ptr<StateModel> clone() const = 0;
    virtual TypeDescriptor const& getTypeDescriptor() const = 0;
    virtual void visitMembers(StateModelVisitor& visitor);

    // Calls every listener with the context unchanged; safe against listeners that add or remove
    // listeners or destroy the model.
    void notifyListeners(StateUpdateContext const& context);

    std::uint32_t getId() const { return id; }
    void setId(std::uint32_t newId) { id = newId; }

    StateUpdateContext getDefaultContext() const { return defaultContext; }
    void setDefaultContext(StateUpdateContext newDefault) { defaultContext = newDefault; }

    juce::String const& getName() const { return name; }
    void setName(juce::String newName) { name = std::move(newName); }

    // Makes the modifier current; the model owns it from now on.
    void installModifier(std::unique_ptr<StateModelModifier> modifier);
    // Puts the direct modifier back (deleting an installed one) and the default context back to local.
    void removeInstalledModifier();

private:
    std::uint32_t id = unnumbered;
    StateUpdateContext defaultContext{StateUpdateContext::local};
    juce::String name;
    std::unique_ptr<StateModelModifier> installedModifier;
};
