/*
 * Places column breaks in a popup menu only at section ends. `apply` measures every top-level row
 * the way JUCE's menu window will size it and finds the usable screen height for the target.
 * `breaks` then packs whole sections greedily into columns, and `apply` writes the result into
 * each item's `shouldBreakAfter`.
 */
#include "ui/menus/SectionColumns.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace
{
// What JUCE keeps free of a menu window's screen height.
constexpr int screenMargin = 24;
// JUCE's limits of a row's height.
constexpr int smallestRow = 1;
// Heights are clamped to this range so that the sums match what the window will lay out.
constexpr int tallestRow = 600;
} // namespace

std::vector<int> SectionColumns::breaks(std::vector<int> const& rowHeights,
                                        std::vector<int> const& sectionEnds, int maxColumnHeight)
{
    std::vector<int> result;
    int column = 0;
    int first = 0;
    for (auto const last : sectionEnds)
    {
        // Section ends that go backwards or fall past the last row are skipped.
        if (last < first || last >= static_cast<int>(rowHeights.size()))
            continue;
        // Adds up rows `first` to `last`, both included.
        auto const height = std::accumulate(rowHeights.begin() + first, rowHeights.begin() + last + 1, 0);
        // A break comes only when the column already holds something, so a section taller than the
        // limit stands alone. Example: sections of 300, 250 and 200 with a limit of 600 give one
        // break, after the second section.
        if (column > 0 && column + height > maxColumnHeight)
        {
            // `first - 1` is the previous section's last row.
            result.push_back(first - 1);
            column = 0;
        }
        column += height;
        first = last + 1;
    }
    return result;
}

void SectionColumns::apply(juce::PopupMenu& menu, std::vector<int> const& sectionEnds,
                           juce::PopupMenu::Options const& options, juce::LookAndFeel& lookAndFeel)
{
    auto const columnEnds =
        breaks(rowHeights(menu, options, lookAndFeel), sectionEnds, maxColumnHeight(options));
    int row = 0;
    // The iterator walks top-level rows only, so the row numbers match `rowHeights`. Every row's
    // flag is rewritten, which also clears any older break.
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next(); ++row)
        item.getItem().shouldBreakAfter =
            std::find(columnEnds.begin(), columnEnds.end(), row) != columnEnds.end();
}

int SectionColumns::rowCount(juce::PopupMenu const& menu)
{
    int rows = 0;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        ++rows;
    return rows;
}

std::vector<int> SectionColumns::rowHeights(juce::PopupMenu const& menu,
                                            juce::PopupMenu::Options const& options,
                                            juce::LookAndFeel& lookAndFeel)
{
    std::vector<int> heights;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        heights.push_back(
            juce::jlimit(smallestRow, tallestRow, rowHeight(item.getItem(), options, lookAndFeel)));
    return heights;
}

int SectionColumns::rowHeight(juce::PopupMenu::Item const& row, juce::PopupMenu::Options const& options,
                              juce::LookAndFeel& lookAndFeel)
{
    int width = 0;
    int height = 0;
    if (row.isSectionHeader)
    {
        // JUCE shows every header in a component of its own, half as tall again as the look-and-feel asks.
        lookAndFeel.getIdealPopupMenuItemSizeWithOptions(row.text, false, -1, width, height, options);
        // Example: a header the look-and-feel sizes at 20 is counted as 30.
        return height + height / 2;
    }
    if (row.customComponent != nullptr)
        row.customComponent->getIdealSize(width, height);
    else
        lookAndFeel.getIdealPopupMenuItemSizeWithOptions(
            row.text, row.isSeparator, options.getStandardItemHeight(), width, height, options);
    return height;
}

int SectionColumns::maxColumnHeight(juce::PopupMenu::Options const& options)
{
    auto* target = options.getTargetComponent();
    // With no target there is no limit, so no breaks are made.
    if (target == nullptr)
        return std::numeric_limits<int>::max();
    auto const scale = juce::Component::getApproximateScaleFactorForComponent(target);
    auto const* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForRect(target->getScreenBounds());
    if (display == nullptr)
        return std::numeric_limits<int>::max();
    auto const area = display->safeAreaInsets.subtractedFrom(display->totalArea);
    // Example: a safe-area height of 1080 at scale 1.5 gives 720 - 24 = 696.
    return static_cast<int>(static_cast<float>(area.getHeight()) / scale) - screenMargin;
}
