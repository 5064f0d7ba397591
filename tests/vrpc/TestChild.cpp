// A stand-in child process for the child-control tests. It reports what it
// inherited into the file named by VRPC_TEST_CHILD_REPORT (one line per item,
// written to a temporary name and renamed, so a reader sees it whole):
//   pid <number>              its own process id
//   arg <argument>            every argument after the program name
//   fd <number>               every open descriptor
//   blocked SIGUSR1           when SIGUSR1 arrived blocked
//   ignored SIGUSR2           when SIGUSR2 arrived ignored
// With VRPC_TEST_CHILD_IGNORE_TERM set it ignores SIGTERM. Then it waits for
// a signal to end it.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string inheritedDescriptors()
{
    std::string lines;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return lines;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && std::atoi(name.c_str()) != ::dirfd(folder))
            lines += "fd " + name + "\n";
    }
    ::closedir(folder);
    return lines;
}

std::string inheritedSignals()
{
    std::string lines;
    sigset_t mask;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask);
    if (sigismember(&mask, SIGUSR1))
        lines += "blocked SIGUSR1\n";
    struct sigaction action {};
    ::sigaction(SIGUSR2, nullptr, &action);
    if (action.sa_handler == SIG_IGN)
        lines += "ignored SIGUSR2\n";
    return lines;
}

void writeReport(const std::string& path, const std::string& text)
{
    const std::string partial = path + ".partial";
    FILE* file = std::fopen(partial.c_str(), "w");
    if (!file)
        return;
    std::fputs(text.c_str(), file);
    std::fclose(file);
    std::rename(partial.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    std::string report = "pid " + std::to_string(::getpid()) + "\n" + inheritedDescriptors() + inheritedSignals();
    for (int index = 1; index < argc; ++index)
        report += std::string("arg ") + argv[index] + "\n";

    if (std::getenv("VRPC_TEST_CHILD_IGNORE_TERM"))
        ::signal(SIGTERM, SIG_IGN);
    if (const char* reportPath = std::getenv("VRPC_TEST_CHILD_REPORT"))
        writeReport(reportPath, report);
    for (;;)
        ::pause();
}
