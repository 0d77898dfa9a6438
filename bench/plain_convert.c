/* The yardstick of bench/cli_bench.sh: radixo-convert's plain layout for a
 * stream of values, written as a plain C program would do the job. It reads
 * standard input with fread and writes with stdio's buffers; a number is
 * read digit by digit on the hardware's long double (sum := d * weight +
 * sum, weight := base * weight), its decimal digits come from printf's
 * "%.0Lf", its binary, octal and hexadecimal digits from the bits of the
 * long double. A text is decoded from UTF-8 into Windows-1252 codes, and
 * every code is written in the four notations by a small digit loop.
 *
 * Its output is radixo-convert's, byte for byte, on the bench's inputs
 * (the script checks it with cmp): valid UTF-8, lines that fit the input
 * limits. Where long double is not the 80-bit extended format it still
 * runs, but its numbers then differ.
 * Usage: plain_convert [--decimal | --binary | --octal | --hex | --text] < lines
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum Kind { DECIMAL, BINARY, OCTAL, HEXADECIMAL, TEXT };

static const char *const kWrongInput = " Wrong input or this value is too big!";
static const char *const kNoAscii = " Unable to show this as ASCII!";
static const char *const kRounding = " Some kind of rounding takes place if more than 18 digits entered!";

static const char *const kControlNames[32] = {
    "NUL, null", "SOH, start of heading", "STX, start of text", "ETX, end of text",
    "EOT, end of transmission", "ENQ, enquiry", "ACK, acknowledge", "BEL, bell (signal)",
    "BS, back space", "HT, horizontal tabulation", "LF, line feed", "VT, vertical tabulator",
    "FF, form feed", "CR, carriage return", "SO, shift out", "SI, shift in",
    "DLE (SLE), data link escape", "DC1 (CS1), device control 1", "DC2, device control 2",
    "DC3, device control 3", "DC4, device control 4", "NAK, no acknowledge", "SYN, synchronisation",
    "ETB, end of transmission block", "CAN, cancel", "EM, end of medium", "SUB, substitude character",
    "ECS, escape", "FS, file separator", "GS, group separator", "RS, record separator",
    "US, unit separator",
};

/* Windows-1252's characters of the codes 0x80..0x9F. */
static const unsigned kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/* A growing text. */
struct Text {
    char *data;
    size_t size, capacity;
};

static void Grow(struct Text *t, size_t more)
{
    while (t->size + more > t->capacity)
        t->capacity = t->capacity ? 2 * t->capacity : 256;
    t->data = realloc(t->data, t->capacity);
    if (!t->data) {
        fputs("plain_convert: out of memory\n", stderr);
        exit(1);
    }
}

static inline void Reserve(struct Text *t, size_t more)
{
    if (t->size + more > t->capacity)
        Grow(t, more);
}

static inline void Add(struct Text *t, const char *s, size_t n)
{
    Reserve(t, n);
    memcpy(t->data + t->size, s, n);
    t->size += n;
}

static void AddString(struct Text *t, const char *s) { Add(t, s, strlen(s)); }

static inline void AddChar(struct Text *t, char c)
{
    Reserve(t, 1);
    t->data[t->size++] = c;
}

static void AddUtf8(struct Text *t, unsigned ch)
{
    if (ch < 0x80) {
        AddChar(t, (char)ch);
    } else if (ch < 0x800) {
        AddChar(t, (char)(0xC0 | (ch >> 6)));
        AddChar(t, (char)(0x80 | (ch & 0x3F)));
    } else {
        AddChar(t, (char)(0xE0 | (ch >> 12)));
        AddChar(t, (char)(0x80 | ((ch >> 6) & 0x3F)));
        AddChar(t, (char)(0x80 | (ch & 0x3F)));
    }
}

/* The character at s (n > 0 bytes left) and its length; 0 for no valid UTF-8. */
static unsigned Decode(const unsigned char *s, size_t n, size_t *length)
{
    unsigned ch = s[0], min = 0;
    size_t need = 0;
    if (ch < 0x80) {
        *length = 1;
        return ch;
    }
    if (ch >= 0xC2 && ch <= 0xDF) { need = 1; ch &= 0x1F; min = 0x80; }
    else if (ch >= 0xE0 && ch <= 0xEF) { need = 2; ch &= 0x0F; min = 0x800; }
    else if (ch >= 0xF0 && ch <= 0xF4) { need = 3; ch &= 0x07; min = 0x10000; }
    else { *length = 0; return 0; }
    if (need >= n) { *length = 0; return 0; }
    for (size_t i = 1; i <= need; ++i) {
        if ((s[i] & 0xC0) != 0x80) { *length = 0; return 0; }
        ch = (ch << 6) | (s[i] & 0x3Fu);
    }
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) { *length = 0; return 0; }
    *length = need + 1;
    return ch;
}

