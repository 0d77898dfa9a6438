#!/bin/sh
# radixo-convert run as a user runs it, one group of cases at a time: its
# arguments, its standard input, its JSON, its exit status, values that are
# not UTF-8, a line of 10 MB, where its messages stand among the results,
# streams that fail, and memory that runs out. Every case compares standard
# output, standard error and the exit status byte for byte.
# Usage: cli_test.sh <group> <program> <version> <work dir> <system> [memory-limit]
# <program> may be a wrapper that starts the program under an emulator
# (Wine for the Windows build); <system> is the one it is built for (CMake's
# name: Linux, Windows); "memory-limit" says that the program runs as
# itself, so that its memory can be limited (an emulator, or a sanitizer,
# needs more address space of its own).
set -u
group=$1 program=$2 version=$3 work=$4 system=$5 memory_limit=${6:-}
rm -rf "$work"
mkdir -p "$work"
failed=0
# The arguments' characters reach a Windows program under Wine in this
# locale's encoding.
LC_ALL=C.UTF-8
export LC_ALL

# check <name> <exit status> <stdout> <stderr> <stdin> [argument ...]
# The three texts are printf formats (\n, \r, \ooo; no %). A stdin or
# stdout of @<file> is that file's content instead; a stdin of %<file> is
# that file's content in two writes a moment apart, the first of 20000
# bytes, so that the program reads it in two pieces.
check() {
    name=$1 status=$2 want_out=$3 want_err=$4 input=$5
    shift 5
    case $input in
    @*) "$program" "$@" <"${input#@}" >"$work/out" 2>"$work/err" ;;
    %*) { head -c 20000 "${input#%}"; sleep 0.3; tail -c +20001 "${input#%}"; } |
            "$program" "$@" >"$work/out" 2>"$work/err" ;;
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

# merged <name> <exit status> <stdout and stderr> <stdin> <file | pipe> [argument ...]
# As check, with standard error where standard output goes (2>&1): into a
# file, or into a pipe.
merged() {
    name=$1 status=$2 want=$3 input=$4 into=$5
    shift 5
    case $input in
    @*) cat "${input#@}" ;;
    *) printf "$input" ;;
    esac >"$work/in"
    if [ "$into" = file ]; then
        "$program" "$@" <"$work/in" >"$work/out" 2>&1
        got=$?
    else
        got=$({ "$program" "$@" <"$work/in" 2>&1; echo $? >"$work/status"; } | cat >"$work/out"; cat "$work/status")
    fi
    case $want in
    @*) cp "${want#@}" "$work/want.out" ;;
    *) printf "$want" >"$work/want.out" ;;
    esac
    if [ "$got" -ne "$status" ]; then
        echo "FAIL $name: exit status $got, expected $status"
        failed=1
    fi
    if ! cmp -s "$work/want.out" "$work/out"; then
        echo "FAIL $name: the output differs (- expected, + got):"
        diff -u "$work/want.out" "$work/out" | sed -n '3,$p' | head -n 20
        failed=1
    fi
}

# fails <name> <stream> <reason> <redirections> [argument ...]
# The program, with its streams redirected as given (a shell's words, such
# as >/dev/full), exits with status 1 and says once on standard error that
# the stream failed, and why: in the C library's words, which are given,
# or on Windows in the system's own, which must only be there.
fails() {
    name=$1 stream=$2 reason=$3 redirections=$4
    shift 4
    eval "\"\$program\" \"\$@\" </dev/null 2>\"\$work/err\" $redirections"
    said_once "$name" "$stream" "$reason" $?
}

