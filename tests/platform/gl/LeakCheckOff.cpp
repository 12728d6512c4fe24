// Mesa leaks from a library it loads and unloads again, which no suppression can name, so the GL
// test program runs without the leak check. AddressSanitizer's other checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
