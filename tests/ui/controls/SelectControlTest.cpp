/*
 * Tests a select control that shows a value adapter's step as the text of a popup-menu item, and
 * lets the menu or the arrow keys change that step. The fixture puts an empty HxComponent into the
 * test window's editor and builds each control inside it with the loop-length items, so every
 * control fills that 160 by 24 parent. Item ids run one above value indices: id 2 is index 1,
 * which is where the loop length starts in these tests. The tests drive the control through
 * presses, key presses and the menu window, then pump the message loop until the menu's closing
 * has reached the control.
 */
#include "ui/controls/SelectControl.h"

#include "document/PluginState.h"
#include "ui/controls/ControlState.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/elements/TipClient.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"
#include "ui/style/UiConstants.h"
#include "ui/support/MenuRows.h"
#include "ui/support/MenuTestWindow.h"

#include <utility>

namespace
{
// A style sheet with nothing but the base styles, so the control draws with its defaults.
struct PlainStyles : BaseStyles, StylesBase
{
    int sheetVersion() const override { return 0; }
};

// The four loop lengths, the third one disabled, and an item beyond the value's steps.
juce::PopupMenu loopLengthItems()
{
    // Ids 1 to 4 match indices 0 to 3; id 9 maps to index 8, which the loop length has no step
    // for.
    juce::PopupMenu items;
    items.addSectionHeader("LOOP");
    items.addItem(1, "1/8");
    items.addItem(2, "#{10}1/4");
    items.addItem(3, "1/2", false);
    items.addItem(4, "1 bar");
    items.addSeparator();
    items.addItem(9, "Beyond");
    return items;
}

class SelectControlTest : public MenuTestWindow
{
protected:
    void SetUp() override
    {
        MenuTestWindow::SetUp();
        // The sheet must be registered before any control is built, since elements take their
        // styles from it.
        ui.registerSheet(std::make_unique<PlainStyles>());
        parent = new HxComponent(provider);
        editor.addAndMakeVisible(parent);
        // The control fills this parent, so its centre sits at (90, 52) in the editor.
        parent->setBounds(10, 40, 160, 24);
    }

    // As the editor does: its controls go before the UI domain. A control left alive stays the mouse
    // source's component under the pointer, and the next test's events would reach its freed services.
    void TearDown() override
    {
        // Resetting the pointer before the delete lets a test that already deleted the parent set
        // it to null, so this becomes a delete of null.
        delete std::exchange(parent, nullptr);
        MenuTestWindow::TearDown();
    }

    // Each call adds one more control to the same parent; tests call it once.
    SelectControl& createFor(ValueAdapter& adapter, juce::PopupMenu items = loopLengthItems(),
                             SelectControl::ValueTexts texts = {})
    {
        return createSelectControl(adapter, *parent, "Length", "The loop's length", std::move(items),
                                   std::move(texts));
    }

    ValueAdapter& loopLength() const { return ui.instance.uiDocument().loopLength; }
    ValueAdapter& midiChannel() const { return ui.instance.uiDocument().midi.inChannel; }

    void pressOn(juce::Component& control)
    {
        // Mouse positions are given in the editor's space, so the control's centre is mapped there
        // first.
        const auto centre = editor.getLocalPoint(&control, control.getLocalBounds().getCentre());
        // Moving, pressing and releasing at one spot gives the control an enter, a down and an up,
        // which makes a click.
        mouse(centre, false);
        mouse(centre, true);
        mouse(centre, false);
    }

