// How long a program takes from its start to its window's first picture on
// an X server, and how much memory it holds then. Each run gets an Xvfb of
// its own whose screen lies in a file (-fbdir); the benchmark maps that
// file and watches it, so that it is no client of the server itself: the
// moment most of a window's area has been drawn over the black root is the
// first picture. Two kinds of server:
//   lone     the program is the server's only client, as under xvfb-run or a
//            test's own Xvfb; a server whose last client leaves starts
//            afresh, and a client that connects meanwhile waits for that;
//   desktop  another client stays connected throughout, as on a desktop.
// The programs take turns round by round, in an order that alternates, the
// server and the program pinned to one processor, the watcher to another.
// Prints the medians and their ratios to the first program.
//
// Run by hand, the bench preset's radixo against the bare window first:
//   build/bench/bench/window_start_bench [-r rounds] [-c cpu] [-k lone|desktop]
//       bare=build/bench/bench/bare_window radixo=build/bench/app/radixo
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 21;
constexpr int kWarmUp = 1;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Half the designed window's area: a first picture covers all of it at
// once.
constexpr long kDrawnPixels = 437L * 200 / 2;
constexpr auto kGiveUp = std::chrono::seconds(10);

struct Program {
    std::string name;
    std::string path;
};

void Pin(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(static_cast<std::size_t>(cpu), &set);
    sched_setaffinity(0, sizeof set, &set);
}

// Big-endian words, as the screen file's header has them.
std::uint32_t Word(const unsigned char *header, int index)
{
    const unsigned char *p = header + 4 * static_cast<std::size_t>(index);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A display number that no X server uses: no lock file, no socket in the
// file system and none among the abstract sockets, which X clients try
// first (a server whose lock file has gone keeps the others).
int FreeDisplay()
{
    std::string abstract;
    std::ifstream sockets("/proc/net/unix");
    for (std::string line; std::getline(sockets, line);)
        abstract += line.substr(line.rfind(' ') + 1) + '\n';
    for (int number = 100 + static_cast<int>(getpid() % 800);; number = 100 + (number - 99) % 900) {
        const std::string name = "X" + std::to_string(number);
        struct stat st {};
        if (abstract.find("@/tmp/.X11-unix/" + name + '\n') == std::string::npos &&
            stat(("/tmp/." + name + "-lock").c_str(), &st) != 0 && stat(("/tmp/.X11-unix/" + name).c_str(), &st) != 0)
            return number;
    }
}

class Screen {
public:
    Screen(const std::string &dir, int cpu) : dir_(dir)
    {
        const std::string display = ":" + std::to_string(FreeDisplay());
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            Pin(cpu);
            const int log = open((dir + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, 1);
            dup2(log, 2);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", size.c_str(),
                   "-fbdir", dir.c_str(), "-nolisten", "tcp", "-br", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.empty())
            return;
        display_ = ":" + number;
        const int fd = open((dir + "/Xvfb_screen0").c_str(), O_RDONLY);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0)
            return;
        size_ = static_cast<std::size_t>(st.st_size);
        void *mapped = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
        close(fd);
        if (mapped == MAP_FAILED)
            return;
        file_ = static_cast<const unsigned char *>(mapped);
        // The XWD header: its size, the bits per pixel, the bytes per line
        // and the colour map's entries (12 bytes each) before the pixels.
        if (Word(file_, 11) != 32)
            return;
        lineBytes_ = Word(file_, 12);
        pixels_ = file_ + Word(file_, 0) + 12 * Word(file_, 19);
    }

    ~Screen()
    {
        if (file_ != nullptr)
            munmap(const_cast<unsigned char *>(file_), size_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unlink((dir_ + "/Xvfb_screen0").c_str());
    }

    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    bool Ready() const { return pixels_ != nullptr; }
    const std::string &Display() const { return display_; }

    // Pixels other than black, every other one in both directions.
    long Drawn() const
    {
        long drawn = 0;
        for (int y = 0; y < kHeight; y += 2) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(pixels_ + static_cast<std::size_t>(y) * lineBytes_);
            for (int x = 0; x < kWidth; x += 2)
                drawn += (line[x] & 0xffffff) != 0;
        }
        return drawn * 4;
    }

private:
    std::string dir_;
    pid_t pid_ = -1;
    std::string display_;
    const unsigned char *file_ = nullptr;
    std::size_t size_ = 0;
    const unsigned char *pixels_ = nullptr;
    std::uint32_t lineBytes_ = 0;
};

double ResidentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

struct Sample {
    double ms = 0;
    double rssMb = 0;
};

