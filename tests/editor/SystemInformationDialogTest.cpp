/*
 * Tests SystemInformationDialog: the plain text copyText makes from a report, per-section
 * alignment of labels and values, wrapping of long values, rows with empty values, the Region row
 * taken from the locale, and the Copy and OK buttons. A report is a juce::ValueTree of sections;
 * each section's SectionTitle property names it and its other properties are its rows, in the
 * order they were set. The fixture opens and starts an EditorInstance. Each test either opens a
 * dialog built from a made-up report or opens the editor's own dialog from the main screen.
 * DialogsOnScreen finds the panel, texts and buttons on screen, and some tests save screenshots at
 * scales 1 and 2.
 */
#include "editor/SystemInformationDialog.h"

#include "editor/AudioEditor.h"
#include "editor/DialogTestSupport.h"
#include "editor/MainScreen.h"
#include "support/ScopedEnvironment.h"
#include "ui/PaintedImage.h"
#include "ui/elements/RegionParser.h"

#include <gtest/gtest.h>

namespace
{
using S = DialogsOnScreen;

// Each row is stored as a property, so rows keep the order they are given in.
juce::ValueTree section(juce::String const& title,
                        std::vector<std::pair<juce::String, juce::var>> const& rows)
{
    juce::ValueTree tree("Section");
    tree.setProperty("SectionTitle", title, nullptr);
    for (auto const& [name, value] : rows)
        tree.setProperty(juce::Identifier(name), value, nullptr);
    return tree;
}

// The sections become children of a root that carries the dialog's own title.
juce::ValueTree reportOf(std::vector<juce::ValueTree> const& sections)
{
    juce::ValueTree root("Section");
    root.setProperty("SectionTitle", "System Information", nullptr);
    for (auto const& child : sections)
        root.appendChild(child, nullptr);
    return root;
}

// The column a line's value starts at, tabs stopping every 8 columns.
int valueColumn(juce::String const& line)
{
    int column = 0;
    for (auto const character : line.upToLastOccurrenceOf("\t", true, false))
        column = character == '\t' ? (column / 8 + 1) * 8 : column + 1;
    return column;
}

class SystemInformationDialogTest : public ::testing::Test
{
protected:
    // Every test starts with the editor open and started.
    SystemInformationDialogTest() { editor.openAndStart(); }

    // Opened as the HELP item opens it.
    juce::Component& openFromMenu() const
    {
        // A reference dynamic_cast, so an editor of another type throws instead of being used.
        dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->showSystemInformation();
        return *screen.top();
    }

    // The editor is declared before screen, so it already exists when screen is built from it.
    MouseGestures mouse;
    EditorInstance editor;
    DialogsOnScreen screen{editor};
};
} // namespace

TEST(SystemInformationCopyText, ValuesOfASectionStartAtOneTabStop)
{
    // Build's labels differ in length and one value is empty, Alone has no rows, and Host has a
    // numeric value.
    auto const report =
        reportOf({section("Build", {{"Hash", "1a2b"}, {"Architecture", "x86_64"}, {"Empty", ""}}),
                  section("Alone", {}), section("Host", {{"BPM", 120}})});
    auto const text = SystemInformationDialog::copyText(report);
    // Tabs pad each label to its section's widest: "    Architecture:" is 17 columns and needs one
    // tab to reach 24, "    Hash:" needs two. An empty section prints only its title and a blank
    // line.
    EXPECT_EQ(text, "Build\n"
                    "    Hash:\t\t1a2b\n"
                    "    Architecture:\tx86_64\n"
                    "    Empty:\t\t\n"
                    "\n"
                    "Alone\n"
                    "\n"
                    "Host\n"
                    "    BPM:\t120\n");
    auto const lines = juce::StringArray::fromLines(text);
    for (int i : {1, 2, 3})
        EXPECT_EQ(valueColumn(lines[i]), 24) << lines[i];
    EXPECT_EQ(valueColumn(lines[8]), 16);
}

