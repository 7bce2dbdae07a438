/* Gives a headless wlroots compositor's seat a pointer: without any pointer
 * device, clients get no wl_pointer and see no clicks, however the
 * compositor moves its cursor. Prints "ready" once the device exists, then
 * holds it until the compositor goes or stdin closes. */
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

/* Both start null and are filled by global() during the first roundtrip in main, which insists
   only on the manager. */
static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    /* The first seat announced wins; a later one fails both tests and is ignored. */
    if (!seat && strcmp(interface, wl_seat_interface.name) == 0)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

/* Must exist even though it does nothing, since libwayland aborts on a null listener entry when an
   event arrives for it. */
static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_pointer_holder: no Wayland display\n");
        return 2;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    /* global() runs inside this call; once it returns, the globals present at connection have been
       announced, so a null manager means none is offered. */
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "virtual_pointer_holder: the compositor has no virtual pointers\n");
        return 2;
    }
    struct zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    /* Waits until the compositor has handled the create request, so "ready" is not printed too
       early; a protocol error gives -1. */
    if (wl_display_roundtrip(display) < 0 || !pointer)
        return 2;
    printf("ready\n");
    /* Stdout to a pipe is block buffered, so a waiting parent would not see the line without this. */
    fflush(stdout);
    struct pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (wl_display_flush(display) < 0)
            break;
        if (poll(fds, 2, -1) < 0)
            break;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (wl_display_dispatch(display) < 0)
                break;
        }
        /* Input is read and dropped: "x\n" gives 2 and the loop goes on, while end of file gives 0
           and ends it. */
        if (fds[1].revents) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
