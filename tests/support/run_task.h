#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kv::test {

namespace detail {

template <typename T>
struct RunState {
    bool done = false;
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<T>, int, T>> value;
};

// The task and the state live in this coroutine's frame, not on the caller's stack: a task that
// outlives a timeout still finishes into memory it owns.
template <typename T>
QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<RunState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->value = 0;
        } else {
            state->value = co_await std::move(task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
}

} // namespace detail

// Drives the Qt event loop until the task finishes or the timeout passes. Rethrows what the
// task threw. A timeout records a test failure and throws; the task may still finish later,
// into state of its own.
template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto state = std::make_shared<detail::RunState<T>>();
    auto running = detail::drive<T>(std::move(task), state);
    QElapsedTimer timer;
    timer.start();
    while (!state->done) {
        if (timer.elapsed() > timeout.count()) {
            ADD_FAILURE() << "task did not finish within " << timeout.count() << " ms";
            throw std::runtime_error("runTask timeout");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

// Pumps events until pred() holds or the timeout passes; returns pred().
template <typename Pred>
bool waitUntil(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < timeout.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return pred();
}

} // namespace kv::test