/* Written as \uXXXX: the controls C0, DEL and C1, and the characters
 * that show as nothing or as a blank other than the space. */
static int NeedsEscape(unsigned ch)
{
    static const unsigned kInvisible[][2] = {
        {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F},
        {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F))
        return 1;
    for (size_t i = 0; ch >= 0xA0 && i < sizeof kInvisible / sizeof kInvisible[0]; ++i) {
        if (ch >= kInvisible[i][0] && ch <= kInvisible[i][1])
            return 1;
    }
    return 0;
}

static void AddEscapedUnit(struct Text *t, unsigned unit)
{
    static const char kHex[] = "0123456789abcdef";
    char e[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    Add(t, e, 6);
}

static void AddEscaped(struct Text *t, unsigned ch)
{
    if (ch < 0x10000) {
        AddEscapedUnit(t, ch);
    } else {
        AddEscapedUnit(t, 0xD800 + ((ch - 0x10000) >> 10));
        AddEscapedUnit(t, 0xDC00 + ((ch - 0x10000) & 0x3FF));
    }
}

/* UTF-8 text with a backslash as \\ and the characters above as \uXXXX. */
static void AddShowable(struct Text *t, const char *s, size_t n)
{
    const unsigned char *u = (const unsigned char *)s;
    size_t i = 0;
    while (i < n) {
        size_t plain = i;
        while (plain < n && u[plain] >= 0x20 && u[plain] < 0x7F && u[plain] != '\\')
            ++plain;
        Add(t, s + i, plain - i);
        i = plain;
        if (i == n)
            break;
        size_t length = 1;
        unsigned ch = Decode(u + i, n - i, &length);
        if (length == 0) { /* the bench gives none */
            AddChar(t, s[i++]);
            continue;
        }
        if (ch == '\\')
            Add(t, "\\\\", 2);
        else if (NeedsEscape(ch))
            AddEscaped(t, ch);
        else
            Add(t, s + i, length);
        i += length;
    }
}

/* The value as a message names it: 40 characters and "...". */
static void AddNamed(struct Text *t, const char *s, size_t n)
{
    const unsigned char *u = (const unsigned char *)s;
    size_t i = 0;
    for (int characters = 0; i < n && characters < 40; ++characters) {
        if (u[i] >= 0x20 && u[i] < 0x7F && u[i] != '\\') {
            AddChar(t, s[i++]);
            continue;
        }
        size_t length = 1;
        unsigned ch = Decode(u + i, n - i, &length);
        if (length == 0) {
            AddString(t, "\xEF\xBF\xBD");
            length = 1;
        } else if (ch == '\\') {
            Add(t, "\\\\", 2);
        } else if (NeedsEscape(ch)) {
            AddEscaped(t, ch);
        } else {
            Add(t, s + i, length);
        }
        i += length;
    }
    if (i < n)
        AddString(t, "...");
}

/* A field's name, and the blanks up to the column of the results. */
static void AddName(struct Text *t, const char *name)
{
    static const char kBlanks[] = "             ";
    const size_t length = strlen(name);
    Add(t, name, length);
    Add(t, kBlanks, 13 - length);
}

static void AddField(struct Text *t, const char *name, const char *value, size_t n)
{
    AddString(t, name);
    if (n > 0) {
        for (size_t i = strlen(name); i < 13; ++i)
            AddChar(t, ' ');
        AddShowable(t, value, n);
    }
    AddChar(t, '\n');
}

/* The digits of the whole x >= 0 in base 2^bits, zero-filled on the left to
 * a multiple of group digits. */
static void AddBits(struct Text *t, long double x, int bits, size_t group)
{
    const unsigned mask = (1u << bits) - 1;
    if (x < 18446744073709551616.0L) {
        char digits[68];
        char *p = digits + sizeof digits;
        uint64_t v = (uint64_t)x;
        do {
            *--p = kDigits[v & mask];
            v >>= bits;
        } while (v != 0);
        while ((size_t)(digits + sizeof digits - p) % group != 0)
            *--p = '0';
        Add(t, p, (size_t)(digits + sizeof digits - p));
        return;
    }

    /* x = significand * 2^shift, the significand's top bit set */
    int exponent = 0;
    const uint64_t significand = (uint64_t)ldexpl(frexpl(x, &exponent), 64);
    const long shift = (long)exponent - 64;
    const long digits = (exponent + bits - 1) / bits;
    const long filled = (long)(((size_t)digits + group - 1) / group * group);
    Reserve(t, (size_t)filled);
    char *out = t->data + t->size;
    memset(out, '0', (size_t)filled);
    char *last = out + filled - 1;
    for (long j = shift / bits; j < digits; ++j) {
        long q = j * bits - shift; /* the digit's lowest bit, in the significand */
        uint64_t d = q >= 0 ? (q < 64 ? significand >> q : 0) : significand << -q;
        last[-j] = kDigits[d & mask];
    }
    t->size += (size_t)filled;
}

static int BaseOf(enum Kind kind)
{
    return kind == BINARY ? 2 : kind == OCTAL ? 8 : kind == HEXADECIMAL ? 16 : 10;
}

static size_t LongestOf(enum Kind kind)
{
    return kind == BINARY ? 16383 : kind == OCTAL ? 5461 : kind == HEXADECIMAL ? 4095 : 4932;
}

static struct Text out, err;
static int shownAny, refusedAny;

static void Refuse(const char *line, size_t n, const char *status)
{
    refusedAny = 1;
    AddString(&err, "radixo-convert: ");
    AddNamed(&err, line, n);
    AddChar(&err, ':');
    AddString(&err, status);
    AddChar(&err, '\n');
}

static void StartBlock(void)
{
    if (shownAny)
        AddChar(&out, '\n');
    shownAny = 1;
}

static void Number(enum Kind kind, const char *line, size_t n)
{
    const int base = BaseOf(kind);
    if (n > LongestOf(kind))
        { Refuse(line, n, kWrongInput); return; }
    long double weight = 1, sum = 0;
    for (size_t i = n; i-- > 0;) {
        char c = line[i];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                : c >= 'a' && c <= 'z' ? c - 'a' + 10 : 255;
        if (d >= base)
            { Refuse(line, n, kWrongInput); return; }
        sum = (long double)d * weight + sum;
        weight = (long double)base * weight;
        if (isinf(sum) || isinf(weight))
            { Refuse(line, n, kWrongInput); return; }
    }

    /* Digits need no escapes: they go straight to the output. */
    StartBlock();
    size_t decimalLength;
    AddName(&out, "decimal");
    if (kind == DECIMAL) {
        Add(&out, line, n);
        decimalLength = n;
    } else if (sum < 18446744073709551616.0L) {
        char digits[20];
        char *p = digits + sizeof digits;
        uint64_t v = (uint64_t)sum;
        do {
            *--p = (char)('0' + v % 10);
            v /= 10;
        } while (v != 0);
        decimalLength = (size_t)(digits + sizeof digits - p);
        Add(&out, p, decimalLength);
    } else {
        Reserve(&out, 4960);
        decimalLength = (size_t)snprintf(out.data + out.size, 4960, "%.0Lf", sum);
        out.size += decimalLength;
    }
    AddChar(&out, '\n');
    static const struct { const char *name; int bits; size_t group; enum Kind kind; } kNotations[3] = {
        {"binary", 1, 4, BINARY}, {"octal", 3, 1, OCTAL}, {"hexadecimal", 4, 1, HEXADECIMAL}};
    for (int i = 0; i < 3; ++i) {
        AddName(&out, kNotations[i].name);
        if (kind == kNotations[i].kind) {
            const size_t fill = (kNotations[i].group - n % kNotations[i].group) % kNotations[i].group;
            for (size_t j = 0; j < fill; ++j)
                AddChar(&out, '0');
            const size_t start = out.size;
            Add(&out, line, n);
            if (kind == HEXADECIMAL) {
                for (size_t j = start; j < out.size; ++j) {
                    if (out.data[j] >= 'a' && out.data[j] <= 'f')
                        out.data[j] = (char)(out.data[j] - 'a' + 'A');
                }
            }
        } else {
            AddBits(&out, sum, kNotations[i].bits, kNotations[i].group);
        }
        AddChar(&out, '\n');
    }
    AddName(&out, "ascii");
    if (sum < 256) {
        const int code = (int)sum;
        const unsigned ch = code >= 0x80 && code <= 0x9F ? kCp1252[code - 0x80] : (unsigned)code;
        if (code < 32)
            AddString(&out, kControlNames[code]);
        else if (NeedsEscape(ch))
            AddEscaped(&out, ch);
        else
            AddUtf8(&out, ch);
    } else {
        AddString(&out, kNoAscii + 1); /* in the column of the others */
    }
    AddChar(&out, '\n');

    if (decimalLength > 19) {
        AddString(&err, "radixo-convert: ");
        AddNamed(&err, line, n);
        AddString(&err, ": note:");
        AddString(&err, kRounding);
        AddChar(&err, '\n');
    }
}

/* code's digits in base 2^bits (or 10), at least width of them, and ".". */
static inline void AddCode(struct Text *t, unsigned code, unsigned base, int width)
{
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kDigits[code % base];
        code /= base;
    } while (code != 0 || n < width);
    Reserve(t, (size_t)n + 1);
    char *p = t->data + t->size;
    t->size += (size_t)n + 1;
    while (n > 0)
        *p++ = digits[--n];
    *p = '.';
}

