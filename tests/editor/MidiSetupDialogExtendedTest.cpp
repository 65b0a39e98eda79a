/*
 * Tests the extended MIDI setup dialog inside a running editor. The fixture builds the editor from
 * a product factory that is given the MidiInputAccess below, prepares the instance at 48 kHz and
 * starts it. open() shows the dialog through the AudioEditor and collects its four selectors from
 * the topmost backdrop, and choose() feeds a menu result to a selector as a menu would. The tests
 * write MidiExtState values before open() so the dialog shows them. They then check menu contents,
 * shown texts, which rows are enabled, what reaches the audio side's MIDI ports processor, the
 * layout, channel filtering of device notes, and stored values at the ends of the int range.
 */
#include "editor/MidiSetupDialogExtended.h"

#include "audio/MidiInputAccess.h"
#include "audio/MidiPortsProcessor.h"
#include "document/MidiExtState.h"
#include "editor/AudioEditor.h"
#include "editor/DialogTestSupport.h"
#include "instance/ProductFactory.h"
#include "services/Texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
using Dialog = MidiSetupDialogExtended;
using S = DialogsOnScreen;

// Stand-in MIDI inputs: the named devices, each of which opens; the open one delivers through `deliver`.
class StandInMidiInputs : public MidiInputAccess
{
public:
    explicit StandInMidiInputs(juce::StringArray deviceNames) : names(std::move(deviceNames)) {}

    // Devices are reported in list order, each with the identifier "id-" followed by its name. The
    // first test expects stored device value 2 to show the second name, Pads.
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        juce::Array<juce::MidiDeviceInfo> devices;
        for (auto const& name : names)
            devices.add({name, "id-" + name});
        return devices;
    }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputDevices() override { return {}; }
    // The device name is ignored and opening always succeeds, so any chosen device counts as open
    // and its callback is kept for deliver().
    bool open(juce::String const&, juce::MidiInputCallback& callback) override
    {
        openCallback = &callback;
        return true;
    }
    void start() override {}
    void stop() override {}
    // Dropping the callback makes any later deliver() call do nothing.
    void close() override { openCallback = nullptr; }

    // The message goes out with a null source, and only while a port is open.
    void deliver(juce::MidiMessage const& message) const
    {
        if (openCallback != nullptr)
            openCallback->handleIncomingMidiMessage(nullptr, message);
    }

private:
    juce::StringArray const names;
    juce::MidiInputCallback* openCallback = nullptr;
};

// The raw pointer is taken before the unique_ptr moves into the factory. From then on the object
// is owned through the factory, so the pointer stays valid only as long as that ownership lasts.
std::unique_ptr<ProductFactory> factoryWith(juce::StringArray const& deviceNames, StandInMidiInputs*& inputs)
{
    auto factory = std::make_unique<ProductFactory>();
    auto standIn = std::make_unique<StandInMidiInputs>(deviceNames);
    inputs = standIn.get();
    factory->setMidiInputs(std::move(standIn));
    return factory;
}

// Headers (without the builder's layout marks) and choosable items of a menu.
std::pair<int, int> headersAndItems(juce::PopupMenu const& menu)
{
    // Both counts start at zero, and a menu with no items returns {0, 0}.
    std::pair<int, int> counts;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        auto const& item = it.getItem();
        // Layout marks start with "##" and are skipped. Separators and headers have item id 0, so
        // only ids of 1 or more count as choosable.
        if (item.isSectionHeader && !item.text.startsWith("##"))
            ++counts.first;
        else if (item.itemID >= 1)
            ++counts.second;
    }
    return counts;
}

juce::String shownValue(SelectControl& select)
{
    // The reference cast throws std::bad_cast if the VALUE element is not a LabelElement.
    return dynamic_cast<LabelElement&>(*select.getElement(ElementNames::VALUE)).getText();
}

// The dialog's selector of that name, among the components of its backdrop.
SelectControl* findSelect(juce::Component& parent, juce::String const& name)
{
    // Depth-first search: each child is checked before its own subtree, and the first match in
    // child order wins.
    for (auto* child : parent.getChildren())
    {
        if (auto* select = dynamic_cast<SelectControl*>(child);
            select != nullptr && select->getName() == name)
            return select;
        if (auto* inner = findSelect(*child, name))
            return inner;
    }
    return nullptr;
}

// The tests index both this array and the vector from open() with Dialog::Row values, so this
// order must match device, channel, octave, note.
juce::StringArray const rowNames{"MIDI Port", "Channel", "Octave", "Note"};

