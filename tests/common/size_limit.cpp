/*
 * Forks a child that lowers its own soft RLIMIT_FSIZE, runs the step and writes the step's text as
 * UTF-8 into a pipe. The parent reads the pipe until end of file or until ChildSeconds pass, kills
 * a child that is late, and reaps it. finished is true only when the pipe closed in time and the
 * child exited with status 0; result holds whatever text arrived, even when that is partial.
 */
#include "size_limit.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Seconds the parent waits for the pipe to close before it kills the child.
constexpr int ChildSeconds = 30;

void writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        // EINTR retries the write; any other failure drops the rest of the text.
        if (n <= 0 && errno != EINTR)
            return;
        done += n > 0 ? n : 0;
    }
}

[[noreturn]] void runChild(int fd, qint64 limitBytes, const std::function<QString()>& step)
{
    // Ignored so that a write past the limit fails with EFBIG instead of ending the child with a
    // signal.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit may not exceed the hard limit, or setrlimit fails; that failure exits with 2,
    // which the parent reports as not finished.
    limit.rlim_cur = std::min(rlim_t(limitBytes), limit.rlim_max);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(2);
    writeAll(fd, step().toUtf8());
    ::close(fd);
    // No destructors, exit handlers or leak check of the copied test.
    ::_exit(0);
}

} // namespace

void LiftFileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Raises the soft limit to the hard limit; it acts only in the calling process, the child.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

LimitedRun RunWithFileSizeLimit(qint64 limitBytes, const std::function<QString()>& step)
{
    int fds[2];
    // A failed pipe or fork returns the default LimitedRun: not finished, empty result.
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (child == 0) {
        ::close(fds[0]);
        // runChild never returns, so the child never reaches the parent's code below.
        runChild(fds[1], limitBytes, step);
    }
    ::close(fds[1]);

    QByteArray received;
    const QDeadlineTimer deadline(ChildSeconds * 1000);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        pollfd ready{fds[0], POLLIN, 0};
        // Waits at most one second per poll so the deadline is checked again.
        const int polled = ::poll(&ready, 1, int(qMin<qint64>(deadline.remainingTime(), 1000)));
        if (polled < 0 && errno != EINTR)
            break;
        if (polled <= 0)
            continue;
        char block[4096];
        const ssize_t n = ::read(fds[0], block, sizeof block);
        // A read of 0 is end of file, meaning the child closed the pipe; the parent's own write
        // end is already closed, or it would never come.
        if (n > 0)
            received.append(block, n);
        else if (n == 0 || errno != EINTR)
            ended = true;
    }
    ::close(fds[0]);
    // Reached after a timeout or a poll error.
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    // Waits on the child even after a kill, so no zombie is left.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    LimitedRun run;
    // For example, a child that exited with 2 because setrlimit failed gives false.
    run.finished = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.result = QString::fromUtf8(received);
    return run;
}
