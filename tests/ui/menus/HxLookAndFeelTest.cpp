/*
 * Checks HxLookAndFeel's popup menu drawing. It covers item sizes derived from the row kind and
 * from markup codes at the start of the text, highlight and text colours, separators, and boxed
 * and plain headers. It also covers icon layers picked by row state and placed by codes in the
 * icon's name, tick and submenu arrow images, window preparation with a delayed keyboard focus
 * grant, and the window background and fixed metrics. The fixture gives each text role its own
 * colour so that a sampled pixel shows which role drew it. Its helpers measure text, paint into a
 * cleared ARGB image, find the most opaque pixel in an area and compare colours within 3 per
 * channel.
 */
#include "ui/menus/HxLookAndFeel.h"

#include "shell/ServiceProvider.h"
#include "support/TimeScale.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
// Each role gets a distinct value, so expectColour can tell which colour a row used.
constexpr juce::uint32 textColour = 0xFF102030;
constexpr juce::uint32 tickedColour = 0xFF203040;
constexpr juce::uint32 inactiveColour = 0xFF304050;
constexpr juce::uint32 inactiveTickedColour = 0xFF405060;
constexpr juce::uint32 highlightColour = 0xFFFFE12E;
constexpr juce::uint32 highlightedTextColour = 0xFF0000F0;

class HxLookAndFeelTest : public ::testing::Test
{
protected:
    // All colours are set before any test paints, so every case draws with these known values.
    HxLookAndFeelTest()
    {
        lf.setColour(juce::PopupMenu::textColourId, juce::Colour(textColour));
        lf.setColour(HxLookAndFeel::tickedTextColourId, juce::Colour(tickedColour));
        lf.setColour(HxLookAndFeel::inactiveTextColourId, juce::Colour(inactiveColour));
        lf.setColour(HxLookAndFeel::inactiveTickedTextColourId, juce::Colour(inactiveTickedColour));
        lf.setColour(juce::PopupMenu::highlightedBackgroundColourId, juce::Colour(highlightColour));
        lf.setColour(juce::PopupMenu::highlightedTextColourId, juce::Colour(highlightedTextColour));
        lf.setColour(HxLookAndFeel::menuSeparatorColourId, juce::Colour(0xFF575759));
        lf.setColour(HxLookAndFeel::boxedHeaderTextColourId, juce::Colour(0xE6FFFFFF));
        lf.setColour(HxLookAndFeel::boxedHeaderBackgroundColourId, juce::Colour(0xFF29292C));
    }

    juce::Rectangle<int> measure(const juce::String& text, bool isSeparator = false, int standardHeight = 0)
    {
        int width = 0;
        int height = 0;
        // The size comes back through the width and height out parameters; gathering them into a
        // rectangle at the origin lets each case compare in one expression.
        lf.getIdealPopupMenuItemSize(text, isSeparator, standardHeight, width, height);
        return {width, height};
    }

    template <typename Paint>
    static juce::Image paint(int width, int height, Paint&& painter)
    {
        // The last argument clears the image, so every pixel the painter leaves alone has alpha 0.
        juce::Image image(juce::Image::ARGB, width, height, true);
        juce::Graphics g(image);
        painter(g, juce::Rectangle<int>(width, height));
        return image;
    }

    juce::Image paintItem(const juce::String& text, bool isActive, bool isHighlighted, bool isTicked,
                          const juce::Colour* colour = nullptr, const juce::Drawable* icon = nullptr,
                          bool isSeparator = false, int width = 200)
    {
        return paint(width, 19,
                     [&](juce::Graphics& g, juce::Rectangle<int> area)
                     {
                         // Rows are 19 high and 200 wide unless told otherwise, with no submenu,
                         // no shortcut text and the given icon and colour.
                         lf.drawPopupMenuItem(g, area, isSeparator, isActive, isHighlighted, isTicked, false,
                                              text, {}, icon, colour);
                     });
    }

