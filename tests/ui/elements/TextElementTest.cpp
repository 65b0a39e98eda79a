/*
 * Tests the clickable regions of a TextElement. Text with bracketed "[label|kind|id]" parts splits
 * into numbered regions, getTextArea lays the text out, and getRegionBounds then gives each
 * region's rectangles, one per line the region covers. HoverOwner stands in for an owning control
 * whose active region picks which region draws with its hover look. looksWhere classifies snapshot
 * pixels by the sheet's text, link and hover colours. The last test checks that the default size
 * adds two pixels to the laid-out width.
 */
#include "ui/elements/TextElement.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/CompositeControl.h"
#include "ui/controls/RegionClickControlBase.h"
#include "ui/elements/ElementStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace
{
namespace Text = Attributes::TextElement;

class TextElementTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());
    TextElement text{ui.services(), &BaseStyles::largeText};

    TextElementTest()
    {
        text.setKindStyle("link", &BaseStyles::largeLinkKinds);
        text.setKindStyle("e", &BaseStyles::largeTextKinds);
    }
};
// A control that reports whichever region the test makes active.
class HoverOwner : public CompositeControl, public RegionClickControlBase
{
public:
    explicit HoverOwner(ServiceProvider& services) : CompositeControl(services, {}, nullptr) {}

    std::optional<int> getActiveRegion() const override { return active; }

    // Empty means that no region is active.
    std::optional<int> active;
};

enum class Look
{
    none,
    text,
    link,
    linkOver,
    other
};

Look lookOf(juce::Colour pixel)
{
    // Fully transparent pixels count as background.
    if (pixel.getAlpha() == 0)
        return Look::none;
    // Alpha is ignored, so a partly covered pixel of a pure style colour still matches, while
    // blended edges and other colours count as other.
    for (const auto& [colour, look] : {std::pair{ElementStyles::text, Look::text},
                                       {ElementStyles::link, Look::link},
                                       {ElementStyles::linkOver, Look::linkOver}})
        if (pixel.withAlpha(1.0f) == colour)
            return look;
    return Look::other;
}
std::set<Look> looksWhere(juce::Component& component, std::function<bool(int, int)> const& where)
{
    std::set<Look> looks;
    // The snapshot is taken at scale 1, so x and y match the component's own coordinates and the
    // region rectangles.
    const auto image = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (where(x, y))
                looks.insert(lookOf(image.getPixelAt(x, y)));
    return looks;
}
} // namespace

TEST_F(TextElementTest, OnlyTheHoveredRegionTurnsToItsHoverLook)
{
    HoverOwner owner(ui.services());
    auto* hovered = new TextElement(ui.services(), &BaseStyles::largeText);
    hovered->setKindStyle("link", &BaseStyles::largeLinkKinds);
    hovered->setText("Read [this|link|a] or [that|link|b] now");
    owner.addElement(ElementNames::FRONT, hovered);
    owner.setSize(400, 40);
    // Called for its layout: the region bounds are read only after the text has been laid out.
    hovered->getTextArea();
    // Glyph edges may reach a pixel beyond their run.
    const auto that = hovered->getRegionBounds()[3].front().expanded(1);
    const auto inside = [&](int x, int y) { return that.contains(x, y); };
    const auto outside = [&](int x, int y) { return !that.contains(x, y); };
    const auto everywhere = [](int, int) { return true; };

    EXPECT_FALSE(looksWhere(owner, everywhere).contains(Look::linkOver));
    // Region 3 is "that", as the parts count "Read ", "this", " or ", "that" and " now".
    owner.active = 3;
    owner.controlStateChanged();
    EXPECT_TRUE(looksWhere(owner, inside).contains(Look::linkOver));
    EXPECT_FALSE(looksWhere(owner, inside).contains(Look::link));
    // Outside the active link, the other link and the plain text keep their normal looks.
    const auto elsewhere = looksWhere(owner, outside);
    EXPECT_FALSE(elsewhere.contains(Look::linkOver));
    EXPECT_TRUE(elsewhere.contains(Look::link));
    EXPECT_TRUE(elsewhere.contains(Look::text));

    owner.active.reset();
    owner.controlStateChanged();
    EXPECT_FALSE(looksWhere(owner, everywhere).contains(Look::linkOver));
}

TEST_F(TextElementTest, AWrappedLinkHasOneRectanglePerLine)
{
    // Wide enough for the first line to end after "manual".
    text.setText("Read the manual");
    // The width is that of "Read the manual" on one line plus 5 pixels, so "manual page" breaks
    // after "manual".
    text.setSize(text.getDefaultSize()->x + 5, 100);
    text.setText("Read the [manual page|link|help] first.");
    text.getTextArea();
    const auto& bounds = text.getRegionBounds();
    ASSERT_EQ(bounds.size(), 3u);
    ASSERT_EQ(bounds[1].size(), 2u);
    const auto first = bounds[1][0], second = bounds[1][1];
    // The second rectangle lies on a lower line and starts at the left edge.
    EXPECT_LT(first.getBottom(), second.getY() + 1);
    EXPECT_EQ(second.getX(), 0);
    EXPECT_GT(first.getWidth(), 0);
    EXPECT_GT(second.getWidth(), 0);
    // Unwrapped, the link is one rectangle on the line of the plain text around it.
    text.setSize(1000, 100);
    text.getTextArea();
    ASSERT_EQ(bounds[1].size(), 1u);
    EXPECT_EQ(bounds[1][0].getY(), bounds[0][0].getY());
    EXPECT_GE(bounds[1][0].getX(), bounds[0][0].getRight());
}

TEST_F(TextElementTest, ARunAcrossTwoRegionsHasNoRectangle)
{
    // The kind "k" is not registered: both regions look alike and make one run.
    text.setText("plain[same|k]");
    text.setSize(300, 40);
    text.getTextArea();
    const auto& bounds = text.getRegionBounds();
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_TRUE(bounds[0].empty());
    EXPECT_TRUE(bounds[1].empty());
}

TEST_F(TextElementTest, DefaultSizeIsMeasuredTwoPixelsInsideTheMaximumWidth)
{
    // A font size at which the text is between 199 and 200 pixels wide: it fits 200 but wraps at 198.
    text.setText("Measure width");
    const auto naturalWidth = [this] { return text.getDefaultSize()->x - 2; };
    float low = 10.0f, high = 40.0f;
    // Bisects the font height between 10 and 40, at most 30 times, until the text measures 199
    // pixels. A wider result lowers the upper bound, a narrower one raises the lower.
    for (int i = 0; i < 30 && naturalWidth() != 199; ++i)
    {
        const float height = (low + high) / 2.0f;
        text.setAttribute(Text::FONT, createFont(0, 0).withHeight(height));
        (naturalWidth() > 199 ? high : low) = height;
    }
    ASSERT_EQ(naturalWidth(), 199);
    const int oneLine = text.getDefaultSize()->y;

    // With 200 as the maximum, the 199-pixel text is laid out in 198 pixels and so wraps to two
    // lines.
    text.setAttribute(Text::MAX_TEXT_WIDTH, 200);
    const auto measured = text.getDefaultSize();
    EXPECT_LE(measured->x, 200);
    EXPECT_NEAR(measured->y, 2 * oneLine, 1);

    // Empty text keeps the two extra pixels of width with no height.
    text.setText("");
    EXPECT_EQ(text.getDefaultSize(), juce::Point<int>(2, 0));
}