class MidiSetupDialogTest : public ::testing::Test
{
protected:
    // With three known devices the device menu holds Direct From DAW plus Keys, Pads and Drums.
    MidiSetupDialogTest() : MidiSetupDialogTest(juce::StringArray{"Keys", "Pads", "Drums"}) {}
    explicit MidiSetupDialogTest(juce::StringArray const& deviceNames)
        : editor(factoryWith(deviceNames, inputs))
    {
        // The instance is prepared at a sample rate before openAndStart runs.
        editor.instance.prepare(48000.0);
        editor.openAndStart();
    }

    MidiExtState& midi() const { return editor.instance.uiDocument().midi; }

    // Opened as the trigger menu's item opens it; the selectors in the order of the row.
    std::vector<SelectControl*> open()
    {
        // Every call shows the dialog again and searches only the topmost backdrop. A loop that
        // calls open() repeatedly therefore always reads the newest dialog.
        dynamic_cast<AudioEditor&>(*editor.editor()).showMidiSetupDialog();
        std::vector<SelectControl*> selects;
        if (auto* backdrop = screen.top())
            for (auto const& name : rowNames)
                selects.push_back(findSelect(*backdrop, name));
        // A selector that cannot be found fails the test but still leaves nullptr in its slot.
        EXPECT_EQ(std::count(selects.begin(), selects.end(), nullptr), 0);
        return selects;
    }

    // A choice in the selector's menu: the item with the id.
    static void choose(SelectControl* select, int itemId)
    {
        SelectControl::popupMenuFinished(itemId, select);
    }

    MouseGestures mouse;
    // This member is declared before editor, so its nullptr initializer runs first and factoryWith
    // then overwrites it. Declared after editor, it would be reset to nullptr.
    StandInMidiInputs* inputs = nullptr;
    EditorInstance editor;
    // Declared after editor, so the editor exists when the screen helper is built on it.
    DialogsOnScreen screen{editor};
};
} // namespace

TEST_F(MidiSetupDialogTest, TheDeviceMenuListsTheKnownDevicesAndNamesTheOthersByNumber)
{
    auto const menu = open()[0]->createPopupMenu();
    // Two headers and four items: Direct From DAW plus the three known devices.
    EXPECT_EQ(headersAndItems(menu), std::make_pair(2, 4));

    struct Case
    {
        int value;
        char const* shown;
    };
    for (auto const c : {Case{0, "Direct From DAW"}, Case{2, "Pads"}, Case{3, "Drums"}, Case{5, "Device 5"},
                         Case{256, "Device 256"}})
    {
        // Each value is stored before open(), so the newly shown dialog displays it. Numbers
        // beyond the known devices fall back to "Device N".
        midi().inDevice.getModifier().setValue(static_cast<MidiDevice>(c.value), StateUpdateContext{});
        EXPECT_EQ(shownValue(*open()[0]), c.shown) << c.value;
    }
}

TEST(MidiSetupDialogMenus, DeviceItemsFollowTheListUpTo256)
{
    EditorInstance editor;
    editor.openAndStart();
    juce::StringArray many;
    for (int i = 0; i < 300; ++i)
        many.add("Port " + juce::String(i + 1));
    struct Case
    {
        juce::StringArray names;
        std::pair<int, int> headersAndItems;
    };
    // No devices gives one header and one item (Direct From DAW only). Three hundred devices give
    // 257 items, Direct From DAW plus the first 256 ports, so the list is cut at 256.
    for (auto const& c : {Case{{}, {1, 1}}, Case{{"Keys"}, {2, 2}}, Case{many, {2, 257}}})
        EXPECT_EQ(headersAndItems(Dialog::deviceItems(editor.services(), c.names)), c.headersAndItems)
            << c.names.size();
    // With no known devices, number 2 has a fallback text. With 256 known, no fallback entries are
    // left.
    EXPECT_EQ(Dialog::deviceFallbackTexts(0).at(2), "Device 2");
    EXPECT_EQ(Dialog::deviceFallbackTexts(256).size(), 0u);
}

