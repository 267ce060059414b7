#pragma once
// The C++20 coroutine library under its standard names. libc++ 13 (emscripten's, for the
// browser build) still keeps it in <experimental/coroutine>; its compiler finds it there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
