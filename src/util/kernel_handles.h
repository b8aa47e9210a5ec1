#pragma once
// Owners for the kernel's handles (open files, mutexes) and for registry keys: each closes its handle
// when it goes, whichever way the scope that opened it is left, a throw included.
#include <memory>
#include <type_traits>

#include <windows.h>

namespace orvelle {

struct CloseKernelHandle {
    void operator()(HANDLE h) const { CloseHandle(h); }
};

// An open kernel object; empty when the call that opened it failed.
class KernelHandle : public std::unique_ptr<void, CloseKernelHandle> {
public:
    KernelHandle() = default;
    // Takes what the opening call returned: CreateFile's INVALID_HANDLE_VALUE, like null, is no handle.
    explicit KernelHandle(HANDLE h) : unique_ptr(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
};

struct CloseRegistryKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

// An open registry key.
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseRegistryKey>;

}  // namespace orvelle
