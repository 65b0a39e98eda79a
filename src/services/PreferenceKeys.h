/*
 * Declares each key as a named object, so callers pass a key rather than a bare text; keys built
 * as PreferenceKeyWithVersion get the product version appended to their stored names.
 */
#pragma once

#include "services/PreferenceKeyWithVersion.h"

// Every preference of the product. Inline variables give one shared object per key, built by
// whichever load-time initialiser reaches it first.
namespace PreferenceKeys
{
// The stored name is exactly the text given, so renaming one of these texts leaves behind what
// users stored under the old one.
inline const PreferenceKey LibraryPath2{"LibraryPath2"};
inline const PreferenceKey ShowLegacyPresets{"ShowLegacyPresets"};
inline const PreferenceKey Scaling{"Scaling"};
inline const PreferenceKey UseOpenGl{"UseOpenGl"};
inline const PreferenceKey ColourMode{"ColourMode"};
inline const PreferenceKey Polyphony{"Polyphony"};
inline const PreferenceKey UseConstantBaseLatency{"UseConstantBaseLatency"};
// Differs from the plain keys only in its stored name, which has the version appended at
// construction.
inline const PreferenceKeyWithVersion DownloadFileDialog{"DownloadFileDialog"};
inline const PreferenceKeyWithVersion MasterPolyphony{"MasterPolyphony"};
inline const PreferenceKey SnapToGridByDefault{"SnapToGridByDefault"};
inline const PreferenceKey SnapPitchToGridByDefault{"SnapPitchToGridByDefault"};
inline const PreferenceKey FxpDirectory{"FxpDirectory"};
// All three update-check keys carry the version, so under a new version all three start absent
// together.
inline const PreferenceKeyWithVersion LastUpdateCheck{"LastUpdateCheck"};
inline const PreferenceKeyWithVersion LastUpdateCheckWorked{"LastUpdateCheckWorked"};
inline const PreferenceKeyWithVersion LastUpdateCheckMessage{"LastUpdateCheckMessage"};
inline const PreferenceKey TextsFilePath{"TextsFilePath"};
inline const PreferenceKey Sync{"Sync"};
} // namespace PreferenceKeys
