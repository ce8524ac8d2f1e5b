# VELARUNE_SANITIZE builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any finding fails the test that ran into it. The program's
# way out, std::_Exit, skips the leak check at exit: in such a build it checks just before
# (app/ProgramFlow.cpp).
# VELARUNE_FUZZ (clang only) adds the libFuzzer targets under tests/fuzz.
option(VELARUNE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELARUNE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(VELARUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VELARUNE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELARUNE_FUZZ needs clang (CXX=clang++)")
    endif()
    # Coverage instrumentation everywhere; the fuzzer's own main only in its targets.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# intercept_tls_get_addr=0: clang 14's leak checker crashes on glibc 2.36's dynamic TLS
# once a plugin with thread-local data (the JPEG reader) has been loaded.
set(VELARUNE_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/lsan.supp:print_suppressions=0")
