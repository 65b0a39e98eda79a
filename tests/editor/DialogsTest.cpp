/*
 * Tests the editor's dialog layer as the user sees it, reading and clicking through
 * DialogsOnScreen. A fixture opens an editor and replaces the browser launcher with one that
 * records each address it is asked to open. The cases cover how addresses are shown, failure texts
 * posted as string events (including ones posted before any editor exists), the geometry of
 * message and confirmation dialogs, wrapping of long addresses and paths, scrolling when a dialog
 * outgrows its layer, callbacks that fire only once, closing the editor, and links in dialog text.
 * A second group blocks real folders with files to cause write failures and saves screenshots of
 * the dialogs that result.
 */
#include "editor/Dialogs.h"

#include "editor/AudioEditor.h"
#include "editor/ButtonRowDialog.h"
#include "editor/ConfirmDialog.h"
#include "editor/DialogTestSupport.h"
#include "editor/MultiMessageDialog.h"
#include "editor/TitleDialog.h"
#include "instance/ProductFactoryBase.h"
#include "services/FilePreferenceStore.h"
#include "services/ScopedPreferenceStore.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/StringEvent.h"
#include "support/ScopedApplicationDataFolder.h"
#include "support/ScopedEnvironment.h"
#include "ui/PaintedImage.h"
#include "ui/base/ClickShield.h"
#include "ui/elements/RegionParser.h"
#include "ui/support/MarkupText.h"
#include "wave_editor/WaveClipboard.h"
#include "wave_editor/WaveControl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace dialogs_test
{
namespace
{
constexpr auto ui = ServiceDomain::ui;

class DialogsTest : public ::testing::Test
{
protected:
    // The editor opens before the browser is replaced, so the layer already exists. From then on,
    // opening an address only adds it to opened.
    DialogsTest()
    {
        editor.openAndStart();
        dialogs().setBrowser([this](juce::URL const& address, auto const&)
                             { opened.add(address.toString(true)); });
    }

    Dialogs& dialogs() const { return screen.dialogs(); }

    void postFailure(juce::String const& text) const
    {
        // The first line of the text becomes the title, in capitals, and the rest becomes the
        // message. A blank line splits the rest into separate message texts, as the tests below
        // read back.
        editor.services().getService<EventFactory>(ServiceDomain::shared).post(StringEvent(2, text));
    }

    // Opens a confirmation whose callback records the indices it hears.
    void openConfirm(juce::String const& message = "Really?", juce::String const& hint = {})
    {
        // The sizes match those the message tests expect for a dialog with a hint. Index 0 is OK
        // and index 1 is Cancel.
        dialogs().open(std::make_unique<ConfirmDialog>(416, 164, "Confirm", juce::StringArray{"OK", "Cancel"},
                                                       message, hint),
                       [this](int index) { reported.push_back(index); });
    }

    // Declared before editor, so it is destroyed after the editor has closed its window.
    MouseGestures mouse;
    EditorInstance editor;
    // Initialised after editor, which it references, because members are built in declaration
    // order.
    DialogsOnScreen screen{editor};
    juce::StringArray opened;
    std::vector<int> reported;
};

using S = DialogsOnScreen;
} // namespace

TEST(DialogsAddress, ShowsThePartAfterTheSlashesWithoutALeadingLowerCaseWww)
{
    struct Case
    {
        char const* address;
        char const* shown;
    };
    Case const cases[] = {
        {"https://www.morvane.example/tovrel/help", "morvane.example/tovrel/help"},
        {"https://WWW.morvane.example", "WWW.morvane.example"},
        {"https://morvane.example/www.x", "morvane.example/www.x"},
        {"mailto:someone", ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Dialogs::shownAddress(juce::URL(c.address)), c.shown) << c.address;
}

TEST(DialogsFailureTexts, CollectedBeforeTheEditorOpensTheyStackOnAttachAndLaterOnesWaitForTheNextEditor)
{
    MouseGestures mouse;
    EditorInstance editor;
    DialogsOnScreen screen(editor);
    auto& events = editor.services().getService<EventFactory>(ServiceDomain::shared);
    // Posted before any editor is open, so Dialogs has to keep these until a layer exists.
    for (auto const* text : {"First\nOne", "Second\nTwo", "Third\nThree"})
        events.post(StringEvent(2, text));

    editor.openAndStart();
    auto shown = screen.backdrops();
    ASSERT_EQ(shown.size(), 3u);
    // The oldest is first and the newest last, so the newest is on top.
    EXPECT_EQ(S::title(*shown[0]), "FIRST");
    EXPECT_EQ(S::title(*shown[2]), "THIRD");

    // Closing the top dialog leaves the others in their order, with the second now on top.
    screen.push(*shown[2], 0);
    ASSERT_EQ(screen.backdrops().size(), 2u);
    EXPECT_EQ(S::title(*screen.top()), "SECOND");

    editor.close();
    // Posted while no editor is open, so it waits and is shown alone by the next editor.
    events.post(StringEvent(2, "Later\nKept"));
    editor.openAndStart();
    shown = screen.backdrops();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(S::title(*shown[0]), "LATER");
}

TEST_F(DialogsTest, MessageDialogsAreCentredAndTallerWithAHint)
{
    struct Case
    {
        char const* hint;
        int height;
    };
    // A hint made only of white space counts as no hint and gives height 150. A real hint gives
    // 164.
    for (auto const& c : {Case{"", 150}, Case{"   \t", 150}, Case{" Hint ", 164}})
    {
        dialogs().showMessageDialog("Note", "One line.", c.hint, "OK");
        auto& top = *screen.top();
        // The panel sits at x 94 and is centred on y 154. For example, height 164 gives y 154 - 82
        // = 72, and height 150 gives 79.
        EXPECT_EQ(S::panel(top).getBounds(), juce::Rectangle<int>(94, 154 - c.height / 2, 416, c.height))
            << c.hint;
        // The row's bounds are in panel coordinates, with its top 51 above the panel's bottom. One
        // 100-wide button gives a row 106 wide at x 155.
        EXPECT_EQ(S::buttonRow(top).getBounds(), juce::Rectangle<int>(155, c.height - 51, 106, 26));
        EXPECT_EQ(S::button(top, 0).getBounds(), juce::Rectangle<int>(0, 0, 100, 26));
        EXPECT_EQ(S::title(top), "NOTE");
        screen.push(top, 0);
    }
    EXPECT_TRUE(screen.backdrops().empty());
}

TEST_F(DialogsTest, TheWebsiteConfirmationOpensTheFullAddressOnlyOnOk)
{
    dialogs().confirmOpenWebsite("Visit", juce::URL("https://www.morvane.example/tovrel"));
    auto* top = screen.top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(S::panel(*top).getHeight(), 164);
    // Two buttons make the row 212 wide at x 102, and the second button starts at 106.
    EXPECT_EQ(S::buttonRow(*top).getBounds(), juce::Rectangle<int>(102, 113, 212, 26));
    EXPECT_EQ(S::button(*top, 1).getX(), 106);
    EXPECT_TRUE(S::shownText(*S::texts(*top).front()).contains("morvane.example/tovrel"));
    EXPECT_FALSE(S::shownText(*S::texts(*top).front()).contains("www."));

    // Button 1 is the cancel button, so nothing opens.
    screen.push(*top, 1);
    EXPECT_TRUE(opened.isEmpty());

    dialogs().confirmOpenWebsite("Visit", juce::URL("https://www.morvane.example/tovrel"));
    screen.push(*screen.top(), 0);
    EXPECT_EQ(opened, juce::StringArray{"https://www.morvane.example/tovrel"});
}

TEST_F(DialogsTest, AnAddressTheSystemCannotOpenIsShownInAFailureText)
{
    juce::String const address = "https://www.morvane.example/tovrel/videos?list=[1]";
    // This launcher reports failure at once, so pressing OK in the confirmation leads to a failure
    // dialog.
    dialogs().setBrowser([](juce::URL const&, BrowserLauncher::FailureCallback const& onFailure)
                         { onFailure(); });
    dialogs().confirmOpenWebsite("Visit", juce::URL(address));
    screen.push(*screen.top(), 0);
    auto* top = screen.top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(S::title(*top), "NO WEB BROWSER COULD BE OPENED");
    auto const texts = S::texts(*top);
    ASSERT_EQ(texts.size(), 2u);
    // The second text carries the address as its first region, in the same form the launcher is
    // given.
    EXPECT_EQ(RegionParser::parse(S::shownText(*texts[1]))[0].text, juce::URL(address).toString(true));
}

// JUCE breaks lines only at white space: an address or a path wider than the dialog ran past its edge, and
// the update address lost its version there. Each failure text that shows one keeps it whole and inside.
TEST_F(DialogsTest, EveryFailureTextWithAnAddressOrAPathShowsItWholeInsideTheDialog)
{
    auto const& texts = Texts::getInstance();
    auto const updateAddress = editor.services()
                                   .getService<ProductFactoryBase>(ServiceDomain::shared)
                                   .getIdentity()
                                   .updatePageAddress;
    // Requires an update address with a query at its end, so the case covers an address whose tail
    // sits far to the right.
    ASSERT_TRUE(updateAddress.endsWith("&version=2.0.9")) << updateAddress;
    auto const longPath = "/home/producer/Music/Presets/Tovrel/a_folder_name_longer_than_any_dialog_is_wide/"
                          "mypreset.fxp";
    dialogs().setBrowser([](juce::URL const&, BrowserLauncher::FailureCallback const& onFailure)
                         { onFailure(); });
    struct Case
    {
        std::function<void()> show;
        juce::String shown;
    };
    Case const cases[] = {
        {[&] { dialogs().openInBrowser(updateAddress); }, updateAddress},
        {[&] {
             // The path is long enough to need breaking without any white space in it.
             postFailure(texts.fxpSaveCannotCreateFile.format({{"path", longPath}}));
         },
         longPath},
        {[&] {
             postFailure(texts.fxpLoadFileNotAccessible.format({{"path", longPath}}));
         },
         longPath},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.shown);
        c.show();
        // Posted failures appear only after a tick.
        editor.tick();
        auto* top = screen.top();
        ASSERT_NE(top, nullptr);
        auto const messages = S::texts(*top);
        ASSERT_FALSE(messages.empty());
        auto& message = *messages.back();
        // The address or path must be the first region of the last text, unbroken in the markup.
        EXPECT_EQ(RegionParser::parse(S::shownText(message))[0].text, c.shown);
        auto& text = dynamic_cast<TextElement&>(*message.getElement(ElementNames::FRONT));
        // Laid out so that the region's line rectangles are current.
        text.getTextArea();
        auto const& lines = text.getRegionBounds()[0];
        // Two or more rectangles show that the single region was broken across lines.
        EXPECT_GE(lines.size(), 2u) << "wrapped";
        auto const listWidth = message.getParentComponent()->getWidth();
        for (auto const& line : lines)
            EXPECT_LE(message.getX() + text.getX() + line.getRight(), listWidth) << line.toString();
        EXPECT_LE(message.getRight(), listWidth);
        screen.push(*top, 0);
    }
}

TEST_F(DialogsTest, AMessageOfSeveralLinesGrowsTheDialogAroundItsCentre)
{
    dialogs().showMessageDialog("Note", "One\nTwo\nThree", "Hint", "OK");
    auto& top = *screen.top();
    auto const texts = S::texts(top);
    ASSERT_EQ(texts.size(), 2u);
    auto const extra = TitleDialog::extraTextHeight(*texts[0]);
    ASSERT_GT(extra, 0);

    auto const& panel = S::panel(top);
    EXPECT_EQ(panel.getHeight(), 164 + extra);
    // The panel grows by extra and keeps its centre. For example, extra 30 gives height 194 and y
    // 154 - 82 - 15 = 57.
    EXPECT_EQ(panel.getY(), 154 - 164 / 2 - extra / 2);
    EXPECT_EQ(S::buttonRow(top).getY(), panel.getHeight() - 51);
    // The hint moves down by the same extra height.
    EXPECT_EQ(texts[1]->getY(), ConfirmDialog::hintTop + extra);
}

TEST_F(DialogsTest, DialogsTooLargeForTheLayerFitInsideItAndScroll)
{
    juce::StringArray lines;
    for (int i = 0; i < 40; ++i)
        lines.add("Line " + juce::String(i));
    // The blank lines split the failure into 40 messages, while the message dialog gets all 40
    // lines in one text.
    postFailure("Many\n" + lines.joinIntoString("\n\n"));
    dialogs().showMessageDialog("Long", lines.joinIntoString("\n"), {}, "OK");
    editor.tick();

    auto const shown = screen.backdrops();
    ASSERT_EQ(shown.size(), 2u);
    auto const layer = screen.dialogs().getLayer()->getLocalBounds();
    for (auto* backdrop : shown)
    {
        auto const panel = S::panel(*backdrop).getBounds();
        // Each panel stays within layerMargin of the layer's edges, and its button row stays
        // inside the panel.
        EXPECT_TRUE(layer.reduced(TitleDialog::layerMargin).contains(panel)) << S::title(*backdrop);
        EXPECT_TRUE(panel.withZeroOrigin().contains(S::buttonRow(*backdrop).getBounds()));
    }
    // The viewport is three parents up from the first text. Content taller than the viewport shows
    // that it scrolls.
    auto* viewport = dynamic_cast<juce::Viewport*>(
        S::texts(*shown[0]).front()->getParentComponent()->getParentComponent()->getParentComponent());
    ASSERT_NE(viewport, nullptr);
    EXPECT_GT(viewport->getViewedComponent()->getHeight(), viewport->getHeight());
}

TEST_F(DialogsTest, AFailureDialogShrinksToShortMessages)
{
    postFailure("Title\nFirst\n\nSecond");
    editor.tick();
    auto& top = *screen.top();
    auto const texts = S::texts(top);
    ASSERT_EQ(texts.size(), 2u);
    // Each message and 14 after it between the title and the buttons; the panel, first made as tall as the
    // layer allows (288, at y 10), moves down by half of what it lost.
    auto const height = texts[0]->getHeight() + 14 + texts[1]->getHeight() + 14 + 123;
    EXPECT_EQ(S::panel(top).getHeight(), height);
    EXPECT_EQ(S::panel(top).getY(), 10 + (288 - height) / 2);
    // The second message starts 14 below the end of the first.
    EXPECT_EQ(texts[1]->getY(), texts[0]->getHeight() + 14);
}

TEST_F(DialogsTest, TheCallbackHearsOnePushOnly)
{
    openConfirm();
    auto& top = *screen.top();
    // Both clicks land before the posted messages run, so the second click finds the dialog still
    // present, yet only index 1 is reported.
    MouseGestures::click(S::button(top, 1));
    MouseGestures::click(S::button(top, 0));
    runPostedMessages();
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_TRUE(screen.backdrops().empty());
    // The rest of the closing click, or a second one, finds the layer still taking it.
    EXPECT_TRUE(ClickShield::isRaised(*dialogs().getLayer()));
}

TEST_F(DialogsTest, ClosingTheEditorReportsMinusOneAndOpensNothing)
{
    dialogs().confirmOpenWebsite("Visit", juce::URL("https://morvane.example"));
    openConfirm();
    // Closing answers the open confirmation with -1. The website confirmation is never answered,
    // so nothing is opened.
    editor.close();
    EXPECT_EQ(reported, std::vector<int>{-1});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DialogsTest, LinksInDialogTextsAskBeforeOpeningAndOnlyHttpsPasses)
{
    // Each bracket marks a link region of the form text|link|address. The links are regions 0, 2
    // and 4.
    dialogs().showMessageDialog("Links",
                                "[plain|link|http://morvane.example] [script|link|javascript:alert(1)] "
                                "[secure|link|https://morvane.example/new]",
                                {}, "OK");
    auto& message = *S::texts(*screen.top()).front();
    S::clickRegion(message, 0);
    // The http and javascript links bring up no confirmation, so only the message dialog remains.
    S::clickRegion(message, 2);
    EXPECT_EQ(screen.backdrops().size(), 1u);

    // Only the https link asks first, and its address is opened only after OK.
    S::clickRegion(message, 4);
    ASSERT_EQ(screen.backdrops().size(), 2u);
    EXPECT_TRUE(opened.isEmpty());
    screen.push(*screen.top(), 0);
    EXPECT_EQ(opened, juce::StringArray{"https://morvane.example/new"});
}
} // namespace dialogs_test

