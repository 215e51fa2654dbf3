// The parts of scripts/measure that a shell cannot time closely: how long a program takes to
// map its window, how long it takes to end after a click, and what its threads cost while it
// runs. Linux and X11 only; it reads /proc and talks to the X server the script started.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "measure_tool: %s\n", message.c_str());
    std::exit(1);
}

Display* OpenDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Fail("cannot open the X display");
    return display;
}

// Starts the command and prints "<pid> <milliseconds until its first top-level window is
// mapped>". The program is left running.
int Launch(char** command) {
    Display* display = OpenDisplay();
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) Fail("fork failed");
    if (pid == 0) {
        setsid();
        execvp(command[0], command);
        std::fprintf(stderr, "measure_tool: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    const int connection = ConnectionNumber(display);
    while (MillisecondsSince(start) < 20000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // The window manager's frame around the program's window: the first top-level
            // window mapped since the start is the program's, as nothing else runs on this
            // display.
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                std::printf("%d %.1f\n", pid, MillisecondsSince(start));
                return 0;
            }
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, 50);
    }
    Fail("no window was mapped within 20 s");
}

// Clicks at a screen position and prints the milliseconds from the click until the process
// has ended.
int ClickAndWaitForExit(pid_t pid, int x, int y) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) Fail("no such process");
    Display* display = OpenDisplay();
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    // Let the button under the pointer see it arrive, as it would under a hand.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    const Clock::time_point start = Clock::now();
    pollfd wait{pidfd, POLLIN, 0};
    if (poll(&wait, 1, 5000) <= 0) Fail("the process did not end within 5 s of the click");
    std::printf("%.1f\n", MillisecondsSince(start));
    return 0;
}

struct ThreadCost {
    std::string Name;
    long long Switches = 0;
    long long CpuNanoseconds = 0;
};

std::map<std::string, ThreadCost> ReadThreads(pid_t pid) {
    std::map<std::string, ThreadCost> threads;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadCost cost;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, cost.Name);
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                cost.Switches += std::stoll(line.substr(line.find(':') + 1));
        }
        std::ifstream schedstat(task.path() / "schedstat");
        schedstat >> cost.CpuNanoseconds;
        threads[task.path().filename().string()] = cost;
    }
    return threads;
}

// Prints "<context switches per second> <CPU percent of one core>" over the seconds given,
// summed over all the process's threads, then one line per thread that did anything.
int Watch(pid_t pid, double seconds) {
    const auto before = ReadThreads(pid);
    if (before.empty()) Fail("no such process");
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = ReadThreads(pid);
    long long switches = 0;
    long long cpu = 0;
    std::ostringstream detail;
    for (const auto& [id, now] : after) {
        const auto then = before.find(id);
        const long long threadSwitches =
            now.Switches - (then == before.end() ? 0 : then->second.Switches);
        const long long threadCpu =
            now.CpuNanoseconds - (then == before.end() ? 0 : then->second.CpuNanoseconds);
        switches += threadSwitches;
        cpu += threadCpu;
        if (threadSwitches > 0)
            detail << "  thread " << id << " (" << now.Name << "): " << threadSwitches
                   << " switches, " << threadCpu / 1000 << " us\n";
    }
    std::printf("%.2f %.3f\n%s", static_cast<double>(switches) / seconds,
                static_cast<double>(cpu) / (seconds * 1e7), detail.str().c_str());
    return 0;
}

// Resident memory in KiB.
int Memory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) {
            std::printf("%lld\n", std::stoll(line.substr(6)));
            return 0;
        }
    Fail("no such process");
}

void Usage() {
    std::fprintf(stderr, "usage: measure_tool launch COMMAND [ARG ...]\n"
                         "       measure_tool click-exit PID X Y\n"
                         "       measure_tool watch PID SECONDS\n"
                         "       measure_tool memory PID\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) Usage();
    const std::string what = argv[1];
    if (what == "launch") return Launch(argv + 2);
    if (what == "click-exit" && argc == 5)
        return ClickAndWaitForExit(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (what == "watch" && argc == 4) return Watch(std::atoi(argv[2]), std::atof(argv[3]));
    if (what == "memory" && argc == 3) return Memory(std::atoi(argv[2]));
    Usage();
}