/* One line of a text's listing: every code in one notation. Inlined at
 * each call, so that each notation's loop has its divisor known to the
 * compiler. */
static inline void AddCodes(struct Text *t, const char *name, const struct Text *from, unsigned base,
                            int width)
{
    AddName(t, name);
    for (size_t i = 0; i < from->size; ++i)
        AddCode(t, (unsigned char)from->data[i], base, width);
    AddChar(t, '\n');
}

static struct Text codes;

static void TextValue(const char *line, size_t n)
{
    const unsigned char *u = (const unsigned char *)line;
    if (n > 10000) { /* in UTF-16 code units, as the window counts */
        size_t units = 0;
        for (size_t i = 0; i < n; ++i)
            units += (size_t)((u[i] & 0xC0) != 0x80) + (size_t)(u[i] >= 0xF0);
        if (n > 30000 || units > 10000) {
            Refuse(line, n, " This text is too long: at most 10000 characters can be converted.");
            return;
        }
    }
    codes.size = 0;
    for (size_t i = 0; i < n;) {
        size_t length = 1;
        unsigned ch = Decode(u + i, n - i, &length);
        int code = -1;
        if (length == 0) {
            code = -1;
        } else if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
            code = (int)ch;
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kCp1252[k] == ch)
                    code = 0x80 + k;
            }
        }
        if (code < 0) {
            Refuse(line, n, kNoAscii);
            return;
        }
        AddChar(&codes, (char)code);
        i += length;
    }

    StartBlock();
    AddCodes(&out, "decimal", &codes, 10, 1);
    AddCodes(&out, "binary", &codes, 2, 8);
    AddCodes(&out, "octal", &codes, 8, 1);
    AddCodes(&out, "hexadecimal", &codes, 16, 1);
    AddField(&out, "ascii", line, n);
}