namespace dialogs_failure_texts_test
{
namespace
{
// Home folders whose names hold the dialog's markup characters, and the screenshot of each one's failure.
struct Home
{
    char const* name;
    char const* screenshot;
};
// Each home name is also used as a folder name. The screenshot suffix keeps the files of each case
// apart.
constexpr Home homes[]{{"home", ""}, {"Jo [work]", "-brackets"}, {"mk [a]|b^c", "-markup"}};

void waitForADialog(EditorInstance& editor, DialogsOnScreen const& screen)
{
    // Ticks the editor until a dialog shows, within pumpUntil's limit of 10000.
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            editor.tick();
            return screen.top() != nullptr;
        },
        10000));
}
} // namespace

// The update check writes the preferences of a fresh editor: where they cannot be written, the dialog's title
// says so in a few words and its message names the path and the reason, each shown whole.
TEST(DialogsFailureTexts, AFailedPreferenceWriteShowsThePathAndTheReasonWhole)
{
    ScopedApplicationDataFolder const appData;
    for (auto const& home : homes)
    {
        // A file where the preferences folder goes.
        auto const folder = appData.home.getChildFile(home.name).getChildFile("Preferences");
        // A file is created where the folder should be, so writing the preferences fails.
        ASSERT_TRUE(folder.create()) << home.name;
        ScopedPreferenceStore unwritable(std::make_shared<FilePreferenceStore>(folder));
        MouseGestures mouse;
        EditorInstance editor;
        DialogsOnScreen screen(editor);
        editor.openAndStart();

        waitForADialog(editor, screen);
        ASSERT_NE(screen.top(), nullptr) << home.name;
        auto& top = *screen.top();
        EXPECT_EQ(DialogsOnScreen::title(top),
                  Texts::getInstance().preferencesNotSaved.getText().toUpperCase());
        auto const messages = DialogsOnScreen::texts(top);
        ASSERT_EQ(messages.size(), 1u) << home.name;
        auto const shown = shownOfMarkup(DialogsOnScreen::shownText(*messages[0]));
        // The reason comes from the platform's error message, so either wording passes.
        EXPECT_TRUE(shown.contains(folder.getFullPathName() + " (Not a directory)") ||
                    shown.contains(folder.getFullPathName() + " (File exists)"))
            << shown;
        // Screenshots at zoom 100 and 200 show the wrapped path in each case.
        for (auto const zoom : {100, 200})
            EXPECT_TRUE(PaintedImage::saveScreenshot(
                PaintedImage::of(*editor.editor(), static_cast<float>(zoom) / 100.0f),
                "editor-" + juce::String(zoom) + "-preferences-not-saved" + home.screenshot + ".png"));
    }
}

