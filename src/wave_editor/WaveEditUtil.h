#pragma once

#include "shell/ServiceProviderCarrier.h"
#include "wave_editor/WaveEditTarget.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

class CallbackPopupMenu;
class WaveClipboard;
class WaveGridUtil;
class WaveGuiUtil;
class WaveSelectionController;
class WaveSettingsState;
struct WaveSnapContext;

// The wave editor's context menu and its commands: select all, move to the grid, the flips, copy and
// paste through the wave clipboard, the grid toggles, the snapping default and the oscilloscope's view.
// Each command that changes the wave is one recorded change.
class WaveEditUtil : public ServiceProviderCarrier
{
public:
    struct PopupSetup
    {
        bool showOscilloscope = false;
        bool showNoteGrid = false;
        // The snap item and its preference concern pitch.
        bool pitchEditor = false;
    };

    WaveEditUtil(ServiceProvider& services, WaveEditTarget editTarget,
                 WaveSelectionController& selectionController, WaveGuiUtil& guiUtil,
                 WaveSnapContext const& snapContext, WaveSettingsState& settings);

    // Shows the menu at the screen position (else at the target) and returns at once; the chosen
    // command runs later. The gui util's onMenuClosed runs when the menu closes.
    void showPopup(std::optional<juce::Point<int>> position, juce::Component& target,
                   PopupSetup const& setup);
    // The rows, with their states as they are now; reads the clipboard's file when it changed.
    void buildMenu(CallbackPopupMenu& menu, PopupSetup const& setup);

    // Selects every point of a wave of two or more, with the handles shown at once.
    void selectAll();
    // Moves the points (the selected ones while a selection box exists) to the nearest grid lines.
    void snapPoints();
    // The whole wave, or the selected points inside their box.
    void flipHorizontal();
    void flipVertical();
    void copyWave();
    // The clipboard's wave, with Shift in the current wave's value range.
    void paste();
    void wavePaste();
    void wavePasteInRange();
    void toggleTripletGrid();
    void toggleNoteGrid();
    // Stores the other snapping default and switches snapping to it.
    void toggleSnapDefault(PopupSetup const& setup);
    void setOscilloscopeViewMode(int mode);

    // Whether the snapping default of the setup's kind is on.
    bool readSnapDefault(PopupSetup const& setup) const;

private:
    bool selectionShown() const;
    void snapSelectedPoints();
    bool canPaste();
    void postStatus(juce::String const& text) const;

    WaveEditTarget const editTarget;
    WaveSelectionController& selectionController;
    WaveGuiUtil& guiUtil;
    WaveSnapContext const& snapContext;
    WaveGridUtil& gridUtil;
    WaveSettingsState& settings;
};
