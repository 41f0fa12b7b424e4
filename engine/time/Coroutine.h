#pragma once

// The coroutine library under one name. Standard libraries that predate C++20's <coroutine> (libc++ before
// version 15, which the WebAssembly toolchain ships) have the same types in <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace Engine::Coro
#else
#include <experimental/coroutine>
namespace Engine::Coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace Engine::Coro
#endif
