// The JVM handles its own segmentation faults, and neither it nor the GL driver frees everything at exit.
// Leaks of ours are found by the live-object count instead.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}
