#pragma once

/// The one `T` of the process, made by whoever asks first and never destroyed. For the game thread only.
template <class T>
class Singleton {
public:
    /// Null until the first `get`.
    static inline T* instance = nullptr;

    static T* get() {
        if (!instance) instance = new T;
        return instance;
    }
};
