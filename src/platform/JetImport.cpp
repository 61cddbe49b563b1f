#include "platform/JetImport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Dataset.h"
#include "platform/ProgramFolder.h"
#include "platform/FilePath.h"
#include "platform/SystemErrorText.h"

namespace db {
namespace {

using cp1251::ru;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr size_t kOutputKept = 64 * 1024;  // of the end of each of the child's streams

// What the importer's exit status says (see jet/JetImporter.h).
constexpr int kOutOfMemoryStatus = 7;

// A build with AddressSanitizer (the whole build is, importer included)
// reserves terabytes of address space for the sanitizer's shadow memory
// when a process starts, so an address-space limit would end every import
// before it began.  There the memory limit is the sanitizer allocator's:
// once the child's resident size reaches it, its allocations fail as they
// would under the address-space limit (new throws, malloc gives null).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerLimitsMemory = true;
#else
constexpr bool kSanitizerLimitsMemory = false;
#endif

// The child's environment: the parent's, with the sanitizer's memory limit
// added to its options where the sanitizer keeps the limit.
std::vector<std::string> childEnvironment(std::uint64_t memoryLimit) {
    std::vector<std::string> environment;
    std::string options;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0)
            options = *e + 13;
        else
            environment.emplace_back(*e);
    }
    if (kSanitizerLimitsMemory) {
        const std::uint64_t mib = std::max<std::uint64_t>(1, memoryLimit / kMiB);
        if (!options.empty()) options += ':';
        options += "soft_rss_limit_mb=" + std::to_string(mib) + ":allocator_may_return_null=1";
        // A crash of the importer ends it by its signal, as without the
        // sanitizer, rather than by the sanitizer's report and status 1.
        options += ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
    }
    if (!options.empty()) environment.push_back("ASAN_OPTIONS=" + options);
    return environment;
}

struct Limits {
    std::chrono::milliseconds time;
    std::uint64_t memory;
    std::uint64_t fileSize;  // the most the child may write to one file
};

Limits limitsFor(std::uint64_t jetSize, const JetImportSettings& settings) {
    const std::uint64_t mib = (jetSize + kMiB - 1) / kMiB;
    Limits limits;
    limits.time = settings.timeLimit.count() > 0 ? settings.timeLimit
                                                 : std::chrono::milliseconds(30'000 + 2'000 * static_cast<std::int64_t>(mib));
    limits.memory = settings.memoryLimit > 0 ? settings.memoryLimit : 1024 * kMiB + 32 * jetSize;
    // The SQLite copy is smaller than the Jet file (UTF-8 against UCS-2);
    // a copy many times larger means the reader is going round in circles.
    limits.fileSize = 256 * kMiB + 16 * jetSize;
    return limits;
}