// The program started at the screen, as a desktop session starts it: the
// X server in DISPLAY, no Wayland.
bool Run(const Program &program, const Screen &screen, const std::string &runtime, int cpu, Sample *sample)
{
    std::vector<std::string> variables;
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string pair(*e);
        const std::string name = pair.substr(0, pair.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "WAYLAND_SOCKET" &&
            name != "XDG_SESSION_TYPE" && name != "QT_QPA_PLATFORM" && name != "XDG_RUNTIME_DIR")
            variables.push_back(pair);
    }
    variables.push_back("DISPLAY=" + screen.Display());
    variables.push_back("XDG_RUNTIME_DIR=" + runtime);
    std::vector<char *> env;
    for (std::string &v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        Pin(cpu);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
        execve(program.path.c_str(), argv, env.data());
        _exit(127);
    }
    bool shown = false;
    for (long i = 0;; ++i) {
        if (screen.Drawn() >= kDrawnPixels) {
            sample->ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            sample->rssMb = ResidentMegabytes(pid);
            shown = true;
            break;
        }
        if (i % 64 == 0 && (waitpid(pid, nullptr, WNOHANG) == pid || Clock::now() - start > kGiveUp))
            break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return shown;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = kDefaultRounds;
    std::vector<int> cpus;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(static_cast<std::size_t>(cpu), &allowed))
            cpus.push_back(cpu);
    }
    int cpu = cpus.back();
    std::string onlyKind;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-r" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "-c" && i + 1 < argc) {
            cpu = std::atoi(argv[++i]);
        } else if (arg == "-k" && i + 1 < argc) {
            onlyKind = argv[++i];
        } else if (arg.find('=') != std::string::npos) {
            programs.push_back({arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1)});
        } else {
            std::fputs("usage: window_start_bench [-r rounds] [-c cpu] [-k lone|desktop] name=program...\n", stderr);
            return 2;
        }
    }
    if (programs.empty() || cpus.size() < 2) {
        std::fputs("usage: window_start_bench [-r rounds] [-c cpu] [-k lone|desktop] name=program... (two processors at least)\n",
                   stderr);
        return 2;
    }
    // The watcher's processor: another than the programs'.
    Pin(cpu == cpus.front() ? cpus.back() : cpus.front());

    char work[] = "/tmp/window_start_bench.XXXXXX";
    if (mkdtemp(work) == nullptr) {
        std::perror("window_start_bench");
        return 1;
    }
    const std::string runtime = std::string(work) + "/runtime";
    mkdir(runtime.c_str(), 0700);

    const char *kinds[] = {"lone", "desktop"};
    // samples[kind][program]
    std::vector<std::vector<std::vector<Sample>>> samples(2, std::vector<std::vector<Sample>>(programs.size()));
    int failures = 0;
    for (int round = 0; round < kWarmUp + rounds; ++round) {
        for (int kind = 0; kind < 2; ++kind) {
            if (!onlyKind.empty() && onlyKind != kinds[kind])
                continue;
            for (std::size_t k = 0; k < programs.size(); ++k) {
                const std::size_t p = round % 2 == 0 ? k : programs.size() - 1 - k;
                const auto kindIndex = static_cast<std::size_t>(kind);
                const Screen screen(work, cpu);
                if (!screen.Ready()) {
                    std::fprintf(stderr, "window_start_bench: Xvfb did not start (see %s/xvfb.log)\n", work);
                    return 1;
                }
                xcb_connection_t *other = nullptr;
                if (kind == 1)
                    other = xcb_connect(screen.Display().c_str(), nullptr);
                Sample sample;
                if (!Run(programs[p], screen, runtime, cpu, &sample)) {
                    std::fprintf(stderr, "%s (%s): no window within %lld s\n", programs[p].name.c_str(),
                                 kinds[kind], static_cast<long long>(kGiveUp.count()));
                    ++failures;
                } else if (round >= kWarmUp) {
                    samples[kindIndex][p].push_back(sample);
                }
                if (other != nullptr)
                    xcb_disconnect(other);
            }
        }
    }
    rmdir(runtime.c_str());
    rmdir(work);

    std::printf("first picture, medians of %d rounds (program and server on processor %d)\n", rounds, cpu);
    std::printf("%-8s %-16s %10s %8s %9s %8s\n", "server", "program", "ms", "ratio", "RSS MB", "+MB");
    for (int kind = 0; kind < 2; ++kind) {
        if (!onlyKind.empty() && onlyKind != kinds[kind])
            continue;
        double baseMs = 0;
        double baseMb = 0;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> ms;
            std::vector<double> mb;
            for (const Sample &s : samples[static_cast<std::size_t>(kind)][p]) {
                ms.push_back(s.ms);
                mb.push_back(s.rssMb);
            }
            const double medianMs = Median(ms);
            const double medianMb = Median(mb);
            if (p == 0) {
                baseMs = medianMs;
                baseMb = medianMb;
            }
            std::printf("%-8s %-16s %10.2f %7.3fx %9.2f %+8.2f\n", kinds[kind], programs[p].name.c_str(), medianMs,
                        baseMs > 0 ? medianMs / baseMs : 0, medianMb, medianMb - baseMb);
        }
    }
    return failures == 0 ? 0 : 1;
}