# said_once <name> <stream> <reason> <exit status>: the comparison of fails.
said_once() {
    name=$1 stream=$2 reason=$3 got=$4
    if [ "$system" = Windows ]; then
        if [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^radixo-convert: $stream: [^ ]" "$work/err"; then
            cp "$work/err" "$work/want.err"
        else
            printf "radixo-convert: %s: <the system's reason>\n" "$stream" >"$work/want.err"
        fi
    else
        printf "radixo-convert: %s: %s\n" "$stream" "$reason" >"$work/want.err"
    fi
    if [ "$got" -ne 1 ]; then
        echo "FAIL $name: exit status $got, expected 1"
        failed=1
    fi
    if ! cmp -s "$work/want.err" "$work/err"; then
        echo "FAIL $name: stderr is not one line naming the $stream and why (- expected, + got):"
        diff -u "$work/want.err" "$work/err" | sed -n '3,$p' | head -n 20
        failed=1
    fi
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
too_long=' This text is too long: at most 10000 characters can be converted.'

# A Wine prefix made by the first run says so; make it before the cases.
"$program" --version >/dev/null 2>&1 </dev/null

case $group in
arguments)
    check decimal_by_default 0 "$v65\n$v7" '' '' 65 7
    check hex_in_lower_case 0 'decimal      255\nbinary       11111111\noctal        377\nhexadecimal  FF\nascii        \303\277\n' '' '' --hex ff
    check binary_zero_filled 0 'decimal      5\nbinary       0101\noctal        5\nhexadecimal  5\nascii        ENQ, enquiry\n' '' '' --binary 101
    # The status text in the ASCII result stands in the column of the
    # others; a text's own leading blank stays.
    check octal_beyond_ascii 0 "decimal      511\nbinary       000111111111\noctal        777\nhexadecimal  1FF\nascii        ${no_ascii# }\n" '' '' --octal 777
    check text_with_a_leading_blank 0 'decimal      32.65.\nbinary       00100000.01000001.\noctal        40.101.\nhexadecimal  20.41.\nascii         A\n' '' '' --text ' A'
    check text_after_double_dash 0 'decimal      45.53.\nbinary       00101101.00110101.\noctal        55.65.\nhexadecimal  2D.35.\nascii        -5\n' '' '' --text -- -5
    check text_in_windows_1252 0 'decimal      233.128.\nbinary       11101001.10000000.\noctal        351.200.\nhexadecimal  E9.80.\nascii        \303\251\342\202\254\n' '' '' --text "$(printf '\303\251\342\202\254')"
    check options_after_values 0 "$j65" '' '' 65 --json
    # The help as other programs give it: -h, and /? on Windows.
    "$program" --help >"$work/help" 2>&1 </dev/null
    printf "$usage" >"$work/usage"
    head -n 1 "$work/help" | cmp -s - "$work/usage" || { echo "FAIL help: the first line is not the usage"; failed=1; }
    check help_by_h 0 "@$work/help" '' '' -h
    if [ "$system" = Windows ]; then
        check help_by_slash_question_mark 0 "@$work/help" '' '' '/?'
    else
        check slash_question_mark_is_a_value 1 '' "radixo-convert: /?:$wrong\n" '' '/?'
    fi
    # Control characters come out escaped: five lines a value, and no
    # escape sequence reaches the terminal.
    check controls_escaped_in_a_text 0 'decimal      97.27.91.50.74.10.98.\nbinary       01100001.00011011.01011011.00110010.01001010.00001010.01100010.\noctal        141.33.133.62.112.12.142.\nhexadecimal  61.1B.5B.32.4A.A.62.\nascii        a\\u001b[2J\\u000ab\n' '' '' --text "$(printf 'a\033[2J\nb')"
    # A backslash is escaped too: the six characters \u001b read back as
    # themselves, not as the one character ESC.
    check backslash_escaped 0 'decimal      92.117.48.48.49.98.\nbinary       01011100.01110101.00110000.00110000.00110001.01100010.\noctal        134.165.60.60.61.142.\nhexadecimal  5C.75.30.30.31.62.\nascii        \\\\u001b\n' '' '' --text '\u001b'
    # A character that shows as a mere blank is written as its code.
    check invisible_character_escaped 0 'decimal      97.160.98.\nbinary       01100001.10100000.01100010.\noctal        141.240.142.\nhexadecimal  61.A0.62.\nascii        a\\u00a0b\n' '' '' --text "$(printf 'a\302\240b')"
    check controls_escaped_as_characters 0 'decimal      157\nbinary       10011101\noctal        235\nhexadecimal  9D\nascii        \\u009d\n\ndecimal      127\nbinary       01111111\noctal        177\nhexadecimal  7F\nascii        \\u007f\n' '' '' 157 127
    # Bytes that stand for themselves are passed over eight at a time: a
    # byte that needs a closer look is found at every place of such a word,
    # after a whole word of them (a value named in a message, one a line).
    runs() { # <byte as a printf format> <how it is named, as a format> ...
        : >"$work/runs"
        : >"$work/runs.err"
        while [ $# -gt 0 ]; do
            for k in 0 1 2 3 4 5 6 7; do
                a=$(printf "%$((8 + k))s" '' | tr ' ' a)
                printf "%s$1b\n" "$a" >>"$work/runs"
                printf "radixo-convert: %s$2b:%s\n" "$a" "$wrong" >>"$work/runs.err"
            done
            shift 2
        done
    }
    runs '\\' '\\\\' '\001' '\\u0001' '\037' '\\u001f' '\177' '\\u007f' '\303\244' '\303\244' \
        '\302\240' '\\u00a0' '\342\202\254' '\342\202\254'
    "$program" <"$work/runs" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne 1 ] || [ -s "$work/out" ] || ! cmp -s "$work/runs.err" "$work/err"; then
        echo "FAIL escapes_after_plain_words: exit status $got; expected 1, no output and these messages (- expected, + got):"
        diff -u "$work/runs.err" "$work/err" | sed -n '3,$p' | head -n 20
        failed=1
    fi
    ;;
standard_input)
    check crlf_empty_line_and_last_line_without_lf 0 "$v65\n$empty\n$v7" '' '65\r\n\n7'
    check no_input_no_output 0 '' '' ''
    check arguments_before_input 0 "$v7" '' '65\n' 7
    # A byte order mark (U+FEFF in UTF-8), as an editor may put at the start
    # of a file: skipped there, and named visibly anywhere else.
    check byte_order_mark_skipped 0 "$v65\n$v7" '' '\357\273\27765\n7\n'
    check byte_order_mark_later_named 1 "$v65" "radixo-convert: \\\\ufeff7:$wrong\n" '65\n\357\273\2777\n'
    check invisible_character_named 1 '' "radixo-convert: 6\\\\u200b5:$wrong\n" '' "$(printf '6\342\200\2135')"
    # Lines across the program's reads of standard input, 64 KiB each.
    yes 65 | head -n 25000 >"$work/lines"
    yes "$(printf "$j65")" | head -n 25000 >"$work/lines.json"
    check lines_across_reads 0 "@$work/lines.json" '' "@$work/lines" --json
    ;;
