/* Native X helper for scripts/bench.sh: launches a program and reports, in milliseconds from the
 * moment of launch, when a window with the given caption became viewable and when its centre pixel on
 * the screen first stopped being the black of the empty root (that is, when a frame with content was
 * presented). Watching from inside one process, woken by X events, costs far less CPU than a loop
 * of xdotool runs, which would compete with the program being launched on a two-core machine.
 *
 *   xwatch [--hold MS] CAPTION TIMEOUT_MS PROGRAM ARGS...
 * prints "pid=N mapped_ms=X drawn_ms=Y" (-1 for a signal that never came) as soon as it knows. With
 * --hold it then leaves the program MS more milliseconds, ends it and exits; without, it stays until the
 * program ends (the caller ends it by that pid), so the program is always reaped by its parent.
 * The program's own output goes to $XWATCH_LOG, or nowhere. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int ignore_errors(Display *d, XErrorEvent *e) { (void)d; (void)e; return 0; }

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int has_caption(Display *d, Window w, const char *caption) {
    char *name = NULL;
    int match = 0;
    if (XFetchName(d, w, &name) && name) match = strcmp(name, caption) == 0;
    if (name) XFree(name);
    if (match) return 1;
    /* Wine sets the UTF-8 _NET_WM_NAME as well; WM_NAME may be missing for non-Latin-1 captions. */
    XTextProperty tp;
    Atom net = XInternAtom(d, "_NET_WM_NAME", False);
    if (XGetTextProperty(d, w, &tp, net) && tp.value) {
        match = strcmp((const char *)tp.value, caption) == 0;
        XFree(tp.value);
    }
    return match;
}

static int viewable(Display *d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

static int shown_with_caption(Display *d, Window w, const char *caption) {
    return has_caption(d, w, caption) && viewable(d, w);
}

/* A viewable top-level window with the caption: a root child, or the child of a window-manager frame.
 * Several windows may share a caption (planet.exe creates its about box, unmapped, with the same one). */
static Window find_window(Display *d, Window root, const char *caption) {
    Window r, p, *kids = NULL, found = 0;
    unsigned n = 0;
    if (!XQueryTree(d, root, &r, &p, &kids, &n)) return 0;
    for (unsigned i = n; i-- > 0 && !found;) {
        if (shown_with_caption(d, kids[i], caption)) { found = kids[i]; break; }
        Window *sub = NULL;
        unsigned m = 0;
        if (XQueryTree(d, kids[i], &r, &p, &sub, &m)) {
            for (unsigned j = 0; j < m && !found; ++j)
                if (shown_with_caption(d, sub[j], caption)) found = sub[j];
            if (sub) XFree(sub);
        }
    }
    if (kids) XFree(kids);
    return found;
}

/* The screen pixel under the window's centre, or -1 when the window is gone. */
static long centre_pixel(Display *d, Window root, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return -1;
    int x, y;
    Window child;
    if (!XTranslateCoordinates(d, w, root, a.width / 2, a.height / 2, &x, &y, &child)) return -1;
    XImage *img = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return -1;
    long p = (long)(XGetPixel(img, 0, 0) & 0xFFFFFF);
    XDestroyImage(img);
    return p;
}

int main(int argc, char **argv) {
    double hold = -1;
    if (argc > 2 && strcmp(argv[1], "--hold") == 0) {
        hold = atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        fprintf(stderr, "usage: xwatch [--hold MS] CAPTION TIMEOUT_MS PROGRAM ARGS...\n");
        return 2;
    }
    const char *caption = argv[1];
    const double timeout = atof(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "xwatch: no display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid < 0) { perror("fork"); return 2; }
    if (pid == 0) {
        /* Our stdout carries the report line to the caller; the program's output must not mix into it,
         * nor keep the caller's pipe open while the program runs on. */
        const char *log = getenv("XWATCH_LOG");
        const int out = open(log && *log ? log : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
            close(out);
        }
        close(ConnectionNumber(d));
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double mapped = -1, drawn = -1, searched = -1e9;
    Window w = 0;
    const int fd = ConnectionNumber(d);
    while (now_ms() - t0 < timeout) {
        /* Woken at once by any create, map or configure under the root. The tree walk costs dozens of
         * round trips, so it runs only after such an event (or every 20 ms in case one was missed); the
         * pixel is read every 2 ms, because a presented frame changes pixels without any event. */
        int events = 0;
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            ++events;
        }
        if (!w && (events || now_ms() - searched > 20)) {
            w = find_window(d, root, caption);
            searched = now_ms();
        }
        if (w && mapped < 0) mapped = now_ms() - t0;
        if (mapped >= 0) {
            const long p = centre_pixel(d, root, w);
            if (p < 0) { w = 0; mapped = -1; continue; }
            if (p != 0) { drawn = now_ms() - t0; break; }
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval tv = {0, 2000};
        select(fd + 1, &set, NULL, NULL, &tv);
    }
    printf("pid=%d mapped_ms=%.1f drawn_ms=%.1f\n", (int)pid, mapped, drawn);
    fflush(stdout);
    XCloseDisplay(d);

    int status = 0;
    if (hold < 0) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        return 0;
    }
    usleep((useconds_t)(hold * 1000));
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return 0;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 0;
}
