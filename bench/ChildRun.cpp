/*
 * Runs other programs as child processes and measures each one's wall time, and its processor time
 * and peak resident memory as wait4 reports them. A run either goes to its end, or its standard
 * output is read through a pipe until an awaited text appears and the child is then killed.
 * startChildStarter forks a helper early, and the helper carries out these runs on request over
 * two pipes. Requests are length-prefixed strings and lists, and answers are a raw ChildRun.
 * Without the helper, runs happen in the calling process itself.
 */
#include "ChildRun.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorbiut::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Forks and starts the program with standard input and error on /dev/null
// and standard output on outputFd (or /dev/null when negative).
pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int outputFd) {
    // The pointers borrow argv's storage, which lives until execvp. The trailing null ends the
    // array, as execvp requires.
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // In the child, /dev/null replaces the inherited streams and the entries are added to the
        // inherited environment. 127 is the exit status when execvp cannot start the program.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        for (const std::string& entry : environment)
            putenv(const_cast<char*>(entry.c_str()));
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    return child;
}

// Waits for the child and fills in what the kernel kept of it.
void reap(pid_t child, ChildRun& run, bool exitStatusCounts) {
    int status = 0;
    rusage usage{};
    // A failed wait leaves run at its defaults, so exitStatus stays -1.
    if (wait4(child, &status, 0, &usage) != child)
        return;
    run.peakKilobytes = usage.ru_maxrss;
    // User plus system time. For example, utime 1 s 600000 µs and stime 0 s 500000 µs give 1 + 1.1
    // = 2.1 s; a microsecond sum above a million is still correct because it is divided.
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // A killed child, or a run whose status does not count, keeps -1.
    if (exitStatusCounts && WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
}

ChildRun runHere(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    ChildRun run;
    const auto began = Clock::now();
    const pid_t child = start(argv, environment, -1);
    if (child < 0)
        return run;
    reap(child, run, true);
    // The time covers fork, exec and wait. A failed exec still gets a time, and exitStatus 127.
    run.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return run;
}

ChildRun runHereUntil(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                      const std::string& awaited) {
    ChildRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return run;
    const auto began = Clock::now();
    const pid_t child = start(argv, environment, pipeFds[1]);
    // The parent closes its write end so that read sees end-of-file once the child's output
    // closes. Otherwise a child that ends without the text would block the loop.
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    bool came = false;
    while (!came) {
        // The text may be split over two reads, so all output so far is searched each time. A
        // return of 0 or less means the output closed, and the loop ends.
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, size_t(got));
        came = output.find(awaited) != std::string::npos;
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    // The child is killed whether the text came or not, and then reaped. Its exit status is then
    // meaningless, so exitStatus records only whether the text came.
    kill(child, SIGKILL);
    close(pipeFds[0]);
    reap(child, run, false);
    run.exitStatus = came ? 0 : -1;
    return run;
}

// The children are started by a small process forked before the benchmarks
// grow: a child forked from the benchmark itself would inherit its peak
// memory (the kernel carries it over the fork and the exec) and report that
// as its own.
struct Starter {
    pid_t pid = -1;
    int requests = -1;
    int answers = -1;
};

Starter& starter() {
    static Starter instance;
    return instance;
}

// Loops because a pipe may move fewer bytes than asked; 0 or an error means failure.
bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = write(fd, bytes, size);
        if (put <= 0)
            return false;
        bytes += put;
        size -= size_t(put);
    }
    return true;
}

bool readAll(int fd, void* data, size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

bool writeString(int fd, const std::string& text) {
    // Sizes travel as native 32-bit integers. Both ends are the same forked process, so they agree
    // on size and byte order.
    const std::uint32_t size = std::uint32_t(text.size());
    return writeAll(fd, &size, sizeof size) && writeAll(fd, text.data(), text.size());
}

bool readString(int fd, std::string& text) {
    std::uint32_t size = 0;
    if (!readAll(fd, &size, sizeof size))
        return false;
    text.resize(size);
    return readAll(fd, text.data(), size);
}

bool writeList(int fd, const std::vector<std::string>& list) {
    const std::uint32_t count = std::uint32_t(list.size());
    if (!writeAll(fd, &count, sizeof count))
        return false;
    for (const std::string& item : list)
        if (!writeString(fd, item))
            return false;
    return true;
}

bool readList(int fd, std::vector<std::string>& list) {
    std::uint32_t count = 0;
    if (!readAll(fd, &count, sizeof count))
        return false;
    list.resize(count);
    for (std::string& item : list)
        if (!readString(fd, item))
            return false;
    return true;
}

// A request: the awaited text (empty: run to the end), argv, environment.
[[noreturn]] void serve(int requests, int answers) {
    for (;;) {
        std::string awaited;
        std::vector<std::string> argv;
        std::vector<std::string> environment;
        // A closed or short request pipe, as when the benchmark exits, ends the helper.
        if (!readString(requests, awaited) || !readList(requests, argv) || !readList(requests, environment))
            _exit(0);
        const ChildRun run =
            awaited.empty() ? runHere(argv, environment) : runHereUntil(argv, environment, awaited);
        // ChildRun goes as raw bytes, which works because it holds only plain numbers and both
        // sides share its layout.
        if (!writeAll(answers, &run, sizeof run))
            _exit(0);
    }
}

ChildRun runThroughStarter(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::string& awaited) {
    const Starter& s = starter();
    // Without a helper, runs happen here, and each child then inherits this process's peak memory.
    if (s.pid < 0)
        return awaited.empty() ? runHere(argv, environment) : runHereUntil(argv, environment, awaited);
    ChildRun run;
    if (!writeString(s.requests, awaited) || !writeList(s.requests, argv) ||
        !writeList(s.requests, environment) || !readAll(s.answers, &run, sizeof run))
        return {};
    return run;
}

} // namespace

// If fork fails, pid is negative, starter stays unset and later runs fall back to running in this
// process.
void startChildStarter() {
    int requests[2];
    int answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0)
        return;
    const pid_t pid = fork();
    // The helper closes the ends it does not use, so its read sees end-of-file when the benchmark
    // ends. serve never returns.
    if (pid == 0) {
        close(requests[1]);
        close(answers[0]);
        serve(requests[0], answers[1]);
    }
    close(requests[0]);
    close(answers[1]);
    if (pid > 0)
        starter() = {pid, requests[1], answers[0]};
}

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    return runThroughStarter(argv, environment, {});
}

ChildRun runChildUntil(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                       const std::string& awaited) {
    // An empty awaited text would make serve run to the end, so a newline replaces it: the run
    // stops at the first output line.
    return runThroughStarter(argv, environment, awaited.empty() ? std::string("\n") : awaited);
}

} // namespace zorbiut::bench
