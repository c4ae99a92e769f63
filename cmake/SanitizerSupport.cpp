// Linked into every program of the sanitize preset, so that LeakSanitizer reports our leaks and not the system's.

/// The graphics driver keeps its memory in globals, which would look lost once the driver was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
