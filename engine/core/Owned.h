#pragma once

#include <memory>

namespace engine {

/// Gives a handle of a C library back by calling `Release` on it.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// A handle of a C library, given back by `Release` as it goes.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