TEST_F(MidiSetupDialogTest, ChannelOctaveAndNoteNameTheirValues)
{
    auto const selects = open();
    struct Case
    {
        Dialog::Row row;
        int value;
        char const* shown;
    };
    // Octave values show as value minus three: 1 is Octave -2 and 11 is Octave 8. Value 0 means no
    // filter for both octave and channel.
    for (auto const c :
         {Case{Dialog::channel, 0, "All Channels"}, Case{Dialog::channel, 1, "Channel 1"},
          Case{Dialog::channel, 16, "Channel 16"}, Case{Dialog::octave, 0, "All Notes"},
          Case{Dialog::octave, 1, "Octave -2"}, Case{Dialog::octave, 11, "Octave 8"},
          Case{Dialog::note, 0, "C"}, Case{Dialog::note, 1, "C#"}, Case{Dialog::note, 11, "B"}})
        EXPECT_EQ(selects[c.row]->createStringConverterFromItemValues()(c.value), c.shown) << c.shown;
    // Channel has All Channels plus 16 channels. Octave has All Notes plus 11 octaves, and note
    // has its 12 names, with no headers in either.
    EXPECT_EQ(headersAndItems(selects[Dialog::channel]->createPopupMenu()), std::make_pair(2, 17));
    EXPECT_EQ(headersAndItems(selects[Dialog::octave]->createPopupMenu()), std::make_pair(0, 12));
    EXPECT_EQ(headersAndItems(selects[Dialog::note]->createPopupMenu()), std::make_pair(0, 12));
}

TEST_F(MidiSetupDialogTest, ChannelAndNoteWorkOnlyWhileDeviceAndOctaveAreChosen)
{
    midi().inDevice.getModifier().setValue(MidiDevice::DirectFromDaw, StateUpdateContext{});
    midi().inOctave.getModifier().setValue(static_cast<MidiOctave>(0), StateUpdateContext{});
    auto const selects = open();
    struct Step
    {
        Dialog::Row row;
        int itemId;
        bool channelOn;
        bool noteOn;
    };
    // The first step chooses what is already set: the dialog as it opens.
    for (auto const s : {Step{Dialog::device, 1, false, false}, Step{Dialog::device, 3, true, false},
                         Step{Dialog::octave, 6, true, true}, Step{Dialog::octave, 1, true, false},
                         Step{Dialog::octave, 12, true, true}, Step{Dialog::device, 1, false, true}})
    {
        choose(selects[s.row], s.itemId);
        auto const trace = rowNames[s.row] + " " + juce::String(s.itemId);
        // The chosen item sets index itemId - 1: item 3 gives index 2.
        EXPECT_EQ(selects[s.row]->getValueAdapter()->getIndex(), s.itemId - 1) << trace;
        EXPECT_EQ(selects[Dialog::channel]->isEnabled(), s.channelOn) << trace;
        EXPECT_EQ(selects[Dialog::note]->isEnabled(), s.noteOn) << trace;
        // Half opacity: JUCE keeps a transparency of 127 of 255.
        EXPECT_EQ(selects[Dialog::channel]->getParentComponent()->getAlpha(),
                  s.channelOn ? 1.0f : 128 / 255.0f)
            << trace;
        EXPECT_EQ(selects[Dialog::note]->getParentComponent()->getAlpha(), s.noteOn ? 1.0f : 128 / 255.0f)
            << trace;
    }
}

TEST_F(MidiSetupDialogTest, AChoiceReachesTheAudioSidesNoteFilterAndDoneChangesNothing)
{
    auto const selects = open();
    // Octave item 6 stores 5 (Octave 2), note item 5 stores 4 (E), and channel item 3 stores 2.
    choose(selects[Dialog::octave], 6);
    choose(selects[Dialog::note], 5);
    choose(selects[Dialog::channel], 3);
    // The choices are expected to reach the audio side after one processed block.
    editor.instance.block();
    auto& ports = dynamic_cast<MidiPortsProcessor&>(
        editor.services().getService<AbstractMidiPortsProcessor>(ServiceDomain::audio));
    // This agrees with 12 × (stored octave − 1) + note = 12 × 4 + 4 = 52.
    EXPECT_EQ(ports.getNoteFilter(), 52) << "E in octave 2";
    EXPECT_EQ(ports.getInputCallback().getChannel(), 2);

    // Pressing the first button closes the dialog and empties the screen. The stored values stay
    // exactly as the choices set them.
    screen.push(*screen.top(), 0);
    EXPECT_TRUE(screen.backdrops().empty());
    EXPECT_EQ(static_cast<int>(midi().inOctave.getValue()), 5);
    EXPECT_EQ(static_cast<int>(midi().inNote.getValue()), 4);
    EXPECT_EQ(static_cast<int>(midi().inChannel.getValue()), 2);
}

