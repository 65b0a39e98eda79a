/*
 * Files components under 64-bit keys and listens to each one. Deleting a component removes it from
 * every list, and any list left empty is dropped from the map.
 */
#include "ui/services/StateControls.h"

#include <algorithm>
#include <set>

StateControls::~StateControls()
{
    // A component filed under several keys is gathered once, so it is detached once.
    std::set<juce::Component*> listenedTo;
    for (auto const& [key, components] : controls)
        listenedTo.insert(components.begin(), components.end());
    for (auto* component : listenedTo)
        component->removeComponentListener(this);
}

void StateControls::add(Key key, juce::Component* component)
{
    controls[key].push_back(component);
    component->addComponentListener(this);
}

std::vector<juce::Component*> const* StateControls::find(Key key) const
{
    auto const found = controls.find(key);
    return found != controls.end() ? &found->second : nullptr;
}

void StateControls::componentBeingDeleted(juce::Component& component)
{
    for (auto entry = controls.begin(); entry != controls.end();)
    {
        auto& components = entry->second;
        // Removes every occurrence in this list and returns how many were removed.
        auto const removed = std::erase(components, &component);
        // The iterator returned by erase is the next entry, so the loop advances only when it
        // keeps the current one.
        if (removed > 0 && components.empty())
            entry = controls.erase(entry);
        else
            ++entry;
    }
}