    // The most opaque pixel of the image's text, or transparent when nothing was drawn there.
    static juce::Colour strongestPixel(const juce::Image& image, juce::Rectangle<int> area)
    {
        // Only a strictly greater alpha replaces the pick, so among equally opaque pixels the
        // first in row-major order wins.
        juce::Colour best = juce::Colours::transparentBlack;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt(x, y).getAlpha() > best.getAlpha())
                    best = image.getPixelAt(x, y);
        return best;
    }

    // Alpha is ignored and each channel may differ by 3, leaving room for antialiased edges.
    static void expectColour(juce::Colour actual, juce::uint32 expected)
    {
        const juce::Colour wanted(expected);
        EXPECT_NEAR(actual.getRed(), wanted.getRed(), 3) << actual.toDisplayString(true).toStdString();
        EXPECT_NEAR(actual.getGreen(), wanted.getGreen(), 3) << actual.toDisplayString(true).toStdString();
        EXPECT_NEAR(actual.getBlue(), wanted.getBlue(), 3) << actual.toDisplayString(true).toStdString();
    }

    // Members are built in declaration order, so services exists before lf is constructed from it.
    ServiceProvider services;
    HxLookAndFeel lf{services};
};

TEST_F(HxLookAndFeelTest, RowsMeasureByKindAndMarkup)
{
    const auto& resources = lf.getResources();
    // An item is as wide as its text in the item font, plus 40.
    const auto itemWidth = [&](const juce::String& text)
    { return resources.itemStyle.font.getStringWidth(text) + 40; };

    struct Case
    {
        juce::String text;
        bool isSeparator;
        int standardHeight;
        int width;
        int height;
    };
    // Separators measure 50 by 3. A standard height of -1 measures the row as a header: ## marks
    // give fixed heights, a number after ## sets the height, non-digits give 0 and an oversize
    // number stops at INT_MAX. A [] prefix makes a boxed header measured without the prefix, and
    // other text makes a plain header. For items, #{n} adds n to the width, #<n> sets the width
    // and #(n) sets the height. Colour codes leave the size alone, huge values stop at INT_MAX,
    // and codes placed after the text are measured as text.
    const Case cases[] = {
        {"", true, 0, 50, 3},
        {"##t", false, -1, 50, 8},
        {"##b", false, -1, 50, 7},
        {"##", false, -1, 50, 3},
        {"##40", false, -1, 50, 40},
        {"##x", false, -1, 50, 0},
        {"##99999999999", false, -1, 50, INT_MAX},
        {"Open", false, 0, itemWidth("Open"), 19},
        {"Open", false, -1, resources.plainHeaderStyle.font.getStringWidth("Open") + 40, 29},
        {"[]Title", false, -1, resources.boxedHeaderStyle.font.getStringWidth("Title") + 40, 39},
        {"#{24}Open", false, 0, itemWidth("Open") + 24, 19},
        {"#<200>Open", false, 0, 200, 19},
        {"#(30)Open", false, 0, itemWidth("Open"), 30},
        {"#=FF00FF00#%FF0000FFOpen", false, 0, itemWidth("Open"), 19},
        {"#{2147483647}Open", false, 0, INT_MAX, 19},
        {"#(99999999999)Open", false, 0, itemWidth("Open"), INT_MAX},
        {"Open#{24}", false, 0, itemWidth("Open#{24}"), 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(measure(c.text, c.isSeparator, c.standardHeight), juce::Rectangle<int>(c.width, c.height))
            << c.text.toStdString();

    EXPECT_EQ(resources.boxedHeaderStyle.font.getHeight(), 14.0f);
    EXPECT_TRUE(resources.boxedHeaderStyle.font.isBold());
    EXPECT_FLOAT_EQ(resources.plainHeaderStyle.font.getHeight(), 13.2f);
}

TEST_F(HxLookAndFeelTest, HighlightFillsTheInsetRowAndSwitchesTheTextColour)
{
    const auto image = paintItem("Open", true, true, false);
    // (x + 2, y, w - 3, h - 1) of the row less its last pixel column: 2..197 by 0..17.
    for (const auto& [x, y] : {std::pair{2, 0}, std::pair{197, 17}, std::pair{120, 9}})
        EXPECT_EQ(image.getPixelAt(x, y), juce::Colour(highlightColour)) << x << "," << y;
    // One pixel outside the fill on each side stays transparent: column 1, column 198 and row 18.
    for (const auto& [x, y] : {std::pair{1, 5}, std::pair{198, 5}, std::pair{100, 18}})
        EXPECT_EQ(image.getPixelAt(x, y).getAlpha(), 0) << x << "," << y;

    // The text is drawn in the highlighted text colour (blue) over the yellow fill.
    bool blueText = false;
    // The yellow highlight has more red than blue, so a pixel with more blue than red can only
    // come from the text.
    for (int x = 20; x < 60; ++x)
        for (int y = 1; y < 16; ++y)
            blueText = blueText || image.getPixelAt(x, y).getBlue() > image.getPixelAt(x, y).getRed();
    EXPECT_TRUE(blueText);

    // A #% code replaces the highlight fill colour, here with green.
    const auto overridden = paintItem("#%FF00FF00Open", true, true, false);
    EXPECT_EQ(overridden.getPixelAt(2, 0), juce::Colour(0xFF00FF00));
}

TEST_F(HxLookAndFeelTest, TextColourFollowsActiveTickedAndMarkup)
{
    const juce::Colour given(0xFFAA5500);
    struct Case
    {
        juce::String text;
        bool isActive;
        bool isTicked;
        const juce::Colour* colour;
        juce::uint32 expected;
    };
    // Ticked and inactive rows each pick their own colour. A colour passed in, or a #= code, sets
    // the text colour instead, and size codes in front of the text leave the inactive colour in
    // place.
    const Case cases[] = {
        {"HHHH", true, false, nullptr, textColour},
        {"HHHH", true, true, nullptr, tickedColour},
        {"HHHH", false, false, nullptr, inactiveColour},
        {"HHHH", false, true, nullptr, inactiveTickedColour},
        {"HHHH", true, false, &given, 0xFFAA5500},
        {"#=FF00FF00HHHH", true, false, nullptr, 0xFF00FF00},
        {"#{24}#<200>#(19)HHHH", false, false, nullptr, inactiveColour},
    };
    // The text inset spans x 20..178 and y 1..15 of the 200 by 19 row.
    const juce::Rectangle<int> textArea(20, 1, 159, 15);
    for (const auto& c : cases)
    {
        const auto image = paintItem(c.text, c.isActive, false, c.isTicked, c.colour);
        const auto pixel = strongestPixel(image, textArea);
        // An alpha above 200 shows the pixel is solid text, not an antialiased edge blended toward
        // transparent.
        EXPECT_GT(pixel.getAlpha(), 200) << c.text.toStdString();
        expectColour(pixel, c.expected);
        // Nothing is drawn left of the text inset: the markup is not shown.
        EXPECT_EQ(strongestPixel(image, {0, 0, 20, 19}).getAlpha(), 0);
    }

    // With "#=12" in front, not even Save is drawn anywhere in the row.
    EXPECT_EQ(strongestPixel(paintItem("#=12Save", true, false, false), {0, 0, 200, 19}).getAlpha(), 0);
}

TEST_F(HxLookAndFeelTest, SeparatorsPaintOnlyWhenActiveAndWideEnough)
{
    const auto active = paintItem({}, true, false, false, nullptr, nullptr, true);
    // An active separator is a one-pixel line at y 1 running from x 1 to x 197; column 198 and the
    // row below stay empty.
    EXPECT_EQ(active.getPixelAt(1, 1), juce::Colour(0xFF575759));
    EXPECT_EQ(active.getPixelAt(197, 1), juce::Colour(0xFF575759));
    EXPECT_EQ(active.getPixelAt(198, 1).getAlpha(), 0);
    EXPECT_EQ(active.getPixelAt(5, 2).getAlpha(), 0);

    // An inactive separator draws nothing, and so does an active one in a row only 3 wide.
    EXPECT_EQ(strongestPixel(paintItem({}, false, false, false, nullptr, nullptr, true), {0, 0, 200, 19})
                  .getAlpha(),
              0);
    EXPECT_EQ(strongestPixel(paintItem({}, true, false, false, nullptr, nullptr, true, 3), {0, 0, 3, 19})
                  .getAlpha(),
              0);
}

TEST_F(HxLookAndFeelTest, HeadersPaintBoxedPlainOrNothing)
{
    const auto boxed = paint(100, 39,
                             [&](juce::Graphics& g, juce::Rectangle<int> area)
                             { lf.drawPopupMenuSectionHeader(g, area, "[]Title"); });
    // The box: the row less its last column, inset (3, 3, 3, 2): 3..96 by 3..35.
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{96, 35}, std::pair{90, 5}})
        EXPECT_EQ(boxed.getPixelAt(x, y), juce::Colour(0xFF29292C)) << x << "," << y;
    // Pixels one step outside the box on each side stay transparent.
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{97, 20}, std::pair{20, 36}, std::pair{20, 2}})
        EXPECT_EQ(boxed.getPixelAt(x, y).getAlpha(), 0) << x << "," << y;
    auto brightest = juce::Colours::black;
    for (int x = 20; x < 60; ++x)
        for (int y = 12; y < 27; ++y)
            if (boxed.getPixelAt(x, y).getBrightness() > brightest.getBrightness())
                brightest = boxed.getPixelAt(x, y);
    EXPECT_GT(brightest.getBrightness(), 0.8f); // the title in colour 104 on the box

    // Rows made of ## marks draw nothing at all as headers.
    for (const auto* mark : {"##t", "##b", "##", "##40", "##x"})
    {
        const auto image = paint(60, 40,
                                 [&](juce::Graphics& g, juce::Rectangle<int> area)
                                 { lf.drawPopupMenuSectionHeader(g, area, mark); });
        EXPECT_EQ(strongestPixel(image, {0, 0, 60, 40}).getAlpha(), 0) << mark;
    }

    // Plain headers take the header text colour, set here to the yellow that is checked below in
    // the text area 20..79 by 13..26.
    lf.setColour(juce::PopupMenu::headerTextColourId, juce::Colour(0xFFFFE12E));
    const auto plain = paint(100, 29,
                             [&](juce::Graphics& g, juce::Rectangle<int> area)
                             { lf.drawPopupMenuSectionHeader(g, area, "PRESET"); });
    const auto pixel = strongestPixel(plain, {20, 13, 60, 14});
    EXPECT_GT(pixel.getAlpha(), 200);
    expectColour(pixel, 0xFFFFE12E);
}

