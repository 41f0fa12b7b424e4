#pragma once

#include <gtest/gtest.h>

/// What a program compiled to WebAssembly cannot do: start threads or child processes, hold a file lock that
/// another program sees, or redirect its standard error. Tests of those skip there, saying which.
#if defined(__EMSCRIPTEN__)
#define RAVLIN_SKIP_IN_WEBASSEMBLY(what) GTEST_SKIP() << "WebAssembly has no " what
constexpr bool InWebAssembly = true;
#else
#define RAVLIN_SKIP_IN_WEBASSEMBLY(what) static_cast<void>(0)
constexpr bool InWebAssembly = false;
#endif
