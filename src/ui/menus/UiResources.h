#pragma once

#include "ui/elements/Svg.h"
#include "ui/menus/MenuTextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Everything the popup-menu look-and-feel draws with besides its colours: the markup prefixes, the heights
// of separators and marks, the tick and sub-menu arrow images (none by default) and the text styles. The
// product replaces the record as a whole once its own images exist.
struct UiResources
{
    UiResources();

    juce::Identifier columnHighlighterId{"ColumnHighligther"};
    juce::Identifier menuCloseListenerId{"menuCloseListenerId"};
    juce::String boxedHeaderPrefix{"[]"};
    juce::String layoutMarkPrefix{"##"};
    juce::String textColourPrefix{"#="};
    juce::String extraWidthPrefix{"#{"};
    juce::String minimumWidthPrefix{"#<"};
    juce::String heightPrefix{"#("};
    juce::String highlightColourPrefix{"#%"};
    int separatorHeight = 3;
    int topMarkHeight = 7;
    int bottomMarkHeight = 7;
    std::shared_ptr<Svg> tickImage;
    std::shared_ptr<Svg> tickImageHighlighted;
    juce::BorderSize<int> tickBorders{0, 0, 0, 0};
    std::shared_ptr<Svg> subMenuArrowImage;
    std::shared_ptr<Svg> subMenuArrowImageHighlighted;
    juce::BorderSize<int> subMenuArrowBorders{0, 0, 0, -4};
    MenuTextStyle boxedHeaderStyle;
    MenuTextStyle plainHeaderStyle;
    MenuTextStyle itemStyle;
    juce::BorderSize<int> highlightInset{0, 2, 1, 1};
    juce::BorderSize<int> boxedHeaderFillInset{3, 3, 3, 2};

    // The text without any of the markup prefixes, as a row shows it.
    juce::String stripMarkup(juce::String text) const;
};