// An icon of eight layers, each a square of its own colour.
std::unique_ptr<juce::DrawableComposite> layeredIcon(const juce::String& codes, int size = 10)
{
    auto icon = std::make_unique<juce::DrawableComposite>();
    for (int layer = 0; layer < 8; ++layer)
    {
        auto square = std::make_unique<juce::DrawableRectangle>();
        square->setRectangle(
            juce::Parallelogram<float>(juce::Rectangle<float>(0.0f, 0.0f, (float)size, (float)size)));
        // Shift binds tighter than |, so layer n gets red 0x10 * (n + 1): layer 0 is 0xFF100000
        // and layer 7 is 0xFF800000.
        square->setFill(juce::Colour(0xFF000000u | static_cast<juce::uint32>(0x10 * (layer + 1)) << 16));
        icon->addAndMakeVisible(square.release());
    }
    icon->setBoundingBox(juce::Rectangle<float>(0.0f, 0.0f, (float)size, (float)size));
    // The name carries the placement codes that the look-and-feel reads.
    icon->setName(codes);
    return icon;
}

// A drawing of a filled square whose content area is offset, as a view box may be.
std::shared_ptr<Svg> squareImage(int size, juce::Colour colour)
{
    const auto area = juce::Rectangle<float>(5.0f, 7.0f, (float)size, (float)size);
    juce::DrawableComposite drawing;
    auto square = std::make_unique<juce::DrawableRectangle>();
    square->setRectangle(juce::Parallelogram<float>(area));
    square->setFill(colour);
    drawing.addAndMakeVisible(square.release());
    // The square begins at (5, 7) in drawing coordinates, yet the tests find it at the placement
    // spot, so painting goes by the content area rather than the origin.
    return std::make_shared<Svg>(drawing, area.toNearestInt());
}

