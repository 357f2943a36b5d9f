// Key-to-screen latency of an X client, measured from outside it: a key press and
// release are sent through XTEST, and the X server's damage reports on the window
// tell when the client's repaint reached the screen. One trial's latency is the
// time from sending the key to the last damage report of its burst (the burst ends
// after `quiet` ms without damage).
//
// A window that repaints by itself now and then (a clock) would lengthen the trial
// it falls into, so keys are sent only early in the quiet after such a repaint:
// damage seen between trials counts as a tick, and a key waits for the next tick
// when the last one is more than TickGapMs old. A window without ticks is not held.
//
//   key_latency WINDOW KEYSYM COUNT [PAUSE_MS] [QUIET_MS]
//
// Prints every trial in microseconds, then the median, the mean, the 90th
// percentile and the range. Built and run by scripts/measure-key-latency.sh.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

// A key goes out at most this long after the last tick, so that the trial ends well
// before the next one (a clock repaints once a second).
#define TickGapMs 600

static double nowUs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

static int byValue(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

// Waits for the damage burst after a key; returns the time of its last report, or
// 0 when no damage came within `timeoutUs`.
static double lastDamage(Display* dpy, int damageEvent, double start, double quietUs,
                         double timeoutUs) {
    double last = 0;
    struct pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == damageEvent + XDamageNotify)
                last = nowUs();
        }
        const double now = nowUs();
        const double deadline = last ? last + quietUs : start + timeoutUs;
        if (now >= deadline)
            return last;
        poll(&fd, 1, (int)((deadline - now) / 1000) + 1);
    }
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: key_latency WINDOW KEYSYM COUNT [PAUSE_MS] [QUIET_MS]\n");
        return 2;
    }
    const Window window = strtoul(argv[1], NULL, 0);
    const KeySym sym = XStringToKeysym(argv[2]);
    const int count = atoi(argv[3]);
    const int pauseMs = argc > 4 ? atoi(argv[4]) : 60;
    const double quietUs = (argc > 5 ? atoi(argv[5]) : 30) * 1000.0;
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy || sym == NoSymbol || count <= 0) {
        fprintf(stderr, "key_latency: no display, unknown key or no count\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "key_latency: the server has no DAMAGE extension\n");
        return 1;
    }
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XDamageCreate(dpy, window, XDamageReportRawRectangles);
    XSync(dpy, False);

    double* trials = calloc(count, sizeof(double));
    int done = 0;
    double tick = 0;
    int ticking = 1;
    for (int i = 0; i < count; ++i) {
        // Let the previous burst and anything else settle first, right after a tick.
        for (;;) {
            const double seen =
                lastDamage(dpy, damageEvent, nowUs(), pauseMs * 1000.0, pauseMs * 1000.0);
            if (seen)
                tick = seen;
            if (!ticking || (tick && nowUs() - tick < TickGapMs * 1000.0))
                break;
            const double next = lastDamage(dpy, damageEvent, nowUs(), 0, 1500000);
            if (next)
                tick = next;
            else
                ticking = 0; // nothing repaints by itself
        }
        const double start = nowUs();
        XTestFakeKeyEvent(dpy, code, True, 0);
        XTestFakeKeyEvent(dpy, code, False, 0);
        XFlush(dpy);
        const double end = lastDamage(dpy, damageEvent, start, quietUs, 500000);
        if (end == 0) {
            printf("trial %d: no repaint\n", i);
            continue;
        }
        trials[done] = end - start;
        printf("trial %d: %.0f us\n", i, trials[done]);
        ++done;
    }
    if (done == 0)
        return 1;
    double sum = 0;
    for (int i = 0; i < done; ++i)
        sum += trials[i];
    qsort(trials, done, sizeof(double), byValue);
    printf("median %.0f us, mean %.0f us, p90 %.0f us, range %.0f to %.0f us over %d keys\n",
           trials[done / 2], sum / done, trials[(done * 9) / 10], trials[0], trials[done - 1], done);
    XCloseDisplay(dpy);
    return 0;
}
