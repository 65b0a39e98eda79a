#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A set of components that forgets a component as it is being deleted, so holders never touch a freed one.
class AutoCleanComponentSet : public juce::ComponentListener
{
public:
    AutoCleanComponentSet() = default;
    ~AutoCleanComponentSet() override;

    // Adding a component twice keeps one entry.
    virtual void add(juce::Component* component);
    virtual void remove(juce::Component* component);

    bool contains(juce::Component* component) const { return components.contains(component); }
    int size() const { return components.size(); }

    // Calls f with every component, in the set's order; f must not change the set.
    template <class F>
    void forEach(F&& f) const
    {
        for (auto it = components.begin(); it != components.end(); ++it)
            f(*it.getValue());
    }

    void componentBeingDeleted(juce::Component& component) override;

private:
    static constexpr int initialSlots = 101;

    juce::HashMap<juce::Component*, juce::Component*> components{initialSlots};

    JUCE_DECLARE_NON_COPYABLE(AutoCleanComponentSet)
};
