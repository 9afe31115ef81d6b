// Another user of the computer, for the tests of one copy per folder: started by root, it drops
// to the named user (nobody) and then holds a lock file, as that user's running copy would,
// answers at a socket name, as that user's program that pretends to be a running copy would, or
// starts in a folder as that user's copy of the program does.
//
//   ves_other_user <user> hold <lock file>       flock the file (made 0600 if missing) until
//                                                its standard input closes
//   ves_other_user <user> answer <socket path>   answer "ok" to every request; prints "asked"
//                                                for each one
//   ves_other_user <user> claim <folder>         claim the folder, print "holding",
//                                                "handed over" or "refused" and the message, end
//
// It prints "ready" once it holds the lock or listens. <user> "root" keeps the user it runs as.
#include "SingleInstance.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "ves_other_user: %s: %s\n", what, std::strerror(errno));
    return 2;
}

bool becomeUser(const char* name)
{
    if (std::strcmp(name, "root") == 0)
        return true;
    const passwd* entry = ::getpwnam(name);
    return entry && ::setgroups(0, nullptr) == 0 && ::setgid(entry->pw_gid) == 0 && ::setuid(entry->pw_uid) == 0;
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

int hold(const char* path)
{
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        return fail(path);
    const std::string record = std::to_string(::getpid()) + "\nvesmarin\nelsewhere\n";
    if (::write(fd, record.data(), record.size()) != ssize_t(record.size()))
        return fail(path);
    say("ready");
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {}
    return 0;
}

int answer(const char* path)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return fail("socket path too long");
    std::strcpy(address.sun_path, path);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path, 0777) != 0 || ::listen(listener, 8) != 0)
        return fail(path);
    say("ready");
    for (;;) {
        const int peer = ::accept(listener, nullptr, nullptr);
        if (peer < 0)
            continue;
        // A start that connects and finds out who listens asks nothing.
        char byte = 0;
        while (::read(peer, &byte, 1) == 1 && byte != '\n') {}
        if (byte == '\n') {
            say("asked");
            if (::write(peer, "ok\n", 3) != 3)
                say("answer not sent");
        }
        ::close(peer);
    }
}

int claim(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ves::SingleInstance instance(QString::fromLocal8Bit(argv[3]));
    switch (instance.claim()) {
    case ves::SingleInstance::Start::Holding:
        say("holding");
        break;
    case ves::SingleInstance::Start::HandedOver:
        say("handed over");
        break;
    case ves::SingleInstance::Start::Refused:
        say("refused");
        say(instance.refusal().toLocal8Bit().constData());
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    if (!becomeUser(argv[1]))
        return fail(argv[1]);
    const std::string mode = argv[2];
    if (mode == "claim")
        return claim(argc, argv);
    if (mode == "hold")
        return hold(argv[3]);
    if (mode == "answer")
        return answer(argv[3]);
    return 2;
}
