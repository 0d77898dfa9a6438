// The texts the window benchmarks type and paste: the same for every run,
// so that rounds and builds compare.
#pragma once

#include <QString>

#include <random>

namespace radixo::bench {

// length digits of base, the first one "1" so that none is a leading zero.
inline QString RandomDigits(int base, int length)
{
    std::mt19937 random(static_cast<unsigned>(base * 7919 + length));
    QString text(length, QLatin1Char('0'));
    const QString alphabet = QStringLiteral("0123456789ABCDEF");
    for (QChar &c : text)
        c = alphabet[static_cast<qsizetype>(random() % static_cast<unsigned>(base))];
    text[0] = QLatin1Char('1');
    return text;
}

// length characters of a text with letters, umlauts, the euro sign and digits.
inline QString RandomText(int length)
{
    std::mt19937 random(42);
    const QString alphabet = QStringLiteral("Radixo converts text: \u00E4\u00F6\u00FC\u00DF \u20AC 0123456789");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(alphabet[static_cast<qsizetype>(random() % static_cast<unsigned>(alphabet.size()))]);
    return text;
}

} // namespace radixo::bench
