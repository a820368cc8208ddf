// Linked into every program of a sanitized build. The graphics driver keeps a few tables for the
// life of the process; if it were unloaded with the window, they would be reported as leaks of an
// unknown module, which no suppression could tell from one of ours.
extern "C" int dlclose(void* /*module*/) noexcept {
    return 0;
}
