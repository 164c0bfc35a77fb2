# The compiler settings of every target the project builds, and only of those: a target takes
# them by linking torvela_build_settings. Libraries found on the system keep their own.
add_library(torvela_build_settings INTERFACE)
target_compile_options(torvela_build_settings INTERFACE
    -Wall -Wextra -Wpedantic $<$<BOOL:${TORVELA_WERROR}>:-Werror>)

if(TORVELA_SANITIZE)
    # No recovery from undefined behaviour, so that every report fails the test it came from.
    set(torvela_sanitize_flags
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(torvela_build_settings INTERFACE ${torvela_sanitize_flags})
    target_link_options(torvela_build_settings INTERFACE ${torvela_sanitize_flags})
endif()

if(TORVELA_BUILD_FUZZ)
    # Everything in a fuzz build gets libFuzzer's coverage instrumentation but not its main(),
    # and the sanitizers; a report from either must end the run, so that libFuzzer keeps the
    # input. The fuzzers themselves add -fsanitize=fuzzer.
    set(torvela_fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    target_compile_options(torvela_build_settings INTERFACE
        -fsanitize=fuzzer-no-link ${torvela_fuzz_flags})
    target_link_options(torvela_build_settings INTERFACE -fsanitize=address,undefined)
endif()
