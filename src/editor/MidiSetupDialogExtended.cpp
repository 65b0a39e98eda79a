/*
 * Builds and runs the MIDI setup dialog: a prompt text, one row box holding four styled boxes with
 * a select control each, an info text and a link box. The select controls are created on the
 * document's MIDI values through their ValueAdapters. Two state listeners grey out the channel
 * select while the device value is 0 and the note select while the octave value is 0. The static
 * menu builders give item k the value k - 1. createUi must run before layoutContent, since layout
 * moves the components whose pointers createUi stores.
 */
#include "editor/MidiSetupDialogExtended.h"

#include "document/MidiExtState.h"
#include "services/Texts.h"
#include "state/StateFunctionListener.h"
#include "ui/base/AttachLayout.h"
#include "ui/base/Bounds.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/elements/Box.h"
#include "ui/menus/MenuBuilder.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"

namespace
{
// Height of each select box, and the row box's first height before addRows fits it to the boxes.
constexpr int boxHeight = 43;
constexpr int channelCount = 16;
// With lowestOctave -2, the eleven octave items run from "Octave -2" to "Octave 8".
constexpr int octaveCount = 11;
constexpr int lowestOctave = -2;

std::array<char const*, 12> const noteNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Ids come from the builder's running counter, so items are numbered in the order they are added,
// skipping nothing for headers or separators.
void addItem(MenuBuilder& builder, juce::String const& text)
{
    builder.addItem(text, builder.nextItemId++, {}, true, false);
}
} // namespace

// Only stores the names and the state; no component exists until createUi runs. The dialog has the
// fixed width and height and a single "Done" button.
MidiSetupDialogExtended::MidiSetupDialogExtended(juce::String dialogTitle, juce::StringArray names,
                                                 MidiExtState& midiState)
    : ButtonRowDialog(width, height, std::move(dialogTitle), {"Done"}), deviceNames(std::move(names)),
      midi(midiState)
{
}

// The listeners reach controls of the dialog; they go first, the last first.
MidiSetupDialogExtended::~MidiSetupDialogExtended()
{
    while (!listeners.empty())
        listeners.pop_back();
}

void MidiSetupDialogExtended::createUi(ServiceProvider& serviceProvider, juce::Component& parentLayer)
{
    // The base builds the dialog first; addRows reads getContent() and TitleDialog::services.
    ButtonRowDialog::createUi(serviceProvider, parentLayer);
    auto& texts = Texts::getInstance();
    // Created in the order prompt, rows, info, link box; their positions are set only in
    // layoutContent.
    prompt = &createRegionText(texts.dialogMidiSetupExtendedPrompt.getText());
    addRows();
    info = &createRegionText2(texts.dialogMidiSetupExtendedInfo.getText());
    linkBox = &createRegionText(texts.dialogMidiSetupLinkBox.getText());
}

void MidiSetupDialogExtended::addRows()
{
    auto& texts = Texts::getInstance();
    auto& serviceProvider = *TitleDialog::services;
    // Starts as wide as the content and boxHeight high; the last step of this method resizes it to
    // end at the note box.
    rows = new Box(serviceProvider, StyleWrapper());
    rows->addTo(*getContent(), Bounds(0, 0, getContent()->getWidth(), boxHeight));

    // At most maxDevices names get items; the fallback texts name the values past the listed
    // devices. With 3 names, values 4 to 256 show as "Device 4" to "Device 256".
    addSelect(device, 0, 140, midi.inDevice, "MIDI Port", texts.dialogMidiSetupDevice.getText(),
              deviceItems(serviceProvider, deviceNames),
              deviceFallbackTexts(std::min(deviceNames.size(), maxDevices)));
    addSelect(channel, 3, 115, midi.inChannel, "Channel", texts.dialogMidiSetupChannel.getText(),
              channelItems(serviceProvider), {});
    addSelect(octave, 13, 115, midi.inOctave, "Octave", texts.dialogMidiSetupOctave.getText(),
              octaveItems(serviceProvider), {});
    addSelect(note, 3, 70, midi.inNote, "Note", texts.dialogMidiSetupNote.getText(),
              noteItems(serviceProvider), {});

    // The device value gates the channel row and the octave value gates the note row; both need
    // boxes and selects already filled by the calls above.
    followRow(midi.inDevice, midi.inDevice, channel);
    followRow(midi.inOctave, midi.inOctave, note);

    // The note box is added last, so its right and bottom edges set the row box's size.
    auto const last = boxes[note]->getBounds();
    rows->setSize(last.getRight(), last.getBottom());
}

