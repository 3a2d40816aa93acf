#pragma once
// The size of a walk that exists only to compare a fast routine with its
// literal form, or with itself on more workers: the plain build walks the
// full field, the sanitizer build a smaller one. The instrumented walk runs
// many times slower, and a memory fault or undefined behaviour shows on a
// small field as well; which cases the field covers is what the plain build
// checks.

#if defined(__SANITIZE_ADDRESS__)
#define QUOREL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOREL_TEST_SANITIZED 1
#endif
#endif

#ifdef QUOREL_TEST_SANITIZED
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

// `plain` in the plain build, `sanitized` in the sanitizer build.
constexpr int comparisonWalk(int plain, int sanitized) { return kSanitizedBuild ? sanitized : plain; }
