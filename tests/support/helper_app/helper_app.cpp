// The app that the tests put into bundles and start, list, ask to quit and open.
//
// It takes no arguments (it is started the way the launcher starts an app) and reads its
// settings from "../Resources/arguments" beside its executable, one "key=value" a line:
//   reports=<folder>        where it writes "<pid>.ready" once it runs
//   onTerminate=quit|ignore what SIGTERM does
//   quitDelay=<ms>          how long it takes to quit after SIGTERM (a save prompt, say)
// The report says how it was started: its session, working folder, open descriptors, where
// the standard descriptors lead and its blocked and ignored signals. It ends by itself after
// a minute, so that a test that failed to kill it leaves nothing running for long.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int lifetimeSeconds = 60;

std::string readLink(const std::string& path) {
    char buffer[4096];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::map<std::string, std::string> readSettings() {
    std::map<std::string, std::string> settings;
    std::ifstream in(folderOf(readLink("/proc/self/exe")) + "/../Resources/arguments");
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            settings[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return settings;
}

std::string statusField(const std::string& status, const std::string& name) {
    const std::size_t at = status.find("\n" + name + ":\t");
    if (at == std::string::npos) {
        return "?";
    }
    const std::size_t begin = at + name.size() + 3;
    return status.substr(begin, status.find('\n', begin) - begin);
}

std::string report() {
    std::ostringstream out;
    out << "pid " << ::getpid() << "\n";
    out << "sid " << ::getsid(0) << "\n";
    char folder[4096];
    out << "cwd " << (::getcwd(folder, sizeof folder) != nullptr ? folder : "?") << "\n";

    out << "fds";
    if (DIR* descriptors = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(descriptors);
        while (const dirent* entry = ::readdir(descriptors)) {
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own) {
                out << " " << entry->d_name;
            }
        }
        ::closedir(descriptors);
    }
    out << "\n";
    for (int fd = 0; fd <= 2; ++fd) {
        out << "std" << fd << " " << readLink("/proc/self/fd/" + std::to_string(fd)) << "\n";
    }

    std::ifstream statusFile("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(statusFile)),
                             std::istreambuf_iterator<char>());
    out << "sigblk " << statusField(status, "SigBlk") << "\n";
    out << "sigign " << statusField(status, "SigIgn") << "\n";
    return out.str();
}

// Written under a temporary name and renamed, so a test never reads half a report.
void writeReport(const std::string& folder, const std::string& text) {
    const std::string name = folder + "/" + std::to_string(::getpid());
    {
        std::ofstream out(name + ".partial");
        out << text;
    }
    std::rename((name + ".partial").c_str(), (name + ".ready").c_str());
}

void pause(long milliseconds) {
    timespec rest{milliseconds / 1000, (milliseconds % 1000) * 1000000};
    while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

} // namespace

int main() {
    // Taken before this program changes anything, so it shows what it was started with.
    const std::string text = report();
    std::map<std::string, std::string> settings = readSettings();

    sigset_t terminate;
    ::sigemptyset(&terminate);
    ::sigaddset(&terminate, SIGTERM);
    const bool ignores = settings["onTerminate"] == "ignore";
    if (ignores) {
        std::signal(SIGTERM, SIG_IGN);
    } else {
        ::sigprocmask(SIG_BLOCK, &terminate, nullptr);
    }
    writeReport(settings["reports"], text);

    if (ignores) {
        pause(lifetimeSeconds * 1000L);
        return 0;
    }
    const timespec lifetime{lifetimeSeconds, 0};
    while (::sigtimedwait(&terminate, nullptr, &lifetime) < 0) {
        if (errno != EINTR) {
            return 0;
        }
    }
    pause(std::atol(settings["quitDelay"].c_str()));
    return 0;
}
