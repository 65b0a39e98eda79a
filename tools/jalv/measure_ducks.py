"""Feeds a constant level into the plugin running in jalv, records its left output while a JACK
transport plays, and prints the spacing of the ducks it finds.

Each recorded block lies at its JACK frame time: a cycle the recorder lost (a busy machine, an xrun) leaves a
gap of NaN rather than pulling the later blocks forward."""
import array
import math
import sys
import time
from collections import namedtuple

import jack

LEVEL = 0.5
# jack_nframes_t counts frames modulo 2^32.
FRAME_TIME_WRAP = 1 << 32

# The left output placed by frame time from the first block, the sample rate, and the lost stretches as
# (position, samples).
Recording = namedtuple("Recording", "samples rate gaps")


def place(blocks):
    """The samples of (frame time, bytes) blocks, each at its frame time from the first, and the gaps between."""
    samples, gaps = array.array("f"), []
    for frame_time, data in blocks:
        at = (frame_time - blocks[0][0]) % FRAME_TIME_WRAP
        if at > len(samples):
            gaps.append((len(samples), at - len(samples)))
            samples.extend(array.array("f", [math.nan]) * (at - len(samples)))
        samples.frombytes(data)
    return samples, gaps


def record(plugin_client, seconds, at=None, action=None):
    """The Recording over seconds of rolling transport; action runs at seconds at."""
    client = jack.Client("tovrel-probe", no_start_server=True)
    sources = [client.outports.register(name) for name in ("level_l", "level_r")]
    recorder = client.inports.register("record")
    recorded = []
    recording = [False]

    @client.set_process_callback
    def process(frames):
        for port in sources:
            memoryview(port.get_buffer()).cast("f")[:] = array.array("f", [LEVEL]) * frames
        if recording[0]:
            recorded.append((client.last_frame_time, bytes(recorder.get_buffer())))

    with client:
        for source, target in zip(sources, ("audio_in_1", "audio_in_2")):
            client.connect(source, plugin_client + ":" + target)
        client.connect(plugin_client + ":audio_out_1", recorder)
        time.sleep(0.5)
        client.transport_start()
        recording[0] = True
        if action is not None:
            time.sleep(at)
            action()
            time.sleep(seconds - at)
        else:
            time.sleep(seconds)
        recording[0] = False
        client.transport_stop()
        rate = client.samplerate

    samples, gaps = place(recorded)
    return Recording(samples, rate, gaps)


def onsets(samples):
    """Where the level falls below half after it was seen open; no fall is looked for across a gap."""
    found, open_ = [], False
    for i, sample in enumerate(samples):
        gain = sample / LEVEL
        if math.isnan(gain):
            open_ = False
        elif gain > 0.8:
            open_ = True
        elif gain < 0.5 and open_:
            found.append(i)
            open_ = False
    return found


def spans_gap(a, b, gaps):
    return any(a < at < b for at, _ in gaps)


def report(recording):
    samples, rate, gaps = recording
    found = onsets(samples)
    print(f"{len(samples)} samples at {rate} Hz, {len(found)} ducks")
    if gaps:
        print(f"the recorder lost {sum(length for _, length in gaps)} samples in {len(gaps)} gaps "
              f"(at {', '.join(str(at) for at, _ in gaps)}): a duck that fell in one is unseen, and a "
              "spacing marked * spans one")
    pairs = list(zip(found, found[1:]))
    if not pairs:
        print("no duck spacing: the level stayed open or ducked")
        sys.exit(1)
    print("duck spacing in samples: " +
          " ".join(f"{b - a}{'*' if spans_gap(a, b, gaps) else ''}" for a, b in pairs))
    whole = [b - a for a, b in pairs if not spans_gap(a, b, gaps)]
    if not whole:
        print("every spacing spans lost samples")
        sys.exit(1)
    mean = sum(whole) / len(whole)
    print(f"mean of the unmarked: {mean:.1f} samples = {mean / rate * 1000:.1f} ms "
          f"(a quarter note at 120 bpm: {rate / 2:.0f} samples)")


if __name__ == "__main__":
    report(record(sys.argv[1], float(sys.argv[2])))
