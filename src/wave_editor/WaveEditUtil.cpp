/*
 * Builds the wave editor's context menu and carries out its commands. Each row captures this and
 * runs its command after showPopup has returned, with its enabled and ticked states fixed when the
 * menu was built. Wave changes go through WaveStateModel::rebuild, whose callbacks add every point
 * to the scratch wave, or through WaveStateModel::modify, whose callbacks change the scratch
 * wave's existing points; while a selection box exists, the flips go to the box instead. Grid,
 * snapping and oscilloscope commands only set values in the wave settings, and copy and paste
 * report back as string events through the gui util's event factory.
 */
#include "wave_editor/WaveEditUtil.h"

#include "audio/WaveSpline.h"
#include "document/WaveSettingsState.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "state/WaveSelectionData.h"
#include "state/WaveSelectionIndexing.h"
#include "state/WaveStateModel.h"
#include "ui/elements/RegionParser.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/services/UiModifierState.h"
#include "wave_editor/WaveClipboard.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"
#include "wave_editor/WaveSnapContext.h"

#include <algorithm>

namespace
{
// Each posted string event carries one of these two ids, which tells a confirmation from a failure
// message.
constexpr EventId statusEvent = 1;
constexpr EventId failureEvent = 2;

// Lowest and highest y of a wave's points; the zero default gives an empty wave a span of 0.
struct ValueRange
{
    float min = 0.0f;
    float max = 0.0f;

    float span() const { return max - min; }
};

// For ys of −0.5, 0.2 and 0.8 this gives {−0.5, 0.8}, a span of 1.3; a single point also yields
// span 0.
ValueRange rangeOf(WaveStateModel const& wave)
{
    auto const& points = wave.getData()->points;
    if (points.empty())
        return {};
    auto const [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](auto const& a, auto const& b) { return a->y < b->y; });
    return {(*low)->y, (*high)->y};
}

// Pitch editors keep their own snapping default under a separate preference key.
PreferenceKey const& snapKey(WaveEditUtil::PopupSetup const& setup)
{
    return setup.pitchEditor ? PreferenceKeys::SnapPitchToGridByDefault : PreferenceKeys::SnapToGridByDefault;
}
} // namespace

WaveEditUtil::WaveEditUtil(ServiceProvider& services, WaveEditTarget target,
                           WaveSelectionController& selections, WaveGuiUtil& gui,
                           WaveSnapContext const& snapping, WaveSettingsState& waveSettings)
    : ServiceProviderCarrier(&services), editTarget(target), selectionController(selections), guiUtil(gui),
      snapContext(snapping), gridUtil(snapping.gridUtil), settings(waveSettings)
{
}

void WaveEditUtil::showPopup(std::optional<juce::Point<int>> position, juce::Component& target,
                             PopupSetup const& setup)
{
    auto& services = *getServiceProvider();
    CallbackPopupMenu menu(services, services.getService<HxLookAndFeel>(ServiceDomain::ui));
    buildMenu(menu, setup);
    auto options = juce::PopupMenu::Options().withTargetComponent(&target);
    // A 1×1 screen area at the given point makes the menu open there instead of beside the target
    // component.
    if (position)
        options = options.withTargetScreenArea({position->x, position->y, 1, 1});
    menu.showMenuAsync(options, guiUtil.onMenuClosed);
}

void WaveEditUtil::buildMenu(CallbackPopupMenu& menu, PopupSetup const& setup)
{
    // Enabled rules: select all needs two points, snapping and the flips need one, the horizontal
    // flip is off while the first point is fixed, and copy and paste are off while a selection is
    // shown.
    auto const count = editTarget.model.getData()->points.size();
    bool const selection = selectionShown();
    bool const snapDefault = readSnapDefault(setup);
    menu.addSectionHeader("WAVE");
    menu.addItem([this] { selectAll(); }, "Select all points", count >= 2);
    menu.addItem([this] { snapPoints(); }, "Move points to grid", count >= 1);
    menu.addItem([this] { flipHorizontal(); }, "Flip horizontal", count >= 1 && !snapContext.firstPointFixed);
    menu.addItem([this] { flipVertical(); }, "Flip vertical", count >= 1);
    menu.addItem([this] { copyWave(); }, "Copy wave", !selection && guiUtil.clipboard != nullptr);
    menu.addItem([this] { paste(); }, "Paste wave", !selection && canPaste());
    menu.addSectionHeader("GRID");
    menu.addItem([this] { toggleTripletGrid(); }, "Triplet", true, settings.showTripletGrid.getValue());
    if (setup.showNoteGrid)
        menu.addItem([this] { toggleNoteGrid(); }, "Note grid", true, settings.showNoteGrid.getValue());
    // The setup is copied into the row, because the reference passed to buildMenu may be gone when
    // the row runs later.
    menu.addItem([this, setup] { toggleSnapDefault(setup); },
                 setup.pitchEditor ? "Snap Pitch by default" : "Snap on by default", true, snapDefault);
    if (setup.showOscilloscope)
    {
        menu.addSectionHeader("OSCILLOSCOPE");
        // Row order must follow the enum's numeric order: the row index is the value later cast to
        // OscilloscopeViewMode, and the row whose index equals the current mode is ticked.
        auto const mode = static_cast<int>(settings.oscilloscopeViewMode.getValue());
        int index = 0;
        for (auto const* text : {"Stereo", "Combined", "Magnitude", "Auto"})
        {
            menu.addItem([this, index] { setOscilloscopeViewMode(index); }, text, true, mode == index);
            ++index;
        }
    }
    menu.markLastItem();
}

