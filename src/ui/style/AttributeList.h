#pragma once

#include "ui/style/AttributeValue.h"
#include "ui/style/ConfigurableAttributeSetting.h"
#include "shell/IdentifierHash.h"
#include "ui/style/TypedAttributeId.h"

#include <initializer_list>
#include <unordered_map>

// The style of one variant: attribute values by id. An attribute it does not set reads as its type's
// default.
class AttributeList
{
public:
    using Map = std::unordered_map<juce::Identifier, AttributeValue, IdentifierHash>;

    AttributeList() = default;
    // Takes the settings in order: the last setting of an id wins, and a setting with a source copies
    // the value held for the source at that point (none when nothing is held yet).
    AttributeList(std::initializer_list<ConfigurableAttributeSetting> settings);

    // The stored value, or null.
    AttributeValue const* find(juce::Identifier const& id) const;
    void set(juce::Identifier const& id, AttributeValue value);

    // The value of the attribute, or its type's default when unset or of another type.
    template <AttributeType N>
    AttributeValueType<N> const& get(TypedAttributeId<N> const& attribute) const
    {
        if (auto const* stored = find(attribute.getId()))
            if (auto const* value = stored->template get<N>())
                return *value;
        return AttributeValue::defaultValue<N>();
    }

    template <AttributeType N>
    void set(TypedAttributeId<N> const& attribute, AttributeValueType<N> value)
    {
        set(attribute.getId(), AttributeValue::of<N>(std::move(value)));
    }

    size_t size() const { return entries.size(); }
    bool isEmpty() const { return entries.empty(); }
    Map::const_iterator begin() const { return entries.begin(); }
    Map::const_iterator end() const { return entries.end(); }

    bool operator==(AttributeList const&) const = default;

private:
    Map entries;
};

// A copy of base in which every entry of overlay replaces or adds the entry of its id.
AttributeList mergeAttributeLists(AttributeList const& base, AttributeList const& overlay);