// Copy Wave writes the clipboard file in the application-data folder under the home folder: where it cannot,
// the dialog names the file and the reason, each shown whole.
TEST(DialogsFailureTexts, AFailedClipboardWriteShowsThePathAndTheReasonWhole)
{
    ScopedApplicationDataFolder const appData;
    for (auto const& home : homes)
    {
        // HOME is pointed at the test folder, so WaveClipboard::defaultFile resolves beneath it.
        ScopedEnvironment const homeFolder(
            "HOME", appData.home.getChildFile(home.name).getFullPathName().toRawUTF8());
        auto const file = WaveClipboard::defaultFile();
        // A file where the clipboard's folder goes.
        ASSERT_TRUE(file.getParentDirectory().create()) << home.name;
        MouseGestures mouse;
        EditorInstance editor;
        DialogsOnScreen screen(editor);
        editor.openAndStart();
        auto* const audioEditor = dynamic_cast<AudioEditor*>(editor.editor());
        ASSERT_TRUE(audioEditor != nullptr && audioEditor->waveControl != nullptr) << home.name;

        // Copying tries to write into a folder that is really a file, which raises the failure
        // dialog.
        audioEditor->waveControl->getEditUtil().copyWave();

        waitForADialog(editor, screen);
        ASSERT_NE(screen.top(), nullptr) << home.name;
        auto& top = *screen.top();
        juce::String shown;
        for (auto* message : DialogsOnScreen::texts(top))
            shown += shownOfMarkup(DialogsOnScreen::shownText(*message)) + "\n";
        // Each message is read back on its own line: the file's path, then the text of
        // strerror(EEXIST).
        EXPECT_EQ(shown, file.getFullPathName() + "\n" + juce::String(std::strerror(EEXIST)) + "\n");
        EXPECT_TRUE(PaintedImage::saveScreenshot(PaintedImage::of(*editor.editor(), 1.0f),
                                                 "editor-100-clipboard-not-written" +
                                                     juce::String(home.screenshot) + ".png"));
    }
}
} // namespace dialogs_failure_texts_test
