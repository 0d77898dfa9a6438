// Windows-1252 as the system's own converter knows it: the C library's
// iconv, or on Windows the system's code page 1252. A reference for the
// program's table that does not come from that table. Where there is
// neither, or iconv lacks the set, available() is false and missing() says
// why, so that a test can skip with that message.
//
// The five codes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the set's
// definition leaves unassigned, are unassigned in glibc (Decode gives
// nothing for them) and the C1 controls of the same number on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif __has_include(<iconv.h>)
#include <iconv.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#define RADIXO_TEST_HAVE_ICONV 1
#endif

namespace radixo::test {

#ifdef RADIXO_TEST_HAVE_ICONV

class Cp1252Reference {
public:
    Cp1252Reference()
    {
        // glibc knows the set under both names; other C libraries under one.
        for (const char *name : {"CP1252", "WINDOWS-1252"}) {
            decode_ = iconv_open("UTF-32LE", name);
            encode_ = iconv_open(name, "UTF-32LE");
            if (decode_ != Closed() && encode_ != Closed())
                return;
            Close();
        }
        missing_ = "the C library's iconv converts neither CP1252 nor WINDOWS-1252";
#ifdef __GLIBC__
        // glibc loads the set from a gconv module, which a cross C library
        // run under an emulator may lack.
        const char *path = std::getenv("GCONV_PATH");
        if (path != nullptr)
            missing_ += std::string(" (glibc finds no CP1252 module in GCONV_PATH=\"") + path
                + "\" nor in its own gconv folder)";
        else
            missing_ += " (glibc finds no CP1252 module in its gconv folder, and GCONV_PATH is unset)";
#endif
    }
    ~Cp1252Reference() { Close(); }
    Cp1252Reference(const Cp1252Reference &) = delete;
    Cp1252Reference &operator=(const Cp1252Reference &) = delete;

    bool available() const { return decode_ != Closed(); }
    const std::string &missing() const { return missing_; }

    // The character of an 8-bit code, or nothing for a code the set leaves
    // unassigned. Only when available().
    std::optional<char32_t> Decode(std::uint8_t code)
    {
        std::array<unsigned char, 1> in = {code};
        std::array<unsigned char, 4> out{};
        if (Convert(decode_, in.data(), in.size(), out.data(), out.size()) != out.size())
            return std::nullopt;
        char32_t ch = 0;
        for (std::size_t i = out.size(); i-- > 0;)
            ch = ch << 8 | out[i];
        return ch;
    }

    // The 8-bit code of a character, or nothing where the set has none.
    // Only when available().
    std::optional<std::uint8_t> Encode(char32_t ch)
    {
        std::array<unsigned char, 4> in{};
        for (unsigned char &byte : in) {
            byte = static_cast<unsigned char>(ch & 0xFF);
            ch >>= 8;
        }
        std::array<unsigned char, 4> out{};
        if (Convert(encode_, in.data(), in.size(), out.data(), out.size()) != 1)
            return std::nullopt;
        return out[0];
    }

private:
    // The number of bytes written for the whole of in, or 0 when iconv
    // refused any of it.
    static std::size_t Convert(iconv_t cd, unsigned char *in, std::size_t inSize, unsigned char *out,
                               std::size_t outSize)
    {
        iconv(cd, nullptr, nullptr, nullptr, nullptr); // a fresh shift state for each character
        // iconv's buffers are char, our bytes unsigned char; both may alias any object.
        char *inPtr = reinterpret_cast<char *>(in);
        char *outPtr = reinterpret_cast<char *>(out);
        std::size_t inLeft = inSize;
        std::size_t outLeft = outSize;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return 0;
        return outSize - outLeft;
    }

    void Close()
    {
        for (iconv_t *cd : {&decode_, &encode_}) {
            if (*cd != Closed())
                iconv_close(*cd);
            *cd = Closed();
        }
    }

    // iconv_open's failure value, by its definition.
    static iconv_t Closed() { return reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

    iconv_t decode_ = Closed();
    iconv_t encode_ = Closed();
    std::string missing_;
};

#elif defined(_WIN32)

class Cp1252Reference {
public:
    bool available() const { return true; }
    const std::string &missing() const { return missing_; }

    std::optional<char32_t> Decode(std::uint8_t code)
    {
        const char in = static_cast<char>(code);
        wchar_t out[2] = {};
        if (MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
            return std::nullopt;
        return static_cast<char32_t>(out[0]);
    }

    // Only an exact mapping counts: no "best fit" (U+0100 is no "A") and no
    // default character for what the set lacks.
    std::optional<std::uint8_t> Encode(char32_t ch)
    {
        wchar_t in[2] = {};
        int units = 1;
        if (ch > 0xFFFF) { // as a UTF-16 surrogate pair
            in[0] = static_cast<wchar_t>(0xD800 + ((ch - 0x10000) >> 10));
            in[1] = static_cast<wchar_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
            units = 2;
        } else {
            in[0] = static_cast<wchar_t>(ch);
        }
        char out[4] = {};
        BOOL usedDefault = FALSE;
        const int written = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, in, units, out,
                                                static_cast<int>(sizeof out), nullptr, &usedDefault);
        if (written != 1 || usedDefault)
            return std::nullopt;
        return static_cast<std::uint8_t>(out[0]);
    }

private:
    std::string missing_;
};

#else

// Without iconv there is no reference; the tests that need one skip.
class Cp1252Reference {
public:
    bool available() const { return false; }
    const std::string &missing() const { return missing_; }
    std::optional<char32_t> Decode(std::uint8_t) { return std::nullopt; }
    std::optional<std::uint8_t> Encode(char32_t) { return std::nullopt; }

private:
    std::string missing_ = "this C library has no iconv to compare with";
};

#endif

} // namespace radixo::test
