"""Records the plugin running in jalv while the transport rolls at 120 bpm, has jalv list its presets and load
one (`preset <uri>`) after three seconds, and checks that the ducks come a quarter note apart before it and a
half note apart from a second after it. Exits 1 when they do not.

jalv 1.6.6 restores the state lilv holds for the preset's URI, which is empty until the preset's file has been
loaded, as listing the presets does. The spacing judged is the median of those that span no cycles the
recording client missed, as it can now and then on a busy machine: a duck that falls in them goes unseen."""
import statistics
import sys

from measure_ducks import onsets, record, spans_gap

SECONDS = 8.0
PRESET_AT = 3.0
SETTLE = 1.0


def spacings(found, gaps, start, end):
    inside = [i for i in found if start <= i < end]
    return [b - a for a, b in zip(inside, inside[1:]) if not spans_gap(a, b, gaps)]


def near(spacing, expected):
    return len(spacing) >= 2 and abs(statistics.median(spacing) - expected) <= 0.02 * expected


def main(plugin_client, jalv_input, preset):
    def send_preset():
        with open(jalv_input, "w") as commands:
            commands.write(f"presets\npreset {preset}\n")

    samples, rate, gaps = record(plugin_client, SECONDS, PRESET_AT, send_preset)
    found = onsets(samples)
    before = spacings(found, gaps, 0, int(PRESET_AT * rate))
    after = spacings(found, gaps, int((PRESET_AT + SETTLE) * rate), len(samples))
    print(f"duck spacing before the preset: {before}")
    print(f"duck spacing from {SETTLE} s after it: {after}")
    quarter, half = rate // 2, rate
    if not near(before, quarter):
        print(f"expected a quarter note ({quarter} samples) before the preset")
        sys.exit(1)
    if not near(after, half):
        print(f"expected a half note ({half} samples) after the preset")
        sys.exit(1)
    print("the preset changed the period")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
