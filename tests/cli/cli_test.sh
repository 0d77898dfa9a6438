#!/bin/sh
# radixo-convert run as a user runs it, one group of cases at a time: its
# arguments, its standard input, its JSON, its exit status, values that are
# not UTF-8 and a line of 10 MB. Every case compares standard output,
# standard error and the exit status byte for byte.
# Usage: cli_test.sh <group> <program> <version> <work dir> [memory-limit]
# <program> may be a wrapper that starts the program under an emulator
# (Wine for the Windows build); "memory-limit" says that the program runs
# as itself, so that its memory can be limited (an emulator, or a
# sanitizer, needs more address space of its own).
set -u
group=$1 program=$2 version=$3 work=$4 memory_limit=${5:-}
rm -rf "$work"
mkdir -p "$work"
failed=0
# The arguments' characters reach a Windows program under Wine in this
# locale's encoding.
LC_ALL=C.UTF-8
export LC_ALL

# check <name> <exit status> <stdout> <stderr> <stdin> [argument ...]
# The three texts are printf formats (\n, \r, \ooo; no %). A stdin or
# stdout of @<file> is that file's content instead.
check() {
    name=$1 status=$2 want_out=$3 want_err=$4 input=$5
    shift 5
    case $input in
    @*) "$program" "$@" <"${input#@}" >"$work/out" 2>"$work/err" ;;
    *) printf "$input" | "$program" "$@" >"$work/out" 2>"$work/err" ;;
    esac
    got=$?
    case $want_out in
    @*) cp "${want_out#@}" "$work/want.out" ;;
    *) printf "$want_out" >"$work/want.out" ;;
    esac
    printf "$want_err" >"$work/want.err"
    if [ "$got" -ne "$status" ]; then
        echo "FAIL $name: exit status $got, expected $status"
        failed=1
    fi
    for stream in out err; do
        if ! cmp -s "$work/want.$stream" "$work/$stream"; then
            echo "FAIL $name: std$stream differs (- expected, + got):"
            diff -u "$work/want.$stream" "$work/$stream" | sed -n '3,$p' | head -n 20
            failed=1
        fi
    done
}

wrong=' Wrong input or this value is too big!'
no_ascii=' Unable to show this as ASCII!'
rounding=' Some kind of rounding takes place if more than 18 digits entered!'
text_entered=' Enter one or more ASCII-character ...'
usage='Usage: radixo-convert [--decimal | --binary | --octal | --hex | --text] [--json] [VALUE ...]\n'
v65='decimal      65\nbinary       01000001\noctal        101\nhexadecimal  41\nascii        A\n'
v7='decimal      7\nbinary       0111\noctal        7\nhexadecimal  7\nascii        BEL, bell (signal)\n'
empty='decimal\nbinary\noctal\nhexadecimal\nascii\n'
j65='{"value": "65", "decimal": "65", "binary": "01000001", "octal": "101", "hexadecimal": "41", "ascii": "A", "status": " Enter decimal (0..9) ..."}\n'
jempty='{"value": "", "decimal": "", "binary": "", "octal": "", "hexadecimal": "", "ascii": "", "status": " Please enter values in input fields."}\n'
fffd='\357\277\275'

# A Wine prefix made by the first run says so; make it before the cases.
"$program" --version >/dev/null 2>&1 </dev/null

case $group in
arguments)
    check decimal_by_default 0 "$v65\n$v7" '' '' 65 7
    check hex_in_lower_case 0 'decimal      255\nbinary       11111111\noctal        377\nhexadecimal  FF\nascii        \303\277\n' '' '' --hex ff
    check binary_zero_filled 0 'decimal      5\nbinary       0101\noctal        5\nhexadecimal  5\nascii        ENQ, enquiry\n' '' '' --binary 101
    check octal_beyond_ascii 0 "decimal      511\nbinary       000111111111\noctal        777\nhexadecimal  1FF\nascii        $no_ascii\n" '' '' --octal 777
    check text_after_double_dash 0 'decimal      45.53.\nbinary       00101101.00110101.\noctal        55.65.\nhexadecimal  2D.35.\nascii        -5\n' '' '' --text -- -5
    check text_in_windows_1252 0 'decimal      233.128.\nbinary       11101001.10000000.\noctal        351.200.\nhexadecimal  E9.80.\nascii        \303\251\342\202\254\n' '' '' --text "$(printf '\303\251\342\202\254')"
    check options_after_values 0 "$j65" '' '' 65 --json
    # Control characters come out escaped: five lines a value, and no
    # escape sequence reaches the terminal.
    check controls_escaped_in_a_text 0 'decimal      97.27.91.50.74.10.98.\nbinary       01100001.00011011.01011011.00110010.01001010.00001010.01100010.\noctal        141.33.133.62.112.12.142.\nhexadecimal  61.1B.5B.32.4A.A.62.\nascii        a\\u001b[2J\\u000ab\n' '' '' --text "$(printf 'a\033[2J\nb')"
    check controls_escaped_as_characters 0 'decimal      157\nbinary       10011101\noctal        235\nhexadecimal  9D\nascii        \\u009d\n\ndecimal      127\nbinary       01111111\noctal        177\nhexadecimal  7F\nascii        \\u007f\n' '' '' 157 127
    ;;
