# For the test scripts that need an X server: sourced, not run. Sourcing it
# also makes TERM and INT end the script by way of its EXIT trap (which a
# shell skips when a signal kills it), so that the screen is stopped
# however the script ends.
#
# start_virtual_screen <work dir> <width>x<height>
#   Starts Xvfb on a display number it picks itself, waits until it is
#   ready (ten seconds at most, else the caller exits 1 with Xvfb's own
#   words) and sets xvfb_pid and display (":N"). Stopping it is the
#   caller's business. Xvfb's output goes to <work dir>/xvfb.log, so that
#   no test runner waits on it. The screen does not reset when its last
#   client leaves (-noreset), as a desktop's, whose window manager stays
#   connected: a reset drops the connection of a client that comes in the
#   meantime (the accessibility bus launcher, for one, sets its property
#   on the root window and leaves while the program under test connects).
start_virtual_screen() {
    Xvfb -displayfd 3 -noreset -screen 0 "$2x24" -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    until [ -s "$1/display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -ge 50 ]; then
            echo "FAIL: Xvfb did not start:"
            cat "$1/xvfb.log"
            exit 1
        fi
        sleep 0.2
    done
    display=:$(cat "$1/display")
}

trap 'exit 143' TERM
trap 'exit 130' INT
