// SPDX-License-Identifier: GPL-3.0-or-later
/* The reference for scripts/bench/jam_tool.sh: only the file work of one
 * repaint by kelvo-jam, in one process of plain C and none of its
 * decisions. The bitmap and the JAM file are read whole, the JAM file's
 * bytes are written back through a temporary file in its folder that is
 * flushed and renamed over it, the folder is flushed, and one line is
 * printed, as kelvo-jam flushes and reports a repaint.
 *
 * Usage: reference_jam BITMAP JAM
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int fail(const char* what) {
    perror(what);
    return 1;
}

/* The whole file in a buffer of its own; its size in *size. */
static unsigned char* read_whole(const char* path, size_t* size) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return NULL;
    size_t used = 0;
    size_t room = 1 << 17;
    unsigned char* bytes = malloc(room);
    for (ssize_t n; bytes != NULL && (n = read(fd, bytes + used, room - used)) > 0;) {
        used += (size_t)n;
        if (used == room) bytes = realloc(bytes, room *= 2);
    }
    close(fd);
    *size = used;
    return bytes;
}

static char* folder_of(const char* path) {
    const char* slash = strrchr(path, '/');
    if (slash == NULL) return strdup(".");
    return strndup(path, (size_t)(slash - path + 1));
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    size_t bitmap_size = 0;
    size_t jam_size = 0;
    unsigned char* bitmap = read_whole(argv[1], &bitmap_size);
    if (bitmap == NULL) return fail("read bitmap");
    unsigned char* jam = read_whole(argv[2], &jam_size);
    if (jam == NULL) return fail("read jam");

    char* folder = folder_of(argv[2]);
    char temporary[4096];
    snprintf(temporary, sizeof temporary, "%s/.reference-jam.XXXXXX", folder);
    const int out = mkostemp(temporary, O_CLOEXEC);
    if (out < 0) return fail("mkstemp");
    const int written = write(out, jam, jam_size) == (ssize_t)jam_size && fsync(out) == 0 &&
                        rename(temporary, argv[2]) == 0;
    close(out);
    if (!written) return fail("write jam");
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0) return fail("flush folder");
    close(dir);
    printf("%s repainted from %s\n", argv[2], argv[1]);
    free(folder);
    free(jam);
    free(bitmap);
    return 0;
}