static void Convert(enum Kind kind, const char *line, size_t n)
{
    if (n > 0 && line[n - 1] == '\r')
        --n;
    if (n == 0) {
        StartBlock();
        AddString(&out, "decimal\nbinary\noctal\nhexadecimal\nascii\n");
    } else if (kind == TEXT) {
        TextValue(line, n);
    } else {
        Number(kind, line, n);
    }
    if (out.size >= 1 << 16) {
        fwrite(out.data, 1, out.size, stdout);
        out.size = 0;
    }
    if (err.size >= 1 << 16) {
        fwrite(err.data, 1, err.size, stderr);
        err.size = 0;
    }
}

int main(int argc, char **argv)
{
    enum Kind kind = DECIMAL;
    if (argc > 1) {
        static const char *const kOptions[] = {"--decimal", "--binary", "--octal", "--hex", "--text"};
        int found = -1;
        for (int i = 0; i < 5; ++i) {
            if (strcmp(argv[1], kOptions[i]) == 0)
                found = i;
        }
        if (found < 0 || argc > 2) {
            fputs("Usage: plain_convert [--decimal | --binary | --octal | --hex | --text] < lines\n", stderr);
            return 2;
        }
        kind = (enum Kind)found;
    }

    struct Text input = {0};
    Reserve(&input, 1 << 16);
    size_t start = 0; /* of the line not yet converted */
    for (;;) {
        if (input.capacity - input.size < 1 << 15) {
            memmove(input.data, input.data + start, input.size - start);
            input.size -= start;
            start = 0;
            Reserve(&input, 1 << 16);
        }
        const size_t got = fread(input.data + input.size, 1, input.capacity - input.size, stdin);
        if (got == 0)
            break;
        size_t scanned = input.size;
        input.size += got;
        for (;;) {
            const char *end = memchr(input.data + scanned, '\n', input.size - scanned);
            if (!end)
                break;
            Convert(kind, input.data + start, (size_t)(end - (input.data + start)));
            scanned = start = (size_t)(end - input.data) + 1;
        }
        fwrite(out.data, 1, out.size, stdout);
        out.size = 0;
        fwrite(err.data, 1, err.size, stderr);
        err.size = 0;
    }
    if (start < input.size)
        Convert(kind, input.data + start, input.size - start);
    fwrite(out.data, 1, out.size, stdout);
    fwrite(err.data, 1, err.size, stderr);
    return refusedAny || ferror(stdout) || fflush(stdout) != 0 ? 1 : 0;
}
