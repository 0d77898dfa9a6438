// A second client of the X server that the window runs on: it types keys
// with XTest, as the server's own keyboard would, and watches the window's
// damage (the parts of it the server has been asked to draw) with XDamage.
// Its own connection, used from one thread only; no X header leaks out.
#pragma once

#include <memory>
#include <string>

namespace radixo::bench {

class XKeys {
public:
    // Opens displayName (the DISPLAY variable where null); Error() says what
    // is missing where the server or one of the extensions is not there.
    explicit XKeys(const char *displayName);
    ~XKeys();
    XKeys(const XKeys &) = delete;
    XKeys &operator=(const XKeys &) = delete;

    std::string Error() const;

    // Damage of window from now on is reported to this client, every
    // drawing request as one rectangle.
    void Watch(unsigned long window);

    struct Outcome {
        double ms = 0;   // from the key sent to the last damage of the window
        int damages = 0; // damage rectangles of the window meanwhile
    };

    // Presses and at once releases the key of keysym ("1", "f", "x"), as a
    // quick typist does, and waits until window has seen no damage for
    // quietMs; at most one second for the first damage (none: damages 0).
    Outcome Type(unsigned long window, const char *keysym, int quietMs);

    // Waits until window has seen no damage for quietMs, and forgets it.
    int Settle(unsigned long window, int quietMs);

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

} // namespace radixo::bench