    HxComponent* parent = nullptr; // owned by the editor's children until the fixture lets go
};

TEST_F(SelectControlTest, ElementsFillTheParent)
{
    auto& control = createFor(loopLength());
    // The control takes all of the parent's area, starting at (0, 0).
    EXPECT_EQ(control.getBounds(), parent->getLocalBounds());
    const juce::Identifier* names[] = {&ElementNames::BACK, &ElementNames::LABEL, &ElementNames::VALUE,
                                       &ElementNames::FRONT};
    // Elements are kept in paint order: back, label, value, then the front arrow.
    ASSERT_EQ(control.getElements().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(control.getElements()[i], control.getElement(*names[i])) << names[i]->toString();
    // Index 1 is item id 2, and the shown text leaves out that item's "#{10}" prefix.
    EXPECT_EQ(dynamic_cast<LabelElement&>(*control.getElement(ElementNames::VALUE)).getText(), "1/4");
    EXPECT_EQ(dynamic_cast<LabelElement&>(*control.getElement(ElementNames::LABEL)).getText(), "Length");
    EXPECT_EQ(control.getTipClient()->getTip(), "The loop's length");
}

TEST_F(SelectControlTest, TheArrowPointsUpWhileTheMenuIsOpen)
{
    auto& control = createFor(loopLength());
    // The front element is the arrow, which keeps one drawing per control state.
    auto& arrow = dynamic_cast<SvgElement&>(*control.getElement(ElementNames::FRONT));
    const auto* closed = arrow.getShownSvg();
    ASSERT_NE(closed, nullptr);
    control.showPopup();
    pump();
    // Opening the menu turns the control ON, and the arrow swaps to the ON drawing.
    EXPECT_NE(arrow.getShownSvg(), closed);
    EXPECT_EQ(arrow.getShownSvg(), &arrow.getSvg(ControlState::ON));
    juce::PopupMenu::dismissAllActiveMenus();
    // The closing reaches the control only through the message loop, so the test pumps until the
    // state drops below ON.
    ASSERT_TRUE(pumpUntil([&] { return control.getControlState() < ControlState::ON; }));
    EXPECT_EQ(arrow.getShownSvg(), &arrow.getSvg(control.getControlState())); // down, over or normal
}

TEST_F(SelectControlTest, ValueTextsComeFromItemsThenExtraTexts)
{
    // The MIDI channel is used because it accepts index 7, which the four-step loop length would
    // not.
    auto& control = createFor(midiChannel(), loopLengthItems(), {{1, "never shown"}, {5, "Five"}});
    const auto text = control.createStringConverterFromItemValues();
    // An index maps to item id index + 1; an item's text wins over an extra text for the same
    // index, so index 1 never shows "never shown", while index 5 has no item and takes "Five". Any
    // other index reads "Not found: " and the number.
    const std::pair<int, const char*> cases[] = {
        {0, "1/8"},           {1, "1/4"},          {2, "1/2"},    {3, "1 bar"},
        {5, "Five"},          {7, "Not found: 7"}, {8, "Beyond"}, {16, "Not found: 16"},
        {-1, "Not found: -1"}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(text(index), expected) << index;

    // The value label follows the adapter through the same converter.
    midiChannel().setIndex(7, {});
    EXPECT_EQ(dynamic_cast<LabelElement&>(*control.getElement(ElementNames::VALUE)).getText(),
              "Not found: 7");

    juce::PopupMenu other;
    other.addItem(8, "Channel 7");
    // The converter made before this call reads the new items: id 8 now answers index 7, and id 1
    // is gone.
    control.setItems(other, {});
    EXPECT_EQ(text(7), "Channel 7");
    EXPECT_EQ(text(0), "Not found: 0");
}

TEST_F(SelectControlTest, TheMenuTicksTheCurrentItemOrOffersNoChoice)
{
    auto& control = createFor(loopLength());
    // Rows read "H:" for a header, "I" and the id for an item, and "-" for a separator; the
    // current index 1 ticks id 2.
    EXPECT_EQ(rowsOf(control.createPopupMenu()),
              (juce::StringArray{"H:LOOP", "I1:1/8", "I2:#{10}1/4 (ticked)", "I3:1/2 (disabled)", "I4:1 bar",
                                 "-", "I9:Beyond"}));

    juce::PopupMenu separatorsOnly;
    separatorsOnly.addSeparator();
    separatorsOnly.addSeparator();
    control.setItems(separatorsOnly, {});
    // A menu without any item is replaced by one disabled placeholder with id 1, so nothing can be
    // chosen.
    EXPECT_EQ(rowsOf(control.createPopupMenu()), juce::StringArray{"I1:No choice (disabled)"});
}

TEST_F(SelectControlTest, APressOpensTheMenuAtTheCurrentItemAndAChoiceSetsTheIndex)
{
    auto& control = createFor(loopLength());
    pressOn(control);
    ASSERT_NE(menuWindow(), nullptr);
    // The menu is at least as wide as the control.
    EXPECT_GE(menuWindow()->getWidth(), control.getWidth());
    EXPECT_TRUE(control.isOn());
    pump();
    EXPECT_EQ(control.getControlState(), ControlState::ON); // the absorber has the pointer

    // The current item (id 2) is highlighted: one step down and Return choose id 4, the third being disabled.
    chooseRow(1);
    ASSERT_TRUE(pumpUntil([&] { return !control.isOn(); }));
    // Index 3 is id 4, reached by skipping the disabled id 3.
    EXPECT_EQ(loopLength().getIndex(), 3);
    pump();
    EXPECT_LT(control.getControlState(), ControlState::ON);
    // The absorber hides only after the menu has closed, so it too is waited for.
    EXPECT_TRUE(pumpUntil([&] { return !absorber->isVisible(); }));
}

TEST_F(SelectControlTest, ItemsBeyondTheStepsAndEmptyMenusChooseNothing)
{
    auto& control = createFor(loopLength());
    control.showPopup();
    // Id 9 is index 8, beyond the loop length's steps, so the choice leaves index 1 in place.
    chooseRow(2); // from the current item: "1 bar", then "Beyond"
    ASSERT_TRUE(pumpUntil([&] { return !control.isOn(); }));
    EXPECT_EQ(loopLength().getIndex(), 1);

    control.setItems({}, {});
    control.showPopup();
    ASSERT_NE(menuWindow(), nullptr);
    // Return on the placeholder-only menu picks nothing, and the dismissal closes it without a
    // choice.
    menuWindow()->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE(pumpUntil([&] { return !control.isOn(); }));
    EXPECT_EQ(loopLength().getIndex(), 1);
}

TEST_F(SelectControlTest, ArrowKeysStepOverDisabledChoicesWithoutWrapping)
{
    auto& control = createFor(loopLength());
    struct Case
    {
        int from;
        int key;
        juce::ModifierKeys modifiers;
        bool used;
        int to;
    };
    const juce::ModifierKeys none;
    // Down and right step to the next enabled index and up and left to the previous one, skipping
    // the disabled index 2. At either end the key is still used but the index stays. Any modifier,
    // or any other key, leaves the key unused.
    const Case cases[] = {
        {1, juce::KeyPress::downKey, none, true, 3},
        {1, juce::KeyPress::rightKey, none, true, 3},
        {3, juce::KeyPress::downKey, none, true, 3},
        {3, juce::KeyPress::upKey, none, true, 1},
        {3, juce::KeyPress::leftKey, none, true, 1},
        {0, juce::KeyPress::upKey, none, true, 0},
        {1, juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, false, 1},
        {1, juce::KeyPress::downKey, juce::ModifierKeys::ctrlModifier, false, 1},
        {1, juce::KeyPress::downKey, juce::ModifierKeys::altModifier, false, 1},
        {1, juce::KeyPress::downKey, juce::ModifierKeys::commandModifier, false, 1},
        {1, juce::KeyPress::returnKey, juce::ModifierKeys::altModifier, false, 1},
        {1, 'a', none, false, 1},
    };
    for (const auto& c : cases)
    {
        // Each case starts from its own index, so the cases do not depend on one another.
        loopLength().setIndex(c.from, {});
        EXPECT_EQ(control.keyPressed(juce::KeyPress(c.key, c.modifiers, 0)), c.used)
            << c.from << " " << c.key;
        EXPECT_EQ(loopLength().getIndex(), c.to) << c.from << " " << c.key;
        // Stepping by key never opens the menu.
        EXPECT_FALSE(control.isOn());
    }

    // A plain Return, unlike the arrows, opens the menu.
    EXPECT_TRUE(control.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_TRUE(control.isOn());
    EXPECT_NE(menuWindow(), nullptr);
}

TEST_F(SelectControlTest, DeletingTheControlWithItsMenuOpenChangesNothing)
{
    auto& control = createFor(loopLength());
    control.showPopup();
    ASSERT_NE(menuWindow(), nullptr);
    // Deleting the parent takes the control with it while the menu stays open.
    delete parent;
    parent = nullptr;
    chooseRow(1);
    ASSERT_TRUE(pumpUntil([&] { return menuWindow() == nullptr; }));
    pump();
    // The choice made after the control has gone never reaches the adapter.
    EXPECT_EQ(loopLength().getIndex(), 1);
}
} // namespace
