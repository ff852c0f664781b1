// Pacewell loaded by hand, for programs that do not link it. The build defines PACEWELL_LIBRARY, its path.

#ifndef PACEWELL_TESTS_LOADED_LIBRARY_H
#define PACEWELL_TESTS_LOADED_LIBRARY_H

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Holds one load of the library for as long as the object lives. Pointers obtained from find()
// must not be called after that.
class LoadedLibrary {
 public:
  LoadedLibrary() : handle_(load()) {
    // A constructor that throws gets no destructor call, so unload() never receives a null handle.
    if (handle_ == nullptr) {
      throw std::runtime_error("cannot load " PACEWELL_LIBRARY);
    }
  }
  // A copy would unload the same handle a second time.
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  ~LoadedLibrary() { unload(handle_); }

  // Function is a plain function type such as void(void*). Nothing checks it against the export,
  // so the caller must state the right signature.
  template <typename Function>
  Function* find(const char* name) const {
    void* const function = address(name);
    if (function == nullptr) {
      throw std::runtime_error(std::string("no export ") + name);
    }
    return reinterpret_cast<Function*>(function);
  }

#ifdef _WIN32
  static bool isInMemory() {
    return GetModuleHandleA(PACEWELL_LIBRARY) != nullptr;
  }

 private:
  using Handle = HMODULE;
  static Handle load() {
    return LoadLibraryA(PACEWELL_LIBRARY);
  }
  static void unload(Handle handle) {
    FreeLibrary(handle);
  }
  void* address(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(handle_, name));
  }
#else
  static bool isInMemory() {
    // RTLD_NOLOAD loads nothing, but it does add a reference if the library is present. The
    // dlclose below gives it back, or the check itself would keep the library in memory.
    void* const handle = dlopen(PACEWELL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose(handle) == 0;
  }

 private:
  using Handle = void*;
  static Handle load() {
    return dlopen(PACEWELL_LIBRARY, RTLD_NOW);
  }
  static void unload(Handle handle) {
    dlclose(handle);
  }
  void* address(const char* name) const {
    return dlsym(handle_, name);
  }
#endif

  Handle handle_;
};

#endif  // PACEWELL_TESTS_LOADED_LIBRARY_H
