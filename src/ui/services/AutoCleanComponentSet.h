#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A set of components that forgets a component as it is being deleted, so holders never touch a freed one.
template <class T>
class AutoCleanComponentSet : public juce::ComponentListener
{
public:
    AutoCleanComponentSet() = default;

    ~AutoCleanComponentSet() override
    {
        for (auto it = components.begin(); it != components.end(); ++it)
            it.getKey()->removeComponentListener(this);
        components.clear();
    }

    // Adding a component twice keeps one entry.
    virtual void add(T* component)
    {
        components.set(component, component);
        component->addComponentListener(this);
    }

    virtual void remove(T* component) { forget(component); }

    bool contains(juce::Component* component) const { return components.contains(component); }
    int size() const { return components.size(); }

    // Calls f with every component, in the set's order; f must not change the set.
    template <class F>
    void forEach(F&& f) const
    {
        for (auto it = components.begin(); it != components.end(); ++it)
            f(*it.getValue());
    }

    // The component's own part is gone by now: it is forgotten by its component pointer.
    void componentBeingDeleted(juce::Component& component) override { forget(&component); }

private:
    static constexpr int initialSlots = 101;

    void forget(juce::Component* component)
    {
        component->removeComponentListener(this);
        components.remove(component);
    }

    juce::HashMap<juce::Component*, T*> components{initialSlots};

    JUCE_DECLARE_NON_COPYABLE(AutoCleanComponentSet)
};
