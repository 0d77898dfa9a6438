#include "app/display_check.h"

#include <QtGlobal>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#if defined(RADIXO_CHECK_X_DISPLAY)
#include <xcb/xcb.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#endif

namespace radixo {

namespace {

const char *Value(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

#if defined(RADIXO_CHECK_X_DISPLAY)
// Whether Qt will show the window through X: QT_QPA_PLATFORM names xcb
// first ("xcb", "xcb:option", "xcb;wayland"), or names nothing and no
// Wayland session is there to take precedence.
bool ShowsThroughX()
{
    const char *platform = Value("QT_QPA_PLATFORM");
    if (platform == nullptr)
        return Value("WAYLAND_DISPLAY") == nullptr;
    const std::string names(platform);
    return names.substr(0, names.find_first_of(":;")) == "xcb";
}

// A stopped or hung X server accepts the connection and never sends its
// setup reply; xcb_connect would wait for it forever.
constexpr std::chrono::seconds kXAnswerTimeout{5};

// True when the X server at DISPLAY completes the connection setup within
// the timeout. On a timeout the connecting thread is left behind: the
// program exits right after.
bool XServerAnswers()
{
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = answered->get_future();
    std::thread([answered] {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const bool ok = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answered->set_value(ok);
    }).detach();
    return answer.wait_for(kXAnswerTimeout) == std::future_status::ready && answer.get();
}
#endif

// The messages Qt sent while the display was being opened, and the handler
// that was in place before.
struct KeptMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<KeptMessage> keptMessages;
QtMessageHandler previousHandler = nullptr;

void KeepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const char *platform = Value("QT_QPA_PLATFORM");
        const char *wayland = Value("WAYLAND_DISPLAY");
        const char *x = Value("DISPLAY");
        std::fprintf(stderr,
                     "radixo: could not open the display (QT_QPA_PLATFORM=%s, WAYLAND_DISPLAY=%s, DISPLAY=%s); "
                     "start it in a graphical session\n",
                     platform ? platform : "", wayland ? wayland : "", x ? x : "");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    keptMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

bool DisplayAvailable()
{
#if defined(RADIXO_CHECK_X_DISPLAY)
    if (!ShowsThroughX())
        return true;
    if (Value("DISPLAY") == nullptr) {
        std::fputs("radixo: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it in a graphical session\n",
                   stderr);
        return false;
    }
    // A DISPLAY left over from another session, one that nothing serves,
    // or a server that is stopped.
    if (!XServerAnswers()) {
        std::fprintf(stderr, "radixo: no display answers at DISPLAY=%s; start it in a graphical session\n",
                     std::getenv("DISPLAY"));
        return false;
    }
#endif
    return true;
}

DisplayOpening::DisplayOpening()
{
    previousHandler = qInstallMessageHandler(KeepMessage);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler);
    for (const KeptMessage &m : std::exchange(keptMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace radixo