TEST_F(MidiSetupDialogTest, TheRowOfBoxesLiesUnderThePromptAboveTheTexts)
{
    auto const selects = open();
    auto& backdrop = *screen.top();
    // 585 x 290, kept 10 px inside the editor's 604 x 308.
    EXPECT_EQ(S::panel(backdrop).getBounds(), juce::Rectangle<int>(10, 10, 584, 288));
    EXPECT_EQ(S::title(backdrop), Texts::getInstance().dialogMidiSetupExtendedTitle.getText().toUpperCase());
    // Widths 140, 115, 115 and 70 px, with gaps of 3, 13 and 3 px. The last box ends at 389 + 70 =
    // 459, which is the row's width below.
    std::array<juce::Rectangle<int>, 4> const boxes{
        {{0, 0, 140, 43}, {143, 0, 115, 43}, {271, 0, 115, 43}, {389, 0, 70, 43}}};
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        auto* box = selects[i]->getParentComponent();
        EXPECT_EQ(box->getBounds(), boxes[i]) << rowNames[static_cast<int>(i)];
        // Each selector fills its box completely.
        EXPECT_EQ(selects[i]->getBounds(), boxes[i].withZeroOrigin());
    }
    auto* rows = selects[0]->getParentComponent()->getParentComponent();
    // The row sits at y 28, between the prompt at y 0 and the second text at y 81.
    EXPECT_EQ(rows->getBounds(), juce::Rectangle<int>(0, 28, 459, 43));
    auto const texts = S::texts(backdrop);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->getPosition(), juce::Point<int>(0, 0));
    EXPECT_EQ(texts[1]->getPosition(), juce::Point<int>(0, 81));
    EXPECT_EQ(texts[2]->getPosition(), juce::Point<int>(0, 142));
    EXPECT_EQ(rows->getParentComponent(), texts[0]->getParentComponent());
}

// Host MIDI passes every channel; the channel filter acts on a device's messages.
TEST_F(MidiSetupDialogTest, WithADeviceOnlyItsChosenChannelRestartsTheWave)
{
    // MidiLoop speed type makes an incoming note restart the wave, which the trigger indicator
    // exposes.
    editor.instance.uiDocument().speedType.getModifier().setValue(
        OscControllerBeatRetriggeredSpeedType::MidiLoop, StateUpdateContext{});
    auto const selects = open();
    // Device item 2 selects Keys, the first listed port. Channel item 3 stores 2, and octave item
    // 1 means All Notes, so any note number passes.
    choose(selects[Dialog::device], 2);
    choose(selects[Dialog::channel], 3);
    choose(selects[Dialog::octave], 1);
    editor.instance.block();
    editor.instance.block();

    // The indicator is sampled before a note-on at JUCE's 1-based channel and again after one
    // block. A change counts as a restart.
    auto const restarts = [this](int channel)
    {
        auto const& indicator = editor.instance.audioDocument().triggerIndicator;
        auto const before = indicator.getValue();
        inputs->deliver(juce::MidiMessage::noteOn(channel, 60, 0.8f));
        editor.instance.block();
        return before != indicator.getValue();
    };
    // Only channel 2, the stored channel, restarts the wave. Its neighbours 1 and 3 are filtered
    // out.
    EXPECT_FALSE(restarts(1));
    EXPECT_TRUE(restarts(2));
    EXPECT_FALSE(restarts(3));
}

// Stored MIDI values are kept as they are, any 32-bit number: the dialog opens on them with no item ticked,
// and a step from them neither overflows nor, without wrapping, goes anywhere.
TEST_F(MidiSetupDialogTest, StoredValuesAtTheEndsOfTheIntRangeOpenAndStepSafely)
{
    for (auto const stored :
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()})
    {
        // The raw extreme is cast straight into the enum, so nothing clamps it before the dialog
        // reads it.
        midi().inOctave.getModifier().setValue(static_cast<MidiOctave>(stored), StateUpdateContext{});
        midi().inNote.getModifier().setValue(static_cast<MidiOctaveNote>(stored), StateUpdateContext{});
        auto const selects = open();
        for (auto const row : {Dialog::octave, Dialog::note})
        {
            auto const trace = rowNames[row] + " " + juce::String(stored);
            auto const menu = selects[row]->createPopupMenu();
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                EXPECT_FALSE(it.getItem().itemID >= 1 && it.getItem().isTicked) << trace;
            selects[row]->stepSelection(1, false);
            selects[row]->stepSelection(-1, false);
            // The adapter reports the stored value itself as its index, so the unwrapped steps
            // must leave it unchanged.
            EXPECT_EQ(selects[row]->getValueAdapter()->getIndex(), stored) << trace;
            selects[row]->stepSelection(1, true);
            EXPECT_GE(selects[row]->getValueAdapter()->getIndex(), 0) << trace;
            // A wrapping step has to land inside the 12 items that both octave and note have.
            EXPECT_LT(selects[row]->getValueAdapter()->getIndex(), 12) << trace;
        }
    }
}