juce::Colour layerColour(int layer)
{
    // Uses the same formula as layeredIcon, so a pixel can be matched to its layer.
    return juce::Colour(0xFF000000u | static_cast<juce::uint32>(0x10 * (layer + 1)) << 16);
}

TEST_F(HxLookAndFeelTest, IconLayersFollowTheRowStateAndThePlacementCodes)
{
    struct Case
    {
        bool isActive;
        bool isHighlighted;
        bool isTicked;
        int layer;
    };
    // The expected layer adds 4 for active, 2 for ticked and 1 for highlighted; for example,
    // inactive, highlighted and ticked gives 3.
    const Case states[] = {{false, false, false, 0}, {false, true, false, 1}, {false, false, true, 2},
                           {false, true, true, 3},   {true, false, false, 4}, {true, true, false, 5},
                           {true, false, true, 6},   {true, true, true, 7}};
    const auto right = layeredIcon("34");
    const auto centred = layeredIcon("%!36");
    for (const auto& s : states)
    {
        // '34': right-aligned and vertically centred right of the text in the 199-wide row: 189..198 by
        // 3..12 (the text area is 1..15).
        const auto image = paintItem("Open", s.isActive, s.isHighlighted, s.isTicked, nullptr, right.get());
        EXPECT_EQ(image.getPixelAt(189, 3), layerColour(s.layer)) << s.layer;
        EXPECT_EQ(image.getPixelAt(198, 12), layerColour(s.layer)) << s.layer;
        // The pixel left of the square and the one below it must not carry the layer colour.
        EXPECT_NE(image.getPixelAt(188, 9), layerColour(s.layer)) << s.layer;
        EXPECT_NE(image.getPixelAt(189, 13), layerColour(s.layer)) << s.layer;

        // '%!36': centred in the whole row: (94, 4) to (103, 13).
        const auto middle = paintItem("", s.isActive, s.isHighlighted, s.isTicked, nullptr, centred.get());
        EXPECT_EQ(middle.getPixelAt(94, 4), layerColour(s.layer)) << s.layer;
        EXPECT_EQ(middle.getPixelAt(103, 13), layerColour(s.layer)) << s.layer;
        EXPECT_NE(middle.getPixelAt(93, 4), layerColour(s.layer)) << s.layer;
    }
}

