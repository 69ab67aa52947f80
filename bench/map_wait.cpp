// Starts a program and reports how long it took to map its first window.
//   bench_map_wait <program> [arguments...]
// Listens on the root window of $DISPLAY for MapNotify before it forks, so
// no map can be missed, and prints "<pid> <window> <milliseconds>" on one
// line as soon as the first top-level window is mapped. Then it waits for
// the program and exits with its status.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int exitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the selection is in force before the program starts.
  if (xcb_generic_error_t* e = xcb_request_check(
          c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask))) {
    std::free(e);
    std::fprintf(stderr, "cannot listen on the root window\n");
    return 2;
  }

  const double start = nowMs();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }

  while (xcb_generic_event_t* ev = xcb_wait_for_event(c)) {
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> hold(ev, &std::free);
    if ((ev->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(ev);
    std::printf("%d %u %.2f\n", static_cast<int>(pid), map->window, nowMs() - start);
    std::fflush(stdout);
    break;
  }
  xcb_disconnect(c);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 2;
  }
  return exitStatus(status);
}
