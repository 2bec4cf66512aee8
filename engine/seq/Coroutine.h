#pragma once
// The one place that includes the coroutine header. g++ 12 with libstdc++ has <coroutine>; clang 14 with
// libc++ 13 (the browser build) has only <experimental/coroutine> and looks the traits up in
// std::experimental. Everything else in the game spells the names through engine::coro.
// HEXFIT_EXPERIMENTAL_COROUTINE forces the second branch (to check it with a newer libc++).
#if defined(HEXFIT_EXPERIMENTAL_COROUTINE)
#define HEXFIT_STD_COROUTINE 0
#elif defined(__has_include)
#if __has_include(<coroutine>)
#define HEXFIT_STD_COROUTINE 1
#elif __has_include(<experimental/coroutine>)
#define HEXFIT_STD_COROUTINE 0
#else
#error "no coroutine header in this standard library"
#endif
#else
#define HEXFIT_STD_COROUTINE 1
#endif

#if HEXFIT_STD_COROUTINE
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
#if defined(__clang__) && defined(__has_warning)
#if __has_warning("-Wdeprecated-experimental-coroutine")
// clang 14 warns at every coroutine that these traits leave in clang 15; this library has no others.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