bool WaveEditUtil::selectionShown() const
{
    return selectionController.selectionActive.getValue();
}

bool WaveEditUtil::canPaste()
{
    return guiUtil.clipboard != nullptr && !guiUtil.clipboard->isEmpty();
}

void WaveEditUtil::selectAll()
{
    // Applies the same two-point minimum as the menu row, for calls that do not come through the
    // menu.
    if (editTarget.model.getData()->points.size() < 2)
        return;
    selectionController.createSelection().activateForModel(selectionController.selectionActive, false, false,
                                                           nullptr);
}

void WaveEditUtil::snapPoints()
{
    // With a selection box, only its points move and the rest of the wave stays put.
    if (selectionController.getSelection() != nullptr)
    {
        snapSelectedPoints();
        return;
    }
    // Every point is added back at its snapped x and y with its factor unchanged, read from the
    // model while the scratch wave is filled.
    WaveStateModel::rebuild(editTarget.model,
                            [this](WaveStateModel& scratch)
                            {
                                for (auto const& point : editTarget.model.getData()->points)
                                    scratch.getModifier().addPoint(gridUtil.snapX(point->x),
                                                                   gridUtil.snapY(point->y), point->factor,
                                                                   StateUpdateContext{});
                            });
}

// The selected points move and stay selected, at their new places.
void WaveEditUtil::snapSelectedPoints()
{
    WaveStateModel::modify(
        editTarget.model,
        [this](WaveStateModel& scratch)
        {
            auto const& current = scratch.getData()->selection;
            // Without a selection in the scratch wave, the callback changes nothing.
            if (current == nullptr)
                return;
            // A copy is edited point by point and handed back whole through setSelection.
            auto selection = *current;
            auto& modifier = scratch.getModifier();
            for (size_t i = 0; i < selection.points.size(); ++i)
            {
                auto const* old = selection.points[i];
                WavePoint const snapped{gridUtil.snapX(old->x), gridUtil.snapY(old->y), old->factor};
                auto const* replacement = modifier.replacePoint(old, snapped, StateUpdateContext{});
                // When no replacement comes back, the entry keeps its old point and position.
                if (replacement == nullptr)
                    continue;
                selection.points[i] = replacement;
                // Positions are written only where the positions list reaches index i, so a
                // shorter list is never written past its end.
                if (i < selection.positions.size())
                    selection.positions[i] = {static_cast<float>(snapped.x), snapped.y};
                sortIndexVector(selection, old, replacement);
            }
            // The box is made anew around the moved points, so a later drag maps them from where they are.
            WaveSelection::fitToPositions(selection);
            modifier.setSelection(&selection, StateUpdateContext{});
        });
}

void WaveEditUtil::flipHorizontal()
{
    if (auto* box = selectionController.getSelection())
    {
        box->flipHorizontal();
        return;
    }
    auto const& points = editTarget.model.getData()->points;
    // An empty wave records no change.
    if (points.empty())
        return;
    // Each further point goes before the first, so the mirrored points come out in ascending x.
    WaveStateModel::rebuild(
        editTarget.model,
        [&points](WaveStateModel& scratch)
        {
            auto& modifier = scratch.getModifier();
            for (auto const& point : points)
            {
                WavePoint const mirrored{WaveSpline::period - point->x, point->y, point->factor};
                auto const& existing = scratch.getPoints();
                // Points at x 10, 30 and 50 become period − 10, then period − 30 before it, then
                // period − 50 before both.
                modifier.insertPoint(existing.empty() ? nullptr : existing.front().get(), mirrored,
                                     StateUpdateContext{});
            }
        });
}

void WaveEditUtil::flipVertical()
{
    if (auto* box = selectionController.getSelection())
    {
        box->flipVertical();
        return;
    }
    WaveStateModel::modify(editTarget.model,
                           [](WaveStateModel& scratch)
                           {
                               // Targets and values are gathered first and passed in one
                               // replacePoints call, so the loop never walks the points while they
                               // are being replaced; a y of 0.3 becomes −0.3, while x and factor
                               // stay.
                               std::vector<WavePoint const*> targets;
                               std::vector<WavePoint> values;
                               for (auto const& point : scratch.getPoints())
                               {
                                   targets.push_back(point.get());
                                   values.push_back({point->x, -point->y, point->factor});
                               }
                               scratch.getModifier().replacePoints(targets, values, StateUpdateContext{});
                           });
}

