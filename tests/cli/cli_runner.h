#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the built talverin-cli as a user would and collects what it said.
struct CliResult {
    int status = -1; // -1 when it crashed or did not finish
    QByteArray out, err;
};

inline CliResult runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TALVERIN_CLI), args);
    CliResult r;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// What the program's standard output is, for runCliRaw.
enum class CliOutput { Captured, DeviceFull, Closed };

struct RawCliResult : CliResult {
    long maxResidentKb = 0; // the most memory the run held
};

// Runs talverin-cli with arguments given as bytes (file names in any encoding),
// standard output captured, on /dev/full or closed.
inline RawCliResult runCliRaw(const QByteArrayList& args, CliOutput output = CliOutput::Captured) {
    RawCliResult r;
    char outName[] = "/tmp/talverin-cli-out-XXXXXX";
    char errName[] = "/tmp/talverin-cli-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    std::vector<QByteArray> argBytes{QByteArray(TALVERIN_CLI)};
    argBytes.insert(argBytes.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (output == CliOutput::Captured)
        ::posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else if (output == CliOutput::DeviceFull)
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    else
        ::posix_spawn_file_actions_addclose(&actions, 1);
    ::posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            r.status = WEXITSTATUS(status);
            r.maxResidentKb = usage.ru_maxrss;
        }
    }
    ::posix_spawn_file_actions_destroy(&actions);
    const auto slurp = [](int fd) {
        QByteArray bytes;
        char buffer[65536];
        ::lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        ::close(fd);
        return bytes;
    };
    r.out = slurp(outFd);
    r.err = slurp(errFd);
    ::unlink(outName);
    ::unlink(errName);
    return r;
}

// Removes the files of a folder by their bytes, before QTemporaryDir removes the
// folder: it cannot remove a name that is not valid text.
inline void removeFilesByTheirBytes(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
