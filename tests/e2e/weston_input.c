/* A seat for weston's headless backend, which makes none: without one no window gets the keyboard
 * and no clipboard offer reaches another program. Its pointer does what the test says, one line
 * at a time in the FIFO that $TORVELA_WESTON_INPUT names: "move X Y" goes to X,Y of the
 * compositor's space, "click X Y" goes there and clicks the left button. Loaded with weston
 * --modules=PATH. */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <fcntl.h>
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Exported by libweston for its backends, declared only in headers it does not install. */
struct xkb_keymap;
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_init_pointer(struct weston_seat* seat);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);

struct test_input {
    struct weston_seat seat;
    int fifo;
    char line[256];
    size_t length;
};

static struct timespec now(void) {
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time;
}

/* Clients hold pointer events back until the frame that ends them. */
static void move_pointer(struct test_input* input, double x, double y) {
    const struct timespec time = now();
    notify_motion_absolute(&input->seat, &time, x, y);
    notify_pointer_frame(&input->seat);
}

static void left_button(struct test_input* input, enum wl_pointer_button_state state) {
    const struct timespec time = now();
    notify_button(&input->seat, &time, BTN_LEFT, state);
    notify_pointer_frame(&input->seat);
}

static void run_command(struct test_input* input, const char* command) {
    double x;
    double y;
    if (sscanf(command, "move %lf %lf", &x, &y) == 2) {
        move_pointer(input, x, y);
    } else if (sscanf(command, "click %lf %lf", &x, &y) == 2) {
        move_pointer(input, x, y);
        left_button(input, WL_POINTER_BUTTON_STATE_PRESSED);
        left_button(input, WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
        weston_log("test input: unknown command '%s'\n", command);
    }
}

static int read_commands(int fd, uint32_t mask, void* data) {
    struct test_input* input = data;
    (void)mask;
    for (;;) {
        char c;
        const ssize_t got = read(fd, &c, 1);
        if (got <= 0) {
            return 0;
        }
        if (c != '\n' && input->length + 1 < sizeof input->line) {
            input->line[input->length++] = c;
            continue;
        }
        input->line[input->length] = '\0';
        input->length = 0;
        run_command(input, input->line);
    }
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    /* Lives as long as the compositor, which frees no seat a module made. */
    struct test_input* input = calloc(1, sizeof *input);
    if (input == NULL) {
        return -1;
    }
    weston_seat_init(&input->seat, compositor, "default");
    weston_seat_init_pointer(&input->seat);
    if (weston_seat_init_keyboard(&input->seat, NULL) < 0) {
        return -1;
    }

    const char* path = getenv("TORVELA_WESTON_INPUT");
    if (path == NULL || *path == '\0') {
        return 0;
    }
    /* Read and write: with a writer of its own the FIFO never reports end of file between two
     * writers of the test. */
    input->fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (input->fifo < 0) {
        weston_log("test input: cannot open %s: %s\n", path, strerror(errno));
        return -1;
    }
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_fd(loop, input->fifo, WL_EVENT_READABLE, read_commands, input) ? 0
                                                                                            : -1;
}
