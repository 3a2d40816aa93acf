#include "ChildProcess.h"

#include "TestEnv.h"

#include <QDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string runOnce(const std::function<int()>& body, unsigned seconds) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        alarm(seconds);
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hung (ended by the alarm)" : "died of signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

std::string runInChild(const std::function<int()>& body, unsigned seconds) {
    std::string how = runOnce(body, seconds);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's allocator has no fork handlers: a child forked
    // while another thread of the toolkit held its lock waits for ever. Such
    // a child is tried once more; a body that really hangs hangs again.
    if (how == "hung (ended by the alarm)") how = runOnce(body, seconds);
#endif
    return how;
}

bool limitFileSize(long bytes) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

std::map<QString, QByteArray> folderBytes(const QString& folder) {
    std::map<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden))
        out[name] = readBytes(folder + name);
    return out;
}
