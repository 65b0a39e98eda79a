/*
 * Holds the fixed table of zoom percentages and the arithmetic on it: reading a stored level,
 * finding the largest level a display allows, and scaling the default size. The table is sorted
 * ascending, and the lower_bound search in largestFitting depends on that order.
 */
#include "editor/EditorZoom.h"

#include "services/LeadingInteger.h"

#include <algorithm>

namespace
{
// Room the host's window frame and the desktop's bars take around the editor.
constexpr int reservedHeight = 80;
// These margins are taken off the display's user area before any level is measured against it.
constexpr int reservedWidth = 10;
} // namespace

std::vector<int> const& EditorZoom::getLevels()
{
    // The static table is built on first use and shared by every call.
    static std::vector<int> const levels{75, 100, 125, 150, 175, 200};
    return levels;
}

int EditorZoom::fromPreference(juce::String const& stored)
{
    auto const number = parseLeadingInteger(stored);
    auto const& levels = getLevels();
    // A stored number that is not in the table, such as 110, falls back to 100.
    return std::find(levels.begin(), levels.end(), number) != levels.end() ? static_cast<int>(number)
                                                                           : defaultLevel;
}

int EditorZoom::largestFitting(juce::Rectangle<int> userArea, float hostScale, juce::Point<int> defaultSize)
{
    // Example: a 1920×1080 user area, host scale 1 and a default size of 800×600 give a height
    // ratio of 1000/600 ≈ 1.67 and a width ratio of 1910/800 ≈ 2.39, so the limit is 166.
    auto const heightRatio = static_cast<float>(userArea.getHeight() - reservedHeight) /
                             (hostScale * static_cast<float>(defaultSize.y));
    auto const widthRatio = static_cast<float>(userArea.getWidth() - reservedWidth) /
                            (hostScale * static_cast<float>(defaultSize.x));
    auto const limit = static_cast<int>(std::min(heightRatio, widthRatio) * 100.0f);

    auto const& levels = getLevels();
    // With a limit of 166, the first level reaching it is 175, so 150 is chosen. With a limit of
    // exactly 150, the result is 125.
    auto const firstReaching = std::lower_bound(levels.begin(), levels.end(), limit);
    // A limit at or below 75 still yields 75, even if that does not fit.
    if (firstReaching == levels.begin())
        return levels.front();
    // A limit above 200 yields 200.
    if (firstReaching == levels.end())
        return levels.back();
    return *std::prev(firstReaching);
}

juce::Point<int> EditorZoom::scaledSize(juce::Point<int> defaultSize, int level)
{
    auto const factor = static_cast<float>(level) / 100.0f;
    // Truncation: 75 % of 801 is 600.75, which becomes 600.
    return {static_cast<int>(static_cast<float>(defaultSize.x) * factor),
            static_cast<int>(static_cast<float>(defaultSize.y) * factor)};
}
