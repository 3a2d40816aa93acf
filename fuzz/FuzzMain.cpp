// libFuzzer's entry for one target, named at build time (QUOREL_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

#ifndef QUOREL_FUZZ_TARGET
#error "QUOREL_FUZZ_TARGET names the target this driver runs"
#endif

// The target is looked up once, on the first input, by the static's initializer; an unknown name
// aborts the run there, so a build naming a missing target fails at once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry entry = [] {
        const fuzz::Entry e = fuzz::entryNamed(QUOREL_FUZZ_TARGET);
        if (!e) {
            std::fprintf(stderr, "no fuzz target named %s\n", QUOREL_FUZZ_TARGET);
            std::abort();
        }
        return e;
    }();
    return entry(data, size);
}