json)
    check refused_and_empty_values 1 "$j65{\"value\": \"12a\", \"error\": \"$wrong\"}\n$jempty" "radixo-convert: 12a:$wrong\n" '65\n12a\n\n' --json
    escaped='a\\"\\\\\\tb\\u007f\\u0081'
    check escapes_quote_backslash_controls 0 "{\"value\": \"$escaped\", \"decimal\": \"97.34.92.9.98.127.129.\", \"binary\": \"01100001.00100010.01011100.00001001.01100010.01111111.10000001.\", \"octal\": \"141.42.134.11.142.177.201.\", \"hexadecimal\": \"61.22.5C.9.62.7F.81.\", \"ascii\": \"$escaped\", \"status\": \"$text_entered\"}\n" '' 'a"\\\tb\177\302\201\n' --text --json
    # A value over every kind's length is named by the same start, its whole
    # characters within 30000 bytes, whether it comes as an argument, from a
    # file or in two pieces that end inside a character.
    head -c 40000 /dev/zero | tr '\0' A >"$work/letters"
    echo >>"$work/letters"
    euros() { yes "$(printf '\342\202\254')" | head -n "$1" | tr -d '\n'; }
    { printf A; euros 10001; echo; } >"$work/euros"
    cut="\", \"value_cut\": true, \"error\": \"$too_long\"}"
    { printf '{"value": "'; head -c 30000 "$work/letters"; printf '%s\n' "$cut"; } >"$work/letters.json"
    { printf '{"value": "A'; euros 9999; printf '%s\n' "$cut"; } >"$work/euros.json"
    named="radixo-convert: $(head -c 40 "$work/letters")...:$too_long\n"
    check long_value_from_a_file 1 "@$work/letters.json" "$named" "@$work/letters" --text --json
    check long_value_in_pieces 1 "@$work/letters.json" "$named" "%$work/letters" --text --json
    named="radixo-convert: A$(euros 39)...:$too_long\n"
    check long_value_cut_between_characters 1 "@$work/euros.json" "$named" "@$work/euros" --text --json
    check long_value_in_pieces_inside_a_character 1 "@$work/euros.json" "$named" "%$work/euros" --text --json
    check long_value_as_an_argument 1 "@$work/euros.json" "$named" '' --text --json "$(head -n 1 "$work/euros")"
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
message_order)
    # A message stands after the results of the values before it and
    # before those after it, in a file and in a pipe alike.
    for into in file pipe; do
        merged "json_refusal_between_results_$into" 1 "$j65{\"value\": \"12a\", \"error\": \"$wrong\"}\nradixo-convert: 12a:$wrong\n${j65}" '' $into --json 65 12a 65
        merged "plain_refusal_between_blocks_$into" 1 "${v65}radixo-convert: 12a:$wrong\n\n$v7" '' $into 65 12a 7
        merged "note_between_blocks_$into" 0 "${v7}\ndecimal      00000000000000000065\nbinary       01000001\noctal        101\nhexadecimal  41\nascii        A\nradixo-convert: 00000000000000000065: note:$rounding\n\n$v7" '' $into 7 00000000000000000065 7
    done
    # Among more results than the program holds at once.
    yes 65 | head -n 20000 >"$work/lines"
    { cat "$work/lines"; echo 12a; cat "$work/lines"; } >"$work/lines.refused"
    yes "$(printf "$j65")" | head -n 20000 >"$work/results"
    { cat "$work/results"; printf "{\"value\": \"12a\", \"error\": \"$wrong\"}\nradixo-convert: 12a:$wrong\n"; cat "$work/results"; } >"$work/results.refused"
    merged refusal_among_many_results 1 "@$work/results.refused" "@$work/lines.refused" pipe --json
    ;;
