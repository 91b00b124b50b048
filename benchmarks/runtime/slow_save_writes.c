/* Preloaded by the save kill benchmark: holds back every write to a file
 * whose name holds o_o.ini or readme.ini (named temporary files beside them
 * too) or to an unnamed file (O_TMPFILE, shown as "<folder>/#<inode>
 * (deleted)") by 150 ms, so that a kill lands inside a save, and the rename
 * of a save's temporary file over the save by 150 ms, so that some kills
 * land between the two and leave the temporary file. Not part of the
 * game. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static void holdBackSaveWrite(int fd) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = '\0';
    const int unnamed = strstr(path, "/#") != NULL && strstr(path, " (deleted)") != NULL;
    if (unnamed || strstr(path, "o_o.ini") || strstr(path, "readme.ini")) {
        struct timespec delay = {0, 150 * 1000 * 1000};
        nanosleep(&delay, NULL);
    }
}

ssize_t write(int fd, const void* bytes, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    holdBackSaveWrite(fd);
    return real(fd, bytes, count);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file) {
    static size_t (*real)(const void*, size_t, size_t, FILE*);
    if (!real) real = (size_t(*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
    holdBackSaveWrite(fileno(file));
    return real(bytes, size, count, file);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (strstr(from, "/.o_o.ini.") || strstr(from, "/.readme.ini.")) {
        struct timespec delay = {0, 150 * 1000 * 1000};
        nanosleep(&delay, NULL);
    }
    return real(from, to);
}
