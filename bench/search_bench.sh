#!/bin/sh
# radixo-search-provider against gnome-calculator's search provider, side by
# side in one run: the time from the first call of a search, which starts
# the provider by D-Bus activation, to its answer; then GetResultMetas; then
# the running provider's answer. Each round starts a bus of its own that
# knows only the provider measured, and the two alternate, which goes first
# changing from round to round; medians over the rounds. gnome-calculator's
# provider needs a display, so both run with an X screen (Xvfb) there.
# Run by hand, after `cmake --preset bench && cmake --build --preset bench`:
#     bench/search_bench.sh [<rounds>]
# gnome-calculator is installed for the comparison only
# (apt-get install gnome-calculator); without it radixo's provider runs alone.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build/bench
rounds=${1:-21}
client=$build/bench/search_bench
radixo=$build/search_provider/radixo-search-provider
calculator=/usr/libexec/gnome-calculator-search-provider
[ -x "$client" ] && [ -x "$radixo" ] || { echo "build the bench preset first" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$work"' EXIT

mkdir -p "$work/radixo" "$work/calculator"
printf '[D-BUS Service]\nName=org.radixo.Radixo.SearchProvider\nExec=%s\n' "$radixo" \
    >"$work/radixo/radixo.service"
providers="radixo"
if [ -x "$calculator" ]; then
    printf '[D-BUS Service]\nName=org.gnome.Calculator.SearchProvider\nExec=%s\n' "$calculator" \
        >"$work/calculator/calculator.service"
    providers="radixo calculator"
else
    echo "gnome-calculator is not installed: radixo's provider alone."
fi

display=$((100 + $$ % 800))
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=":$display"

measure() { # <provider>
    case $1 in
    radixo) name=org.radixo.Radixo.SearchProvider path=/org/radixo/Radixo/SearchProvider term=0x41 ;;
    calculator) name=org.gnome.Calculator.SearchProvider path=/org/gnome/Calculator/SearchProvider term=1+1 ;;
    esac
    cat >"$work/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$work/$1</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$work/bus.conf" --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid"
    set -- $(DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address") "$client" "$name" "$path" "$term")
    kill "$4" 2>/dev/null || true
    kill "$(cat "$work/pid")"
    echo "$1 $2 $3"
}

round=0
while [ "$round" -lt "$rounds" ]; do
    if [ $((round % 2)) -eq 0 ]; then order=$providers; else order=$(echo "$providers" | awk '{ for (i = NF; i > 0; --i) printf "%s ", $i }'); fi
    for provider in $order; do
        measure "$provider" >>"$work/$provider.times"
    done
    round=$((round + 1))
done

median() { # <column> <file>
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf '%-12s %22s %14s %22s\n' provider "first answer (µs)" "metas (µs)" "running answer (µs)"
for provider in $providers; do
    printf '%-12s %22s %14s %22s\n' "$provider" "$(median 1 "$work/$provider.times")" \
        "$(median 2 "$work/$provider.times")" "$(median 3 "$work/$provider.times")"
done
echo "medians of $rounds rounds"
