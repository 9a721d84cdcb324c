#pragma once

namespace fw {

/// Gives the plain class T one instance, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // Never destroyed, so that it is still there for whatever ends last.
        static T* const instance = new T();
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace fw
