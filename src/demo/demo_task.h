#pragma once

// Coroutines for the demo's script, so that it reads top to bottom with its
// waits. A task starts suspended; awaiting it runs it and hands its result
// back when it ends. Nothing here knows about time: the engine resumes the
// waits through its scheduler.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace demo_detail {

struct FinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept
    {
        // Back to whoever awaited the task; a root task just stops here.
        std::coroutine_handle<> next = done.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct PromiseBase
{
    std::coroutine_handle<> continuation;
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase
{
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
    T take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase
{
    void return_void() noexcept {}
    void take() noexcept {}
};

} // namespace demo_detail

template <typename T = void>
class [[nodiscard]] DemoTask
{
public:
    struct promise_type : demo_detail::Promise<T>
    {
        DemoTask get_return_object()
        {
            return DemoTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    DemoTask(DemoTask &&other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    DemoTask &operator=(DemoTask &&other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    DemoTask(const DemoTask &) = delete;
    DemoTask &operator=(const DemoTask &) = delete;
    // Destroying a suspended task destroys the tasks it awaits as well.
    ~DemoTask()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    T await_resume() { return m_handle.promise().take(); }

    // For a root task: runs it up to its first wait.
    void start() { m_handle.resume(); }
    bool done() const { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> handle() const { return m_handle; }

private:
    explicit DemoTask(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};
