/*
 * Builds attribute lists from settings that are either literal values or copies of an id already
 * set, and merges two lists so that the overlay wins.
 */
#include "ui/style/AttributeList.h"

AttributeList::AttributeList(std::initializer_list<ConfigurableAttributeSetting> settings)
{
    for (auto const& setting : settings)
    {
        // With settings {a=1}, {b from a}, {c from d}: b gets 1, while c is skipped because d
        // holds nothing yet.
        if (!setting.source.has_value())
            set(setting.id, setting.value);
        else if (auto const* held = find(*setting.source))
            set(setting.id, *held);
    }
}

AttributeValue const* AttributeList::find(juce::Identifier const& id) const
{
    auto const found = entries.find(id);
    return found != entries.end() ? &found->second : nullptr;
}

void AttributeList::set(juce::Identifier const& id, AttributeValue value)
{
    // A later set of the same id replaces the earlier value.
    entries.insert_or_assign(id, std::move(value));
}

AttributeList mergeAttributeLists(AttributeList const& base, AttributeList const& overlay)
{
    AttributeList merged = base;
    // Overlay entries replace those of base; base entries the overlay lacks are kept.
    for (auto const& [id, value] : overlay)
        merged.set(id, value);
    return merged;
}
