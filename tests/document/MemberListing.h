/*
 * Lists a class descriptor's members for tests to compare with a Listing, one string per member in
 * order. The index, transient and no-dirty marks are appended to the string.
 */
#pragma once

#include "state/ComplexTypeDescriptor.h"
#include "state/NoDirtyFlag.h"
#include "state/TransientFlag.h"

#include <string>
#include <vector>

// A class descriptor's members as "key" or "key (transient)", in member order; checks the indexes.
inline std::vector<std::string> listMembers(TypeDescriptor const& type)
{
    std::vector<std::string> listing;
    // A reference dynamic_cast throws std::bad_cast when the descriptor is not a class descriptor.
    auto const& complex = dynamic_cast<ComplexTypeDescriptor const&>(type);
    for (auto const* member : complex.getMembers())
    {
        auto entry = member->getName().toStdString();
        // An index that differs from the member's position is spelled out, so a gap or a
        // reordering shows in the listing.
        if (member->getIndex() != static_cast<int>(listing.size()))
            entry += " (index " + std::to_string(member->getIndex()) + ")";
        if (member->hasFlag(TransientFlag::get()))
            entry += " (transient)";
        if (member->hasFlag(NoDirtyFlag::get()))
            entry += " (no dirty)";
        listing.push_back(entry);
    }
    return listing;
}

using Listing = std::vector<std::string>;
