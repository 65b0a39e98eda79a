#pragma once

#include "ui/elements/SvgSource.h"
#include "ui/style/StyleWrapper.h"

#include <array>
#include <optional>

// Optional extras of one menu item: an icon with one drawing per row state (layer = highlighted + 2 x
// ticked + 4 x enabled; one drawing may stand in several places) and the icon's own style, laid over the
// builder's.
struct MenuItemSetup
{
    static constexpr int layerCount = 8;

    std::optional<std::array<SvgSource, layerCount>> icons;
    std::optional<StyleWrapper> style;
};
