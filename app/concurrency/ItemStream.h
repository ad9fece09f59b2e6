#pragma once

#include "Error.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace tovlin {

// How a stream ended. A consumer that cancelled always learns Cancelled, never an error.
struct StreamEnd {
    enum class Kind { Finished, Failed, Cancelled };
    Kind kind = Kind::Finished;
    std::exception_ptr error;  // the producer's error when kind is Failed

    bool finished() const { return kind == Kind::Finished; }
    bool failed() const { return kind == Kind::Failed; }
    bool cancelled() const { return kind == Kind::Cancelled; }
    QString errorDescription() const { return describeException(error); }
};

namespace detail {
// Runs job on the worker pool that producers share (its own, so that a long producer
// never starves QThreadPool::globalInstance()).
void startProducer(std::function<void()> job);
// Queues fn to run on context's thread; dropped when context is gone by then.
void postTo(QObject* context, std::function<void()> fn);
}  // namespace detail

template <typename T> class ItemStream;

// The producer's end of a stream, used on the worker thread.
template <typename T>
class StreamSink {
public:
    // Hands one item to the consumer. Items arrive in the order they are yielded.
    void yield(T item);
    bool isCancelled() const { return m_stop.stop_requested(); }
    // Ends the producer with the cancellation error when the consumer has gone away.
    void checkCancelled() const
    {
        if (isCancelled())
            throw CancellationError();
    }
    const std::stop_token& stopToken() const { return m_stop; }

private:
    friend class ItemStream<T>;
    using StatePtr = std::shared_ptr<typename ItemStream<T>::State>;
    explicit StreamSink(StatePtr state) : m_state(std::move(state)), m_stop(m_state->stop.get_token()) {}
    StatePtr m_state;
    std::stop_token m_stop;
};

// A typed, unbounded, cancellable stream from a producer on a worker thread to a
// consumer on the thread of a context object (the main thread, for the stores).
//
// Items are handed over under a lock into one pending list; the consumer is woken by a
// single queued call that takes everything pending at once, so a fast producer is
// delivered in large batches and a slow one item by item, with no timer.
//
// Destroying the handle or calling cancel() cancels the producer (its stopToken is
// requested); items not yet delivered are dropped, and the consumer, if still attached,
// learns Cancelled once the producer has returned.
template <typename T>
class ItemStream {
public:
    using Producer = std::function<void(StreamSink<T>&)>;
    using ItemsHandler = std::function<void(std::vector<T>&&)>;
    using EndHandler = std::function<void(const StreamEnd&)>;

