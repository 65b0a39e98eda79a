#pragma once

#include "editor/ButtonRowDialog.h"
#include "editor/DialogCallbackHandler.h"
#include "state/StateListener.h"
#include "ui/controls/SelectControl.h"

#include <array>
#include <memory>
#include <vector>

class Box;
class MidiExtState;
class Placement;
class StateModel;
class StyleWrapper;
class ValueAdapter;

// Four selectors in a row that choose which MIDI notes restart the wave: the source, the channel, the
// octave and the note. Each choice is written into the document at once; "Done" only closes.
class MidiSetupDialogExtended : public ButtonRowDialog, public DialogCallbackHandler<int>
{
public:
    static constexpr int width = 585;
    static constexpr int height = 290;
    static constexpr int maxDevices = 256;
    static constexpr int rowsTop = 28;
    static constexpr int infoTop = 81;
    static constexpr int linkBoxTop = 142;
    static constexpr float disabledAlpha = 0.5f;

    enum Row
    {
        device,
        channel,
        octave,
        note
    };

    // The device names are those known now; later devices show when the dialog opens again.
    MidiSetupDialogExtended(juce::String title, juce::StringArray deviceNames, MidiExtState& midi);
    ~MidiSetupDialogExtended() override;

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void layoutContent() override;
    void buttonPushed(ClickControl* button, int index) override;
    void open(Callback closeCallback) override { DialogCallbackHandler::open(std::move(closeCallback)); }
    void open();

    // The menus: item k stands for the value k - 1.
    static juce::PopupMenu deviceItems(ServiceProvider& services, juce::StringArray const& names);
    static juce::PopupMenu channelItems(ServiceProvider& services);
    static juce::PopupMenu octaveItems(ServiceProvider& services);
    static juce::PopupMenu noteItems(ServiceProvider& services);
    // "Device k" for the device values that have no item.
    static SelectControl::ValueTexts deviceFallbackTexts(int deviceCount);

private:
    void addRows();
    void addSelect(Row row, int gap, int boxWidth, ValueAdapter& adapter, juce::String const& name,
                   juce::String const& caption, juce::PopupMenu items, SelectControl::ValueTexts texts);
    // A box in the style, added to the parent where the placement puts it.
    Box& makeStyledBox(juce::Component& parent, StyleWrapper const& style, Placement const& placement) const;
    // The dependent row works and shows fully only while the row it depends on is not 0.
    void followRow(StateModel& model, ValueAdapter const& value, Row dependent);

    juce::StringArray const deviceNames;
    MidiExtState& midi;
    RegionClickControl* prompt = nullptr;
    RegionClickControl* info = nullptr;
    RegionClickControl* linkBox = nullptr;
    Box* rows = nullptr;
    std::array<Box*, 4> boxes{};
    std::array<SelectControl*, 4> selects{};
    std::vector<std::unique_ptr<StateListener>> listeners;
};