void WaveEditUtil::copyWave()
{
    if (guiUtil.clipboard == nullptr)
        return;
    // The dynamic_cast on a reference throws std::bad_cast, rather than yielding null, if the
    // clone is not a WaveStateModel.
    auto const copy = editTarget.model.clone();
    auto const [written, file] = guiUtil.clipboard->store(dynamic_cast<WaveStateModel const&>(*copy));
    // On failure, the file path and error text are escaped for the region parser and posted as a
    // failure event, and no confirmation follows.
    if (written.failed())
    {
        guiUtil.eventFactory.post(
            StringEvent(failureEvent, Texts::getInstance().errorCouldNotCreateFile.format(
                                          {{"file", RegionParser::escape(file.getFullPathName())}}) +
                                          "\n\n" + RegionParser::escape(written.getErrorMessage())));
        return;
    }
    postStatus(Texts::getInstance().waveCopyConfirm.getText());
}

void WaveEditUtil::paste()
{
    if (!canPaste())
        return;
    // Shift is read when the command runs, that is when the row is chosen, not when the menu
    // opened.
    auto& modifiers = getServiceProvider()->getService<UiModifierState>(ServiceDomain::ui);
    if (modifiers.shiftDown.getValue())
        wavePasteInRange();
    else
        wavePaste();
    // Both paste paths end with the same confirmation.
    postStatus(Texts::getInstance().wavePasteConfirm.getText());
}

void WaveEditUtil::wavePaste()
{
    auto const& source = guiUtil.clipboard->getWave();
    WaveStateModel::rebuild(editTarget.model, [&source](WaveStateModel& scratch)
                            { scratch.getModifier().assignFrom(source, StateUpdateContext{}); });
}

// Scales the clipboard's values into the current wave's range. A flat wave, a flat clipboard or equal
// spans take the clipboard's values as they are.
void WaveEditUtil::wavePasteInRange()
{
    auto const& clipboardWave = guiUtil.clipboard->getWave();
    auto const current = rangeOf(editTarget.model);
    auto const copied = rangeOf(clipboardWave);
    // A flat clipboard would divide by zero below, and a flat current wave would squash every
    // point onto one value.
    if (current.span() == 0.0f || copied.span() == 0.0f || current.span() == copied.span())
    {
        wavePaste();
        return;
    }
    // Example: current −0.5..0.5 (span 1) and clipboard 0..0.5 (span 0.5) give a scale of 2, so y
    // 0.25 maps to (0.25 − 0)·2 − 0.5 = 0 and y 0.5 maps to 0.5; results outside −1..1 are
    // clamped.
    float const scale = current.span() / copied.span();
    auto const fitted = [&](float y)
    { return std::clamp((y - copied.min) * scale + current.min, -1.0f, 1.0f); };
    WaveStateModel::rebuild(editTarget.model,
                            [&](WaveStateModel& scratch)
                            {
                                // x and factor come over unchanged; only y is rescaled.
                                for (auto const& point : clipboardWave.getData()->points)
                                    scratch.getModifier().addPoint(point->x, fitted(point->y), point->factor,
                                                                   StateUpdateContext{});
                            });
}

void WaveEditUtil::toggleTripletGrid()
{
    // Each toggle flips the setting's current value; the menu row's tick was read when the menu
    // was built.
    settings.showTripletGrid.getModifier().setValue(!settings.showTripletGrid.getValue(),
                                                    StateUpdateContext{});
}

void WaveEditUtil::toggleNoteGrid()
{
    settings.showNoteGrid.getModifier().setValue(!settings.showNoteGrid.getValue(), StateUpdateContext{});
}

bool WaveEditUtil::readSnapDefault(PopupSetup const& setup) const
{
    // With no stored value, pitch snapping defaults to on and the other to off: pitch is on unless
    // "No" is stored, the other only when "Yes" is stored.
    auto const* preferences = getServiceProvider()->findService<Preferences>(ServiceDomain::shared);
    auto const stored = preferences != nullptr ? preferences->read(snapKey(setup)) : juce::String();
    return setup.pitchEditor ? stored != "No" : stored == "Yes";
}

void WaveEditUtil::toggleSnapDefault(PopupSetup const& setup)
{
    // Writes the opposite of the current default and switches the live snapping setting to it; the
    // setting changes even when no Preferences service exists.
    bool const on = readSnapDefault(setup);
    if (auto const* preferences = getServiceProvider()->findService<Preferences>(ServiceDomain::shared))
        preferences->write(snapKey(setup), on ? "No" : "Yes");
    settings.isSnapped.getModifier().setValue(!on, StateUpdateContext{});
}

void WaveEditUtil::setOscilloscopeViewMode(int mode)
{
    // mode is cast straight to the enum, so it must be one of its numeric values; the menu passes
    // 0 to 3.
    settings.oscilloscopeViewMode.getModifier().setValue(static_cast<OscilloscopeViewMode>(mode),
                                                         StateUpdateContext{});
}

void WaveEditUtil::postStatus(juce::String const& text) const
{
    guiUtil.eventFactory.post(StringEvent(statusEvent, text));
}
