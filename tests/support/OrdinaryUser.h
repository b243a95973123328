// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets the folders below root be emptied again.
inline void MakeWritable(const QString& root) {
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
}

// The result of call made by an ordinary user, to whom root and everything below it
// belong: this process, or when the tests run as root, a child that has become "nobody"
// and sends the result back (a plain value). None when the child could not become it.
template <class Result>
std::optional<Result> AsOrdinaryUser(const QString& root, const std::function<Result()>& call) {
    static_assert(std::is_trivially_copyable_v<Result>);
    if (::geteuid() != 0)
        return call();
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    ::lchown(QFile::encodeName(root).constData(), uid, gid);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ::lchown(QFile::encodeName(it.next()).constData(), uid, gid);

    int result[2];
    if (::pipe(result) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        // Sends nothing unless it became the user.
        bool sent = false;
        if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
            const Result code = call();
            sent = ::write(result[1], &code, sizeof(code)) == sizeof(code);
        }
        ::_exit(sent ? 0 : 1);
    }
    ::close(result[1]);
    std::optional<Result> code;
    Result received{};
    if (child > 0 && ::read(result[0], &received, sizeof(received)) == sizeof(received))
        code = received;
    ::close(result[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return code;
}
