/*
 * Tests the main menu of an opened editor and the update message it can carry. Rows are read by
 * building a fresh popup menu through the menu builder service and flattening it into strings, so
 * the expected lists show titles, separators and item states in order. A stored update-check
 * message, written before the editor instance is created, decides whether the menu button shows
 * its marker, whether an update item replaces the version check, and whether a dialog with the
 * message and its links appears.
 */
#include "editor/MainMenu.h"

#include "editor/AudioEditor.h"
#include "editor/DialogTestSupport.h"
#include "editor/MainScreen.h"
#include "instance/ProductFactory.h"
#include "services/PreferenceKeys.h"
#include "services/PreferenceStore.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "ui/elements/RegionParser.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"

#include <gtest/gtest.h>

namespace main_menu_test
{
namespace
{
constexpr auto ui = ServiceDomain::ui;

// The update check's stored message, set before the instance reads it and cleared afterwards.
class StoredUpdateMessage
{
public:
    explicit StoredUpdateMessage(juce::String const& message) { write(message); }
    // Clearing on destruction keeps the message from reaching tests that run after this one.
    ~StoredUpdateMessage() { write({}); }

private:
    static void write(juce::String const& message)
    {
        // The message is keyed by the product identity's bundle id and the preference's stored
        // name.
        PreferenceStore::getCurrent()->write(ProductFactory::createIdentity().bundleId,
                                             PreferenceKeys::LastUpdateCheckMessage.getStoredName(), message);
    }
};

// The main menu's rows as an opening builds them: headers as "[title]", separators as "---", items with
// their state.
juce::StringArray menuRows(ServiceProvider& services)
{
    CallbackPopupMenu menu(services, services.getService<HxLookAndFeel>(ui));
    services.getService<MainMenuBuilder>(ui).build(menu);
    juce::StringArray rows;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
    {
        auto const& row = item.getItem();
        // Section headers whose text starts with "##" and entries without a positive item id give
        // no row, so only titles, separators and selectable items are compared.
        if (row.isSeparator)
            rows.add("---");
        else if (row.isSectionHeader && !row.text.startsWith("##"))
            rows.add("[" + row.text + "]");
        else if (row.itemID > 0)
            rows.add(row.text + (row.isEnabled ? "" : " disabled") + (row.isTicked ? " ticked" : ""));
    }
    return rows;
}

MainMenu& mainMenuOf(EditorInstance& editor)
{
    // The editor must be open; the cast throws std::bad_cast if the window is not an AudioEditor.
    return dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->getMainMenu();
}

bool markerShown(EditorInstance& editor)
{
    return mainMenuOf(editor).getButton().getElement(ElementNames::FRONT2)->isVisible();
}
} // namespace

TEST(MainMenu, ShowsTheProductSectionsInOrderUnderTheirTitles)
{
    EditorInstance editor;
    editor.openAndStart();
    auto& services = editor.services();
    auto& builder = services.getService<MainMenuBuilder>(ui);
    auto const noop = [] {};
    // The numbers choose where additions go: 2 puts "More presets" after the preset items, 11 puts
    // "Last" after the help section, followed by a trailing separator.
    builder.add(11, [&](CallbackPopupMenu& menu) { menu.addItem(noop, "Last"); });
    builder.add(2, [&](CallbackPopupMenu& menu) { menu.addItem(noop, "More presets"); });

    auto const rows = menuRows(services);
    auto const tutorials = Texts::getInstance().mainMenuOpenWebTutorials.getText();
    // The smoothing item starts ticked, and 100% is the ticked scaling because no zoom is stored.
    auto const smoothing = Texts::getInstance().mainMenuTriggerSmoothing6msLatency.getText() + " ticked";
    EXPECT_EQ(rows, (juce::StringArray{"[MIDI & AUDIO TRIGGER]",
                                       smoothing,
                                       Texts::getInstance().mainMenuMidiTriggerOptions.getText(),
                                       "---",
                                       "[PRESET]",
                                       "Load FXP",
                                       "Save FXP",
                                       "More presets",
                                       "---",
                                       "[SCALING]",
                                       "75%",
                                       "100% ticked",
                                       "125%",
                                       "150%",
                                       "175%",
                                       "200%",
                                       "---",
                                       "[HELP]",
                                       tutorials,
                                       "Check for Updates (2.0.9)",
                                       "System Information",
                                       "---",
                                       "Last",
                                       "---"}))
        << rows.joinIntoString("|");
    EXPECT_EQ(mainMenuOf(editor).getButton().getBounds().getTopLeft(), juce::Point<int>(577, 6));
    // Without a stored update message the marker stays hidden.
    EXPECT_FALSE(markerShown(editor));
}

TEST(MainMenu, ANewUpdateMessageShowsTheMarkerAndOneDialogAndLaterOpeningsOnlyTheMarker)
{
    // Declared before the editor so the message is stored before the instance reads it; the
    // bracketed part is a link region with its address as a parameter.
    StoredUpdateMessage stored("Version 2.1 is out | [see what is new|link|https://morvane.example/new]");
    MouseGestures mouse;
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    EXPECT_TRUE(markerShown(editor));
    // Opening alone shows only the marker, no dialog.
    EXPECT_TRUE(dialogs.backdrops().empty());
    // Drawn with the marker icon: the text is widened by the icon's width.
    EXPECT_TRUE(menuRows(editor.services()).joinIntoString("|").contains("}Update Available|"));
    // While a message is stored, the update item takes the place of the version check.
    EXPECT_FALSE(menuRows(editor.services()).contains("Check for Updates (2.0.9)"));

    // Posting this action event on the shared event factory and ticking once opens the message
    // dialog.
    editor.services().getService<EventFactory>(ServiceDomain::shared).post(ActionEvent(8));
    editor.tick();
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    auto& dialog = *dialogs.top();
    EXPECT_EQ(DialogsOnScreen::title(dialog), "NEW UPDATE");
    auto const texts = DialogsOnScreen::texts(dialog);
    ASSERT_EQ(texts.size(), 2u);
    // The region parser splits the shown text into the plain lead and the link, whose first
    // parameter is the address.
    auto const regions = RegionParser::parse(DialogsOnScreen::shownText(*texts[0]));
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].text, "Version 2.1 is out | ");
    EXPECT_EQ(regions[1].parameters[0], "https://morvane.example/new");
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[1]), MainMenu::newMessageHint);

    editor.close();
    // A second opening with the same stored message brings back the marker but no new dialog.
    editor.openAndStart();
    EXPECT_TRUE(markerShown(editor));
    EXPECT_TRUE(dialogs.backdrops().empty());
}

