# Sourced by the jalv scripts: starts a JACK dummy server named $JACK_DEFAULT_SERVER, console jalv running
# the plugin $1 as client "tovrel", and jack_transport as timebase master at 120 bpm, in the folder $2;
# everything started ends when the sourcing script exits. jalv reads its commands from "$2/jalv.in".
start_jalv_session() {
    local uri="$1"
    session_work="$2"
    session_pids=()
    trap 'for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$session_work"' EXIT

    jackd -n "$JACK_DEFAULT_SERVER" --no-realtime -d dummy -r 48000 -p 512 >"$session_work/jackd.log" 2>&1 &
    session_pids+=($!)
    sleep 2

    # jalv and jack_transport read commands from stdin and quit at its end: they get a pipe kept open.
    mkfifo "$session_work/jalv.in" "$session_work/transport.in"
    sleep 100000 >"$session_work/jalv.in" &
    session_pids+=($!)
    jalv -x -n tovrel "$uri" <"$session_work/jalv.in" >"$session_work/jalv.log" 2>&1 &
    session_pids+=($!)
    (printf 'master\ntempo 120\n'; sleep 100000) >"$session_work/transport.in" &
    session_pids+=($!)
    jack_transport <"$session_work/transport.in" >"$session_work/transport.log" 2>&1 &
    session_pids+=($!)
    sleep 3
}