failing_streams)
    # Each answer to a full disk, a closed standard output, a standard input
    # that cannot be read, a pipe whose reader has gone.
    yes 65 | head -n 100000 >"$work/lines"
    fails help_to_a_full_disk 'standard output' 'No space left on device' '>/dev/full' --help
    fails version_to_a_full_disk 'standard output' 'No space left on device' '>/dev/full' --version
    fails value_to_a_full_disk 'standard output' 'No space left on device' '>/dev/full' 65
    fails json_to_a_full_disk 'standard output' 'No space left on device' '>/dev/full' --json 65
    fails input_to_a_full_disk 'standard output' 'No space left on device' '>/dev/full <"$work/lines"' 
    # Wine gives a program whose standard output is closed a handle of its
    # own choice, which may take the text.
    if [ "$system" != Windows ]; then
        fails version_to_a_closed_output 'standard output' 'Bad file descriptor' '>&-' --version
        fails values_to_a_closed_output 'standard output' 'Bad file descriptor' '>&-' 65
    fi
    fails input_a_directory 'standard input' 'Is a directory' '>/dev/null <"$work"'
    # A pipe whose reader has gone, with SIGPIPE ignored (as some shells and
    # programs start others): the write fails, and says so.
    { (trap '' PIPE; exec "$program" <"$work/lines" 2>"$work/err"); echo $? >"$work/status"; } | true
    said_once output_to_a_closed_pipe 'standard output' 'Broken pipe' "$(cat "$work/status")"
    ;;
out_of_memory)
    # Memory that runs out is named as such, never as wrong input: a valid
    # value under limits from the least the program starts with (found by
    # halving) up by 1.5 MB, in steps of a page. Where the limit stops the
    # loader or the C++ runtime itself (status 127, or 134 when not even a
    # failure can be thrown), the program has not run.
    [ "$memory_limit" = memory-limit ] || { echo "radixo-convert: the cases of $group need the program as itself."; exit 0; }
    head -c 4932 /dev/zero | tr '\0' 1 >"$work/ones"
    head -c 10000 /dev/zero | tr '\0' A >"$work/text"
    low=1000 high=200000
    while [ $((high - low)) -gt 4 ]; do
        middle=$(((low + high) / 2))
        if (ulimit -v $middle && "$program" --version) >/dev/null 2>&1 </dev/null; then
            high=$middle
        else
            low=$middle
        fi
    done
    for case in "--decimal ones" "--text text"; do
        set -- $case
        "$program" $1 <"$work/$2" >"$work/$2.out" 2>"$work/$2.err"
        limit=$low
        while [ $limit -le $((low + 1500)) ]; do
            (ulimit -v $limit && exec "$program" $1) <"$work/$2" >"$work/out" 2>"$work/err"
            got=$?
            case $got in
            0) cmp -s "$work/out" "$work/$2.out" && cmp -s "$work/err" "$work/$2.err" ;;
            1) [ ! -s "$work/out" ] && grep -Eqx "radixo-convert: (out of memory|1{40}\.\.\.: Not enough memory to convert this value!|A{40}\.\.\.: Unable to show this as ASCII!)" "$work/err" ;;
            127 | 134) true ;;
            *) false ;;
            esac || {
                echo "FAIL $1 under a limit of $limit KB: exit status $got, it says:"
                head -c 300 "$work/err"
                failed=1
                break
            }
            limit=$((limit + 4))
        done
    done
    ;;
*)
    echo "no group $group"
    exit 2
    ;;
esac

[ "$failed" -eq 0 ] && echo "radixo-convert: the cases of $group pass."
exit "$failed"
