// first_paint PROGRAM [ARGS...]: starts a program that ends at its first paint
// (first_paint_probe.h) and prints "<microseconds to the first paint> <peak RSS in KiB>".
// The clock starts just before the program is started and stops when the program
// reads it after its first paint, so the program's exit is not counted.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern char** environ;

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: first_paint PROGRAMA [ARGUMENTOS...]\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "no se pudo arrancar %s\n", argv[1]);
        return 1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s no terminó tras pintar su ventana\n", argv[1]);
        return 1;
    }
    const long long painted = std::strtoll(text.c_str(), nullptr, 10);
    const long long started = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    std::printf("%lld %ld\n", (painted - started) / 1000, usage.ru_maxrss);
    return 0;
}
