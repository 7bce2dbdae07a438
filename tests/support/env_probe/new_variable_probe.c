// Preloaded into the program under test: writes down every variable that is
// added to the environment once a second thread may run, with where it was
// added from. glibc's setenv grows the environment with realloc, so a getenv
// on another thread at that moment reads freed memory.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_int threadsStarted;
static int active;

__attribute__((constructor)) static void start(void)
{
    // Only the program itself: the programs it starts inherit the preload.
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return;
    exe[n] = '\0';
    const char *base = strrchr(exe, '/');
    active = base && strcmp(base + 1, "pebblo") == 0;
    const char *log = getenv("PEBBLO_NEW_VARIABLE_LOG");
    if (!active || !log)
        return;
    // Proof for the test that the probe is in.
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!write(fd, "watching\n", 9);
        close(fd);
    }
}

int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*routine)(void *), void *arg)
{
    static int (*real)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    if (!real)
        real = (int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *))dlsym(RTLD_NEXT,
                                                                                              "pthread_create");
    atomic_store(&threadsStarted, 1);
    return real(thread, attr, routine, arg);
}

static void noteIfNew(const char *name, size_t length, const char *value)
{
    if (!active || !atomic_load(&threadsStarted))
        return;
    char copy[256];
    if (length >= sizeof copy)
        length = sizeof copy - 1;
    memcpy(copy, name, length);
    copy[length] = '\0';
    if (getenv(copy))
        return;
    const char *log = getenv("PEBBLO_NEW_VARIABLE_LOG");
    if (!log)
        return;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    (void)!write(fd, "added ", 6);
    (void)!write(fd, copy, strlen(copy));
    (void)!write(fd, "=", 1);
    (void)!write(fd, value, strlen(value));
    (void)!write(fd, " from:\n", 7);
    void *frames[24];
    backtrace_symbols_fd(frames, backtrace(frames, 24), fd);
    close(fd);
}

int setenv(const char *name, const char *value, int overwrite)
{
    static int (*real)(const char *, const char *, int);
    if (!real)
        real = (int (*)(const char *, const char *, int))dlsym(RTLD_NEXT, "setenv");
    if (name)
        noteIfNew(name, strlen(name), value);
    return real(name, value, overwrite);
}

int putenv(char *string)
{
    static int (*real)(char *);
    if (!real)
        real = (int (*)(char *))dlsym(RTLD_NEXT, "putenv");
    const char *equals = strchr(string, '=');
    if (equals)
        noteIfNew(string, (size_t)(equals - string), equals + 1);
    return real(string);
}
