#pragma once

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace kv {

// Runs work on a thread of its own and resumes the caller on its own thread with the value or
// the very exception the work threw (a SyncFailure stays a SyncFailure across the hop).
template <typename T>
QCoro::Task<T> runOffThread(std::function<T()> work) {
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    QPromise<void> promise;
    QFuture<void> future = promise.future();
    std::thread([work = std::move(work), outcome, promise = std::move(promise)]() mutable {
        promise.start();
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->error = std::current_exception();
        }
        promise.finish();
    }).detach();
    co_await future; // a named future: no temporary lives across the suspension
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

} // namespace kv
