"""Feeds a constant level into the plugin running in jalv, records its left output while a JACK
transport plays, and prints the spacing of the ducks it finds."""
import array
import sys
import time

import jack

LEVEL = 0.5


def record(plugin_client, seconds, at=None, action=None):
    """The left output and the sample rate over seconds of rolling transport; action runs at seconds at."""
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
            recorded.append(bytes(recorder.get_buffer()))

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

    samples = array.array("f")
    for block in recorded:
        samples.frombytes(block)
    return samples, rate


def onsets(samples):
    """Where the level falls below half after it was open."""
    found, open_ = [], False
    for i, sample in enumerate(samples):
        gain = sample / LEVEL
        if gain > 0.8:
            open_ = True
        elif gain < 0.5 and open_:
            found.append(i)
            open_ = False
    return found


def report(samples, rate):
    found = onsets(samples)
    spacing = [b - a for a, b in zip(found, found[1:])]
    print(f"{len(samples)} samples at {rate} Hz, {len(found)} ducks")
    if not spacing:
        print("no duck spacing: the level stayed open or ducked")
        sys.exit(1)
    mean = sum(spacing) / len(spacing)
    print(f"duck spacing in samples: {spacing}")
    print(f"mean {mean:.1f} samples = {mean / rate * 1000:.1f} ms "
          f"(a quarter note at 120 bpm: {rate / 2:.0f} samples)")


if __name__ == "__main__":
    report(*record(sys.argv[1], float(sys.argv[2])))
