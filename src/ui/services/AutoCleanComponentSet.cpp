/*
 * Stores each component in a hash map keyed by its own pointer and listens to it. When a component
 * reports that it is being deleted, its entry is dropped.
 */
#include "ui/services/AutoCleanComponentSet.h"

AutoCleanComponentSet::~AutoCleanComponentSet()
{
    // Each component still held is detached first, so none reports to this set after it is gone.
    forEach([this](juce::Component& component) { component.removeComponentListener(this); });
    components.clear();
}

void AutoCleanComponentSet::add(juce::Component* component)
{
    // The key and the value are the same pointer, so adding a component twice overwrites one
    // entry.
    components.set(component, component);
    component->addComponentListener(this);
}

void AutoCleanComponentSet::remove(juce::Component* component)
{
    component->removeComponentListener(this);
    components.remove(component);
}

void AutoCleanComponentSet::componentBeingDeleted(juce::Component& component)
{
    remove(&component);
}
