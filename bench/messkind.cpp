// messkind PROGRAM [ARGS...]: runs a program with its output thrown away and prints its peak
// resident memory in kilobytes. The peak of a process survives exec, so a program started
// straight from the large benchmark would report the benchmark's memory; started from this
// small one, it reports its own.
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    const pid_t kind = fork();
    if (kind < 0)
        return 1;
    if (kind == 0) {
        const int nichts = open("/dev/null", O_WRONLY);
        dup2(nichts, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    if (wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return 1;
    std::printf("%ld\n", verbrauch.ru_maxrss);
    return 0;
}
