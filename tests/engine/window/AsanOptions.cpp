// Mesa's drivers keep what they allocate until exit and are unloaded before the leak check runs,
// so their blocks cannot even be named for a suppression: this binary skips the leak check (every
// other test binary checks our own code's leaks).
#if defined(__SANITIZE_ADDRESS__)
#define KORVO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_ASAN 1
#endif
#endif

#ifdef KORVO_ASAN
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