TEST_F(HxLookAndFeelTest, IconReplacesTheTickOnlyWithItsCode)
{
    const auto tick = squareImage(6, juce::Colour(0xFF00FF00));
    // auto deduces a copy here, so the changed tick takes effect only once the copy is passed to
    // setResources.
    auto resources = lf.getResources();
    resources.tickImage = tick;
    resources.tickBorders = juce::BorderSize<int>(0, 4, 0, 0);
    lf.setResources(resources);

    // Tick: left edge at x + 4, centred: 0 + 19 / 2 - 6 / 2 = 6.
    const auto ticked = paintItem("Open", true, false, true);
    EXPECT_EQ(ticked.getPixelAt(4, 6), juce::Colour(0xFF00FF00));
    EXPECT_EQ(ticked.getPixelAt(9, 11), juce::Colour(0xFF00FF00));
    // Column 3, left of the 4-pixel border, stays empty.
    EXPECT_EQ(ticked.getPixelAt(3, 6).getAlpha(), 0);

    // An icon coded "%!36" takes the tick's place, while one coded "34" leaves the tick drawn.
    const auto replaced = paintItem("", true, false, true, nullptr, layeredIcon("%!36").get());
    EXPECT_EQ(replaced.getPixelAt(4, 6).getAlpha(), 0);
    const auto kept = paintItem("Open", true, false, true, nullptr, layeredIcon("34").get());
    EXPECT_EQ(kept.getPixelAt(4, 6), juce::Colour(0xFF00FF00));
}

TEST_F(HxLookAndFeelTest, MissingImagesAndLayerlessIconsPaintNothingAndDoNotFault)
{
    const juce::DrawableComposite layerless;
    juce::DrawableRectangle notLayered;
    notLayered.setRectangle(juce::Parallelogram<float>(juce::Rectangle<float>(0.0f, 0.0f, 10.0f, 10.0f)));
    notLayered.setFill(juce::Colours::red);
    notLayered.setName("%!36");

    // One icon is a composite with no layers; the other is a plain rectangle that is not a
    // composite, though its name carries a placement code. The row is highlighted, ticked and has
    // a submenu.
    for (const juce::Drawable* icon :
         {static_cast<const juce::Drawable*>(&layerless), static_cast<const juce::Drawable*>(&notLayered)})
    {
        const auto image =
            paint(200, 19,
                  [&](juce::Graphics& g, juce::Rectangle<int> area)
                  { lf.drawPopupMenuItem(g, area, false, true, true, true, true, "", {}, icon, nullptr); });
        // Only the highlight: no tick, arrow or icon.
        EXPECT_EQ(image.getPixelAt(100, 9), juce::Colour(highlightColour));
        EXPECT_EQ(image.getPixelAt(5, 9), juce::Colour(highlightColour));
    }
}