void MidiSetupDialogExtended::addSelect(Row row, int gap, int boxWidth, ValueAdapter& adapter,
                                        juce::String const& name, juce::String const& caption,
                                        juce::PopupMenu items, SelectControl::ValueTexts texts)
{
    // A fresh layout per call; gap.x is the space before this box, and every box gets the same
    // boxHeight.
    AttachLayout attach(*rows);
    attach.useGap = true;
    attach.gap.x = gap;
    attach.size.y = boxHeight;
    auto& box = makeStyledBox(*rows, &BaseStyles::panelBox, attach.nextBounds(boxWidth));
    // Stored by Row so that followRow and addRows can reach the box and its select by row later.
    boxes[row] = &box;

    auto& select = createSelectControl(adapter, box, caption, {}, std::move(items), std::move(texts));
    select.setName(name);
    selects[row] = &select;
}

Box& MidiSetupDialogExtended::makeStyledBox(juce::Component& parent, StyleWrapper const& style,
                                            Placement const& placement) const
{
    auto* box = new Box(*TitleDialog::services, style);
    box->addTo(parent, placement);
    return *box;
}

void MidiSetupDialogExtended::followRow(StateModel& model, ValueAdapter const& value, Row dependent)
{
    // The lambda keeps a reference to the adapter and a pointer to the dialog, so the listener
    // must be destroyed before either; the destructor removes listeners first. Index 0 is the
    // first menu item ("Direct From DAW" or "All Notes"), which disables the dependent row and
    // draws its box at disabledAlpha.
    auto follow = [this, &value, dependent](StateUpdateContext const&)
    {
        bool const enabled = value.getIndex() != 0;
        selects[dependent]->setEnabled(enabled);
        boxes[dependent]->setAlpha(enabled ? 1.0f : disabledAlpha);
    };
    // Run once now so the dependent row shows the current state before the model changes; the
    // listener reruns it on each update.
    follow(StateUpdateContext{});
    listeners.push_back(std::make_unique<StateFunctionListener>(model, follow));
}

void MidiSetupDialogExtended::layoutContent()
{
    // Fixed tops: prompt at 0, rows at rowsTop 28, info at infoTop 81, link box at linkBoxTop 142.
    prompt->setTopLeftPosition(0, 0);
    rows->setTopLeftPosition(0, rowsTop);
    info->setTopLeftPosition(0, infoTop);
    linkBox->setTopLeftPosition(0, linkBoxTop);
}

void MidiSetupDialogExtended::buttonPushed(ClickControl*, int index)
{
    // The callback gets the button index before the dialog closes; with one button the index is 0.
    report(index);
    closeOnce();
}

void MidiSetupDialogExtended::open()
{
    DialogCallbackHandler::open([](int) {});
}

// "Direct From DAW" is item 1, value 0; names[i] becomes value i + 1. The device header appears
// only when there are names, and 300 names would still yield 256 items.
juce::PopupMenu MidiSetupDialogExtended::deviceItems(ServiceProvider& serviceProvider,
                                                     juce::StringArray const& names)
{
    MenuBuilder builder(serviceProvider);
    builder.addSectionHeader("DIRECT FROM DAW");
    addItem(builder, "Direct From DAW");
    if (!names.isEmpty())
    {
        builder.addSectionHeader("MIDI DEVICES");
        for (int i = 0; i < std::min(names.size(), maxDevices); ++i)
            addItem(builder, names[i]);
    }
    return builder.takeMenu();
}

// "All Channels" is value 0; "Channel 1" to "Channel 16" are values 1 to 16.
juce::PopupMenu MidiSetupDialogExtended::channelItems(ServiceProvider& serviceProvider)
{
    MenuBuilder builder(serviceProvider);
    builder.addSectionHeader("ALL CHANNELS");
    addItem(builder, "All Channels");
    builder.addSectionHeader("ONE CHANNEL ONLY");
    for (int i = 1; i <= channelCount; ++i)
        addItem(builder, "Channel " + juce::String(i));
    return builder.takeMenu();
}

// "All Notes" is value 0; the separator takes no id, so "Octave -2" is value 1 and "Octave 8"
// value 11.
juce::PopupMenu MidiSetupDialogExtended::octaveItems(ServiceProvider& serviceProvider)
{
    MenuBuilder builder(serviceProvider);
    addItem(builder, "All Notes");
    builder.addSeparator();
    for (int i = 0; i < octaveCount; ++i)
        addItem(builder, "Octave " + juce::String(lowestOctave + i));
    return builder.takeMenu();
}

// Twelve items with no "all" entry: "C" is value 0 and "B" value 11.
juce::PopupMenu MidiSetupDialogExtended::noteItems(ServiceProvider& serviceProvider)
{
    MenuBuilder builder(serviceProvider);
    for (auto const* name : noteNames)
        addItem(builder, name);
    return builder.takeMenu();
}

// Starts one past the listed devices; with deviceCount at or above maxDevices the loop never runs
// and the map is empty.
SelectControl::ValueTexts MidiSetupDialogExtended::deviceFallbackTexts(int deviceCount)
{
    SelectControl::ValueTexts texts;
    for (int value = deviceCount + 1; value <= maxDevices; ++value)
        texts.emplace(value, "Device " + juce::String(value));
    return texts;
}
