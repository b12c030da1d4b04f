// Tells the moment a window with a given title is shown, for
// bench/shown_time.py.
//
//   mivra_window_watch TITLE
//
// Connects to $DISPLAY, writes "ready" once it listens, and writes "shown"
// as soon as a window whose title (_NET_WM_NAME, else WM_NAME) matches the
// regular expression TITLE (ECMAScript, searched anywhere in the title) is
// viewable; then ends. It hears the server's events rather than asking at
// intervals, so the moment is that of the map or of the title's change, to
// the time the event takes to arrive: polling the window list with a program
// of its own per look takes some 35 ms a look, too coarse for a start that
// takes 70. Watches the root's children (the top-level windows of a server
// without a window manager, as shown_time.py runs it). Exit status 0 when
// shown, 1 when the connection ends first, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::string(name).size()), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     std::size_t(xcb_get_property_value_length(reply.get())));
}

bool Viewable(xcb_connection_t* c, xcb_window_t w) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mivra_window_watch TITLE\n");
    return 2;
  }
  const std::regex title(argv[1]);
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "mivra_window_watch: cannot connect to the display\n");
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
  const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootEvents);

  const auto matches = [&](xcb_window_t w) {
    std::string name = Property(c, w, netName);
    if (name.empty()) name = Property(c, w, XCB_ATOM_WM_NAME);
    return !name.empty() && std::regex_search(name, title) && Viewable(c, w);
  };
  const auto shown = [] {
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
  };
  xcb_flush(c);
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* raw = xcb_wait_for_event(c)) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        // Title changes after the window was mapped are heard too.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t*>(raw)->window;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &events);
        xcb_flush(c);
        break;
      }
      case XCB_MAP_NOTIFY:
        if (matches(reinterpret_cast<xcb_map_notify_event_t*>(raw)->window)) return shown();
        break;
      case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(raw);
        if ((p->atom == netName || p->atom == XCB_ATOM_WM_NAME) && matches(p->window)) return shown();
        break;
      }
      default:
        break;
    }
  }
  return 1;
}