class Pipe {
public:
    Pipe() {
        if (pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return fds_[0] >= 0; }
    int read() const { return fds_[0]; }
    int write() const { return fds_[1]; }
    void closeRead() { closeFd(fds_[0]); }
    void closeWrite() { closeFd(fds_[1]); }

private:
    static void closeFd(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int fds_[2];
};

struct ChildEnd {
    enum class How { Exited, Signalled, TimedOut, NotStarted, Lost } how = How::NotStarted;
    int code = 0;  // exit status, signal number, or errno of the failed start or wait
    std::uint64_t peakMemory = 0;  // resident bytes at the most
    std::string output, errors;
};

// Runs `program` with `arguments` under the limits and waits for it, no
// longer than the time limit.  Standard input is /dev/null; of standard
// output and error the last kOutputKept bytes (or up to twice as many) are
// kept.
ChildEnd runChild(const std::string& program, const std::vector<std::string>& arguments, const Limits& limits) {
    ChildEnd end;
    Pipe output, errors, startFailure;
    if (!output.ok() || !errors.ok() || !startFailure.ok()) {
        end.code = errno;
        return end;
    }
    // Everything the child needs is made before the fork: between fork and
    // exec it may only make system calls.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> environment = childEnvironment(limits.memory);
    std::vector<char*> envp;
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const rlimit memory{limits.memory, limits.memory};
    const rlimit fileSize{limits.fileSize, limits.fileSize};
    const rlimit noCore{0, 0};
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        end.code = errno;
        if (devNull >= 0) ::close(devNull);
        return end;
    }
    if (pid == 0) {
        // The import dies with the program: nothing reads its result then.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (devNull >= 0) dup2(devNull, 0);
        dup2(output.write(), 1);
        dup2(errors.write(), 2);
        if (!kSanitizerLimitsMemory) setrlimit(RLIMIT_AS, &memory);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        // Signals the parent ignores or blocks stay so across exec; the
        // child gets the defaults (a write past the size limit kills it).
        struct sigaction defaults {};
        defaults.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &defaults, nullptr);
        sigaction(SIGXFSZ, &defaults, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(program.c_str(), argv.data(), envp.data());
        int error = errno;
        (void)!::write(startFailure.write(), &error, sizeof error);
        _exit(127);
    }
    if (devNull >= 0) ::close(devNull);
    output.closeWrite();
    errors.closeWrite();
    startFailure.closeWrite();

    const auto deadline = Clock::now() + limits.time;
    auto remaining = [&] {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? static_cast<int>(std::min<std::int64_t>(left, 1000)) : 0;
    };

    // Read both streams until the child closes them or the time is up.
    bool open[2] = {true, true};
    std::string* kept[2] = {&end.output, &end.errors};
    const int fds[2] = {output.read(), errors.read()};
    bool timedOut = false;
    while (open[0] || open[1]) {
        if (Clock::now() >= deadline) {
            timedOut = true;
            break;
        }
        pollfd polled[2];
        nfds_t count = 0;
        int which[2];
        for (int i = 0; i < 2; ++i)
            if (open[i]) {
                polled[count] = {fds[i], POLLIN, 0};
                which[count++] = i;
            }
        int ready = poll(polled, count, remaining());
        if (ready < 0 && errno != EINTR) break;
        for (nfds_t k = 0; ready > 0 && k < count; ++k) {
            if (!(polled[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t n = ::read(polled[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                // The end is kept: the report and the last words come last.
                std::string& text = *kept[which[k]];
                text.append(buffer, static_cast<size_t>(n));
                if (text.size() > 2 * kOutputKept) text.erase(0, text.size() - kOutputKept);
            } else if (n == 0 || errno != EINTR) {
                open[which[k]] = false;
            }
        }
    }

    // The streams are closed; the child may still be running (or have
    // closed them and gone on looping).
    int status = 0;
    rusage usage{};
    int waitError = 0;  // the child's end could not be learnt
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            waitError = errno;
            break;
        }
        if (timedOut || Clock::now() >= deadline) {
            timedOut = true;
            kill(pid, SIGKILL);
            while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    end.peakMemory = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    int startError = 0;
    if (::read(startFailure.read(), &startError, sizeof startError) == sizeof startError) {
        end.how = ChildEnd::How::NotStarted;
        end.code = startError;
    } else if (timedOut) {
        end.how = ChildEnd::How::TimedOut;
    } else if (waitError) {
        end.how = ChildEnd::How::Lost;
        end.code = waitError;
    } else if (WIFSIGNALED(status)) {
        end.how = ChildEnd::How::Signalled;
        end.code = WTERMSIG(status);
    } else {
        end.how = ChildEnd::How::Exited;
        end.code = WEXITSTATUS(status);
    }
    return end;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

cp1251::Text megabytes(std::uint64_t bytes) { return cp1251::Text::Number(static_cast<long long>((bytes + kMiB - 1) / kMiB)); }

std::string signalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGTRAP: return "SIGTRAP";
    case SIGKILL: return "SIGKILL";
    default: return std::to_string(signal);
    }
}

// The problem, in Windows-1251, from how the child ended.
cp1251::Text describe(const ChildEnd& end, const Limits& limits, const std::string& program) {
    const cp1251::Text probably = ru(": файл, вероятно, повреждён");
    // GLib ends a process whose allocation fails with this in its message
    // (and the sanitizer's allocator with its own);
    // a child that dies otherwise after filling much of its address space
    // most likely died of an allocation that failed.
    // The sanitizer build's allocator reports its own limit.
    const bool allocationFailed = end.errors.find("failed to allocate") != std::string::npos ||
                                  end.errors.find("AddressSanitizer: out-of-memory") != std::string::npos ||
                                  (end.how == ChildEnd::How::Signalled && end.peakMemory >= limits.memory / 2);
    switch (end.how) {
    case ChildEnd::How::NotStarted:
        return ru("не удалось запустить программу чтения файлов Jet ") + cp1251::fromUtf8(program) + " (" +
               cp1251::fromUtf8(platform::SystemErrorText(end.code)) + ")";
    case ChildEnd::How::TimedOut: {
        auto ms = limits.time.count();
        cp1251::Text seconds = cp1251::Text::Number(ms / 1000);
        if (ms % 1000) seconds += "," + cp1251::Text::Number(ms % 1000 / 100);
        return ru("чтение файла не закончилось за ") + seconds + ru(" с и было прервано") + probably +
               ru(" (например, его страницы ссылаются друг на друга по кругу)");
    }
    case ChildEnd::How::Lost:
        return ru("не удалось узнать, чем закончилась программа чтения файлов Jet (") +
               cp1251::fromUtf8(platform::SystemErrorText(end.code)) + ")";
    case ChildEnd::How::Signalled:
        if (end.code == SIGXFSZ)
            return ru("временная копия базы данных превысила ") + megabytes(limits.fileSize) + ru(" МБ") + probably;
        if (allocationFailed || end.code == SIGKILL)
            return ru("для чтения файла не хватило памяти (предел ") + megabytes(limits.memory) + ru(" МБ)") +
                   probably;
        return ru("программа чтения файлов Jet аварийно завершилась (сигнал ") + cp1251::Text::FromBytes(signalName(end.code)) + ")" +
               probably;
    case ChildEnd::How::Exited:
        break;
    }
    if (end.code == kOutOfMemoryStatus || allocationFailed)
        return ru("для чтения файла не хватило памяти (предел ") + megabytes(limits.memory) + ru(" МБ)") + probably;
    std::string said = trimmed(end.output);
    if (size_t line = said.rfind('\n'); line != std::string::npos) said.erase(0, line + 1);
    if (said.empty())
        return ru("программа чтения файлов Jet завершилась с кодом ") + cp1251::Text::Number(end.code) +
               ru(", не сказав почему");
    return cp1251::fromUtf8(said);
}

}  // namespace

std::string defaultJetImporter() {
    static const char name[] = "raldoria-jet-import";
#ifdef RALDORIA_JET_IMPORT_IN_BUILD
    const char* inBuild = RALDORIA_JET_IMPORT_IN_BUILD;
#else
    const char* inBuild = nullptr;
#endif
    std::string folder;
    std::string program = platform::helperProgram(name, inBuild, &folder);
    if (!program.empty()) return program;
    throw DatabaseError(ru("Не найдена программа чтения файлов Jet ") + cp1251::fromUtf8(name) +
                        ru(" в папке программы ") + cp1251::fromUtf8(folder));
}

std::unique_ptr<JetImport> JetImport::run(const std::string& jetPath, const cp1251::Text& shownName,
                                          const JetImportSettings& settings) {
    const cp1251::Text failed = ru("Не удалось открыть базу данных ") + shownName + ": ";
    const std::string program = settings.program.empty() ? defaultJetImporter() : settings.program;

    std::error_code ec;
    const auto jetSize = static_cast<std::uint64_t>(std::filesystem::file_size(jetPath, ec));
    const Limits limits = limitsFor(ec ? 0 : jetSize, settings);

    // The smallest Jet file holds three pages: the header, the first usage
    // map and the catalogue's definition.  Pages are 2 KiB in Jet 3 (format
    // byte 0 at offset 0x14) and 4 KiB since.
    {
        unsigned char header[0x15] = {};
        std::ifstream in(jetPath, std::ios::binary);
        in.read(reinterpret_cast<char*>(header), sizeof header);
        const std::uint64_t minimum = 3 * (header[0x14] == 0 ? 2048 : 4096);
        if (!ec && jetSize < minimum)
            throw DatabaseError(failed + ru("файл обрезан: в нём ") + cp1251::Text::Number(static_cast<long long>(jetSize)) +
                                ru(" байт, а в базе данных Jet их не меньше ") +
                                cp1251::Text::Number(static_cast<long long>(minimum)));
    }

    std::unique_ptr<JetImport> copy(new JetImport);
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "raldoria-jet-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw DatabaseError(failed + ru("не удалось создать временную папку в ") + platform::ShownPath(base) +
                            " (" + cp1251::fromUtf8(platform::SystemErrorText(errno)) + ")");
    copy->folder_ = pattern;
    copy->sqlitePath_ = (std::filesystem::path(pattern) / "cards.sqlite").string();

    ChildEnd end = runChild(program, {jetPath, copy->sqlitePath_}, limits);
    if (end.how != ChildEnd::How::Exited || end.code != 0) throw DatabaseError(failed + describe(end, limits, program));
    // A success that left no copy is not one.
    if (std::filesystem::file_size(copy->sqlitePath_, ec) == 0 || ec)
        throw DatabaseError(failed + ru("программа чтения файлов Jet закончила работу, не записав копию базы данных"));
    return copy;
}

JetImport::~JetImport() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

}  // namespace db