TEST_F(HxLookAndFeelTest, SubMenuArrowEndsPastTheRowByItsBorder)
{
    const auto arrow = squareImage(8, juce::Colour(0xFF0000FF));
    auto resources = lf.getResources();
    resources.subMenuArrowImage = arrow;
    lf.setResources(resources);

    const auto image = paint(
        200, 19,
        [&](juce::Graphics& g, juce::Rectangle<int> area)
        { lf.drawPopupMenuItem(g, area, false, true, false, false, true, "Open", {}, nullptr, nullptr); });
    // Right edge 199 + 4 = 203: the arrow covers 195..202 by 5..12, cut at the image edge.
    EXPECT_EQ(image.getPixelAt(195, 5), juce::Colour(0xFF0000FF));
    EXPECT_EQ(image.getPixelAt(198, 12), juce::Colour(0xFF0000FF));
    // The neighbours to the left of and above the arrow stay empty, pinning its top-left corner at
    // (195, 5).
    EXPECT_EQ(image.getPixelAt(194, 5).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(195, 4).getAlpha(), 0);
}

TEST_F(HxLookAndFeelTest, APreparedWindowIsRecordedAndWantsKeyboardFocusAfterAMoment)
{
    juce::Component window;
    window.setVisible(true);
    // Preparing records the window and schedules the focus grant; the flag is still false straight
    // afterwards.
    lf.preparePopupMenuWindow(window);
    EXPECT_EQ(lf.getMenuWindows().getNumWindows(), 1);
    EXPECT_EQ(lf.getMenuWindows().getVisibleWindows(), juce::Array<juce::Component*>{&window});
    EXPECT_FALSE(window.getWantsKeyboardFocus());
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(stretched(2000));
    // Messages are dispatched, with a 1 ms sleep whenever the queue is empty, until the flag is
    // set or the stretched 2000 ms deadline passes.
    while (!window.getWantsKeyboardFocus() && juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    EXPECT_TRUE(window.getWantsKeyboardFocus());
    EXPECT_FALSE(window.hasKeyboardFocus(true)); // the flag only
}

// A pending focus grant goes with its look-and-feel: nothing of it runs or stays behind afterwards.
TEST(HxLookAndFeelLifetime, AWindowPreparedJustBeforeTheLookAndFeelGoesGetsNoLaterFocus)
{
    juce::Component window;
    window.setVisible(true);
    ServiceProvider services;
    // The temporary look-and-feel is destroyed at the end of this statement, right after it
    // schedules the grant.
    std::make_unique<HxLookAndFeel>(services)->preparePopupMenuWindow(window);
    // Waiting three focus delays leaves ample time for a grant that must never arrive.
    const auto end = juce::Time::getMillisecondCounter() + 3 * HxLookAndFeel::windowFocusDelayMs;
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    EXPECT_FALSE(window.getWantsKeyboardFocus());
}

TEST_F(HxLookAndFeelTest, WindowBackgroundAndFixedMetrics)
{
    lf.setColour(HxLookAndFeel::menuBackgroundColourId, juce::Colour(0xFF121214));
    lf.setColour(HxLookAndFeel::menuOutlineColourId, juce::Colour(0xFFFF0000));
    const auto image = paint(40, 30,
                             [&](juce::Graphics& g, juce::Rectangle<int> area)
                             { lf.drawPopupMenuBackground(g, area.getWidth(), area.getHeight()); });
    EXPECT_EQ(image.getPixelAt(20, 15), juce::Colour(0xFF121214));
    // Column 0 holds the red outline, blended enough that its red exceeds 0x60; by column 2 the
    // background shows.
    EXPECT_GT(image.getPixelAt(0, 15).getRed(), 0x60);
    EXPECT_EQ(image.getPixelAt(2, 15), juce::Colour(0xFF121214));

    const juce::PopupMenu::Options options;
    // Borders are 0, the column separator width is -1, and the stock background colour id resolves
    // to transparent black.
    EXPECT_EQ(lf.getPopupMenuBorderSize(), 0);
    EXPECT_EQ(lf.getPopupMenuBorderSizeWithOptions(options), 0);
    EXPECT_EQ(lf.getPopupMenuColumnSeparatorWidthWithOptions(options), -1);
    EXPECT_EQ(lf.findColour(juce::PopupMenu::backgroundColourId), juce::Colours::transparentBlack);
    EXPECT_EQ(lf.findColour(103), juce::Colours::black);
}
} // namespace