    ItemStream() = default;
    ItemStream(ItemStream&&) noexcept = default;
    ItemStream& operator=(ItemStream&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ItemStream(const ItemStream&) = delete;
    ItemStream& operator=(const ItemStream&) = delete;
    ~ItemStream() { cancel(); }

    // Starts producer on a worker thread at once; what it yields waits until a consumer
    // attaches. A producer that throws CancellationError ends the stream Cancelled, any
    // other exception ends it Failed.
    static ItemStream run(Producer producer)
    {
        ItemStream stream;
        stream.m_state = std::make_shared<State>();
        detail::startProducer([state = stream.m_state, producer = std::move(producer)]() mutable {
            StreamSink<T> sink(state);
            StreamEnd end;
            try {
                producer(sink);
            } catch (const CancellationError&) {
                end.kind = StreamEnd::Kind::Cancelled;
            } catch (...) {
                end.kind = StreamEnd::Kind::Failed;
                end.error = std::current_exception();
            }
            // Items yielded before a filter was set still have to pass it; the end is
            // recorded only once none is left, under the lock keepOnly takes.
            for (;;) {
                std::unique_lock lock(state->mutex);
                if (state->unfiltered.empty()) {
                    state->end = std::move(end);
                    state->scheduleDelivery(state);
                    return;
                }
                std::vector<T> backlog;
                backlog.swap(state->unfiltered);
                lock.unlock();
                state->passFilter(std::move(backlog));
            }
        });
        return stream;
    }

    // Delivers only the items keep accepts. keep runs off the consumer's thread, on the
    // producer's thread as items are yielded (never two calls at once), so it may read
    // the file system and keep a cache without a lock; it must not throw. Set it before
    // consume(), at most once; items the producer yielded before it are filtered too.
    void keepOnly(std::function<bool(const T&)> keep)
    {
        if (!m_state || !keep)
            return;
        std::lock_guard lock(m_state->mutex);
        if (m_state->keep)
            return;
        m_state->keep = std::move(keep);
        if (m_state->pending.empty())
            return;
        if (!m_state->end) {
            // The producer is still running: it filters these at its next yield or end.
            std::move(m_state->pending.begin(), m_state->pending.end(), std::back_inserter(m_state->unfiltered));
            m_state->pending.clear();
            return;
        }
        // The producer has already returned: a worker filters what it left, and delivery
        // waits for it.
        m_state->heldForFilter = true;
        detail::startProducer([state = m_state] {
            std::vector<T> backlog;
            {
                std::lock_guard lock(state->mutex);
                backlog.swap(state->pending);
            }
            state->passFilter(std::move(backlog));
            std::lock_guard lock(state->mutex);
            state->heldForFilter = false;
            state->scheduleDelivery(state);
        });
    }

    // Attaches the consumer: both handlers run on context's thread, onItems with every
    // batch in order, then onEnd exactly once.
    void consume(QObject* context, ItemsHandler onItems, EndHandler onEnd)
    {
        if (!m_state)
            return;
        std::lock_guard lock(m_state->mutex);
        m_state->context = context;
        m_state->onItems = std::move(onItems);
        m_state->onEnd = std::move(onEnd);
        m_state->attached = true;
        m_state->scheduleDelivery(m_state);
    }

    // Cancels the producer. Safe to call more than once and on an ended stream.
    void cancel()
    {
        if (!m_state)
            return;
        std::lock_guard lock(m_state->mutex);
        m_state->cancelledByConsumer = true;
        m_state->pending.clear();
        m_state->stop.request_stop();
    }

    // Cancels and forgets the consumer's handlers: nothing more will be delivered.
    void detach()
    {
        if (!m_state)
            return;
        cancel();
        std::lock_guard lock(m_state->mutex);
        m_state->onItems = nullptr;
        m_state->onEnd = nullptr;
        m_state->attached = false;
        m_state.reset();
    }

    bool isValid() const { return m_state != nullptr; }

private:
    friend class StreamSink<T>;

    struct State : std::enable_shared_from_this<State> {
        std::mutex mutex;
        std::vector<T> pending;
        std::optional<StreamEnd> end;
        bool deliveryPosted = false;
        bool attached = false;
        bool endDelivered = false;
        bool cancelledByConsumer = false;
        // Set once by keepOnly and never changed after, so it is called outside the lock.
        std::function<bool(const T&)> keep;
        std::vector<T> unfiltered;   // yielded before keep was set, not yet passed through it
        bool heldForFilter = false;  // a worker is filtering what an ended producer left
        QPointer<QObject> context;
        ItemsHandler onItems;
        EndHandler onEnd;
        std::stop_source stop;

        // Called with mutex held.
        void scheduleDelivery(const std::shared_ptr<State>& self)
        {
            if (!attached || deliveryPosted || endDelivered || heldForFilter || !context)
                return;
            if (pending.empty() && !end)
                return;
            deliveryPosted = true;
            detail::postTo(context, [self] { self->deliver(); });
        }

        // Filters items off the consumer's thread and appends those kept to pending.
        void passFilter(std::vector<T>&& items)
        {
            std::vector<T> kept;
            for (auto&& item : items) {  // auto&&: std::vector<bool> hands out proxies
                if (keep(item))
                    kept.push_back(std::move(item));
            }
            std::lock_guard lock(mutex);
            if (cancelledByConsumer)
                return;
            std::move(kept.begin(), kept.end(), std::back_inserter(pending));
            scheduleDelivery(this->shared_from_this());
        }

        // Runs on the consumer's thread.
        void deliver()
        {
            std::vector<T> batch;
            ItemsHandler itemsHandler;
            {
                std::lock_guard lock(mutex);
                deliveryPosted = false;
                batch.swap(pending);
                itemsHandler = onItems;
            }
            if (!batch.empty() && itemsHandler)
                itemsHandler(std::move(batch));

            EndHandler endHandler;
            StreamEnd finalEnd;
            {
                std::lock_guard lock(mutex);
                if (!end || endDelivered || !pending.empty())
                    return;  // more to come; a later delivery ends the stream
                endDelivered = true;
                finalEnd = *end;
                if (cancelledByConsumer) {
                    finalEnd.kind = StreamEnd::Kind::Cancelled;
                    finalEnd.error = nullptr;
                }
                endHandler = std::move(onEnd);
                onItems = nullptr;
            }
            if (endHandler)
                endHandler(finalEnd);
        }
    };

    std::shared_ptr<State> m_state;
};

template <typename T>
void StreamSink<T>::yield(T item)
{
    std::unique_lock lock(m_state->mutex);
    if (m_state->cancelledByConsumer)
        return;
    if (!m_state->keep) {
        m_state->pending.push_back(std::move(item));
        m_state->scheduleDelivery(m_state);
        return;
    }
    // Filtered here, on the producer's thread, behind whatever was yielded before the
    // filter was set.
    if (m_state->unfiltered.empty()) {
        lock.unlock();
        if (!m_state->keep(item))
            return;
        lock.lock();
        if (m_state->cancelledByConsumer)
            return;
        m_state->pending.push_back(std::move(item));
        m_state->scheduleDelivery(m_state);
        return;
    }
    std::vector<T> items;
    items.swap(m_state->unfiltered);
    lock.unlock();
    items.push_back(std::move(item));
    m_state->passFilter(std::move(items));
}

}  // namespace tovlin