TEST(MainMenu, LinksOfAnUpdateMessageOpenOnlyHttpsAndOnlyAfterOk)
{
    StoredUpdateMessage stored("[old|link|http://morvane.example] [new|link|https://morvane.example/new]");
    MouseGestures mouse;
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    juce::StringArray opened;
    dialogs.dialogs().setBrowser([&](juce::URL const& address, auto const&)
                                 { opened.add(address.toString(true)); });
    editor.services().getService<EventFactory>(ServiceDomain::shared).post(ActionEvent(8));
    editor.tick();
    auto& message = *DialogsOnScreen::texts(*dialogs.top()).front();

    // Region 0 is the http link: clicking it opens nothing, so one dialog remains; region 2, past
    // the space between them, is the https link and opens a confirmation on top.
    DialogsOnScreen::clickRegion(message, 0);
    EXPECT_EQ(dialogs.backdrops().size(), 1u);
    DialogsOnScreen::clickRegion(message, 2);
    ASSERT_EQ(dialogs.backdrops().size(), 2u);
    // The browser is called only after the confirmation's button 0 is pushed.
    EXPECT_TRUE(opened.isEmpty());
    dialogs.push(*dialogs.top(), 0);
    EXPECT_EQ(opened, juce::StringArray{"https://morvane.example/new"});
}
} // namespace main_menu_test
