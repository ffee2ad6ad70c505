#pragma once

// Whether the address checker is built in: GCC says so with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define KELVARA_ADDRESSES_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARA_ADDRESSES_CHECKED 1
#endif
#endif