TEST_F(SystemInformationDialogTest, EachSectionAlignsItsValuesAfterItsWidestLabel)
{
    auto const report = reportOf({section("Short", {{"A", "one"}, {"B", "/tmp/[a|link|b]^"}}),
                                  section("Alone", {}), section("Long", {{"A much longer label", "three"}})});
    // The raw pointer is kept after ownership passes to the dialogs, so the test can inspect the
    // dialog while it stays open.
    auto* dialog = new SystemInformationDialog(554, 258, "SYSTEM INFORMATION", {"OK", "Copy"}, report);
    screen.dialogs().open(std::unique_ptr<SystemInformationDialog>(dialog), {});
    auto const& sections = dialog->getSections();
    ASSERT_EQ(sections.size(), 3u);

    // Every label sits at x 30, and values start 10 pixels right of the section's widest label.
    auto const valueX = [](SystemInformationDialog::Section const& s)
    {
        int widest = 0;
        for (auto* label : s.labels)
        {
            EXPECT_EQ(label->getX(), 30);
            widest = std::max(widest, label->getWidth());
        }
        return 30 + widest + 10;
    };
    EXPECT_EQ(sections[0].values[1]->getX(), valueX(sections[0]));
    EXPECT_EQ(sections[2].values[0]->getX(), valueX(sections[2]));
    // The Long section's wider label pushes its values further right, so alignment is per section,
    // not across the list.
    EXPECT_GT(sections[2].values[0]->getX(), sections[0].values[0]->getX());
    // Rows stack with no gap between them.
    EXPECT_EQ(sections[0].values[1]->getY(), sections[0].values[0]->getBottom());
    // System values are shown as they are, markup characters and all.
    auto const regions = RegionParser::parse(S::shownText(*sections[0].values[1]));
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].text, "/tmp/[a|link|b]^");

    // A title alone, then the spacing; the content shrinks to the rows, the panel stays centred.
    EXPECT_TRUE(sections[1].labels.empty());
    // Sections are spaced 14 pixels apart, and an empty section adds only its title.
    EXPECT_EQ(sections[1].title->getY(), sections[0].values[1]->getBottom() + 14);
    EXPECT_EQ(sections[2].title->getY(), sections[1].title->getBottom() + 14);
    // The list ends 14 pixels below the last value.
    auto const listHeight = sections[2].values[0]->getBottom() + 14;
    EXPECT_EQ(dialog->getList().getList().getHeight(), listHeight);
    auto const& panel = S::panel(*screen.top());
    EXPECT_EQ(panel.getHeight(), listHeight + 123);
    // The panel is centred on the dialog's place: a 258-pixel panel gives 154 - 129 + 0 = 25.
    EXPECT_EQ(panel.getY(), 154 - 258 / 2 + (258 - panel.getHeight()) / 2);
}

TEST_F(SystemInformationDialogTest, ALongValueWrapsInsideItsColumnAndShowsWhole)
{
    // Longer than the value column, with a single space in the middle.
    juce::String const path = "/home/producer/.vst3/Tovrel 2.vst3/Contents/x86_64-linux/"
                              "Tovrel_2_with_a_file_name_longer_than_any_column.so";
    auto const report = reportOf({section("Plugin", {{"Path", path}, {"After", "one"}})});
    auto* dialog = new SystemInformationDialog(554, 258, "SYSTEM INFORMATION", {"OK", "Copy"}, report);
    screen.dialogs().open(std::unique_ptr<SystemInformationDialog>(dialog), {});
    auto const& rows = dialog->getSections()[0];
    auto& value = *rows.values[0];

    // The first region's shown text, split at the line breaks the wrapping put in.
    auto const lines = juce::StringArray::fromLines(RegionParser::parse(S::shownText(value))[0].text);
    EXPECT_GE(lines.size(), 2);
    // A break at a space takes its place.
    EXPECT_EQ(lines.joinIntoString("").removeCharacters(" "), path.removeCharacters(" "));
    // The first line breaks just after a slash.
    EXPECT_TRUE(lines[0].endsWith("/")) << lines[0];
    // Clear of the scroll bar, whose margin lies right of the list.
    EXPECT_LE(value.getRight(), dialog->getList().getList().getWidth());
    // The next row starts right below the wrapped value's bottom.
    EXPECT_EQ(rows.values[1]->getY(), value.getBottom());
}