standard_input)
    check crlf_empty_line_and_last_line_without_lf 0 "$v65\n$empty\n$v7" '' '65\r\n\n7'
    check no_input_no_output 0 '' '' ''
    check arguments_before_input 0 "$v7" '' '65\n' 7
    # Lines across the program's reads of standard input, 64 KiB each.
    yes 65 | head -n 25000 >"$work/lines"
    yes "$(printf "$j65")" | head -n 25000 >"$work/lines.json"
    check lines_across_reads 0 "@$work/lines.json" '' "@$work/lines" --json
    ;;
json)
    check refused_and_empty_values 1 "$j65{\"value\": \"12a\", \"error\": \"$wrong\"}\n$jempty" "radixo-convert: 12a:$wrong\n" '65\n12a\n\n' --json
    escaped='a\\"\\\\\\tb\\u007f\\u0081'
    check escapes_quote_backslash_controls 0 "{\"value\": \"$escaped\", \"decimal\": \"97.34.92.9.98.127.129.\", \"binary\": \"01100001.00100010.01011100.00001001.01100010.01111111.10000001.\", \"octal\": \"141.42.134.11.142.177.201.\", \"hexadecimal\": \"61.22.5C.9.62.7F.81.\", \"ascii\": \"$escaped\", \"status\": \"$text_entered\"}\n" '' 'a"\\\tb\177\302\201\n' --text --json
    check rounding_status_and_note 0 "{\"value\": \"99999999999999999999\", \"decimal\": \"99999999999999999999\", \"binary\": \"01010110101111000111010111100010110101100011000100000000000000000000\", \"octal\": \"12657072742654304000000\", \"hexadecimal\": \"56BC75E2D63100000\", \"ascii\": \"$no_ascii\", \"status\": \"$rounding\"}\n" "radixo-convert: 99999999999999999999: note:$rounding\n" '' --json 99999999999999999999
    ;;
exit_status)
    check refused_value_then_others 1 "$v65" "radixo-convert: 12a:$wrong\n" '' 12a 65
    # A value's control characters reach the terminal escaped, not as commands.
    check refused_value_named_harmless 1 '' "radixo-convert: \\\\u001b[2J\\\\u0085x:$wrong\n" '\033[2J\302\205x\n'
    check rounding_note_keeps_0 0 "decimal      00000000000000000007\nbinary       0111\noctal        7\nhexadecimal  7\nascii        BEL, bell (signal)\n" "radixo-convert: 00000000000000000007: note:$rounding\n" '' 00000000000000000007
    check unknown_option 2 '' "radixo-convert: unknown option '--bogus'\n${usage}Try 'radixo-convert --help' for more.\n" '' --bogus 65
    check two_kinds 2 '' "radixo-convert: --hex and --octal cannot both be given\n${usage}Try 'radixo-convert --help' for more.\n" '' --hex --octal 1
    check version 0 "radixo-convert $version\n" '' '' --version
    "$program" --help >"$work/help" 2>&1 </dev/null || { echo "FAIL help: exit status $?"; failed=1; }
    head -n 1 "$work/help" | cmp -s - "$(printf "$usage" >"$work/usage"; echo "$work/usage")" ||
        { echo "FAIL help: the first line is not the usage:"; head -n 3 "$work/help"; failed=1; }
    ;;
not_utf8)
    check stray_byte_in_a_number 1 '' "radixo-convert: $fffd:$wrong\n" '\377\n'
    check json_value_made_valid 1 "{\"value\": \"A${fffd}B\", \"error\": \"$no_ascii\"}\n{\"value\": \"$fffd$fffd$fffd\", \"error\": \"$no_ascii\"}\n{\"value\": \"x$fffd\", \"error\": \"$no_ascii\"}\n" \
        "radixo-convert: A${fffd}B:$no_ascii\nradixo-convert: $fffd$fffd$fffd:$no_ascii\nradixo-convert: x$fffd:$no_ascii\n" \
        'A\377B\n\355\240\200\nx\303' --text --json
    check argument_not_utf8 1 '' "radixo-convert: A$fffd:$no_ascii\n" '' --text "$(printf 'A\377')"
    ;;
long_line)
    head -c 10485760 /dev/zero | tr '\0' 1 >"$work/digits"
    printf '\n65\n' >>"$work/digits"
    ones=1111111111111111111111111111111111111111
    check ten_megabytes_of_digits 1 "$v65" "radixo-convert: $ones...:$wrong\n" "@$work/digits"
    check ten_megabytes_of_text 1 'decimal      54.53.\nbinary       00110110.00110101.\noctal        66.65.\nhexadecimal  36.35.\nascii        65\n' \
        "radixo-convert: $ones...: This text is too long: at most 10000 characters can be converted.\n" "@$work/digits" --text
    # A line of 300 MB takes no more memory than its start: the program
    # answers it, and the line after it, within 100 MB.
    if [ "$memory_limit" = memory-limit ]; then
        { head -c 314572800 /dev/zero | tr '\0' 1; printf '\n65\n'; } |
            (ulimit -v 100000 && "$program") >"$work/out" 2>"$work/err"
        status=$?
        printf "$v65" >"$work/want.out"
        printf "radixo-convert: $ones...:$wrong\n" >"$work/want.err"
        if [ "$status" -ne 1 ] || ! cmp -s "$work/want.out" "$work/out" || ! cmp -s "$work/want.err" "$work/err"; then
            echo "FAIL three_hundred_megabytes_in_little_memory: exit status $status, it says:"
            head -c 300 "$work/err"
            failed=1
        fi
    fi
    ;;
*)
    echo "no group $group"
    exit 2
    ;;
esac

[ "$failed" -eq 0 ] && echo "radixo-convert: the cases of $group pass."
exit "$failed"
