/* Pointer and keys for tests under KWin, through its fake input protocol:
 *   kwin_fake_input move X Y | press BUTTON | release BUTTON | click BUTTON |
 *                   key CODE | keydown CODE | keyup CODE | sleep MS ...
 * BUTTON and CODE are Linux input codes (272 is the left button; 29 the left
 * Ctrl, 56 the left Alt: held with keydown around a key for a combination). Each step
 * reaches KWin before the next one is sent. KWin lets a client use the
 * protocol when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. */
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

static int number(const char *text, long *out)
{
    char *end = NULL;
    *out = strtol(text, &end, 10);
    return text[0] != '\0' && end && *end == '\0';
}

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 2;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input 4\n");
        return 3;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Pebblo tests", "drives the desktop in tests");
    for (int i = 1; i < argc; ++i) {
        long a = 0, b = 0;
        if (strcmp(argv[i], "move") == 0 && i + 2 < argc && number(argv[i + 1], &a) && number(argv[i + 2], &b)) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int(a), wl_fixed_from_int(b));
            i += 2;
        } else if ((strcmp(argv[i], "press") == 0 || strcmp(argv[i], "release") == 0 || strcmp(argv[i], "click") == 0)
                   && i + 1 < argc && number(argv[i + 1], &a)) {
            if (strcmp(argv[i], "release") != 0)
                org_kde_kwin_fake_input_button(fake, (uint32_t)a, 1);
            if (strcmp(argv[i], "press") != 0)
                org_kde_kwin_fake_input_button(fake, (uint32_t)a, 0);
            i += 1;
        } else if ((strcmp(argv[i], "key") == 0 || strcmp(argv[i], "keydown") == 0 || strcmp(argv[i], "keyup") == 0)
                   && i + 1 < argc && number(argv[i + 1], &a)) {
            if (strcmp(argv[i], "keyup") != 0)
                org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)a, 1);
            if (strcmp(argv[i], "keydown") != 0)
                org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)a, 0);
            i += 1;
        } else if (strcmp(argv[i], "sleep") == 0 && i + 1 < argc && number(argv[i + 1], &a)) {
            struct timespec t = {a / 1000, (a % 1000) * 1000000L};
            nanosleep(&t, NULL);
            i += 1;
        } else {
            fprintf(stderr, "kwin_fake_input: cannot read step \"%s\"\n", argv[i]);
            return 1;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "kwin_fake_input: the compositor closed the connection\n");
            return 4;
        }
    }
    org_kde_kwin_fake_input_destroy(fake);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