// "Region" is empty where the locale names no country: its row keeps the line, and the next label is drawn
// below its own, as the picture of the list shows.
TEST_F(SystemInformationDialogTest, ARowWithAnEmptyValueKeepsItsLine)
{
    auto const report = reportOf({section("System", {{"Region", ""}, {"Memory", "15.600 GB (total)"}})});
    auto* dialog = new SystemInformationDialog(554, 258, "SYSTEM INFORMATION", {"OK", "Copy"}, report);
    screen.dialogs().open(std::unique_ptr<SystemInformationDialog>(dialog), {});
    auto const& rows = dialog->getSections()[0];
    auto& region = *rows.labels[0];
    auto& memory = *rows.labels[1];
    ASSERT_GT(region.getHeight(), 0);
    // An empty value has no height while its label keeps its line.
    EXPECT_EQ(rows.values[0]->getHeight(), 0);
    EXPECT_EQ(memory.getY(), region.getBottom());
    EXPECT_EQ(rows.values[1]->getY(), region.getBottom());

    auto& list = dialog->getList().getList();
    // Each label's own rendering is compared pixel by pixel with its area of the whole list's
    // rendering; any difference means something else is drawn over it.
    auto const picture = list.createComponentSnapshot(list.getLocalBounds());
    for (auto* label : {&region, &memory})
    {
        auto const alone = label->createComponentSnapshot(label->getLocalBounds());
        auto const shown = picture.getClippedImage(label->getBounds());
        int differing = 0;
        for (int y = 0; y < alone.getHeight(); ++y)
            for (int x = 0; x < alone.getWidth(); ++x)
                differing += shown.getPixelAt(x, y) != alone.getPixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << S::shownText(*label);
    }
    // Saves the editor at scales 1 and 2, as files named with 100 and 200.
    for (auto const scale : {1.0f, 2.0f})
        EXPECT_TRUE(PaintedImage::saveScreenshot(PaintedImage::of(*editor.editor(), scale),
                                                 "editor-" + juce::String(juce::roundToInt(scale * 100)) +
                                                     "-system-information-empty-row.png"));
}

// The report's own "System" section, scrolled into view, with a locale that names a country.
TEST_F(SystemInformationDialogTest, TheSystemSectionShowsTheCountryOfTheLocale)
{
    // With LC_ALL and LC_ADDRESS unset, the Region value is expected to follow LANG's country, DE.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment address("LC_ADDRESS", nullptr);
    ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    auto& backdrop = openFromMenu();
    auto const texts = S::texts(backdrop);
    // In the order of texts, a row's value follows its label.
    auto const region =
        std::find_if(texts.begin(), texts.end(), [](auto* text) { return S::shownText(*text) == "Region:"; });
    ASSERT_NE(region, texts.end());
    // Checked before the value after the label is dereferenced.
    ASSERT_NE(region + 1, texts.end());
    EXPECT_EQ(S::shownText(**(region + 1)), "DE");

    auto* viewport = (*region)->findParentComponentOfClass<juce::Viewport>();
    ASSERT_NE(viewport, nullptr);
    // Scrolls so that the Region row sits 40 pixels below the top of the view in the screenshots.
    viewport->setViewPosition(0, (*region)->getY() - 40);
    for (auto const scale : {1.0f, 2.0f})
        EXPECT_TRUE(PaintedImage::saveScreenshot(PaintedImage::of(*editor.editor(), scale),
                                                 "editor-" + juce::String(juce::roundToInt(scale * 100)) +
                                                     "-system-information-region.png"));
}

TEST_F(SystemInformationDialogTest, CopyKeepsTheDialogOpenAndOkClosesIt)
{
    auto& backdrop = openFromMenu();
    EXPECT_EQ(S::title(backdrop), "SYSTEM INFORMATION");
    // Panel of the dialog's 554 by 258 size at (25, 25).
    EXPECT_EQ(S::panel(backdrop).getBounds(), juce::Rectangle<int>(25, 25, 554, 258));
    // The viewport is found three parents above the first text.
    auto* viewport = dynamic_cast<juce::Viewport*>(
        S::texts(backdrop).front()->getParentComponent()->getParentComponent()->getParentComponent());
    ASSERT_NE(viewport, nullptr);
    // The report must be taller than its viewport, so it scrolls.
    EXPECT_GT(viewport->getViewedComponent()->getHeight(), viewport->getHeight()) << "the report scrolls";

    // Copy is pushed twice, to show the dialog stays open and Copy can be used again.
    for (int push = 0; push < 2; ++push)
    {
        // Clearing the clipboard first ensures the text checked next came from this push.
        juce::SystemClipboard::copyTextToClipboard({});
        // Button 1 is Copy, from the button order {"OK", "Copy"}; button 0 below is OK.
        screen.push(backdrop, 1);
        auto const copied = juce::SystemClipboard::getTextFromClipboard();
        EXPECT_TRUE(copied.startsWith("Build\n    Hash:")) << copied;
        // "    Scale:" is 10 columns, so two tabs bring its value to column 24.
        EXPECT_TRUE(copied.contains("\nUI\n    Scale:\t\t100%\n")) << copied;
        EXPECT_EQ(screen.backdrops().size(), 1u);
    }
    screen.push(backdrop, 0);
    EXPECT_TRUE(screen.backdrops().empty());
}
